#pragma once

#include <QDir>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;
class QTimer;

// A raw TCP label printer: every connection is one job, stored as one file when the sender closes (or after
// the idle time-out, as real printers do).
class VirtualPrinter : public QObject {
    Q_OBJECT
public:
    VirtualPrinter(const QDir& folder, int idleTimeoutMs, QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port, QString* why);
    QHostAddress address() const { return m_server.serverAddress(); }
    quint16 port() const { return m_server.serverPort(); }

signals:
    void jobStored(int job, const QString& file, qint64 bytes, const QString& peer);
    void jobFailed(int job, const QString& error);
    void emptyConnection(const QString& peer);

private:
    struct Connection {
        int job = 0;
        QByteArray data;
        QString peer;
        QTimer* idle = nullptr;
    };

    void accept();
    void store(QTcpSocket* socket);
    int nextJobNumber() const;

    QDir m_folder;
    int m_idleTimeoutMs;
    QTcpServer m_server;
    int m_lastJob = 0;
    QHash<QTcpSocket*, Connection> m_connections;
};

QString jobFileBase(const QDir& folder, int job);
