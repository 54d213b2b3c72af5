/*
 * Dialog that switches one production line between online use of the integration and an offline
 * contingency period, and reruns the calls logged in the meantime. On first show FormShow loads
 * the line's latest period: an open one means offline, otherwise a new unsaved period row is
 * prepared and the line is online. Going offline checks the reason and, in one transaction, sets
 * the line's mode to 1 and inserts the period. Going online reruns any pending logs on a worker
 * thread and closes the period, setting mode 0, only once none remain. During a run input is
 * disabled and closing is refused.
 */
#include "U_LinhaProducaoDetalheBrivantaAPIContingencia.h"

#include "ConsultasLogIntegracao.h"
#include "ErroIntegracao.h"
#include "TrabalhadorReexecucao.h"

#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <db/UpdateSql.h>
#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/DBMemo.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::CachedDataSet;
using platform::guarded;
using platform::Query;
using platform::Transaction;
using platform::UiSeam;

namespace {

const char kPeriodoSql[] =
    "SELECT c.id_brivantaapi_contingencia, c.id_linha_producao, c.data_inicio, c.motivo,\n"
    "       c.usuario_contingencia, c.data_fim, c.usuario_online,\n"
    "       CAST(lp.id_linha_producao AS TEXT) || '-' || lp.descricao AS descricao_linha\n"
    "  FROM korva_pcp.brivantaapi_contingencia c\n"
    "  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = c.id_linha_producao\n"
    " WHERE c.id_brivantaapi_contingencia = (SELECT MAX(x.id_brivantaapi_contingencia)\n"
    "                                          FROM korva_pcp.brivantaapi_contingencia x\n"
    "                                         WHERE x.id_linha_producao = :id_linha_producao)";

// qAtualizaLinhaProducao.
int atualizaLinhaProducao(const QSqlDatabase& db, const QVariant& idLinha, int modo) {
    // Sets the line's integration mode (callers pass 1 going offline, 0 going online) and returns
    // the rows changed; 0 means no line with that id, which AtivaModoOffline turns into an error.
    Query q(db);
    q.setSql(QStringLiteral(
        "UPDATE korva_pcp.linha_producao SET modo_operacao_integracao = :modo_operacao_integracao\n"
        " WHERE id_linha_producao = :id_linha_producao"));
    q.bind(QStringLiteral("modo_operacao_integracao"), modo);
    q.bind(QStringLiteral("id_linha_producao"), idLinha);
    q.exec();
    return q.numRowsAffected();
}

// Only the count 1 takes the singular text; callers pass counts above zero, so 3 gives existem 3
// logs pendentes.
QString mensagemPendentes(int pendentes) {
    if (pendentes == 1)
        return TF_LinhaProducaoDetalheBrivantaAPIContingencia::tr(
            "Não foi possível ativar o modo Online, existe 1 log pendente");
    return TF_LinhaProducaoDetalheBrivantaAPIContingencia::tr(
               "Não foi possível ativar o modo Online, existem %1 logs pendentes")
        .arg(pendentes);
}

// Empty when the run was not interrupted, so ConcluiModoOnline appends it, after a line break,
// only when there is something to add.
QString interrupcaoTexto(const RelatorioReexecucao& r) {
    return r.interrompida ? TF_LinhaProducaoDetalheBrivantaAPIContingencia::tr(
                                "A reexecução parou: o serviço não respondeu (%1).")
                                .arg(r.motivo)
                          : QString();
}

} // namespace

// Controls must exist before LigaDados binds them to fields, and both must come before
// ConectaSinais; no data is loaded here, as FormShow does that on the first show.
TF_LinhaProducaoDetalheBrivantaAPIContingencia::TF_LinhaProducaoDetalheBrivantaAPIContingencia(
    QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheBrivantaAPIContingencia"));
    setWindowTitle(tr("Brivanta API - Contingência"));
    CriaControles();
    LigaDados();
    ConectaSinais();
}

// TerminaReexecucao clears m_trabalhador, so after a finished run this deletes nothing and
// deleteLater disposes of the worker.
TF_LinhaProducaoDetalheBrivantaAPIContingencia::~TF_LinhaProducaoDetalheBrivantaAPIContingencia() {
    // A run still going stops after its current call; the thread is waited for here.
    delete m_trabalhador.data();
}

