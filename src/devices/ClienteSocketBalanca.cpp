/*
 * A non-blocking TCP client for a network scale. abrir closes first, and after esperaAbertura it
 * stores the host and port and starts connecting. confirmar waits for any pending opening, checks
 * the socket after two chained delays and emits confirmacao. Each fechar bumps m_geracao, so
 * timers left from earlier calls find a stale generation and do nothing. Once a wanted connection
 * drops or reconectar runs, m_reconexao calls conectar until connected() fires, which then emits
 * reconectado.
 */
#include "ClienteSocketBalanca.h"

#include "MensagensPeriferico.h"

TClienteSocketBalanca::TClienteSocketBalanca(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("ssClientBalanca"));
    m_reconexao.setInterval(intervaloReconexaoPadrao);
    // conectar stops the timer, so each tick makes one attempt; only a socket error or a drop
    // starts it again.
    connect(&m_reconexao, &QTimer::timeout, this, &TClienteSocketBalanca::conectar);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TClienteSocketBalanca::perdida);
    connect(&m_socket, &QTcpSocket::connected, this, &TClienteSocketBalanca::conectado);
    // A refused attempt while reconnecting ends here too: the timer simply tries again.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // Only a wanted connection already marked lost retries. A first failed attempt leaves the
        // timer stopped, and confirmar reports it.
        if (m_perdida && m_queriaConexao && !m_reconexao.isActive())
            m_reconexao.start();
    });
}

QString TClienteSocketBalanca::endereco() const {
    return m_host + u':' + QString::number(m_port);
}

void TClienteSocketBalanca::abrir(const QString& host, quint16 porta) {
    // fechar clears every flag and bumps m_geracao before this opening takes its own generation.
    fechar();
    const quint64 geracao = m_geracao;
    m_abrindo = true;
    QTimer::singleShot(esperaAbertura, this, [this, geracao, host, porta] {
        // A fechar or another abrir within esperaAbertura changed m_geracao, so this opening is
        // dropped.
        if (geracao != m_geracao)
            return;
        m_abrindo = false;
        m_host = host.trimmed();
        m_port = porta;
        // An empty host or port 0 only warns and leaves m_queriaConexao false, so no loss or retry
        // can follow.
        if (m_host.isEmpty() || m_port == 0) {
            MensagensPeriferico::falhaAberturaSocket(endereco(), tr("Endereço da balança não informado."));
        } else {
            m_queriaConexao = true;
            conectar();
        }
        // A confirmar that came during the wait runs now, after connectToHost, so its delays start
        // here.
        if (m_confirmarDepois) {
            m_confirmarDepois = false;
            confirmar();
        }
    });
}

void TClienteSocketBalanca::confirmar() {
    if (m_abrindo) {
        m_confirmarDepois = true;
        return;
    }
    const quint64 geracao = m_geracao;
    QTimer::singleShot(esperaConfirmacao, this, [this, geracao] {
        // The two nested delays put the check 2 x 300 = 600 ms after this call.
        QTimer::singleShot(esperaConfirmacao, this, [this, geracao] {
            if (geracao != m_geracao)
                return;
            const bool ativo = Active();
            // A scale that answered and dropped meanwhile was reported as lost already.
            const bool jaPerdida = m_perdida;
            // A connection still down at the check becomes lost and starts the retry timer.
            if (!ativo && m_queriaConexao && !m_perdida) {
                // Keeps calling, so a scale switched on later is found without the operator.
                m_perdida = true;
                m_reconexao.start();
            }
            // jaPerdida was read before the flag change, so this warns once and stays silent when
            // perdida() already reported the drop.
            if (!ativo && !jaPerdida)
                MensagensPeriferico::portaIndisponivel(endereco());
            emit confirmacao(ativo);
        });
    });
}

void TClienteSocketBalanca::fechar() {
    ++m_geracao;
    m_abrindo = false;
    m_confirmarDepois = false;
    m_queriaConexao = false;
    m_perdida = false;
    m_reconexao.stop();
    // m_queriaConexao is already false, so any disconnected() this abort causes is ignored by
    // perdida().
    m_socket.abort();
}

void TClienteSocketBalanca::reconectar() {
    // Ignored when no connection is wanted or an opening is still pending.
    if (!m_queriaConexao || m_abrindo)
        return;
    // The flag is set before the abort, so the disconnect it causes emits no second
    // ligacaoPerdida().
    m_perdida = true;
    m_socket.abort();
    m_reconexao.start();
}

void TClienteSocketBalanca::conectar() {
    m_reconexao.stop();
    // A half-open attempt is dropped first, since connectToHost needs an unconnected socket.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    m_socket.connectToHost(m_host, m_port);
}

void TClienteSocketBalanca::perdida() {
    // A close, or a loss already reported, is not a new loss.
    if (!m_queriaConexao || m_perdida)
        return;
    m_perdida = true;
    m_reconexao.start();
    emit ligacaoPerdida();
}

void TClienteSocketBalanca::conectado() {
    // A first connection emits nothing here; confirmar reports it instead.
    if (!m_perdida)
        return;
    m_perdida = false;
    emit reconectado();
}
