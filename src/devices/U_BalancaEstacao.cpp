/*
 * Runs a workstation's scales: it lists the scale items in the choice box, builds one connection
 * object per distinct connection key, and opens the chosen item's connection over a serial port or
 * TCP. Serial packets arrive through the single packetReceived hookup kept in m_pacotes. TCP bytes
 * go through lerRede, which cuts them with m_framerRede or with the generic parser in objBalanca.
 * Every message passes through registrarMensagem, which learns the scale's cadence and clears the
 * lost state, then lerMensagemBalanca hands it to the form's reader. abrirBalancas must run first,
 * since the click and production paths locate connections by the INDICE of m_linhas in m_lista.
 */
#include "U_BalancaEstacao.h"

#include "CarregarParametrizacaoPeriferico.h"
#include "DetectorPortaSerial.h"
#include "MensagensPeriferico.h"
#include "PortasPeriferico.h"

#include <db/Query.h>
#include <serial/SerialConnection.h>
#include <widgets/EventGuard.h>

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>

using korva::platform::EventGuard;
using korva::platform::guarded;
using korva::platform::Query;
using korva::platform::SerialConnection;

namespace {

// The key of a scale's connection: its serial port, else its network address ("IP:PORT", or the address
// alone without a port).
QString chaveConexao(const QString& t) {
    // Builds the key as an SQL expression over alias t: the port when set, else the address with
    // ":" and IP_PORTA appended when IP_PORTA is not null. Items with neither a port nor an
    // address all get the key ''.
    return QStringLiteral("COALESCE(%1.PORTA, %1.IP || CASE WHEN %1.IP_PORTA IS NULL THEN '' "
                          "ELSE ':' || CAST(%1.IP_PORTA AS VARCHAR(10)) END, '')")
        .arg(t);
}

// The distinct connection keys of the workstation, numbered from 0 in the order of their port, network
// port and address (serial ports first), with the first scale item of each.
QString chavesEstacao() {
    // The inner query collapses items sharing a key into one row, with MIN of each column.
    // ROW_NUMBER()-1 numbers the rows from 0, with rows that have a port first and rows that have
    // a network port next. Ports sort as text, so "COM10" gets a lower INDICE than "COM3". CHAVE
    // is the last sort column and breaks any remaining tie.
    return QStringLiteral(
               "SELECT C.CHAVE, C.ID_PARAMETRO_BALANCA_ITEM,\n"
               "       ROW_NUMBER() OVER (ORDER BY CASE WHEN C.PORTA IS NULL THEN 1 ELSE 0 END, C.PORTA,\n"
               "                          CASE WHEN C.IP_PORTA IS NULL THEN 1 ELSE 0 END, C.IP_PORTA, C.IP,\n"
               "                          C.CHAVE) - 1 AS INDICE\n"
               "  FROM (SELECT %1 AS CHAVE, MIN(I.PORTA) AS PORTA, MIN(I.IP_PORTA) AS IP_PORTA, MIN(I.IP) AS "
               "IP,\n"
               "               MIN(I.ID_PARAMETRO_BALANCA_ITEM) AS ID_PARAMETRO_BALANCA_ITEM\n"
               "          FROM korva_pcp.parametro_balanca_item I\n"
               "          JOIN korva_pcp.parametro_balanca W ON W.ID_PARAMETRO_BALANCA = "
               "I.ID_PARAMETRO_BALANCA\n"
               "         WHERE W.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "           AND W.ESTACAO = :NOME_ESTACAO\n"
               "         GROUP BY %1) C")
        .arg(chaveConexao(QStringLiteral("I")));
}

} // namespace

// Each item carries the INDICE of its key, so items on the same port or address share one
// connection object. COALESCE makes a null PADRAO count as 1, so such items sort with the default
// ones ahead of PADRAO 0.
QString TBalancaEstacao::qryBalancaSQL() {
    return QStringLiteral(
               "SELECT /*PRG# 4902*/ PBI.DESCRICAO_BALANCA, PBI.ID_BALANCA, PBI.ID_PARAMETRO_BALANCA_ITEM,\n"
               "       PBI.PORTA, PBI.ID_PARAMETRO_BALANCA, PBI.PADRAO, P.CODIGO_EMPRESA,\n"
               "       B.NOME_MODELO_BALANCA, K.INDICE\n"
               "  FROM korva_pcp.parametro_balanca P\n"
               "  JOIN korva_pcp.parametro_balanca_item PBI ON PBI.ID_PARAMETRO_BALANCA = "
               "P.ID_PARAMETRO_BALANCA\n"
               "  LEFT JOIN korva_pcp.balanca B ON B.ID_BALANCA = PBI.ID_BALANCA\n"
               "  JOIN (%1) K ON K.CHAVE = %2\n"
               " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "   AND P.ESTACAO = :NOME_ESTACAO\n"
               " ORDER BY COALESCE(PBI.PADRAO, 1) DESC, PBI.ID_PARAMETRO_BALANCA_ITEM")
        .arg(chavesEstacao(), chaveConexao(QStringLiteral("PBI")));
}

