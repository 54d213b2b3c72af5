#include "VirtualPrinterProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>

VirtualPrinterProcess::VirtualPrinterProcess() : m_dir(QDir::tempPath() + "/korva-impressora-XXXXXX") {}

VirtualPrinterProcess::~VirtualPrinterProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool VirtualPrinterProcess::readLine(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || deadline.hasExpired() ||
            !m_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
    return true;
}

bool VirtualPrinterProcess::start(bool render, QString* whyNot, const QStringList& extraArguments) {
    QStringList args{"--port", "0", "--dir", m_dir.path()};
    if (!render)
        args << "--no-render";
    args << extraArguments;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(KORVA_IMPRESSORA_VIRTUAL), args);
    if (!m_process.waitForStarted(10000)) {
        *whyNot = "impressora-virtual did not start: " + m_process.errorString();
        return false;
    }
    // "renderer: ..." comes first, then "listening on ADDRESS:PORT, ...".
    static const QRegularExpression listening("^listening on [^ ]+:(\\d+),");
    while (readLine(90000)) {
        const QString& line = m_lines.last();
        if (line.startsWith("renderer: ")) {
            m_rendererStatus = line.mid(10);
            m_rendering = m_rendererStatus == "ready";
        }
        const auto match = listening.match(line);
        if (match.hasMatch()) {
            m_port = quint16(match.captured(1).toUInt());
            m_consumed = m_lines.size();
            return true;
        }
    }
    *whyNot = "impressora-virtual did not report its port: " + m_lines.join(" | ");
    return false;
}

QString VirtualPrinterProcess::waitForLine(const QString& text, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (m_consumed < m_lines.size()) {
            const QString line = m_lines.at(m_consumed++);
            if (line.contains(text))
                return line;
        }
        if (deadline.hasExpired() || !readLine(int(deadline.remainingTime())))
            return {};
    }
}

QStringList VirtualPrinterProcess::jobFiles() const {
    return QDir(m_dir.path()).entryList({"job-*.prn"}, QDir::Files, QDir::Name);
}
