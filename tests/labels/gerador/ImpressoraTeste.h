#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

class QTcpSocket;

// A raw TCP label printer inside the test: every job (one connection) is kept whole. It can stop
// listening after some jobs.
class ImpressoraTeste : public QObject {
public:
    ImpressoraTeste();
    // Drops connections still open: their sockets would otherwise report the disconnect from their own
    // destructor, after this printer's lists are gone.
    ~ImpressoraTeste() override;

    quint16 porta() const { return m_porta; }
    QList<QByteArray> trabalhos() const { return m_trabalhos; }
    QString textoDosTrabalhos() const;
    int abertas() const { return int(m_abertas.size()); }

    // Stops listening once `n` jobs arrived (later connections are refused); -1 never.
    void pararAposTrabalhos(int n) { m_pararApos = n; }
    // Listens again on the same port.
    void religar();
    // Waits (events flowing) until `n` jobs arrived and no connection is open; false on time-out.
    bool aguardarTrabalhos(int n, int ms = 10000);

private:
    void novaConexao();
    void fechar(QTcpSocket* s);

    QTcpServer m_servidor;
    QList<QByteArray> m_trabalhos;
    QList<QTcpSocket*> m_abertas;
    int m_pararApos = -1;
    quint16 m_porta = 0;
};