// One row per connection key in INDICE order; criarListaBalancas appends in this order, so a row's
// position in m_lista follows its INDICE.
QString TBalancaEstacao::Q_ListaBalancaSQL() {
    return QStringLiteral("SELECT /*PRG# 4902*/ L.CHAVE, L.ID_PARAMETRO_BALANCA_ITEM, L.INDICE\n"
                          "  FROM (%1) L\n"
                          " ORDER BY L.INDICE")
        .arg(chavesEstacao());
}

TBalancaEstacao::TBalancaEstacao(IEstacaoBalanca& form, const QString& nomeEstacao, QObject* parent)
    : QObject(parent), m_form(form), m_nomeEstacao(nomeEstacao) {
    // Timer1 starts at the end of construction and refreshes the status lamp; Timer2 only forwards
    // to the form and runs between Liga and Desliga.
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(intervaloStatus);
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setInterval(intervaloArquivo);
    connect(&m_timer1, &QTimer::timeout, this, [this] { EventGuard::run([this] { Timer1Timer(); }); });
    connect(&m_timer2, &QTimer::timeout, this, [this] { EventGuard::run([this] { m_form.Timer2Timer(); }); });
    connect(&m_cliente.socket(), &QTcpSocket::readyRead, this, guarded([this] { ssClientBalancaRead(); }));
    connect(&m_cliente, &TClienteSocketBalanca::ligacaoPerdida, this, guarded([this] { conexaoPerdida(); }));
    connect(&m_cliente, &TClienteSocketBalanca::reconectado, this,
            guarded([this] { conexaoRestabelecida(); }));
    // A confirmation result maps onto the same handlers as a dropped or re-established connection.
    connect(&m_cliente, &TClienteSocketBalanca::confirmacao, this,
            guarded([this](bool ativo) { ativo ? conexaoRestabelecida() : conexaoPerdida(); }));
    // Set before any connection is made, so the first reconnection of the network client already
    // uses the current interval.
    m_cliente.setIntervaloReconexao(m_intervaloReconexao);
    m_quietRede.setSingleShot(true);
    // Uses the serial connection's quiet flush interval, so a TCP message without a stop character
    // ends after the same pause a serial one would.
    m_quietRede.setInterval(korva::platform::SerialConnection::quietFlushMs);
    connect(&m_quietRede, &QTimer::timeout, this, [this] {
        EventGuard::run([this] {
            if (auto pacote = m_framerRede.flush())
                entregarPacotesRede({*pacote});
        });
    });
    m_silencio.setSingleShot(true);
    connect(&m_silencio, &QTimer::timeout, this, [this] { EventGuard::run([this] { silencio(); }); });
    // activated fires only on a user's choice, so the programmatic setCurrentIndex in
    // abrirBalancas does not reopen a connection.
    if (QComboBox* combo = m_form.cmbBalanca())
        connect(combo, &QComboBox::activated, this, guarded([this](int) { cmbBalancaClick(); }));
    m_timer1.start();
}

TBalancaEstacao::~TBalancaEstacao() {
    liberarConexoes();
}

void TBalancaEstacao::setIntervaloReconexao(int ms) {
    m_intervaloReconexao = ms;
    m_cliente.setIntervaloReconexao(ms);
    // Network placeholders fail the qobject_cast and are skipped; connections created later take
    // m_intervaloReconexao when they are built.
    for (QObject* conexao : std::as_const(m_lista)) {
        if (auto* serial = qobject_cast<SerialConnection*>(conexao))
            serial->setReconnectInterval(ms);
    }
}

