/*
 * Turns time without operator activity at a workstation into a production stop stored in
 * korva_pcp.controle_parada_producao, and holds the station on a full-screen modal until the stop
 * gets a reason. gerenciarParada must run first: it reads the idle time, opens the workstation's
 * open-stop query and arms TimerOcioso, which key presses, left or right clicks and the weighing
 * message restart through eventFilter. When the timer fires, or the operator asks, abreParada
 * finds the active order, appends a row and stores it at once through gravaParada, then exibeTela
 * runs the modal with a one-second chronometer. Every closing passes through done, which stores
 * the end time and reason, while a logoff leaves the row open for the next start. m_exibindo
 * blocks a second stop while the screen is up, and m_controleAtivo keeps the timer off before the
 * start and after a logoff.
 */
#include "U_ControleParadaProducao.h"

#include "ControleParadaSQL.h"
#include "GradeBlocos.h"
#include "core/U_KORVA.h"

#include <db/CachedDataSet.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <db/UpdateSql.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Category for failed writes of a stop; each warning carries the exception's text.
Q_LOGGING_CATEGORY(lcParadas, "korva.paradas")

namespace korva {

using platform::CachedDataSet;
using platform::Query;
using platform::UiSeam;

namespace {

// The weighing confirmation posts this message to the station: it counts as operator activity.
constexpr int kMensagemAtividade = QEvent::User + 1025;

const QColor kFundo(236, 0, 0);
const QColor kPainel(140, 0, 0);

// Only presses count: a key press, or a left or right single or double click; releases, moves, the
// wheel and the middle button return false, and any other event type counts only when it is the
// posted weighing message.
bool atividadeDoOperador(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto botao = static_cast<QMouseEvent*>(event)->button();
        return botao == Qt::LeftButton || botao == Qt::RightButton;
    }
    default:
        return int(event->type()) == kMensagemAtividade;
    }
}

// A frame that paints its own background in cor with white text; without autoFillBackground the
// palette's Window colour would not be painted.
QFrame* painel(QWidget* pai, const char* nome, const QColor& cor) {
    auto* f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::WindowText, Qt::white);
    f->setPalette(p);
    return f;
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

// Pixel sizes, not points, so text follows the window's height; any size asked below 8 px becomes
// 8 px.
void tamanhoFonte(QWidget* w, int pixels, bool negrito) {
    QFont f = w->font();
    f.setPixelSize(qMax(8, pixels));
    f.setBold(negrito);
    w->setFont(f);
}

} // namespace

// Order matters: controls exist before Dispoe places them, AplicaEstilo sizes fonts of placed
// widgets, and signals are connected last, once every sender exists.
TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    setWindowTitle(tr("Controle Parada Produção"));
    CriaControles();
    Dispoe();
    AplicaEstilo();
    LigaSinais();
}

TF_ControleParadaProducao::~TF_ControleParadaProducao() {
    // The activity watch ends with the screen.
    qApp->removeEventFilter(this);
}

// ---- Screen ----