// True from Reexecuta until TerminaReexecucao clears the pointer; the mode button, the rerun
// button, closeEvent and reject do nothing while it holds.
bool TF_LinhaProducaoDetalheBrivantaAPIContingencia::emExecucao() const {
    return !m_trabalhador.isNull();
}

void TF_LinhaProducaoDetalheBrivantaAPIContingencia::CriaControles() {
    auto* periodo = new QGroupBox(tr("Período de contingência"), body());
    periodo->setObjectName(QStringLiteral("pnlPeriodo"));
    auto* f = new QFormLayout(periodo);
    DBEditLinha = new platform::DBEdit(periodo);
    DBEditLinha->setObjectName(QStringLiteral("DBEditLinha"));
    DBEditLinha->setReadOnly(true);
    DBEditLinha->setMinimumWidth(360);
    DBEditDataInicio = new platform::DBEdit(periodo);
    DBEditDataInicio->setObjectName(QStringLiteral("DBEditDataInicio"));
    DBEditDataInicio->setReadOnly(true);
    DBMMotivoContingencia = new platform::DBMemo(periodo);
    DBMMotivoContingencia->setObjectName(QStringLiteral("DBMMotivoContingencia"));
    DBMMotivoContingencia->setFixedHeight(70);
    f->addRow(tr("Linha"), DBEditLinha);
    f->addRow(tr("Início"), DBEditDataInicio);
    f->addRow(tr("Motivo"), DBMMotivoContingencia);
    bodyLayout()->addWidget(periodo);

    auto* estado = new QHBoxLayout;
    pnlOnLine = new QLabel(body());
    pnlOnLine->setObjectName(QStringLiteral("pnlOnLine"));
    pnlOnLine->setAlignment(Qt::AlignCenter);
    pnlOnLine->setMinimumSize(180, 36);
    bModo = new QPushButton(body());
    bModo->setObjectName(QStringLiteral("bModo"));
    bModo->setMinimumHeight(36);
    bReexecutarFalhas = new QPushButton(tr("Reexecutar Falhas"), body());
    bReexecutarFalhas->setObjectName(QStringLiteral("bReexecutarFalhas"));
    bReexecutarFalhas->setMinimumHeight(36);
    estado->addWidget(pnlOnLine);
    estado->addWidget(bModo);
    estado->addWidget(bReexecutarFalhas);
    estado->addStretch(1);
    bodyLayout()->addLayout(estado);

    prsb_processamentol_logs = new QProgressBar(body());
    prsb_processamentol_logs->setObjectName(QStringLiteral("prsb_processamentol_logs"));
    // A placeholder range; Reexecuta replaces it with the number of pending entries, and the %v de
    // %m format then reads, for example, 3 de 12.
    prsb_processamentol_logs->setRange(0, 1);
    prsb_processamentol_logs->setValue(0);
    prsb_processamentol_logs->setFormat(tr("%v de %m"));
    bodyLayout()->addWidget(prsb_processamentol_logs);

    grpLogs = new QGroupBox(tr("Logs Pendentes"), body());
    grpLogs->setObjectName(QStringLiteral("grpLogs"));
    auto* v = new QVBoxLayout(grpLogs);
    DBGridLogs = new platform::DBGrid(grpLogs);
    DBGridLogs->setObjectName(QStringLiteral("DBGridLogs"));
    DBGridLogs->setReadOnly(true);
    DBGridLogs->setRowSelect(true);
    v->addWidget(DBGridLogs);
    bodyLayout()->addWidget(grpLogs, 1);
}