// The combo entries are added from m_linhas in the same order, so the combo index addresses the
// row. Without a combo, with an empty list or with index -1, the result is nullptr.
const TBalancaEstacao::LinhaBalanca* TBalancaEstacao::balancaSelecionada() const {
    const QComboBox* combo = m_form.cmbBalanca();
    const int i = combo ? combo->currentIndex() : -1;
    return i >= 0 && i < m_linhas.size() ? &m_linhas.at(i) : nullptr;
}

bool TBalancaEstacao::abrirBalancas(int codigoEmpresa) {
    m_codigoEmpresa = codigoEmpresa;
    // Only the rows are rebuilt here; m_lista survives until liberarConexoes, because
    // criarListaBalancas runs once while m_listaCriada is set.
    m_linhas.clear();
    Query q;
    q.setSql(qryBalancaSQL());
    q.bind("CODIGO_EMPRESA", codigoEmpresa);
    q.bind("NOME_ESTACAO", m_nomeEstacao);
    q.exec();
    while (q.next()) {
        LinhaBalanca l;
        l.DESCRICAO_BALANCA = q.value("DESCRICAO_BALANCA").toString();
        l.ID_BALANCA = q.value("ID_BALANCA").toDouble();
        l.ID_PARAMETRO_BALANCA_ITEM = q.value("ID_PARAMETRO_BALANCA_ITEM").toDouble();
        l.PORTA = q.value("PORTA").toString();
        l.ID_PARAMETRO_BALANCA = q.value("ID_PARAMETRO_BALANCA").toDouble();
        l.PADRAO = q.value("PADRAO").toInt();
        l.CODIGO_EMPRESA = q.value("CODIGO_EMPRESA").toInt();
        l.NOME_MODELO_BALANCA = q.value("NOME_MODELO_BALANCA").toString();
        l.INDICE = q.value("INDICE").toInt();
        m_linhas.append(l);
    }
    if (QComboBox* combo = m_form.cmbBalanca()) {
        // Blocks the combo's signals while it is refilled, so clearing and adding entries notifies
        // no listener.
        const QSignalBlocker bloqueio(combo);
        combo->clear();
        for (const LinhaBalanca& l : std::as_const(m_linhas))
            combo->addItem(l.DESCRICAO_BALANCA, l.ID_PARAMETRO_BALANCA_ITEM);
        combo->setCurrentIndex(m_linhas.isEmpty() ? -1 : 0);
    }
    // Loads the selected row's settings first, because ajustarComboBalanca and the
    // TerminalSemPortaSerial test below both read parametroPeriferico.
    carregarRegistroSelecionado();
    ajustarComboBalanca();
    if (parametroPeriferico.TerminalSemPortaSerial != 0) {
        m_form.mostrarChaveBalanca(false);
        parametrizado = false;
    } else {
        // The scale switch is shown only when the form names a scale file.
        m_form.mostrarChaveBalanca(!m_form.arquivoBalanca().isEmpty());
        parametrizado = true;
        // criarListaBalancas reloads parametroPeriferico for each key, so afterwards it holds the
        // last key's settings; cmbBalancaClick and prepararBalancaProducao load the selected one
        // again.
        criarListaBalancas();
    }
    return !m_linhas.isEmpty();
}

void TBalancaEstacao::carregarRegistroSelecionado() {
    const LinhaBalanca* linha = balancaSelecionada();
    // Passes item id 0 when no row is selected.
    parametroPeriferico = Rotinas::carregarParametrizacaoPeriferico(
        m_codigoEmpresa, m_nomeEstacao, linha ? linha->ID_PARAMETRO_BALANCA_ITEM : 0);
}

void TBalancaEstacao::criarListaBalancas() {
    if (m_listaCriada)
        return;
    m_listaCriada = true;
    Query q;
    q.setSql(Q_ListaBalancaSQL());
    q.bind("CODIGO_EMPRESA", m_codigoEmpresa);
    q.bind("NOME_ESTACAO", m_nomeEstacao);
    q.exec();
    while (q.next()) {
        parametroPeriferico = Rotinas::carregarParametrizacaoPeriferico(
            m_codigoEmpresa, m_nomeEstacao, q.value("ID_PARAMETRO_BALANCA_ITEM").toDouble());
        // Any value other than "S" or "I" appends nothing for that key.
        if (parametroPeriferico.balancaComunicacao == QLatin1String("S")) {
            auto* porta = new SerialConnection(this);
            porta->setObjectName(QStringLiteral("ComPortBalanca"));
            porta->setReconnectInterval(m_intervaloReconexao);
            // Signals from a port that is not the current m_porta are ignored, so a scale that is
            // not chosen never changes the lost state or the lamp.
            connect(porta, &SerialConnection::connectionLost, this, guarded([this, porta](const QString&) {
                        if (porta == m_porta)
                            conexaoPerdida();
                    }));
            connect(porta, &SerialConnection::reconnected, this, guarded([this, porta] {
                        if (porta == m_porta)
                            conexaoRestabelecida();
                    }));
            m_lista.append(porta);
        } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
            // Keeps the positions of the list; the station talks to network scales through ssClientBalanca.
            m_lista.append(new TClienteSocketBalanca(this));
        }
    }
}

