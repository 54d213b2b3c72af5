#pragma once

#include "PrinterChannel.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <memory>

namespace korva::platform {

// A raw TCP printer (port 9100): one connection per job. The whole job must be accepted by the printer
// within the time-out, counted from the start of open(); close() returns when the connection is closed.
// Blocking calls: meant for a worker thread, usable anywhere without an event loop.
class TcpChannel : public PrinterChannel {
public:
    TcpChannel(const QString& host, quint16 port, int timeoutMs);
    ~TcpChannel() override;
    void open() override;
    void write(const QByteArray& data) override;
    void close() override;

private:
    QString where() const;

    QString m_host;
    quint16 m_port;
    int m_timeoutMs;
    QDeadlineTimer m_deadline;
    std::unique_ptr<QTcpSocket> m_socket;
};

} // namespace korva::platform
