/*
 * Runs the login of the label-printing station and prepares what the station then reads from this
 * form. On first show it fills the user's print rights into the IN clause with key 0. It then
 * opens Q_Linha for the current company, picks a default line and loads the printer port from the
 * workstation's peripheral settings. Any change of line (row move, leaving or activating the
 * combo) refreshes v_origem, the production-place flag and the process panels. SpeedButton2Click
 * connects the user, saves the port and checks for an active order and a production place. It then
 * creates TF_ImpressaoEtiquetas on this form and runs it, closing with Accepted when it returns.
 */
#include "U_ImpressaoEtiquetasLogin.h"

#include "TeclasLogin.h"
#include "U_ImpressaoEtiquetas.h"
#include "core/U_KORVA.h"
#include "core/U_MensagemPadrao.h"

#include "devices/CarregarParametrizacaoPeriferico.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/Query.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::CachedDataSet;
using platform::guarded;
using platform::Query;
using platform::UiSeam;

namespace {

// Ports offered in the editable combo. FormShow selects index 0 unless the peripheral settings
// name another port, and any other text may be typed.
const QStringList kPortas = {QStringLiteral("TSPRN"), QStringLiteral("GENERIC"), QStringLiteral("PRN"),
                             QStringLiteral("LPT1"),  QStringLiteral("LPT2"),    QStringLiteral("LPT3"),
                             QStringLiteral("COM1"),  QStringLiteral("COM2"),    QStringLiteral("COM3")};

} // namespace

// With somenteAtivas true it returns every column the station reads, only active lines, ordered by
// description; Q_Linha uses this form. With false it returns only id and process type, with no
// active filter or order, for SelecionaLinhaPadrao. Both keep lines of :codigo_empresa that are
// assigned to the session user and whose process type is in the IN clause with key 0, so
// PreencheDireitos must fill that clause before either form is opened.
QString TF_ImpressaoEtiquetasLogin::Q_LinhaSQL(bool somenteAtivas) {
    // The COALESCE columns make a null pre-label flag read as 0.
    const QString colunas =
        somenteAtivas
            ? QStringLiteral(
                  "SELECT /*PRG# 4901*/ L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO, "
                  "L.TIPO_PROCESSO,\n"
                  "       L.CODIGO_ALMOXARIFADO_PRODUCAO, L.CODIGO_FABRICA, L.DESATIVAR_CONTROLE_PC_PRODUZ,\n"
                  "       L.PERMITE_SELECIONAR_OP, L.LOTE_ABATE_ETIQUETA_OP_DESTINO, L.INFORMAR_QTDE_PECAS,\n"
                  "       L.POSSUI_ETAPAS_PRODUCAO, L.LOCALIZA_OP_SAID_PROD_CODBARRA, "
                  "L.IDENTIFICA_PRODUTO_PRODUZIR,\n"
                  "       L.PERMITE_ALT_DT_IMPRES_SD_PRD, L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,\n"
                  "       L.UTILIZA_ESTEIRA_AUTOMATIZADA, L.OBRIGA_ORDEM_RECEBIMENTO_OP, "
                  "L.UTILIZA_PRE_ETQ_QUANTIDADE,\n"
                  "       L.FORNECEDOR_ESTEIRA_AUTOMAT,\n"
                  "       COALESCE(L.PRE_ETIQUETA_SAIDA_PRODUCAO, 0) AS PRE_ETIQUETA_SAIDA_PRODUCAO,\n"
                  "       COALESCE(L.PRE_ETIQUETA_IDALFANUMERICO, 0) AS PRE_ETIQUETA_IDALFANUMERICO,\n"
                  "       COALESCE(L.PRE_ETIQUETA_ID_TABELA_PCP, 0) AS PRE_ETIQUETA_ID_TABELA_PCP,\n"
                  "       COALESCE(L.CONFIRMAR_PECAS_SECUNDARIA, 0) AS CONFIRMAR_PECAS_SECUNDARIA\n")
            : QStringLiteral("SELECT /*PRG# 4901*/ L.id_linha_producao, L.tipo_processo\n");
    // The active filter and the ordering are appended only to the full form; the reduced form ends
    // at the IN condition.
    return colunas +
           QStringLiteral(
               "  FROM korva_pcp.linha_producao L\n"
               "  JOIN korva_fis.empresa E ON E.codigo_empresa = L.codigo_empresa\n"
               "  JOIN korva_pcp.usuario_linha_producao U ON U.id_linha_producao = L.id_linha_producao\n"
               " WHERE L.codigo_empresa = :codigo_empresa\n"
               "   AND permissao_empresa(L.codigo_empresa) = 1\n"
               "   AND U.usuario = TRIM(usuario_sessao())\n"
               "   AND L.tipo_processo IN (SELECT C.caracter FROM korva.clausula_in C WHERE C.chave = 0)\n") +
           (somenteAtivas ? QStringLiteral("   AND L.ativa = 1\n ORDER BY L.DESCRICAO") : QString());
}

