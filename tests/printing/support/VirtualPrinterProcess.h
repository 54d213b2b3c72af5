#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The virtual label printer (tools/impressora-virtual) run as the tests' printer: a free port on 127.0.0.1,
// jobs in a temporary folder, its output lines read as they come.
class VirtualPrinterProcess {
public:
    VirtualPrinterProcess();
    ~VirtualPrinterProcess();

    // render: start the ZPL renderer too. False, with the reason, when the printer does not start.
    bool start(bool render, QString* whyNot, const QStringList& extraArguments = {});
    quint16 port() const { return m_port; }
    QString folder() const { return m_dir.path(); }
    // True when the renderer loaded; otherwise why it did not.
    bool rendering() const { return m_rendering; }
    QString rendererStatus() const { return m_rendererStatus; }

    // Waits for the next output line that contains `text` and returns it (empty on time-out).
    QString waitForLine(const QString& text, int timeoutMs = 20000);
    QStringList lines() const { return m_lines; }
    QStringList jobFiles() const;

private:
    bool readLine(int timeoutMs);

    QTemporaryDir m_dir;
    QProcess m_process;
    QStringList m_lines;
    qsizetype m_consumed = 0;
    quint16 m_port = 0;
    bool m_rendering = false;
    QString m_rendererStatus;
};
