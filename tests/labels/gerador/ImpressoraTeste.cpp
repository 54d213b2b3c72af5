#include "ImpressoraTeste.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <utility>

ImpressoraTeste::ImpressoraTeste() {
    m_servidor.listen(QHostAddress::LocalHost, 0);
    m_porta = m_servidor.serverPort();
    connect(&m_servidor, &QTcpServer::newConnection, this, &ImpressoraTeste::novaConexao);
}

ImpressoraTeste::~ImpressoraTeste() {
    m_servidor.close();
    for (QTcpSocket* s : std::exchange(m_abertas, {})) {
        s->disconnect(this);
        s->abort();
        delete s;
    }
}

void ImpressoraTeste::religar() {
    m_pararApos = -1;
    if (!m_servidor.isListening())
        m_servidor.listen(QHostAddress::LocalHost, m_porta);
}

QString ImpressoraTeste::textoDosTrabalhos() const {
    QString texto;
    for (const QByteArray& t : m_trabalhos)
        texto += QString::fromUtf8(t);
    return texto;
}

void ImpressoraTeste::novaConexao() {
    while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
        m_abertas.append(s);
        auto dados = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, this, [this, s, dados] { *dados += s->readAll(); });
        connect(s, &QTcpSocket::disconnected, this, [this, s, dados] {
            *dados += s->readAll();
            if (!dados->isEmpty())
                m_trabalhos.append(*dados);
            // Closed before the sender hears the end of its job, so its next job is refused.
            if (m_pararApos >= 0 && m_trabalhos.size() >= m_pararApos)
                m_servidor.close();
            fechar(s);
        });
    }
}

void ImpressoraTeste::fechar(QTcpSocket* s) {
    m_abertas.removeAll(s);
    // close() can emit disconnected again; the handler must not run twice for one socket.
    s->disconnect(this);
    s->close();
    s->deleteLater();
}

bool ImpressoraTeste::aguardarTrabalhos(int n, int ms) {
    QDeadlineTimer prazo(ms);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A connection the system has completed but not yet handed over counts as open too.
        if (m_servidor.isListening() && m_servidor.waitForNewConnection(0))
            continue;
        if ((m_trabalhos.size() >= n && m_abertas.isEmpty()) || prazo.hasExpired())
            break;
    }
    return m_trabalhos.size() >= n && m_abertas.isEmpty();
}