void TF_ControleParadaProducao::CriaControles() {
    // Single-shot: it fires once per idle period, and every activity restarts it from zero;
    // leParametros sets its interval.
    TimerOcioso = new QTimer(this);
    TimerOcioso->setObjectName(QStringLiteral("TimerOcioso"));
    TimerOcioso->setSingleShot(true);
    // The stop is dated one idle time before the timer fires: a coarse timer could be late by 5 % of it.
    TimerOcioso->setTimerType(Qt::PreciseTimer);
    cronoTimer = new QTimer(this);
    cronoTimer->setObjectName(QStringLiteral("cronoTimer"));
    // Repeats every second to refresh the chronometer while the stop screen is shown.
    cronoTimer->setInterval(1000);

    // Rows appended here are written with the insert SQL and rows edited with the modify SQL, both
    // sent by gravaParada.
    Q_ControleParadaProducao = new CachedDataSet(this);
    Q_ControleParadaProducao->setObjectName(QStringLiteral("Q_ControleParadaProducao"));
    Q_ControleParadaProducao->setSql(ControleParadaSQL::Q_ControleParadaProducao());
    auto* atualizacao = new platform::UpdateSql(this);
    atualizacao->setObjectName(QStringLiteral("U_ControleParadaProducao"));
    atualizacao->setInsertSql(ControleParadaSQL::InsereParada());
    atualizacao->setModifySql(ControleParadaSQL::AlteraParada());
    Q_ControleParadaProducao->setUpdateObject(atualizacao);

    lblTitulo = rotulo(body(), "lblTitulo", tr("Estação de Trabalho Parada"));
    lblParadoDesde = rotulo(body(), "lblParadoDesde", tr("Parado desde"));
    lblDataHoraInicio = rotulo(body(), "lblDataHoraInicio");
    lblCronometro = rotulo(body(), "lblCronometro", QStringLiteral("00:00:00"));
    lblCategoria = rotulo(body(), "lblCategoria", tr("Categoria"));
    lblMotivo = rotulo(body(), "lblMotivo", tr("Motivo"));
    // Categories and reasons are separate grids: choosing a category refills the reasons grid
    // through categoriaEscolhida.
    grdCategoria = new GradeBlocos(1, 5, QStringLiteral("categoria"), body());
    grdCategoria->setObjectName(QStringLiteral("grdCategoria"));
    grdMotivo = new GradeBlocos(3, 5, QStringLiteral("motivo"), body());
    grdMotivo->setObjectName(QStringLiteral("grdMotivo"));
    lblLinhaProducao = rotulo(body(), "lblLinhaProducao");
    lblEstacaoTrabalho = rotulo(body(), "lblEstacaoTrabalho");
    lblOperador = rotulo(body(), "lblOperador");

    // The buttons never take keyboard focus; they are reached by click or by the & mnemonic in
    // their text.
    auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(body());
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolTip(dica);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    btnVoltar = botao("btnVoltar", tr("&Voltar"), tr("Fechar a tela"));
    btnLogoff = botao("btnLogoff", tr("&Logoff"), tr("Logoff na aplicação"));
}

void TF_ControleParadaProducao::Dispoe() {
    // The whole screen is the stop: the framework's tool bar stays out of sight ("&Sair" and Esc still
    // reach the closing, which refuses without a reason).
    Panel_ToolBar->hide();
    bodyLayout()->setContentsMargins(0, 0, 0, 0);
    bodyLayout()->setSpacing(0);
    // A column of buttons on the left and the stop panel on the right, which takes all extra width
    // (stretch 1).
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    bodyLayout()->addLayout(h, 1);

    QFrame* botoes = painel(body(), "pnlBotoes", kPainel);
    auto* vb = new QVBoxLayout(botoes);
    vb->setContentsMargins(12, 16, 12, 16);
    vb->setSpacing(16);
    vb->addWidget(btnVoltar);
    vb->addWidget(btnLogoff);
    vb->addStretch(1);
    h->addWidget(botoes);

    QFrame* parada = painel(body(), "pnlParada", kFundo);
    auto* v = new QVBoxLayout(parada);
    v->setContentsMargins(24, 12, 24, 12);
    v->setSpacing(6);
    lblTitulo->setAlignment(Qt::AlignCenter);
    v->addWidget(lblTitulo);
    auto* desde = new QHBoxLayout;
    desde->addStretch(1);
    desde->addWidget(lblParadoDesde);
    desde->addSpacing(12);
    desde->addWidget(lblDataHoraInicio);
    desde->addStretch(1);
    v->addLayout(desde);
    lblCronometro->setAlignment(Qt::AlignCenter);
    v->addWidget(lblCronometro);

    auto* blocos = new QHBoxLayout;
    blocos->setSpacing(16);
    // Each grid sits in a dark panel under its title; the weights 1 and 3 give the reasons three
    // quarters of the row's width.
    auto coluna = [&](const char* nome, QLabel* titulo, GradeBlocos* grade, int peso) {
        QFrame* p = painel(parada, nome, kPainel);
        auto* c = new QVBoxLayout(p);
        c->setContentsMargins(10, 6, 10, 10);
        c->setSpacing(6);
        c->addWidget(titulo);
        c->addWidget(grade, 1);
        grade->setCorFundo(kPainel);
        blocos->addWidget(p, peso);
    };
    coluna("pnlCategoria", lblCategoria, grdCategoria, 1);
    coluna("pnlMotivo", lblMotivo, grdMotivo, 3);
    v->addLayout(blocos, 1);

    QFrame* rodape = painel(parada, "pnlRodape", kPainel);
    auto* r = new QGridLayout(rodape);
    r->setContentsMargins(12, 6, 12, 6);
    r->setHorizontalSpacing(24);
    // Each footer pair takes column i: its title in row 0, its value in row 1, every column
    // stretching equally.
    const QList<QPair<QString, QLabel*>> dados{{tr("Linha de Produção"), lblLinhaProducao},
                                               {tr("Estação de Trabalho"), lblEstacaoTrabalho},
                                               {tr("Operador"), lblOperador}};
    for (int i = 0; i < dados.size(); ++i) {
        QLabel* titulo = rotulo(rodape, "", dados[i].first);
        // rotulo was given an empty name, so the titles are named lblTitulo1 to lblTitulo3 here.
        titulo->setObjectName(QStringLiteral("lblTitulo%1").arg(i + 1));
        m_titulosRodape << titulo;
        r->addWidget(titulo, 0, i);
        r->addWidget(dados[i].second, 1, i);
        r->setColumnStretch(i, 1);
    }
    v->addSpacing(6);
    v->addWidget(rodape);
    h->addWidget(parada, 1);
    // Full screen without a border, as the shop floor's display shows it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setSizeGripEnabled(false);
    // 1366x768 is the base size the font fractions in ajustaFontes are reckoned for.
    resize(1366, 768);
}