// The period dataset keeps its changes in cache until applyUpdates sends them through the
// UpdateSql statements, whose OLD_ parameters carry the key as loaded. The logs dataset is only
// read: no cached updates, no auto-edit and a read-only grid, and MostraEstado chooses its SQL.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::LigaDados() {
    QBrivantaAPIContingencia = new CachedDataSet(this);
    QBrivantaAPIContingencia->setObjectName(QStringLiteral("QBrivantaAPIContingencia"));
    QBrivantaAPIContingencia->setSql(QString::fromUtf8(kPeriodoSql));
    UpdBrivantaAPIContingencia = new platform::UpdateSql(this);
    UpdBrivantaAPIContingencia->setInsertSql(QStringLiteral(
        "INSERT INTO korva_pcp.brivantaapi_contingencia (id_brivantaapi_contingencia, id_linha_producao,\n"
        "       data_inicio, motivo, usuario_contingencia, data_fim, usuario_online)\n"
        "VALUES (:id_brivantaapi_contingencia, :id_linha_producao, :data_inicio, :motivo,\n"
        "        :usuario_contingencia, :data_fim, :usuario_online)"));
    UpdBrivantaAPIContingencia->setModifySql(QStringLiteral(
        "UPDATE korva_pcp.brivantaapi_contingencia SET id_linha_producao = :id_linha_producao,\n"
        "       data_inicio = :data_inicio, motivo = :motivo, usuario_contingencia = :usuario_contingencia,\n"
        "       data_fim = :data_fim, usuario_online = :usuario_online\n"
        " WHERE id_brivantaapi_contingencia = :OLD_id_brivantaapi_contingencia"));
    UpdBrivantaAPIContingencia->setDeleteSql(
        QStringLiteral("DELETE FROM korva_pcp.brivantaapi_contingencia\n"
                       " WHERE id_brivantaapi_contingencia = :OLD_id_brivantaapi_contingencia"));
    QBrivantaAPIContingencia->setUpdateObject(UpdBrivantaAPIContingencia);
    QBrivantaAPIContingencia->setDisplayFormat(QStringLiteral("data_inicio"),
                                               QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    DSBrivantaAPIContingencia = new platform::DataSource(QBrivantaAPIContingencia, this);

    QLogsContingencia = new CachedDataSet(this);
    QLogsContingencia->setObjectName(QStringLiteral("QLogsContingencia"));
    QLogsContingencia->setCachedUpdates(false);
    DSLogsContingencia = new platform::DataSource(QLogsContingencia, this);
    DSLogsContingencia->setAutoEdit(false);

    DBEditLinha->bind(DSBrivantaAPIContingencia, QStringLiteral("descricao_linha"));
    DBEditDataInicio->bind(DSBrivantaAPIContingencia, QStringLiteral("data_inicio"));
    DBMMotivoContingencia->bind(DSBrivantaAPIContingencia, QStringLiteral("motivo"));

    DBGridLogs->setDataSource(DSLogsContingencia);
    DBGridLogs->addColumn(QStringLiteral("id_integracao_log"), tr("Id"), 70);
    DBGridLogs->addColumn(QStringLiteral("situacao"), tr("Situação"), 120);
    DBGridLogs->addColumn(QStringLiteral("timestamp_log"), tr("Data/Hora do envio"), 140);
    DBGridLogs->addColumn(QStringLiteral("identificador"), tr("Identificador"), 250);
    DBGridLogs->addColumn(QStringLiteral("chave"), tr("Chave"), 90);
    DBGridLogs->addColumn(QStringLiteral("mensagem_retorno"), tr("Mensagem Retorno"), 260);
    DBGridLogs->addColumn(QStringLiteral("json_envio"), tr("JSON (Enviado)"), 200);
    DBGridLogs->addColumn(QStringLiteral("json_retorno"), tr("JSON (Retorno)"), 200);
}

void TF_LinhaProducaoDetalheBrivantaAPIContingencia::ConectaSinais() {
    connect(bModo, &QPushButton::clicked, this, guarded([this](bool) { bModoClick(); }));
    connect(bReexecutarFalhas, &QPushButton::clicked, this,
            guarded([this](bool) { bReexecutarFalhasClick(); }));
}

// m_mostrado makes the load run once, so hiding and showing the dialog again keeps the current
// state instead of reloading it.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::showEvent(QShowEvent* event) {
    // The screen takes its size from its state before it is placed on the screen.
    if (!m_mostrado) {
        m_mostrado = true;
        platform::EventGuard::run([this] { FormShow(); });
    }
    TF_Single_Form5::showEvent(event);
}