// Process steps of a line whose output weighing is manual ('M'), in sequence order; an entry or
// output code 'A' is described as "Automática" and any other value as "Manual".
QString TF_ImpressaoEtiquetasLogin::Q_ProcessoSQL() {
    return QStringLiteral(
        "SELECT /*PRG# 4901*/ LP.ID_LINHA_PRODUCAO_PROCESSO, LP.ID_LINHA_PRODUCAO, LP.ID_PROCESSO,\n"
        "       P.DESCRICAO AS DESCRICAO_PROCESSO, LP.SEQUENCIA, LP.PESAGEM_ENTRADA,\n"
        "       CASE WHEN LP.PESAGEM_ENTRADA = 'A' THEN 'Automática' ELSE 'Manual' END AS "
        "DESCRICAO_ENTRADA,\n"
        "       LP.PESAGEM_SAIDA,\n"
        "       CASE WHEN LP.PESAGEM_SAIDA = 'A' THEN 'Automática' ELSE 'Manual' END AS DESCRICAO_SAIDA,\n"
        "       LP.AGRUPAR, LP.IMPRIMIR_ETIQUETA, LP.CODIGO_ALMOXARIFADO\n"
        "  FROM korva_pcp.linha_producao_processo LP\n"
        "  JOIN korva_pcp.processo P ON P.ID_PROCESSO = LP.ID_PROCESSO\n"
        " WHERE LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
        "   AND LP.PESAGEM_SAIDA = 'M'\n"
        " ORDER BY LP.SEQUENCIA");
}

// An order is active for a line when one of its hour-history rows has situation A or S and no end
// date, and the order has no closing date; DISTINCT returns one row per order. VerificaOrdemAtiva
// only tests whether a row exists.
QString TF_ImpressaoEtiquetasLogin::OrdemAtivaSQL() {
    return QStringLiteral("SELECT /*PRG# 4901*/ DISTINCT H.ID_TABELA_PCP\n"
                          "  FROM korva_pcp.historico_horas_tabela_pcp H\n"
                          "  JOIN korva_pcp.tabela_pcp T ON T.ID_TABELA_PCP = H.ID_TABELA_PCP\n"
                          " WHERE H.SITUACAO IN ('A', 'S')\n"
                          "   AND T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
                          "   AND T.DATA_ENCERRAMENTO IS NULL\n"
                          "   AND H.DATA_FIM IS NULL");
}

// Production places assigned to the session user, compared case-insensitively, under the company's
// parameters. The label joins id and text, so id 3 with "Sala" gives "3 - Sala".
// VerificaLocalProducao takes the first row, which is the lowest id.
QString TF_ImpressaoEtiquetasLogin::LocalProducaoSQL() {
    return QStringLiteral(
        "SELECT /*PRG# 4901*/ l.id_local_producao,\n"
        "       CAST(l.id_local_producao AS VARCHAR(20)) || ' - ' || l.descricao AS descricao\n"
        "  FROM korva_pcp.parametros p\n"
        "  JOIN korva_pcp.local_producao_usuario lu ON p.id_parametros = lu.id_parametros\n"
        "  JOIN korva_pcp.local_producao l ON lu.id_local_producao = l.id_local_producao\n"
        " WHERE p.codigo_empresa = :codigo_empresa\n"
        "   AND UPPER(lu.usuario) = UPPER(usuario_sessao())\n"
        " ORDER BY l.id_local_producao");
}

TF_ImpressaoEtiquetasLogin::TF_ImpressaoEtiquetasLogin(QWidget* parent) : TCF_Login(parent) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasLogin"));
    setWindowTitle(tr("Login"));
    // Gives the inherited login database object a name of its own on this form.
    Database_Login->setObjectName(QStringLiteral("Database_Login_Etiqueta"));
    CriaControles();
    // Key handling is attached to the password field Edit2.
    new TeclasLogin(this, Edit2);
}

