#pragma once

#include "Channel.h"

#include <QList>
#include <QTcpServer>

class QTcpSocket;

namespace korva::sim {

// A network scale: listens on loopback and sends every message to every connected client.
class TcpChannel : public Channel {
    Q_OBJECT
public:
    explicit TcpChannel(QObject* parent = nullptr);

    // Port 0 picks a free port; description() tells which.
    bool listen(quint16 port, QString* error);

    void send(const QByteArray& message) override;
    void close() override;
    QString description() const override;

private:
    void accept();

    QTcpServer server;
    QList<QTcpSocket*> clients;
};

} // namespace korva::sim