void TBalancaEstacao::ajustarComboBalanca() {
    QComboBox* combo = m_form.cmbBalanca();
    QWidget* rotulo = m_form.rotuloBalanca();
    // Both the label and the combo are hidden on a workstation without a serial port.
    const bool visivel = parametroPeriferico.TerminalSemPortaSerial == 0;
    if (rotulo)
        rotulo->setVisible(visivel);
    if (!combo)
        return;
    combo->setVisible(visivel);
    if (!visivel)
        return;
    // Enabled when the combo has 0 or 2+ entries. With exactly one, it is disabled and its Base is
    // painted in the Button colour, so it reads as fixed.
    const bool escolha = combo->count() != 1;
    combo->setEnabled(escolha);
    QPalette cores = combo->palette();
    cores.setColor(QPalette::Base, combo->palette().color(escolha ? QPalette::Base : QPalette::Button));
    combo->setPalette(cores);
}

void TBalancaEstacao::configurarObjBalanca() {
    const TParametrizacaoPeriferico& r = parametroPeriferico;
    objBalanca.setPosicaoCaracterEstabilizacao(qint16(r.PosicoesInicioEstab));
    objBalanca.setCaracterPesoEstavel(r.CaracterEstab);
    objBalanca.setPosicaoInicioPeso(qint16(r.PosicoesInicioPeso));
    objBalanca.setTamanhoPeso(qint16(r.TamanhoString));
    objBalanca.setCasasDecimaisPeso(qint16(r.NumeroDecimais));
    objBalanca.setUtilizaEstabilizacaoBalanca(qint16(r.UtilizaEstabilizacaoBalanca));
    objBalanca.setQuantidadeVerificacoesPeso(qint16(r.QuantidadeVerificacaoPeso));
    // Only protocoloBalancaPrix 1 turns on the parser's polled protocol.
    objBalanca.setUtilizaProtocoloPrt1(r.protocoloBalancaPrix == 1);
    objBalanca.setTamanhoBuffer(qint16(r.TamanhoBuffer));
    objBalanca.setCaracterInicioString(r.CaracterInicio);
}

void TBalancaEstacao::anexarFramer(SerialConnection* porta) {
    // Detaching first keeps at most one packetReceived hookup alive; a null port leaves none, and
    // Timer1Timer then shows the lamp off.
    desanexarFramer();
    if (!porta)
        return;
    m_pacotes =
        connect(porta, &SerialConnection::packetReceived, this, guarded([this](const QByteArray& pacote) {
                    // Latin-1 maps each byte to one character, so positions set in
                    // configurarObjBalanca count bytes.
                    ComDataPacketBalancaPacket(QString::fromLatin1(pacote));
                }));
}

void TBalancaEstacao::desanexarFramer() {
    // m_pacotes is reset after the disconnect, so the next anexarFramer starts from an empty
    // handle.
    disconnect(m_pacotes);
    m_pacotes = {};
}