// Loads the line's latest period and sets femContingencia from it before MostraEstado draws the
// screen.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::FormShow() {
    CachedDataSet* p = QBrivantaAPIContingencia;
    p->close();
    p->setParam(QStringLiteral("id_linha_producao"), fIdLinhaProducao);
    p->open();
    // No period yet, or the latest one has ended: the line is online and a fresh period is
    // prepared; a row without data_fim is the open period.
    if (p->isEmpty() || !p->value(QStringLiteral("data_fim")).isNull()) {
        // Online: a new period, stored only when the line goes offline.
        p->append();
        // The new row is appended but not posted; it reaches the database only through
        // AtivaModoOffline, which also replaces data_inicio with the moment the line goes offline.
        p->setValue(QStringLiteral("id_brivantaapi_contingencia"),
                    ProximaSequencia(QStringLiteral("korva_pcp.sq_brivantaapi_contingencia")));
        p->setValue(QStringLiteral("data_inicio"), DataHoraServidor());
        p->setValue(QStringLiteral("descricao_linha"), fdescricaoLinhaProducao);
        p->setValue(QStringLiteral("usuario_contingencia"), UsuarioBanco());
        p->setValue(QStringLiteral("id_linha_producao"), fIdLinhaProducao);
        femContingencia = false;
    } else {
        p->first();
        femContingencia = true;
    }
    MostraEstado();
}

// Switches the grid between the open period's logs when offline and the line's failed online calls
// when online, setting the matching parameter before AbreLogs reopens it.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::MostraEstado() {
    if (femContingencia) {
        pnlOnLine->setText(tr("API Offline"));
        pnlOnLine->setStyleSheet(QStringLiteral("background:#c62828;color:white;font-weight:bold;"));
        bModo->setText(tr("Ativar Modo Online"));
        grpLogs->setTitle(tr("Logs Pendentes"));
        QLogsContingencia->close();
        QLogsContingencia->setSql(ConsultasLogIntegracao::logsContingencia());
        QLogsContingencia->setParam(
            QStringLiteral("id_brivantaapi_contingencia"),
            QBrivantaAPIContingencia->value(QStringLiteral("id_brivantaapi_contingencia")));
    } else {
        pnlOnLine->setText(tr("API Online"));
        pnlOnLine->setStyleSheet(QStringLiteral("background:#2e7d32;color:white;font-weight:bold;"));
        bModo->setText(tr("Ativar Modo Offline"));
        grpLogs->setTitle(tr("Falhas Pendentes (online)"));
        QLogsContingencia->close();
        QLogsContingencia->setSql(ConsultasLogIntegracao::falhasOnlineLinha());
        QLogsContingencia->setParam(QStringLiteral("id_linha_producao"), fIdLinhaProducao);
    }
    // The reason can be typed only when online, where it belongs to the period about to start; an
    // open period's reason stays as stored.
    DBMMotivoContingencia->setReadOnly(femContingencia);
    (femContingencia ? static_cast<QWidget*>(bModo) : DBMMotivoContingencia)->setFocus(Qt::OtherFocusReason);
    AbreLogs();
    // Online, the grid shows only when failed calls wait; otherwise the screen is only the period.
    const bool grade = femContingencia || !QLogsContingencia->isEmpty();
    // The rerun button serves online failures only; offline, the pending logs are rerun through
    // the mode button.
    bReexecutarFalhas->setVisible(!femContingencia && grade);
    grpLogs->setVisible(grade);
    // The progress shows from the first run on: before it, "0 de 1" would only puzzle.
    prsb_processamentol_logs->setVisible(grade && m_executou);
    // With the grid, the dialog grows to at least 1000 by 580; without it, it shrinks to its
    // contents but stays at least 560 wide.
    if (grade) {
        resize(std::max(width(), 1000), std::max(height(), 580));
    } else {
        adjustSize();
        resize(std::max(width(), 560), sizeHint().height());
    }
}

// Reopening refetches the rows, so the grid and recordCount reflect logs resolved or added since
// the last open.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::AbreLogs() {
    if (QLogsContingencia->isActive())
        QLogsContingencia->close();
    QLogsContingencia->open();
}

// Uses the same SQL the grid uses for an open period, wrapped in COUNT(*), so the number matches
// what would be listed; from ConcluiModoOnline it runs inside that method's transaction on the
// period's database.
int TF_LinhaProducaoDetalheBrivantaAPIContingencia::ContaPendentes() {
    Query q(QBrivantaAPIContingencia->database());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM (") + ConsultasLogIntegracao::logsContingencia() +
             QStringLiteral(") pendentes"));
    q.bind(QStringLiteral("id_brivantaapi_contingencia"),
           QBrivantaAPIContingencia->value(QStringLiteral("id_brivantaapi_contingencia")));
    q.exec();
    return q.next() ? q.value(0).toInt() : 0;
}