// QPointer::data() is null once the main form has been deleted, so this only deletes a form that
// still exists.
TF_ImpressaoEtiquetasLogin::~TF_ImpressaoEtiquetasLogin() {
    delete F_ImpressaoEtiquetas.data();
}

// The data sets are only given their SQL here; FormShow, AjustaPaineisProcesso and
// AbreDireitosEstorno bind the parameters and open them.
void TF_ImpressaoEtiquetasLogin::CriaControles() {
    SpeedButton2->setToolTip(tr("Loga o usuário"));
    SpeedButton1->setToolTip(tr("Fecha a tela"));
    // The user name is not typed; showEvent fills it with the database user on every show.
    Edit1->setReadOnly(true);

    Q_Linha = new CachedDataSet(this);
    Q_Linha->setObjectName(QStringLiteral("Q_Linha"));
    Q_Linha->setSql(Q_LinhaSQL(true));
    Q_Processo = new CachedDataSet(this);
    Q_Processo->setObjectName(QStringLiteral("Q_Processo"));
    Q_Processo->setSql(Q_ProcessoSQL());
    Q_DireitosUsuarioEstorno = new CachedDataSet(this);
    Q_DireitosUsuarioEstorno->setObjectName(QStringLiteral("Q_DireitosUsuarioEstorno"));
    // Rows are matched by user, case-insensitively, and by the company bound when the query is
    // opened.
    Q_DireitosUsuarioEstorno->setSql(
        QStringLiteral("SELECT /*PRG# 4901*/ codigo_empresa, tipo_permissao_estorno, forma_leitura, usuario\n"
                       "  FROM korva_pcp.parametro_usuario_estorno\n"
                       " WHERE upper(usuario) = upper(usuario_sessao())\n"
                       "   AND codigo_empresa = :codigo_empresa"));

    auto* lblLinha = new QLabel(tr("Linha de Produção"), body());
    lblLinha->setObjectName(QStringLiteral("lblLinha"));
    DBLookupComboBox2 = new platform::DBLookupComboBox(body());
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setListSource(Q_Linha, QStringLiteral("ID_LINHA_PRODUCAO"),
                                     QStringLiteral("DESCRICAO"));
    lblLinha->setBuddy(DBLookupComboBox2);
    lblProcesso = new QLabel(tr("Processo"), body());
    lblProcesso->setObjectName(QStringLiteral("lblProcesso"));
    cmbProcessos = new platform::DBLookupComboBox(body());
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    cmbProcessos->setListSource(Q_Processo, QStringLiteral("ID_PROCESSO"),
                                QStringLiteral("DESCRICAO_PROCESSO"));
    lblProcesso->setBuddy(cmbProcessos);
    gbPortaImpressora = new QGroupBox(tr("Porta Impressora"), body());
    gbPortaImpressora->setObjectName(QStringLiteral("gbPortaImpressora"));
    ComboBox1 = new QComboBox(gbPortaImpressora);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Editable so that a port missing from kPortas can be typed; GravaPortaImpressora saves
    // currentText, not the index.
    ComboBox1->setEditable(true);
    ComboBox1->addItems(kPortas);
    auto* portaLayout = new QVBoxLayout(gbPortaImpressora);
    portaLayout->addWidget(ComboBox1);

    auto* grid = new QGridLayout;
    grid->addWidget(lblLinha, 0, 0);
    grid->addWidget(DBLookupComboBox2, 0, 1);
    grid->addWidget(lblProcesso, 1, 0);
    grid->addWidget(cmbProcessos, 1, 1);
    grid->addWidget(gbPortaImpressora, 2, 0, 1, 2);
    bodyLayout()->addLayout(grid);
    setMinimumWidth(460);

    // Every move of Q_Linha's current row re-adjusts the process panels, here and on the main form
    // if it is open.
    Q_Linha->afterScroll = [this](CachedDataSet&) { AjustaPaineisProcesso(); };
    // Leaving the combo and activating an entry both refresh v_origem and the production-place
    // flag; the panels are left to afterScroll on activation.
    DBLookupComboBox2->setOnExit([this](QWidget*) { LinhaDeixada(); });
    connect(DBLookupComboBox2, qOverload<int>(&QComboBox::activated), this, guarded([this](int) {
                v_origem = linha(QStringLiteral("TIPO_PROCESSO")).toString();
                CalculaLocalProducao();
            }));
}