void TBalancaEstacao::abrirConexaoBalanca(TParametrizacaoPeriferico& r) {
    const LinhaBalanca* linha = balancaSelecionada();
    if (r.balancaComunicacao == QLatin1String("S")) {
        // Drops the network client and the learnt cadence, since the intervals belong to the scale
        // that was open before.
        m_cliente.fechar();
        esquecerCadencia();
        // QList::value returns nullptr when INDICE is past the end of m_lista, and the cast below
        // yields null for a network placeholder.
        QObject* conexao = linha ? m_lista.value(linha->INDICE) : nullptr;
        m_porta = qobject_cast<SerialConnection*>(conexao);
        if (m_porta) {
            anexarFramer(m_porta);
            Rotinas::configurarFramerBalanca(m_porta->framer(), r);
            // The framer is configured and the port closed before abrirPortaPeriferico opens it
            // again with the new settings.
            Rotinas::fecharPortaPeriferico(m_porta);
        }
        const bool aberta = Rotinas::abrirPortaPeriferico(conexao, r);
        if (!m_porta) {
            marcarPerdida(true);
            return;
        }
        // m_porta is non-null here only if conexao and linha were, so linha can be dereferenced.
        r.id_parametro_balanca_item = linha->ID_PARAMETRO_BALANCA_ITEM;
        if (auto* detector = Rotinas::detectarPortaSerialBalanca(r, *m_porta)) {
            // A copy is captured, because r is parametroPeriferico, which another choice may
            // reload before detection ends.
            const TParametrizacaoPeriferico registro = r;
            connect(detector, &TDetectorPortaSerial::concluido, this,
                    guarded([this, registro](const QString& porta) {
                        // A port is only restored and retried when detection found nothing and
                        // left it closed; a found port clears the lost state.
                        if (porta.isEmpty() && m_porta && !m_porta->isOpen()) {
                            // Found on no port: the configured one is called until the scale is there.
                            m_porta->settings().portName = registro.PortaComunicacao;
                            aguardarBalanca(registro);
                        } else if (!porta.isEmpty()) {
                            marcarPerdida(false);
                        }
                        emit deteccaoConcluida(porta);
                    }));
        } else if (aberta) {
            marcarPerdida(false);
        } else {
            aguardarBalanca(r);
        }
    } else if (r.balancaComunicacao == QLatin1String("I")) {
        // Another network scale was chosen: the connection moves to it.
        if (m_cliente.Active() && m_cliente.enderecoAtual(r.balancaIP, quint16(r.balancaIpPorta)))
            return;
        if (m_porta)
            Rotinas::fecharPortaPeriferico(m_porta);
        esquecerCadencia();
        // Framer, quiet timer and parser accumulator are emptied, so bytes from the previous scale
        // never join this one's messages.
        m_framerRede.clear();
        m_quietRede.stop();
        objBalanca.limparAcumulador();
        Rotinas::configurarFramerBalanca(m_framerRede, r);
        Rotinas::abrirPortaPeriferico(&m_cliente, r);
        Rotinas::confirmarConexaoSocket(m_cliente);
    }
}

// A serial scale missing now: lost until its port answers again, called on the reconnect timer.
void TBalancaEstacao::aguardarBalanca(const TParametrizacaoPeriferico& r) {
    marcarPerdida(true);
    // With no configured port name, keepTrying is not called; the scale stays lost until a message
    // or a reconnection clears it.
    if (m_porta && !r.PortaComunicacao.isEmpty())
        m_porta->keepTrying();
}

void TBalancaEstacao::cmbBalancaClick() {
    desanexarFramer();
    // The guard re-attaches on every exit, the early return included, to whatever m_porta is then,
    // so the hookup follows the newly chosen port.
    const auto restaurar = qScopeGuard([this] { anexarFramer(m_porta); });
    carregarRegistroSelecionado();
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        configurarObjBalanca();
    abrirConexaoBalanca(parametroPeriferico);
    // Polled protocol, no default weight and a product entered: the form waits for a weighing
    // instead of showing a zero weight.
    if (parametroPeriferico.protocoloBalancaPrix == 1 && !m_form.pesoPadraoMarcado() &&
        !m_form.textoProduto().trimmed().isEmpty()) {
        m_form.mostrarConfirmacao(true);
        m_form.mostrarPesoBruto(tr("Aguardando pesagem..."));
        m_form.mostrarPesoLiquido(QStringLiteral("0.000"));
    } else {
        m_form.mostrarPesoBruto(QStringLiteral("0.00"));
        m_form.mostrarConfirmacao(false);
    }
    m_form.atualizarEstadoTela();
}

void TBalancaEstacao::prepararBalancaProducao() {
    desanexarFramer();
    const auto restaurar = qScopeGuard([this] { anexarFramer(m_porta); });
    carregarRegistroSelecionado();
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        configurarObjBalanca();
    // Opens only when the current serial port is missing or closed. A network scale has no
    // m_porta, so it always goes through abrirConexaoBalanca, which returns early when the client
    // is already on that address.
    if (!m_porta || !m_porta->isOpen())
        abrirConexaoBalanca(parametroPeriferico);
}