void TF_LinhaProducaoDetalheBrivantaAPIContingencia::bModoClick() {
    if (emExecucao())
        return;
    if (femContingencia)
        AtivaModoOnline();
    else
        AtivaModoOffline();
}

// Stores a new period and puts the line offline; on success the dialog closes.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::AtivaModoOffline() {
    CachedDataSet* p = QBrivantaAPIContingencia;
    // Moves text still in the editors into the record, so a reason just typed is seen by the check
    // below.
    p->updateRecord();
    // A reason made only of spaces is rejected too; Abort ends the click after the warning.
    if (p->value(QStringLiteral("motivo")).toString().trimmed().isEmpty()) {
        UiSeam::warning(windowTitle(), tr("Informe o motivo de contingência!"));
        DBMMotivoContingencia->setFocus(Qt::OtherFocusReason);
        throw platform::Abort();
    }
    const QSqlDatabase db = p->database();
    try {
        // The period starts when the line goes offline.
        p->setValue(QStringLiteral("data_inicio"), DataHoraServidor());
        Transaction tx(db, Transaction::Mode::JoinOpen);
        // The line's row first: two screens putting one line offline take their turns here.
        if (atualizaLinhaProducao(db, fIdLinhaProducao, 1) == 0)
            throw ErroIntegracao(tr("Linha de produção %1 não gravada: grave a linha antes de gerenciar a "
                                    "integração.")
                                     .arg(fIdLinhaProducao.toString()));
        // Any open period of the line means another screen stored one first, and this insert is
        // refused.
        const int abertos =
            Query::scalar(db,
                          QStringLiteral("SELECT COUNT(*) FROM korva_pcp.brivantaapi_contingencia\n"
                                         " WHERE id_linha_producao = :id AND data_fim IS NULL"),
                          {{QStringLiteral("id"), fIdLinhaProducao}})
                .toInt();
        if (abertos > 0)
            throw ErroIntegracao(
                tr("A linha de produção já está em contingência: outro usuário abriu um período."));
        // The row is posted and its INSERT is sent inside the transaction; commitUpdates runs only
        // after tx.commit, so the cache treats the row as stored only once the database has it.
        p->post();
        p->applyUpdates();
        tx.commit();
    } catch (...) {
        // On any failure the screen stays online and the error passes on to the caller.
        femContingencia = false;
        throw;
    }
    p->commitUpdates();
    femContingencia = true;
    accept();
}

// With no pending log the period is closed at once; otherwise the rerun goes first, and
// ConcluiModoOnline is reached from TerminaReexecucao.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::AtivaModoOnline() {
    AbreLogs();
    if (QLogsContingencia->isEmpty()) {
        ConcluiModoOnline({});
        return;
    }
    Reexecuta();
}

// Online only: reruns the line's failed calls and stays online; an empty list does nothing.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::bReexecutarFalhasClick() {
    if (emExecucao() || femContingencia)
        return;
    AbreLogs();
    if (QLogsContingencia->isEmpty())
        return;
    Reexecuta();
}

// The pending entries are read from the grid's dataset now, so the worker runs on that snapshot.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::Reexecuta() {
    const QList<EntradaPendente> pendentes = ConsultasLogIntegracao::pendentes(*QLogsContingencia);
    // Kept for TerminaReexecucao, which uses it to decide whether the run was meant to end the
    // contingency.
    m_saindoDaContingencia = femContingencia;
    // The worker gets the connection name rather than the connection, because Qt lets a database
    // connection be used only by the thread that created it.
    auto* t = new TrabalhadorReexecucao(QBrivantaAPIContingencia->connectionName(), pendentes, this);
    m_trabalhador = t;
    prsb_processamentol_logs->setRange(0, int(pendentes.size()));
    prsb_processamentol_logs->setValue(0);
    prsb_processamentol_logs->setVisible(true);
    m_executou = true;
    HabilitaEntrada(false);
    connect(t, &TrabalhadorReexecucao::progresso, prsb_processamentol_logs,
            [this](int feitas, int) { prsb_processamentol_logs->setValue(feitas); });
    // With this as context, the finished handler runs on the dialog's thread, through
    // EventGuard::run as FormShow does.
    connect(t, &QThread::finished, this,
            [this] { platform::EventGuard::run([this] { TerminaReexecucao(); }); });
    t->start();
}