void TF_ControleParadaProducao::AplicaEstilo() {
    const QString estiloBotao = QStringLiteral(
        "QToolButton { background: rgb(255,206,206); color: rgb(140,0,0); border: 2px solid white;"
        " border-radius: 8px; padding: 8px; font-weight: bold; }"
        "QToolButton:pressed { background: rgb(171,171,171); }");
    btnVoltar->setStyleSheet(estiloBotao);
    btnLogoff->setStyleSheet(estiloBotao);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kFundo);
    setPalette(p);
    // Fonts for the base height of 768 before any resize arrives.
    ajustaFontes(768);
}

// Every text grows with the screen, from 1366x768 up, so it reads from across the line.
void TF_ControleParadaProducao::ajustaFontes(int h) {
    // Each size is a fraction of the height: at 768 the title is 45 px, the date 25 px, the
    // chronometer 128 px and footer titles 18 px; at 1080 the chronometer becomes 180 px.
    tamanhoFonte(lblTitulo, h / 17, true);
    tamanhoFonte(lblParadoDesde, h / 30, false);
    tamanhoFonte(lblDataHoraInicio, h / 30, true);
    tamanhoFonte(lblCronometro, h / 6, true);
    tamanhoFonte(lblCategoria, h / 32, true);
    tamanhoFonte(lblMotivo, h / 32, true);
    tamanhoFonte(grdCategoria, h / 36, true);
    tamanhoFonte(grdMotivo, h / 38, true);
    for (QLabel* l : m_titulosRodape)
        tamanhoFonte(l, h / 42, false);
    for (QLabel* l : {lblLinhaProducao, lblEstacaoTrabalho, lblOperador})
        tamanhoFonte(l, h / 30, true);
    for (QToolButton* b : {btnVoltar, btnLogoff}) {
        tamanhoFonte(b, h / 30, true);
        // A minimum height of h/8 keeps the buttons large enough to hit: 96 px at a height of 768.
        b->setMinimumSize(150, h / 8);
    }
}

void TF_ControleParadaProducao::resizeEvent(QResizeEvent* event) {
    TF_Single_Form5::resizeEvent(event);
    // A window squeezed below 600 px keeps the fonts of 600, e.g. a 100 px chronometer.
    ajustaFontes(qMax(600, height()));
}

