#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

// The station's client of a network scale (ssClientBalanca), non-blocking. Opening keeps the pauses of the
// original station as timers: the client closes, opens 250 ms later, and its connection is confirmed
// 2 x 300 ms after that (confirmacao()). A scale that drops the connection is reported once
// (ligacaoPerdida()) and called again on a timer until it answers (reconectado()). Socket errors are
// silent, as at the station.
class TClienteSocketBalanca : public QObject {
    Q_OBJECT
public:
    static constexpr int esperaAbertura = 250;
    static constexpr int esperaConfirmacao = 300;
    static constexpr int intervaloReconexaoPadrao = 2000;

    explicit TClienteSocketBalanca(QObject* parent = nullptr);

    QString Host() const { return m_host; }
    quint16 Port() const { return m_port; }
    bool Active() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    QTcpSocket& socket() { return m_socket; }

    // Closes, then opens host:port after esperaAbertura. A missing address is reported with the warning
    // "Não foi possível abrir a porta de comunicação".
    void abrir(const QString& host, quint16 porta);
    // Confirms the connection 2 x esperaConfirmacao after the opening in progress (or now, when none is):
    // confirmacao(true) when connected, else the "não existe ou está indisponível" warning and
    // confirmacao(false).
    void confirmar();
    void fechar();
    // The scale went silent on a connection that still looks open (a cable pulled, a scale restarted):
    // the connection is dropped and called again on the timer until the scale answers (reconectado()),
    // without a second ligacaoPerdida().
    void reconectar();
    // Connected, or connecting, to this address.
    bool enderecoAtual(const QString& host, quint16 porta) const {
        return !host.trimmed().isEmpty() && host.trimmed() == m_host && porta == m_port;
    }
    void setIntervaloReconexao(int ms) { m_reconexao.setInterval(ms); }

signals:
    void confirmacao(bool ativo);
    void ligacaoPerdida();
    void reconectado();

private:
    void conectar();
    void perdida();
    void conectado();
    QString endereco() const;

    QTcpSocket m_socket;
    QTimer m_reconexao;
    QString m_host;
    quint16 m_port = 0;
    quint64 m_geracao = 0;  // each abrir()/fechar() makes the pending steps of the previous one stale
    bool m_abrindo = false; // between abrir() and the connection attempt
    bool m_confirmarDepois = false;
    bool m_queriaConexao = false; // the station wants this connection: a drop is a loss
    bool m_perdida = false;
};