// Together with the checks in closeEvent and reject, this keeps the user from changing mode,
// rerunning or leaving while the worker runs.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::HabilitaEntrada(bool habilitada) {
    bModo->setEnabled(habilitada);
    bReexecutarFalhas->setEnabled(habilitada);
    B_Sair->setEnabled(habilitada);
    DBGridLogs->setEnabled(habilitada);
}

void TF_LinhaProducaoDetalheBrivantaAPIContingencia::TerminaReexecucao() {
    TrabalhadorReexecucao* t = m_trabalhador;
    // A finished signal arriving after the pointer was cleared does nothing.
    if (!t)
        return;
    const RelatorioReexecucao relatorio = t->relatorio();
    const QString erro = t->erro();
    m_trabalhador = nullptr;
    t->deleteLater();
    HabilitaEntrada(true);
    // The button had the focus when the run took the input away.
    bModo->setFocus(Qt::OtherFocusReason);
    AbreLogs();
    // A worker error is raised only after input is restored and the logs are reloaded, so the
    // dialog stays usable after the message.
    if (!erro.isEmpty())
        throw ErroIntegracao(erro);
    // When the run was meant to leave contingency, the reloaded logs decide whether the period can
    // close.
    if (m_saindoDaContingencia) {
        ConcluiModoOnline(interrupcaoTexto(relatorio));
        return;
    }
    MostraEstado();
    // With 12 pending and 9 resolved this reads 9 resolvida(s), 3 pendente(s); the second figure
    // is the reloaded grid's count, not a figure from the report.
    QString texto = tr("Reexecução concluída: %1 resolvida(s), %2 pendente(s).")
                        .arg(relatorio.resolvidas)
                        .arg(QLogsContingencia->recordCount());
    if (relatorio.interrompida)
        texto += QLatin1Char('\n') + interrupcaoTexto(relatorio);
    UiSeam::information(windowTitle(), texto);
}

// Closes the period only when no pending log remains. The check is made twice: first against the
// grid just reloaded, then by ContaPendentes inside the transaction that stores data_fim.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::ConcluiModoOnline(const QString& interrupcao) {
    // With 2 left, for example, this raises existem 2 logs pendentes, followed on a new line by
    // the interruption text when the run stopped early.
    const int restantes = QLogsContingencia->recordCount();
    if (restantes > 0) {
        femContingencia = true;
        throw ErroIntegracao(mensagemPendentes(restantes) +
                             (interrupcao.isEmpty() ? QString() : QLatin1Char('\n') + interrupcao));
    }
    CachedDataSet* p = QBrivantaAPIContingencia;
    const QSqlDatabase db = p->database();
    try {
        p->edit();
        p->setValue(QStringLiteral("data_fim"), DataHoraServidor());
        p->setValue(QStringLiteral("usuario_online"), UsuarioBanco());
        p->post();
        // One short transaction: the period's row is held by its update, so an offline call being logged
        // either finished before (and is counted here) or sees the period closed and goes online.
        Transaction tx(db, Transaction::Mode::JoinOpen);
        p->applyUpdates();
        const int agora = ContaPendentes();
        if (agora > 0)
            throw ErroIntegracao(mensagemPendentes(agora));
        // Mode 0 is written only after the count came back zero, in the same transaction as the
        // end of the period.
        atualizaLinhaProducao(db, fIdLinhaProducao, 0);
        tx.commit();
    } catch (...) {
        // Any failure discards the cached end of the period, keeps the line offline and reloads
        // the logs before the error passes on.
        p->cancelUpdates();
        femContingencia = true;
        AbreLogs();
        throw;
    }
    p->commitUpdates();
    femContingencia = false;
    UiSeam::information(windowTitle(), tr("Operação Relizada com Sucesso!"));
    accept();
}

// Closing the window is refused while a run is going.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::closeEvent(QCloseEvent* event) {
    if (emExecucao()) {
        event->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(event);
}

// Esc and other rejects are ignored during a run as well.
void TF_LinhaProducaoDetalheBrivantaAPIContingencia::reject() {
    if (emExecucao())
        return;
    TF_Single_Form5::reject();
}

} // namespace korva
