#include "PrinterDestination.h"

#include "PrinterError.h"

#include <QUrl>
#include <QUrlQuery>

namespace korva::platform {
namespace {

[[noreturn]] void badEntry(const QString& what, const QString& entry) {
    throw PrinterError(PrinterError::Stage::Resolve, what + ": " + entry);
}

// "timeout=SECONDS" of an entry, else the default.
int timeoutOf(const QUrlQuery& query, int defaultTimeoutMs, const QString& entry) {
    const QString timeout = query.queryItemValue("timeout");
    if (timeout.isEmpty())
        return defaultTimeoutMs;
    bool ok = false;
    const double seconds = timeout.toDouble(&ok);
    if (!ok || seconds <= 0 || seconds > 3600)
        badEntry(QStringLiteral("invalid time-out"), entry);
    return int(seconds * 1000);
}

void checkKnownOptions(const QUrlQuery& query, const QStringList& known, const QString& entry) {
    for (const auto& [key, value] : query.queryItems()) {
        if (!known.contains(key.toLower()))
            badEntry(QStringLiteral("unknown setting \"%1\"").arg(key), entry);
    }
}

} // namespace

QString PrinterDestination::describe() const {
    switch (kind) {
    case Kind::SpoolerRaw:
        return QStringLiteral("CUPS raw (queue containing \"%1\")").arg(target);
    case Kind::DefaultQueueText:
        return QStringLiteral("CUPS default queue (text, %1)").arg(textCharset);
    case Kind::Queue:
        return QStringLiteral("CUPS queue %1").arg(target);
    case Kind::Tcp:
        return QStringLiteral("tcp://%1:%2").arg(target).arg(tcpPort);
    case Kind::File:
        return QStringLiteral("file %1").arg(target);
    case Kind::Device:
        return QStringLiteral("device %1").arg(target);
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
            badEntry(QStringLiteral("invalid printer address"), v);
        d.kind = PrinterDestination::Kind::Tcp;
        d.target = url.host();
        const int port = url.port(9100);
        if (port <= 0 || port > 65535)
            badEntry(QStringLiteral("invalid printer port"), v);
        d.tcpPort = quint16(port);
        const QUrlQuery query(url);
        checkKnownOptions(query, {"timeout"}, v);
        d.timeoutMs = timeoutOf(query, defaultTimeoutMs, v);
        return d;
    }
    if (v.startsWith("cups:", Qt::CaseInsensitive)) {
        d.kind = PrinterDestination::Kind::Queue;
        d.target = v.mid(5).trimmed();
        if (d.target.isEmpty())
            badEntry(QStringLiteral("CUPS queue name missing"), v);
        return d;
    }
    if (v.startsWith("file:", Qt::CaseInsensitive)) {
        // The name as written: no settings are read from it.
        d.kind = PrinterDestination::Kind::File;
        d.target = v.mid(5);
        // file:///path is accepted as well as file:/path.
        if (d.target.startsWith("//"))
            d.target = d.target.mid(2);
        if (d.target.isEmpty())
            badEntry(QStringLiteral("file name missing"), v);
        return d;
    }
    d.kind = PrinterDestination::Kind::Device;
    const qsizetype options = v.indexOf(QLatin1Char('?'));
    d.target = v.left(options);
    // A relative name would be a file in whatever folder the station runs in.
    if (!d.target.startsWith(QLatin1Char('/')))
        badEntry(QStringLiteral("a device must be an absolute path (or file:PATH for a file)"), v);
    if (options >= 0) {
        const QUrlQuery query(v.mid(options + 1));
        checkKnownOptions(query, {"baud", "parity", "bits", "stop", "flow", "timeout"}, v);
        d.serial = SerialSettings::fromQuery(query, v);
        d.timeoutMs = timeoutOf(query, defaultTimeoutMs, v);
    }
    return d;
}

PrinterDestination resolvePrinterPort(const QString& port, PortUse use, const PrinterSettings& settings) {
    PrinterDestination d;
    if (port.toUpper() == "GENERIC") {
        d.kind = PrinterDestination::Kind::SpoolerRaw;
        d.target = port;
        d.timeoutMs = settings.tcpTimeoutMs();
        return d;
    }
    if (port == "TSPRN" || (use == PortUse::LabelFile && port == "PRN")) {
        d.kind = PrinterDestination::Kind::DefaultQueueText;
        d.timeoutMs = settings.tcpTimeoutMs();
        return d;
    }
    if (const auto mapped = settings.mapping(port))
        return parsePortTarget(*mapped, settings.tcpTimeoutMs());
    if (port.startsWith(QLatin1Char('/'))) {
        d.kind = PrinterDestination::Kind::Device;
        d.target = port;
        d.timeoutMs = settings.tcpTimeoutMs();
        return d;
    }
    throw PrinterError(PrinterError::Stage::NotMapped,
                       QStringLiteral("printer port \"%1\" is not in the port map of %2")
                           .arg(port, PrinterSettings::settingsFile()));
}

} // namespace korva::platform
