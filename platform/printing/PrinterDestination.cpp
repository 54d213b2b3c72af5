#include "PrinterDestination.h"

#include "PrinterError.h"

#include <QUrl>
#include <QUrlQuery>

namespace korva::platform {

QString PrinterDestination::describe() const {
    switch (kind) {
    case Kind::SpoolerRaw:
        return QStringLiteral("CUPS raw (queue containing \"%1\")").arg(target);
    case Kind::DefaultQueueText:
        return QStringLiteral("CUPS default queue (text)");
    case Kind::Queue:
        return QStringLiteral("CUPS queue %1").arg(target);
    case Kind::Tcp:
        return QStringLiteral("tcp://%1:%2").arg(target).arg(tcpPort);
    case Kind::File:
        return QStringLiteral("file %1").arg(target);
    }
    return {};
}

PrinterDestination parsePortTarget(const QString& value, int defaultTimeoutMs) {
    PrinterDestination d;
    d.timeoutMs = defaultTimeoutMs;
    const QString v = value.trimmed();
    if (v.startsWith("tcp://", Qt::CaseInsensitive)) {
        const QUrl url(v);
        if (!url.isValid() || url.host().isEmpty())
            throw PrinterError(PrinterError::Stage::Resolve,
                               QStringLiteral("invalid printer address: %1").arg(v));
        d.kind = PrinterDestination::Kind::Tcp;
        d.target = url.host();
        const int port = url.port(9100);
        if (port <= 0 || port > 65535)
            throw PrinterError(PrinterError::Stage::Resolve,
                               QStringLiteral("invalid printer port: %1").arg(v));
        d.tcpPort = quint16(port);
        const QString timeout = QUrlQuery(url).queryItemValue("timeout");
        if (!timeout.isEmpty()) {
            bool ok = false;
            const double seconds = timeout.toDouble(&ok);
            if (!ok || seconds <= 0)
                throw PrinterError(PrinterError::Stage::Resolve,
                                   QStringLiteral("invalid time-out: %1").arg(v));
            d.timeoutMs = int(seconds * 1000);
        }
        return d;
    }
    if (v.startsWith("cups:", Qt::CaseInsensitive)) {
        d.kind = PrinterDestination::Kind::Queue;
        d.target = v.mid(5).trimmed();
        if (d.target.isEmpty())
            throw PrinterError(PrinterError::Stage::Resolve,
                               QStringLiteral("CUPS queue name missing: %1").arg(v));
        return d;
    }
    d.kind = PrinterDestination::Kind::File;
    d.target = v.startsWith("file:", Qt::CaseInsensitive) ? v.mid(5) : v;
    // file:///path is accepted as well as file:/path.
    if (d.target.startsWith("//"))
        d.target = d.target.mid(2);
    if (d.target.isEmpty())
        throw PrinterError(PrinterError::Stage::Resolve, QStringLiteral("file name missing: %1").arg(v));
    return d;
}

PrinterDestination resolvePrinterPort(const QString& port, PortUse use, const PrinterSettings& settings) {
    PrinterDestination d;
    if (port.toUpper() == "GENERIC") {
        d.kind = PrinterDestination::Kind::SpoolerRaw;
        d.target = port;
        return d;
    }
    if (port == "TSPRN" || (use == PortUse::LabelFile && port == "PRN")) {
        d.kind = PrinterDestination::Kind::DefaultQueueText;
        return d;
    }
    if (const auto mapped = settings.mapping(port))
        return parsePortTarget(*mapped, settings.tcpTimeoutMs());
    d.kind = PrinterDestination::Kind::File;
    d.target = port;
    return d;
}

} // namespace korva::platform