void TF_ControleParadaProducao::LigaSinais() {
    connect(TimerOcioso, &QTimer::timeout, this,
            [this] { platform::EventGuard::run([this] { TimerOciosoTimer(); }); });
    connect(cronoTimer, &QTimer::timeout, this,
            [this] { platform::EventGuard::run([this] { cronoTimerTimer(); }); });
    connect(btnVoltar, &QToolButton::clicked, this, platform::guarded([this](bool) { btnVoltarClick(); }));
    connect(btnLogoff, &QToolButton::clicked, this, platform::guarded([this](bool) { btnLogoffClick(); }));
    // A category choice clears the reason and reloads the reasons grid.
    connect(grdCategoria, &GradeBlocos::escolha, this,
            platform::guarded([this](int id) { categoriaEscolhida(id); }));
    // A reason choice is only recorded here; it reaches the database when the screen closes.
    connect(grdMotivo, &GradeBlocos::escolha, this,
            platform::guarded([this](int id) { vUltimoMotivoParadaSelecioado = id; }));
}

// ---- What the station calls ----

void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, qint64 linhaProducaoDefault) {
    // The trimmed machine name identifies the workstation in every query and in the stop row.
    nomeTerminal = NomeMaquinaCliente().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaProducaoDefault;
    leParametros();
    // A non-empty result now means a stop was left open on this workstation.
    abreControle();
    m_controleAtivo = true;
    // The timer starts even when a stop is resumed below; exibeTela stops it while the screen is
    // up.
    TimerOcioso->start();
    if (Q_ControleParadaProducao->isEmpty())
        return;
    // The workstation was left stopped: it starts stopped, once the station's screen is up.
    QTimer::singleShot(0, this, platform::guarded([this] {
                           if (!m_exibindo)
                               retomaParada();
                       }));
}

void TF_ControleParadaProducao::setIdTabelaPCP(qint64 idTabelaPCP) {
    vIdTabelaPCP = idTabelaPCP;
}

void TF_ControleParadaProducao::atualizaLinhaProducao(qint64 novaLinha) {
    vIdLinhaProducaoAtiva = novaLinha;
    // Before gerenciarParada the timer stays off, so a line change alone never starts the idle
    // watch.
    if (m_controleAtivo)
        TimerOcioso->start();
}

void TF_ControleParadaProducao::ativaParadaProducao() {
    // A second request while the screen is up is ignored; a manual stop begins now, not one idle
    // time back.
    if (m_exibindo)
        return;
    dataInicial = DataHoraServidor();
    abreParada(true);
}

// ---- Idle time ----

void TF_ControleParadaProducao::leParametros() {
    // Minutes become milliseconds: 5 gives 300000; zero, negative, null or non-numeric values give
    // 30000 (30 s).
    const QVariant minutos = Query::scalar(Query().database(), ControleParadaSQL::ParametrosParada(),
                                           {{QStringLiteral("codigo_empresa"), EmpresaAtual()}});
    const int m = minutos.toInt();
    m_intervaloOcioso = m > 0 ? m * 60000 : 30000;
    TimerOcioso->setInterval(m_intervaloOcioso);
}