void TBalancaEstacao::liberarConexoes() {
    desanexarFramer();
    esquecerCadencia();
    for (QObject* conexao : std::as_const(m_lista)) {
        // Network placeholders are closed and deleted too. Deleting a child removes it from this
        // object's children, so QObject's own cleanup does not delete it again.
        Rotinas::fecharPortaPeriferico(conexao);
        delete conexao;
    }
    m_lista.clear();
    // Cleared so the next abrirBalancas builds the list again, for instance for another company.
    m_listaCriada = false;
    m_porta = nullptr;
    m_cliente.fechar();
}

void TBalancaEstacao::lerMensagemBalanca(const QString& mensagem) {
    // The generic routine takes precedence over the model name.
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G")) {
        m_form.LeituraGenerica(mensagem);
        return;
    }
    const LinhaBalanca* linha = balancaSelecionada();
    // The model name is trimmed and upper-cased, so spacing and case in the stored name do not
    // change which reader runs.
    const QString modelo = linha ? linha->NOME_MODELO_BALANCA.trimmed().toUpper() : QString();
    if (modelo == QLatin1String("LIDER"))
        m_form.LeituraLider(mensagem);
    else if (modelo == QLatin1String("TOLEDO"))
        m_form.LeituraToledo(mensagem);
    else if (modelo == QLatin1String("LIBRATEK"))
        m_form.LeituraLibraTek(mensagem);
    else if (modelo == QLatin1String("DIGITRON"))
        m_form.LeituraDigitron(mensagem);
    // A model no reader knows: its messages are dropped.
}

void TBalancaEstacao::ComDataPacketBalancaPacket(const QString& pacote) {
    // Every packet counts as a sign of life, even when the weight comes from a default or a scale
    // file and the packet is not read.
    registrarMensagem();
    // The parser reads "." as the decimal separator whatever the process locale, so no format is switched.
    if (!m_form.pesoPadraoMarcado() && m_form.arquivoBalanca().isEmpty())
        lerMensagemBalanca(pacote);
    // In the polled protocol, every packet reaches confirmarImpressaoEtiqueta, whether it was read
    // or not.
    if (parametroPeriferico.protocoloBalancaPrix == 1)
        m_form.confirmarImpressaoEtiqueta();
}

void TBalancaEstacao::ssClientBalancaRead() {
    lerRede(m_cliente.socket().readAll());
}

void TBalancaEstacao::lerRede(const QByteArray& recebido) {
    // Stamped for every chunk, including chunks that end mid-message.
    objBalanca.setUltimaLeituraBalanca(QDateTime::currentDateTime());
    if (parametroPeriferico.TipoRotinaBalanca != QLatin1String("G")) {
        entregarPacotesRede(m_framerRede.feed(recebido));
        // A tail without a stop character is held back until m_quietRede fires after a pause, and
        // the flush then delivers it.
        if (m_framerRede.needsFlush() && m_framerRede.hasPending())
            m_quietRede.start();
        return;
    }
    // The parser cuts one message per call: every message of the chunk goes out now, in order.
    for (QString mensagem = objBalanca.geraStringLeitura(QString::fromLatin1(recebido)); !mensagem.isEmpty();
         mensagem = objBalanca.geraStringLeitura(QString())) {
        registrarMensagem();
        // Read even when unused, so the stream stays bounded while the weight comes from elsewhere.
        if (!mensagem.trimmed().isEmpty() && !m_form.pesoPadraoMarcado() && m_form.arquivoBalanca().isEmpty())
            lerMensagemBalanca(mensagem);
    }
}

void TBalancaEstacao::entregarPacotesRede(const QList<QByteArray>& pacotes) {
    for (const QByteArray& pacote : pacotes) {
        registrarMensagem();
        if (!m_form.pesoPadraoMarcado() && m_form.arquivoBalanca().isEmpty())
            lerMensagemBalanca(QString::fromLatin1(pacote));
    }
}

void TBalancaEstacao::limparBuffers() {
    if (m_porta && m_porta->isOpen())
        m_porta->clearBuffers();
    if (m_cliente.Active())
        m_cliente.socket().readAll();
    m_framerRede.clear();
    m_quietRede.stop();
    objBalanca.limparAcumulador();
}