void TF_ImpressaoEtiquetasLogin::showEvent(QShowEvent* event) {
    TCF_Login::showEvent(event);
    // m_aberto limits FormShow to the first show, so hiding and showing again does not reload
    // lines or rights.
    if (!m_aberto) {
        m_aberto = true;
        platform::EventGuard::run([this] { FormShow(); });
    }
    // Activation: the connected user and the focus on the password.
    Edit1->setText(UsuarioBanco());
    // A zero timer moves focus after the show event finishes; with Edit2 as context the call is
    // dropped if Edit2 is destroyed first.
    QTimer::singleShot(0, Edit2, [this] { Edit2->setFocus(Qt::OtherFocusReason); });
}

QVariant TF_ImpressaoEtiquetasLogin::linha(const QString& coluna) const {
    // Without an open, non-empty line list the result is an invalid QVariant, so toInt() gives 0
    // and toString() gives an empty string; for example, empresaLinha() is 0 then.
    if (!Q_Linha->isActive() || Q_Linha->isEmpty())
        return {};
    return Q_Linha->value(coluna);
}

int TF_ImpressaoEtiquetasLogin::empresaLinha() const {
    return linha(QStringLiteral("CODIGO_EMPRESA")).toInt();
}

// Reopened after each successful login with the current line's company. A later move to a line of
// another company makes the rights read as empty until this runs again.
void TF_ImpressaoEtiquetasLogin::AbreDireitosEstorno() {
    Q_DireitosUsuarioEstorno->close();
    Q_DireitosUsuarioEstorno->setParam(QStringLiteral("codigo_empresa"), empresaLinha());
    Q_DireitosUsuarioEstorno->open();
}

QString TF_ImpressaoEtiquetasLogin::tipoPermissaoEstorno() const {
    // Rights read for another company never reverse this line's boxes.
    if (!Q_DireitosUsuarioEstorno->isActive() || Q_DireitosUsuarioEstorno->isEmpty() ||
        Q_DireitosUsuarioEstorno->value(QStringLiteral("codigo_empresa")).toInt() != empresaLinha())
        return {};
    // A blank row returns an empty permission; trimming also drops padding, so "T " compares as
    // "T".
    return Q_DireitosUsuarioEstorno->value(QStringLiteral("tipo_permissao_estorno")).toString().trimmed();
}

QString TF_ImpressaoEtiquetasLogin::formaLeituraEstorno() const {
    // An empty permission hides the reading form too, so callers only see a reading form when
    // reversal is permitted.
    if (tipoPermissaoEstorno().isEmpty())
        return {};
    return Q_DireitosUsuarioEstorno->value(QStringLiteral("forma_leitura")).toString().trimmed();
}

void TF_ImpressaoEtiquetasLogin::FormShow() {
    // -1 means no production place is set yet; VerificaLocalProducao sets the real id.
    ID_Local_Producao = -1;
    // The rights must be in the IN clause before Q_Linha opens, since the line query filters on
    // it.
    PreencheDireitos();
    Q_Linha->close();
    Q_Linha->setParam(QStringLiteral("codigo_empresa"), EmpresaAtual());
    Q_Linha->open();
    AjustaPaineisProcesso();
    CalculaLocalProducao();
    // v_origem is read after the default line is chosen, so it matches that line.
    SelecionaLinhaPadrao();
    v_origem = linha(QStringLiteral("TIPO_PROCESSO")).toString();
    // Port index 0 first; CarregaPerifericos then replaces it if the settings name a port.
    ComboBox1->setCurrentIndex(0);
    CarregaPerifericos();
}

