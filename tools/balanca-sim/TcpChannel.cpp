#include "TcpChannel.h"

#include <QTcpSocket>

namespace korva::sim {

TcpChannel::TcpChannel(QObject* parent) : Channel(parent) {
    connect(&server, &QTcpServer::newConnection, this, &TcpChannel::accept);
}

bool TcpChannel::listen(quint16 port, QString* error) {
    if (server.listen(QHostAddress::LocalHost, port))
        return true;
    if (error)
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(server.errorString());
    return false;
}

void TcpChannel::accept() {
    while (QTcpSocket* client = server.nextPendingConnection()) {
        clients.append(client);
        connect(client, &QTcpSocket::readyRead, this, [this, client] {
            const QByteArray answers = answersFor(client->readAll());
            if (!answers.isEmpty())
                client->write(answers);
        });
        connect(client, &QTcpSocket::disconnected, this, [this, client] {
            clients.removeOne(client);
            client->deleteLater();
        });
        emit listenerConnected();
    }
}

void TcpChannel::send(const QByteArray& message) {
    for (QTcpSocket* client : std::as_const(clients))
        client->write(message);
}

void TcpChannel::close() {
    server.close();
    const QList<QTcpSocket*> open = clients; // a disconnect removes the client from the list
    for (QTcpSocket* client : open) {
        client->flush();
        if (client->bytesToWrite() > 0)
            client->waitForBytesWritten(1000);
        client->disconnectFromHost();
    }
}

QString TcpChannel::description() const {
    return QStringLiteral("tcp 127.0.0.1:%1").arg(server.serverPort());
}

} // namespace korva::sim
