#pragma once

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own: a temporary folder with its configuration, raw queues whose device is
// a file, reached through a local socket named by CUPS_SERVER while it runs. The machine's own CUPS service
// is never touched.
class PrivateCupsServer {
public:
    PrivateCupsServer();
    ~PrivateCupsServer();

    enum class Queue {
        Raw,        // every job to its file unchanged
        TextFilter, // plain-text jobs pass a text filter that writes them in UTF-8, read in their declared
                    // charset (as a real text filter would); raw jobs unchanged
        Refusing,   // does not accept jobs
    };
    // Declares a queue writing to a file of its own; call before start().
    void addQueue(const QString& name, bool isDefault = false, Queue kind = Queue::Raw);
    // False, with the reason, when cupsd is not installed or does not start.
    bool start(QString* whyNot);
    void stop();

    QString outputFile(const QString& queue) const;
    // Waits until the queue's file holds `size` bytes or more and returns its content.
    QByteArray waitForOutput(const QString& queue, qsizetype size, int timeoutMs = 20000) const;
    QString log() const;

private:
    QTemporaryDir m_dir;
    QList<QPair<QString, Queue>> m_queues;
    QString m_default;
    QProcess m_cupsd;
    QByteArray m_previousServer;
    bool m_hadPreviousServer = false;
    bool m_running = false;
};