bool TF_ControleParadaProducao::eventFilter(QObject* watched, QEvent* event) {
    // Any key, mouse click or weighing starts the idle count over.
    if (m_controleAtivo && !m_exibindo && atividadeDoOperador(event))
        TimerOcioso->start();
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_ControleParadaProducao::TimerOciosoTimer() {
    // Stopped first so nothing rearms it while the stop is opened; a screen already up ends here.
    TimerOcioso->stop();
    if (m_exibindo)
        return;
    // The stop began with the last activity.
    dataInicial = DataHoraServidor().addMSecs(-qint64(m_intervaloOcioso));
    abreParada(false);
    // Reached also when no active order was found: the watch goes on for the next idle period.
    if (!m_exibindo && m_controleAtivo)
        TimerOcioso->start();
}

// ---- The stop ----

void TF_ControleParadaProducao::abreControle() {
    // Closed before reopening so the parameter is rebound and the rows are read again from the
    // database.
    if (Q_ControleParadaProducao->isActive())
        Q_ControleParadaProducao->close();
    Q_ControleParadaProducao->setParam(QStringLiteral("estacao_trabalho"), nomeTerminal);
    Q_ControleParadaProducao->open();
}

// The open order of the line with boxes of this workstation: the order the station works on, else one
// with boxes of the production day (a stop after midnight belongs to the day that began before it).
std::optional<QVariantMap> TF_ControleParadaProducao::pesquisaOrdemAtiva() {
    Query q;
    // With a known order the search is by that order; otherwise by the line's production day.
    if (vIdTabelaPCP > 0) {
        q.setSql(ControleParadaSQL::Q_PesquisaOPAtivaOrdem());
        q.bind(QStringLiteral("id_tabela_pcp"), vIdTabelaPCP);
    } else {
        const QVariant empresa =
            Query::scalar(q.database(), ControleParadaSQL::EmpresaLinha(),
                          {{QStringLiteral("id_linha_producao"), vIdLinhaProducaoAtiva}});
        Query p;
        p.setSql(ControleParadaSQL::ParametrosParada());
        // The company of the line; the current company when the line gives none.
        p.bind(QStringLiteral("codigo_empresa"), empresa.isNull() ? QVariant(EmpresaAtual()) : empresa);
        p.exec();
        // No parameter row gives an empty hour, so the production day is the calendar date.
        const QString inicioDia =
            p.next() ? p.value(QStringLiteral("hora_inicio_dia")).toString() : QString();
        const QDate dia = diaProducao(DataHoraServidor(), inicioDia);
        q.setSql(ControleParadaSQL::Q_PesquisaOPAtivaDia());
        // Both bounds are midnights: the production day D and the day after it.
        q.bind(QStringLiteral("dia_producao"), dia.startOfDay());
        q.bind(QStringLiteral("dia_seguinte"), dia.addDays(1).startOfDay());
    }
    q.bind(QStringLiteral("nome_terminal"), nomeTerminal);
    q.bind(QStringLiteral("id_linha_producao"), vIdLinhaProducaoAtiva);
    q.exec();
    // Only the first row is taken; none means no active order and no stop.
    if (!q.next())
        return std::nullopt;
    QVariantMap ordem;
    for (const char* c : {"codigo_empresa", "id_linha_producao", "id_tabela_pcp", "descricao_linha_producao"})
        ordem.insert(QLatin1String(c), q.value(QLatin1String(c)));
    return ordem;
}

void TF_ControleParadaProducao::abreParada(bool manual) {
    const std::optional<QVariantMap> ordem = pesquisaOrdemAtiva();
    if (!ordem) {
        if (manual)
            UiSeam::warning(windowTitle(), tr("ATENÇÃO! Não existe Ordem de Produção Ativa."));
        return;
    }
    // One open stop per workstation: a stop already open (another session's, or one not yet closed) is
    // the one shown.
    abreControle();
    if (!Q_ControleParadaProducao->isEmpty()) {
        retomaParada();
        return;
    }
    CachedDataSet& q = *Q_ControleParadaProducao;
    try {
        q.append();
        q.setValue(QStringLiteral("id_controle_parada_producao"),
                   ProximaSequencia(QStringLiteral("korva_pcp.sq_controle_parada_producao")));
        q.setValue(QStringLiteral("data_hora_inicio"), dataInicial);
        q.setValue(QStringLiteral("estacao_trabalho"), nomeTerminal);
        q.setValue(QStringLiteral("operador"), UsuarioBanco());
        // 0 when the station is EntradaProducao, 1 for any other program.
        q.setValue(QStringLiteral("origem_parada"), programaAtivo == TPrograma::EntradaProducao ? 0 : 1);
        q.setValue(QStringLiteral("descricao_estacao_trabalho"),
                   Query::scalar(Query().database(), ControleParadaSQL::AliasEstacao(),
                                 {{QStringLiteral("estacao_trabalho"), nomeTerminal},
                                  {QStringLiteral("codigo_empresa"), EmpresaAtual()}}));
        q.setValue(QStringLiteral("id_tabela_pcp"), ordem->value(QStringLiteral("id_tabela_pcp")));
        q.setValue(QStringLiteral("id_linha_producao"), ordem->value(QStringLiteral("id_linha_producao")));
        q.setValue(QStringLiteral("descricao_linha_producao"),
                   ordem->value(QStringLiteral("descricao_linha_producao")));
        // post keeps the row in the cache; gravaParada sends it to the database.
        q.post();
        // The stop exists in the database from its start, for every other session too.
        gravaParada();
    } catch (const std::exception& e) {
        qCWarning(lcParadas).noquote() << "stop not recorded:" << e.what();
        // On failure the cached row is dropped and the dataset closed, so the next abreControle
        // reads the database again.
        q.cancelUpdates();
        q.close();
        UiSeam::warning(windowTitle(), tr("Erro na inserção da Parada!"));
        return;
    }
    exibeTela();
}

// The stop left open on this workstation, now the current operator's.
void TF_ControleParadaProducao::retomaParada() {
    CachedDataSet& q = *Q_ControleParadaProducao;
    // A workstation has at most one open stop, so the first row is that stop.
    q.first();
    try {
        q.edit();
        q.setValue(QStringLiteral("operador"), UsuarioBanco());
        q.post();
        gravaParada();
    } catch (const std::exception& e) {
        // The operator is written again with the end of the stop.
        qCWarning(lcParadas).noquote() << "operator of the resumed stop not recorded:" << e.what();
        q.cancelUpdates();
    }
    // Taken from the row, so the chronometer counts from the stop's original start even across
    // restarts of the station.
    dataInicial = q.value(QStringLiteral("data_hora_inicio")).toDateTime();
    exibeTela();
}

void TF_ControleParadaProducao::gravaParada() {
    // An exception from applyUpdates or commit reaches the caller, which cancels the cached
    // change; the cache is marked clean only after the commit.
    platform::Transaction tx(Q_ControleParadaProducao->database());
    Q_ControleParadaProducao->applyUpdates();
    tx.commit();
    Q_ControleParadaProducao->commitUpdates();
}

void TF_ControleParadaProducao::exibeTela() {
    // Choices are cleared so nothing chosen for an earlier stop can close this one.
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    m_logoff = false;
    mostraDados();
    TimerOcioso->stop();
    setWindowState(windowState() | Qt::WindowFullScreen);
    // While true, a second stop is refused, activity does not rearm the timer and closing demands
    // a reason.
    m_exibindo = true;
    UiSeam::execModal(*this);
    m_exibindo = false;
    cronoTimer->stop();
    // After a logoff the timer stays off.
    if (m_controleAtivo && !m_logoff)
        TimerOcioso->start();
}

void TF_ControleParadaProducao::mostraDados() {
    const CachedDataSet& q = *Q_ControleParadaProducao;
    lblDataHoraInicio->setText(dataInicial.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    lblLinhaProducao->setText(q.value(QStringLiteral("descricao_linha_producao")).toString());
    const QString alias = q.value(QStringLiteral("descricao_estacao_trabalho")).toString();
    // Without an alias for the workstation, its machine name is shown.
    lblEstacaoTrabalho->setText(alias.isEmpty() ? nomeTerminal : alias);
    lblOperador->setText(q.value(QStringLiteral("operador")).toString());
}

// ---- The stop screen ----

void TF_ControleParadaProducao::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // Every showing reloads the categories, clears the reasons and shows the elapsed time at once
    // instead of after the first second.
    platform::EventGuard::run([this] {
        abreCategorias();
        cronoTimerTimer();
        cronoTimer->start();
    });
}

void TF_ControleParadaProducao::hideEvent(QHideEvent* event) {
    // The chronometer runs only while the screen is visible.
    cronoTimer->stop();
    TF_Single_Form5::hideEvent(event);
}

void TF_ControleParadaProducao::abreCategorias() {
    Query q;
    q.setSql(ControleParadaSQL::Q_CategoriaParada());
    q.exec();
    QList<QPair<int, QString>> itens;
    while (q.next())
        itens.append({q.value(QStringLiteral("id_categoria_parada")).toInt(),
                      q.value(QStringLiteral("descricao")).toString()});
    grdCategoria->defineItens(itens);
    grdMotivo->defineItens({});
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
}

// A new category shows its reasons; the reason chosen before belonged to another category.
void TF_ControleParadaProducao::categoriaEscolhida(int id) {
    vUltimaCategoriaParadaSelecionada = id;
    vUltimoMotivoParadaSelecioado = 0;
    Query q;
    q.setSql(ControleParadaSQL::Q_CategoriaParadaMotivo());
    q.bind(QStringLiteral("id_categoria_parada"), id);
    q.exec();
    QList<QPair<int, QString>> itens;
    while (q.next())
        itens.append({q.value(QStringLiteral("id_categoria_parada_motivo")).toInt(),
                      q.value(QStringLiteral("descricao")).toString()});
    grdMotivo->defineItens(itens);
}

void TF_ControleParadaProducao::cronoTimerTimer() {
    // An invalid start shows 00:00:00.
    const qint64 segundos = dataInicial.isValid() ? dataInicial.secsTo(DataHoraServidor()) : 0;
    lblCronometro->setText(formataCronometro(segundos));
}

// Negative spans show as zero; 90061 s gives 25:01:01 (25 h, 1 min, 1 s).
QString TF_ControleParadaProducao::formataCronometro(qint64 segundos) {
    const qint64 s = qMax<qint64>(0, segundos);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// With a start hour of "06:00", 05:30 gives "05:30" < "06:00", so the day before; 06:00 itself is
// the same day. Both texts are zero-padded, so text order is time order.
QDate TF_ControleParadaProducao::diaProducao(const QDateTime& momento, const QString& horaInicioDia) {
    // Compared as "HH:MM" texts, as the company's parameters keep the hour.
    if (!horaInicioDia.isEmpty() && momento.time().toString(QStringLiteral("HH:mm")) < horaInicioDia)
        return momento.date().addDays(-1);
    return momento.date();
}

void TF_ControleParadaProducao::btnVoltarClick() {
    close();
}

void TF_ControleParadaProducao::btnLogoffClick() {
    // The stop stays open, without end or reason, for the next start on this workstation.
    if (Q_ControleParadaProducao->isActive() && Q_ControleParadaProducao->updatesPending())
        gravaParada();
    if (UiSeam::message(QMessageBox::Warning, windowTitle(), tr("Confirma o Logoff da Aplicação?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_logoff = true;
    m_controleAtivo = false;
    TimerOcioso->stop();
    cronoTimer->stop();
    // QDialog::done is called directly, skipping the reason check of the override; m_logoff would
    // let it through anyway.
    QDialog::done(QDialog::Rejected);
    // Left unset, a logoff only closes the screen.
    if (aoConfirmarLogoff)
        aoConfirmarLogoff();
}

// Every way of closing the screen (Voltar, Esc, the window's close) passes here.
void TF_ControleParadaProducao::done(int resultado) {
    bool permitido = false;
    // If fechamentoPermitido throws, permitido stays false and the screen stays open.
    platform::EventGuard::run([&] { permitido = fechamentoPermitido(); });
    if (permitido)
        QDialog::done(resultado);
}

bool TF_ControleParadaProducao::fechamentoPermitido() {
    // A logoff, or a closing while no stop is shown, needs no reason.
    if (m_logoff || !m_exibindo)
        return true;
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        UiSeam::warning(windowTitle(), tr("ATENÇÃO! É obrigatório informar o motivo da parada!"));
        return false;
    }
    CachedDataSet& q = *Q_ControleParadaProducao;
    try {
        q.edit();
        q.setValue(QStringLiteral("operador"), UsuarioBanco());
        // The end time, the reason and the current operator are written together; the category is
        // known through the reason.
        q.setValue(QStringLiteral("data_hora_final"), DataHoraServidor());
        q.setValue(QStringLiteral("id_categoria_parada_motivo"), vUltimoMotivoParadaSelecioado);
        q.post();
        gravaParada();
    } catch (const std::exception& e) {
        // The screen stays: the operator may try again, the stop still open in the database.
        qCWarning(lcParadas).noquote() << "stop not closed:" << e.what();
        q.cancelUpdates();
        UiSeam::critical(windowTitle(), tr("Erro ao gravar o motivo da parada!"));
        return false;
    }
    cronoTimer->stop();
    // The dataset is closed once stored; the next stop reopens it through abreControle.
    q.close();
    return true;
}

} // namespace korva
