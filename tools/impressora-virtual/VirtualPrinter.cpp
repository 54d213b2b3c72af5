#include "VirtualPrinter.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>

QString jobFileBase(const QDir& folder, int job) {
    return folder.filePath(QStringLiteral("job-%1").arg(job, 6, 10, QLatin1Char('0')));
}

VirtualPrinter::VirtualPrinter(const QDir& folder, int idleTimeoutMs, QObject* parent)
    : QObject(parent), m_folder(folder), m_idleTimeoutMs(idleTimeoutMs) {
    // Numbering goes on after the jobs already in the folder, so nothing is overwritten.
    m_lastJob = nextJobNumber() - 1;
    connect(&m_server, &QTcpServer::newConnection, this, &VirtualPrinter::accept);
}

int VirtualPrinter::nextJobNumber() const {
    static const QRegularExpression pattern("^job-(\\d+)\\.prn$");
    int highest = 0;
    for (const QString& name : m_folder.entryList({"job-*.prn"}, QDir::Files)) {
        const auto match = pattern.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest + 1;
}

bool VirtualPrinter::listen(const QHostAddress& address, quint16 port, QString* why) {
    if (!m_server.listen(address, port)) {
        *why = m_server.errorString();
        return false;
    }
    return true;
}

void VirtualPrinter::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        Connection& c = m_connections[socket];
        c.peer = QStringLiteral("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
        c.idle = new QTimer(socket);
        c.idle->setSingleShot(true);
        c.idle->setInterval(m_idleTimeoutMs);
        connect(c.idle, &QTimer::timeout, socket, [this, socket] { store(socket); });
        c.idle->start();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            Connection& conn = m_connections[socket];
            conn.data += socket->readAll();
            conn.idle->start();
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { store(socket); });
    }
}

void VirtualPrinter::store(QTcpSocket* socket) {
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    Connection c = it.value();
    m_connections.erase(it);
    c.data += socket->readAll();
    c.job = ++m_lastJob; // numbered when stored, so job numbers follow the order of the files
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();

    if (c.data.isEmpty()) {
        emit emptyConnection(c.peer);
        return;
    }
    // The file appears whole or not at all, so a reader never sees half a job.
    const QString file = jobFileBase(m_folder, c.job) + ".prn";
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(c.data) != c.data.size() || !out.commit()) {
        emit jobFailed(c.job, file + ": " + out.errorString());
        return;
    }
    emit jobStored(c.job, file, c.data.size(), c.peer);
}
