#include "TcpChannel.h"

#include "PrinterError.h"

namespace korva::platform {

TcpChannel::TcpChannel(const QString& host, quint16 port, int timeoutMs)
    : m_host(host), m_port(port), m_timeoutMs(timeoutMs) {}

TcpChannel::~TcpChannel() {
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
}

QString TcpChannel::where() const {
    return QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

void TcpChannel::open() {
    m_deadline = QDeadlineTimer(m_timeoutMs);
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(m_host, m_port, QIODevice::WriteOnly);
    if (!m_socket->waitForConnected(int(m_deadline.remainingTime())))
        throw PrinterError(PrinterError::Stage::Open, where() + ": " + m_socket->errorString());
}

void TcpChannel::write(const QByteArray& data) {
    if (m_socket->write(data) != data.size())
        throw PrinterError(PrinterError::Stage::Write, where() + ": " + m_socket->errorString());
    while (m_socket->bytesToWrite() > 0) {
        if (m_deadline.hasExpired() || !m_socket->waitForBytesWritten(int(m_deadline.remainingTime()))) {
            const QString reason =
                m_socket->error() == QAbstractSocket::SocketTimeoutError || m_deadline.hasExpired()
                    ? QStringLiteral("the printer did not take the job in time")
                    : m_socket->errorString();
            throw PrinterError(PrinterError::Stage::Write, where() + ": " + reason);
        }
    }
}

void TcpChannel::close() {
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState &&
        !m_socket->waitForDisconnected(int(std::max<qint64>(0, m_deadline.remainingTime())))) {
        const QString reason = m_socket->errorString();
        m_socket->abort();
        throw PrinterError(PrinterError::Stage::Close, where() + ": " + reason);
    }
    m_socket.reset();
}

} // namespace korva::platform
