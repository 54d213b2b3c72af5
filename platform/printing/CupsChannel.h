#pragma once

#include "PrinterChannel.h"

#include <QString>
#include <QStringList>

#include <functional>

typedef struct _http_s http_t;

namespace korva::platform {

// One job on a CUPS queue through libcups, on a connection of its own (opened by open(), closed by close()).
// The server is the one libcups would use: CUPS_SERVER, client.conf, else the local scheduler.
class CupsChannel : public PrinterChannel {
public:
    enum class Select { NameContains, Exact, Default };
    enum class Format { Raw, Text };

    static constexpr const char* documentName = "Spooler Document Name";

    // A text job declares its code page (`charset`) in its document format, so that a queue with a text
    // filter reads its accents right.
    CupsChannel(Select select, const QString& name, Format format, int timeoutMs,
                const QString& charset = QStringLiteral("utf-8"));
    ~CupsChannel() override;
    void open() override;
    void write(const QByteArray& data) override;
    void close() override;

    QString queue() const { return m_queue; }
    int jobId() const { return m_job; }

    // Queues of the server in its own order (instances left out), and the default queue (empty when none).
    struct Queues {
        QStringList names;
        QString defaultQueue;
    };
    static Queues listQueues(int timeoutMs = 10000);

    // The first queue whose upper-cased name contains the upper-cased part, else the default queue.
    static QString chooseQueue(const Queues& queues, const QString& namePart);

    // Test seam: runs in close() once the scheduler has the whole job, before its fate is read (the queue
    // and the job id), so a test can change the queue at that moment. Empty: nothing runs.
    using AfterSubmit = std::function<void(const QString& queue, int job)>;
    static void setAfterSubmit(AfterSubmit hook);

private:
    void connect();
    void startTextJob(const QByteArray& queue);
    void release();
    // Whether the queue is stopped (or does not say): a job left in it is not printed.
    bool queueStopped();
    // What became of the job just finished: whether it printed or will print, when the scheduler says so.
    enum class JobFate { Printed, Waiting, WillNotPrint, Unknown };
    JobFate jobFate();

    Select m_select;
    QString m_name;
    Format m_format;
    int m_timeoutMs;
    QString m_charset;
    http_t* m_http = nullptr;
    QString m_queue;
    QByteArray m_resource;
    int m_job = 0;
};

} // namespace korva::platform