void TBalancaEstacao::Timer1Timer() {
    // A serial link counts only when the port is open and the packet hookup exists; while lost,
    // the lamp stays off even on an open connection.
    const bool serial = m_porta && m_porta->isOpen() && bool(m_pacotes);
    m_form.mostrarStatusBalanca((serial || m_cliente.Active()) && !m_perdida);
}

void TBalancaEstacao::Liga() {
    m_timer2.start();
    m_form.reiniciarHistoricoPesagem();
    m_form.mostrarConfirmacao(false);
    const QString arquivo = m_form.arquivoBalanca();
    // A scale file left from before is removed, so an old weight is not read.
    if (!arquivo.isEmpty() && QFile::exists(arquivo))
        QFile::remove(arquivo);
}

void TBalancaEstacao::Desliga() {
    m_timer2.stop();
}

void TBalancaEstacao::solicitarLeituraBalanca() {
    // Serial only: a network scale is not polled here. The qint16 command is sent as a single
    // byte.
    if (m_porta && m_porta->isOpen())
        m_porta->write(QByteArray(1, char(parametroPeriferico.ComandoLeituraPrix)));
}

void TBalancaEstacao::conexaoPerdida() {
    // The watchdog is stopped, so silence does not report the same loss again.
    m_silencio.stop();
    marcarPerdida(true);
}

void TBalancaEstacao::conexaoRestabelecida() {
    m_framerRede.clear();
    // Partial bytes from before the drop are dropped, so they are not joined to the first new
    // message.
    objBalanca.limparAcumulador();
    // A scale known to talk is back with its first message (a stopped scale's machine may still take the
    // connection); one that never talked yet, or is polled, with its connection.
    const bool falava = m_intervalos.size() >= 3 && parametroPeriferico.protocoloBalancaPrix != 1;
    if (!falava)
        marcarPerdida(false);
    // Still silent after the connection: lost again, and called again.
    vigiarSilencio();
    Timer1Timer();
}

void TBalancaEstacao::marcarPerdida(bool perdida) {
    // The form is told only when the state changes, but the lamp is refreshed on every call.
    if (m_perdida != perdida) {
        m_perdida = perdida;
        m_form.mostrarBalancaPerdida(perdida);
    }
    Timer1Timer();
}

void TBalancaEstacao::registrarMensagem() {
    if (m_ultimaMensagem.isValid()) {
        // At most the last 8 intervals are kept, and the first message only starts the clock.
        // Messages 200 ms apart give [200,200,200] after the fourth one, which is enough to arm
        // the watchdog.
        m_intervalos.append(m_ultimaMensagem.elapsed());
        if (m_intervalos.size() > 8)
            m_intervalos.removeFirst();
    }
    m_ultimaMensagem.start();
    if (m_perdida)
        marcarPerdida(false);
    vigiarSilencio();
}

// Watches for silence once the scale's reading interval is known (the median of its last intervals, so
// a pause or a burst does not move it); a polled scale speaks only when asked and is not watched.
void TBalancaEstacao::vigiarSilencio() {
    m_silencio.stop();
    if (parametroPeriferico.protocoloBalancaPrix == 1 || m_intervalos.size() < 3)
        return;
    QList<qint64> ordenados = m_intervalos;
    std::sort(ordenados.begin(), ordenados.end());
    // The median is taken as the element at size/2, the upper middle for even counts. For
    // [100,200,200,5000] it is 200: ×5 gives 1000, which is clamped up to 2000.
    const qint64 intervalo = ordenados.at(ordenados.size() / 2);
    // Intervals of 1000 ms give a 5000 ms timeout, and 20000 ms intervals are capped at 60000.
    // After the clamp the value fits the int cast.
    m_silencio.start(int(std::clamp<qint64>(intervalo * leiturasSilencio, silencioMinimo, 60000)));
}

void TBalancaEstacao::silencio() {
    marcarPerdida(true);
    // A network connection that went quiet may be dead at the scale's end: it is called again. A serial
    // line simply speaks again when the scale does.
    if (!m_porta || !m_porta->isOpen())
        m_cliente.reconectar();
}

void TBalancaEstacao::esquecerCadencia() {
    m_silencio.stop();
    m_intervalos.clear();
    // An invalidated timer makes the next message only restart the clock, so the previous scale's
    // gap is never recorded.
    m_ultimaMensagem.invalidate();
}