void TF_ImpressaoEtiquetasLogin::PreencheDireitos() {
    Query q;
    q.setSql(QStringLiteral(
        "SELECT /*PRG# 4901*/ imprimir_etiqueta_desossa, imprimir_etiqueta_miudos,\n"
        "       imprimir_etiqueta_tendal, imprimir_etiqueta_embutidos, imprimir_etiq_industrializado\n"
        "  FROM korva_rh.funcionario WHERE username = usuario_sessao()"));
    q.exec();
    const bool temDireitos = q.next();
    // The clause is cleared before the row is tested, so a user with no employee row ends with no
    // process types and therefore no lines.
    LimpaClausulaIn(0);
    if (!temDireitos)
        return;
    const QList<std::pair<const char*, const char*>> direitos = {{"imprimir_etiqueta_desossa", "D"},
                                                                 {"imprimir_etiqueta_miudos", "M"},
                                                                 {"imprimir_etiqueta_tendal", "T"},
                                                                 {"imprimir_etiqueta_embutidos", "E"},
                                                                 {"imprimir_etiq_industrializado", "I"}};
    // Each flag equal to 1 adds its type code; for example desossa = 1 and tendal = 1 leave D and
    // T in the clause.
    for (const auto& [coluna, tipo] : direitos) {
        if (q.value(QLatin1String(coluna)).toInt() == 1)
            InsereClausulaIn(0, QString::fromLatin1(tipo));
    }
}

void TF_ImpressaoEtiquetasLogin::CalculaLocalProducao() {
    const QVariant v =
        Query::scalar(Query().database(),
                      QStringLiteral("SELECT /*PRG# 4901*/ COALESCE(producao_por_local, 0) FROM "
                                     "korva_pcp.parametros WHERE codigo_empresa = :codigo_empresa"),
                      {{QStringLiteral("codigo_empresa"), empresaLinha()}});
    // Only a value of exactly 1 turns production by place on; a null setting reads as 0 and a
    // missing row as invalid, and both give false.
    UsandoLocalProducao = v.toInt() == 1;
}

void TF_ImpressaoEtiquetasLogin::SelecionaLinhaPadrao() {
    Query q;
    q.setSql(Q_LinhaSQL(false));
    q.bind(QStringLiteral("codigo_empresa"), EmpresaAtual());
    q.exec();
    // With no row the current line stays wherever opening Q_Linha left it.
    if (!q.next())
        return;
    const int linhaPadrao = Q_Linha->findRow(QStringLiteral("ID_LINHA_PRODUCAO"), q.value(0));
    // A default id missing from Q_Linha, for example an inactive line, is ignored.
    if (linhaPadrao >= 0)
        Q_Linha->moveTo(linhaPadrao);
}

void TF_ImpressaoEtiquetasLogin::AjustaPaineisProcesso() {
    // The process label and combo appear only when the line has production steps, and only then is
    // Q_Processo reopened for that line and set to its first row.
    const bool etapas = linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1;
    TF_ImpressaoEtiquetas* f = F_ImpressaoEtiquetas.data();
    lblProcesso->setVisible(etapas);
    cmbProcessos->setVisible(etapas);
    if (etapas) {
        Q_Processo->close();
        Q_Processo->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
        Q_Processo->open();
        Q_Processo->first();
    }
    // The main form is reached through the QPointer, so nothing is called on it after it has been
    // deleted.
    if (f)
        f->AjustaPaineisProcesso();
}

void TF_ImpressaoEtiquetasLogin::LinhaDeixada() {
    v_origem = linha(QStringLiteral("TIPO_PROCESSO")).toString();
    CalculaLocalProducao();
    AjustaPaineisProcesso();
}

void TF_ImpressaoEtiquetasLogin::CarregaPerifericos() {
    // Settings are looked up by the line's company and the client machine name; an empty port
    // keeps the combo's current choice.
    parametroPeriferico = Rotinas::carregarParametrizacaoPeriferico(empresaLinha(), NomeMaquinaCliente(), 0);
    if (!parametroPeriferico.portaImpressora1.isEmpty())
        ComboBox1->setCurrentText(parametroPeriferico.portaImpressora1);
    arquivo_balanca = LeConfiguracaoGeral(QStringLiteral("arquivo_balanca")).toString();
}

void TF_ImpressaoEtiquetasLogin::GravaPortaImpressora() {
    // The typed port is written to the settings row that was loaded, then mirrored in memory so
    // later reads agree with the database.
    Query::execute(
        Query().database(),
        QStringLiteral("UPDATE /*PRG# 4901*/ korva_pcp.parametro_balanca SET porta_impressora_1 = :porta "
                       "WHERE id_parametro_balanca = :id_parametro_balanca"),
        {{QStringLiteral("porta"), ComboBox1->currentText()},
         {QStringLiteral("id_parametro_balanca"), parametroPeriferico.id_parametro_balanca}});
    parametroPeriferico.portaImpressora1 = ComboBox1->currentText();
}

bool TF_ImpressaoEtiquetasLogin::VerificaOrdemAtiva() {
    Query q;
    q.setSql(OrdemAtivaSQL());
    q.bind(QStringLiteral("ID_LINHA_PRODUCAO"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    q.exec();
    if (q.next())
        return true;
    // Shows the line's id and description when no active order exists, and the login stops there.
    ExibeMensagemPadrao(
        tr("Não é possível iniciar a pesagem! \nNão existe Ordem de Produção ativa  para a linha "
           "%1 - %2 !")
            .arg(linha(QStringLiteral("ID_LINHA_PRODUCAO")).toString(),
                 linha(QStringLiteral("DESCRICAO")).toString()),
        27, true);
    return false;
}

bool TF_ImpressaoEtiquetasLogin::VerificaLocalProducao() {
    // Without production by place there is nothing to check, and ID_Local_Producao stays at -1.
    if (!UsandoLocalProducao)
        return true;
    // Any std::exception while reading is handled like an empty result: the id goes back to -1 and
    // the message names current_user.
    try {
        Query q;
        q.setSql(LocalProducaoSQL());
        q.bind(QStringLiteral("codigo_empresa"), empresaLinha());
        q.exec();
        if (q.next()) {
            ID_Local_Producao = q.value(0).toInt();
            return true;
        }
    } catch (const std::exception&) {
        // Unreadable places count as none.
    }
    ID_Local_Producao = -1;
    UiSeam::critical(windowTitle(),
                     tr("Nenhhum \"Local de Produção\" cadastrado para o usuário %1.\n Informe o Local de "
                        "Produção nos Parâmetros para continuar !")
                         .arg(current_user));
    return false;
}

void TF_ImpressaoEtiquetasLogin::SpeedButton2Click() {
    // Focus is taken off the fields first, before their texts are read.
    TiraFoco();
    v_origem = linha(QStringLiteral("TIPO_PROCESSO")).toString();
    CalculaLocalProducao();
    // The port is the workstation's choice, kept even when the password then fails.
    GravaPortaImpressora();
    if (!ConectaUsuario(Edit1->text(), Edit2->text())) {
        // On a refused password the dialog stays open: connection flag 0, password and current
        // user cleared, focus back on the password.
        conectou = 0;
        Edit2->clear();
        UiSeam::critical(windowTitle(), Database_Login->Recusa(tr("Senha e usuário não combinam !")));
        current_user.clear();
        Edit2->setFocus(Qt::OtherFocusReason);
        return;
    }
    Edit2->clear();
    // Reversal rights are opened right after connecting, for the company of the line selected at
    // that moment.
    AbreDireitosEstorno();
    conectou = 1;
    current_user = Edit1->text();
    // With no matching user row the scalar is invalid and codigo_user becomes 0.
    codigo_user = Query::scalar(Query().database(),
                                QStringLiteral("SELECT /*PRG# 4901*/ user_id id FROM korva.all_users "
                                               "WHERE username = :usuario"),
                                {{QStringLiteral("usuario"), current_user}})
                      .toLongLong();
    // An empty line list means the user has no print rights or no assigned lines for this company;
    // the dialog stays open although the user is connected.
    if (!Q_Linha->isActive() || Q_Linha->isEmpty()) {
        UiSeam::warning(windowTitle(), tr("O Usuário sem permissão para esta operação ! "));
        return;
    }
    if (!VerificaOrdemAtiva())
        return;
    // The main form is created before the place check and stored in F_ImpressaoEtiquetas, so
    // AjustaPaineisProcesso can reach it while it runs.
    auto* estacao = new TF_ImpressaoEtiquetas(*this, this);
    F_ImpressaoEtiquetas = estacao;
    // A failed place check deletes the unused main form and closes this dialog as rejected.
    if (!VerificaLocalProducao()) {
        delete estacao;
        done(QDialog::Rejected);
        return;
    }
    hide();
    // A set aoAbrirEstacao receives the form instead of the modal run; in both cases the form is
    // deleted afterwards and the dialog closes as accepted.
    if (aoAbrirEstacao)
        aoAbrirEstacao(*estacao);
    else
        estacao->exec();
    delete estacao;
    done(QDialog::Accepted);
}

void TF_ImpressaoEtiquetasLogin::SpeedButton1Click() {
    // Cancel closes the login database and rejects; reject() routes Esc here as well.
    Database_Login->Close();
    done(QDialog::Rejected);
}

} // namespace korva
