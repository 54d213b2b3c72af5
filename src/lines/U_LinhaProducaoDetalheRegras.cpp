// How the line editor prepares itself for a line, and how its options enable, hide and clear one another.
#include "U_CodigoPesquisa.h"
#include "U_LinhaProducaoDetalhe.h"
#include "U_LinhaProducaoFilhos.h"
#include "core/U_KORVA.h"
#include "integration/U_LogIntegracaoLinha.h"

#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <widgets/DBCheckBox.h>
#include <widgets/DBComboBox.h>
#include <widgets/DBDateEdit.h>
#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/DBRadioGroup.h>
#include <widgets/EventGuard.h>

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace korva {

using namespace linhas;
using platform::CachedDataSet;
using platform::DBCheckBox;
using platform::guarded;

namespace {

// An edit the operator may type in or not, greyed when not.
void Escrita(platform::DBEdit* e, bool habilitado) {
    // Both flags change together, so a disabled edit is also read-only, and enabling it restores
    // typing and the normal look in one call.
    e->setReadOnly(!habilitado);
    e->setEnabled(habilitado);
}

} // namespace

// Each handler here reapplies a rule with limpa set to true, so a change the operator makes also
// clears the fields that depend on it. FormShowLinha calls the same rules with false, so showing a
// line never rewrites it.
void TF_LinhaProducaoDetalhe::LigaOpcoes() {
    // The click is connected only when Opcao finds a checkbox for the column; a column without one
    // is skipped. Every handler in this method goes through guarded.
    const auto clique = [this](const char* coluna, auto regra) {
        if (DBCheckBox* c = Opcao(coluna))
            connect(c, &QCheckBox::clicked, this, guarded([regra](bool) { regra(); }));
    };
    connect(rgTipoProcesso, &platform::RadioGroup::changed, this,
            guarded([this](int) { AplicaTipoProcesso(true); }));
    // Changing the slaughter type, the closing date or the entry form reruns the whole
    // process-type rule, the same as changing the process type itself.
    for (auto* r : {rgTipoAbate, rgDataEncerramento, rgFormaEntrada})
        connect(r, &platform::RadioGroup::changed, this, guarded([this](int) { AplicaTipoProcesso(true); }));
    // Only checking the option while editing has an effect: it forces TIPO_PROCESSO to "D" and
    // reapplies the process-type rules. Unchecking it leaves the record alone.
    clique("UTILIZA_MIX_CORTE", [this] {
        if (MainTable && MainTable->isEditing() && Opcao("UTILIZA_MIX_CORTE")->isChecked()) {
            Atribui(MainTable, QStringLiteral("TIPO_PROCESSO"), QStringLiteral("D"));
            AplicaTipoProcesso(true);
        }
    });
    clique("POSSUI_ETAPAS_PRODUCAO", [this] { AplicaEtapas(); });
    // All four checkboxes run the same rule, but that rule reads only PERMITE_SELECIONAR_OP.
    for (const char* c :
         {"PERMITE_SELECIONAR_OP", "OPERACAO_PRODUCAO", "OPERACAO_REPROCESSO", "OPERACAO_RECLASSIFICACAO"})
        clique(c, [this] { AplicaPermiteSelecionarOP(true); });
    clique("LOCALIZA_OP_SAID_PROD_CODBARRA", [this] { AplicaLocalizaOP(true); });
    clique("GERA_MATERIA_PRIMA_PRODUTO", [this] { AplicaGeraMateriaPrima(true); });
    clique("PRODUCAO_CONJUNTA", [this] { AplicaProducaoConjunta(); });
    // The OP variant is reset to 0 before its rule runs, because AplicaLoteAbateOP depends on both
    // options.
    clique("LOTE_ABATE_ETIQUETA", [this] {
        AplicaLoteAbate();
        Atribui(MainTable, QStringLiteral("LOTE_ABATE_ETIQUETA_OP"), 0);
        AplicaLoteAbateOP();
    });
    clique("LOTE_ABATE_ETIQUETA_OP", [this] { AplicaLoteAbateOP(); });
    clique("UTILIZA_INTEG_API_BRIVANTA", [this] { AplicaApi(); });
    clique("UTILIZA_ESTEIRA_AUTOMATIZADA", [this] { AplicaEsteira(); });
    clique("IMPRIME_ETIQUETA_ERRO", [this] { AplicaImprimeEtiquetaErro(); });
    clique("UTILIZA_RETORNO_MATERIA_PRIMA", [this] { AplicaRetornoMateriaPrima(true); });
    clique("PERMITE_FECHAR_OP_ELABORACAO", [this] { AplicaFechamentoParcial(); });
    // The two piece-count options of the pre-labels exclude each other.
    const auto exclui = [this](const char* marcada, const char* outra) {
        return [this, marcada, outra] {
            if (vControle)
                return;
            vControle = true;
            const auto solta = qScopeGuard([this] { vControle = false; });
            // The other option is always written as 0, but it is greyed only while this one is
            // checked. For example, checking PRE_ETIQUETA_QTD_PRODUTOS zeroes and disables
            // UTILIZA_PRE_ETQ_QUANTIDADE. Unchecking it re-enables that option but leaves it at 0.
            const bool ligada = Opcao(marcada)->isChecked();
            Atribui(MainTable, QLatin1String(outra), 0);
            Opcao(outra)->setEnabled(!ligada);
        };
    };
    clique("PRE_ETIQUETA_QTD_PRODUTOS", exclui("PRE_ETIQUETA_QTD_PRODUTOS", "UTILIZA_PRE_ETQ_QUANTIDADE"));
    clique("UTILIZA_PRE_ETQ_QUANTIDADE", exclui("UTILIZA_PRE_ETQ_QUANTIDADE", "PRE_ETIQUETA_QTD_PRODUTOS"));
    // QComboBox::activated fires only on a user choice, so setting the supplier in code does not
    // trigger the clearing in FornecedorAlterado.
    connect(DBLookupComboBox1forne, &QComboBox::activated, this,
            guarded([this](int) { FornecedorAlterado(); }));
    // The visibility of the user-grid columns is recomputed on every tab change, because
    // UTILIZA_TURNO_PRODUCAO may have been edited on another tab.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            guarded([this](int) { AplicaColunasUsuarios(); }));
}

// --- showing a line ------------------------------------------------------------------------------------

void TF_LinhaProducaoDetalhe::FormShowLinha() {
    FormShow();
    CachedDataSet* L = MainTable;
    if (!L)
        return;
    // The setting is read again on each show. Only the value 1 shows the accounting tab further
    // down.
    utiliza_ctb_custo = Consulta(QStringLiteral("select utiliza_ctb_custo from korva.config_korva")).toInt();
    // The company and factory-code keys can be typed only while the record is being inserted.
    const bool nova = L->state() == CachedDataSet::State::Insert;
    DBEdit2->setEnabled(nova);
    b_empresa->setEnabled(nova);
    DBEditCodigoFabrica->setEnabled(nova);
    if (nova) {
        DBEdit2->setFocus(Qt::OtherFocusReason);
        // A new record that already has a company code runs the exit handling of the company edit,
        // as if the operator had left that field.
        if (!L->value(QStringLiteral("CODIGO_EMPRESA")).isNull())
            platform::EventGuard::run([this] { ExecutaSaida(DBEdit2); });
    } else {
        DBEditDescricao->setFocus(Qt::OtherFocusReason);
    }

    // The child tables are opened for this line before the process terminals are shown.
    Filhos->Abre(L->value(QStringLiteral("ID_LINHA_PRODUCAO")));
    AplicaAutomacao(false);
    MostraTerminaisProcesso();
    AtualizaBotaoIndicador();

    // Every rule below is applied with limpa false or without clearing, so stored values of an
    // existing line are shown as they are.
    AplicaTipoProcesso(false);
    PageControl1->setCurrentWidget(TabSheet_Geral);
    AplicaLoteAbate();
    AplicaLoteAbateOP();
    AplicaLocalizaOP(false);
    AplicaPermiteSelecionarOP(false);
    AplicaEtapas();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetContabil), utiliza_ctb_custo == 1);

    // The operation-mode group stays disabled here, and AplicaApi disables it again whatever the
    // API option.
    rgModoOperacao->setEnabled(false);
    AplicaProducaoConjunta();
    AplicaGeraMateriaPrima(false);
    AplicaRetornoMateriaPrima(false);
    AplicaFechamentoParcial();
    AplicaApi();
    AplicaEsteira();

    // vEsteira keeps the supplier as loaded. FornecedorAlterado compares against it to decide
    // whether to clear the automation fields.
    vEsteira = L->value(QStringLiteral("FORNECEDOR_ESTEIRA_AUTOMAT")).toString();
    vControle = false;
    AplicaAutomacao(false);
    // For an existing line, the error label can be edited if printing it is on or the conveyor is
    // off. For example, conveyor on and printing off leaves it greyed.
    if (!nova)
        HabilitaEtiquetaErro(Opcao("IMPRIME_ETIQUETA_ERRO")->isChecked() ||
                             !Opcao("UTILIZA_ESTEIRA_AUTOMATIZADA")->isChecked());
    AplicaColunasUsuarios();
    LogIntegracao->MostraLinha(L->value(QStringLiteral("ID_LINHA_PRODUCAO")));
}

void TF_LinhaProducaoDetalhe::HabilitaEtiquetaErro(bool habilitar) {
    Escrita(DBEdit1etqerro, habilitar);
    SpeedButtonetqerro->setEnabled(habilitar);
}

void TF_LinhaProducaoDetalhe::MostraTipoMovimentoRetorno() {
    PageControl1->setCurrentWidget(TabSheetMateriaPrima);
    edtTipoMovEstoqueRetorno->setFocus(Qt::OtherFocusReason);
}

// --- option rules --------------------------------------------------------------------------------------

void TF_LinhaProducaoDetalhe::AplicaTipoProcesso(bool limpa) {
    // The item index drives visibility: 0 or 3 show the entry form, 1 shows the slaughter type and
    // enables the same-date option, 2 shows the day limit, and only 0 allows the cut mix.
    const int tipo = rgTipoProcesso->itemIndex();
    pnlFormaEntrada->setVisible(tipo == 0 || tipo == 3);
    DBCheckBox* dataIgual = Opcao("DATA_PRODUCAO_IGUAL_PROGRAM");
    // Leaving type 1 while editing unchecks the same-date option, but only when called with limpa.
    if (limpa && tipo != 1 && dataIgual->isChecked() && MainTable && MainTable->isEditing())
        Atribui(MainTable, QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM"), 0);
    dataIgual->setEnabled(tipo == 1);
    lblDiasLimiteDataAbate->setVisible(tipo == 2);
    edtDiasLimiteDataAbate->setVisible(tipo == 2);
    pnlTipoAbate->setVisible(tipo == 1);
    Opcao("UTILIZA_MIX_CORTE")->setEnabled(tipo == 0);
}

void TF_LinhaProducaoDetalhe::AplicaEtapas() {
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet_Processo),
                                Opcao("POSSUI_ETAPAS_PRODUCAO")->isChecked());
}

void TF_LinhaProducaoDetalhe::AplicaPermiteSelecionarOP(bool limpa) {
    DBCheckBox* localiza = Opcao("LOCALIZA_OP_SAID_PROD_CODBARRA");
    // With selection allowed, the barcode search is enabled and nothing is cleared. Otherwise a
    // checked search is unchecked and cascades into AplicaLocalizaOP(true), so its layout fields
    // are cleared too.
    if (Opcao("PERMITE_SELECIONAR_OP")->isChecked()) {
        localiza->setEnabled(true);
        return;
    }
    if (limpa && MainTable && MainTable->isEditing() && localiza->isChecked()) {
        Atribui(MainTable, QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA"), 0);
        AplicaLocalizaOP(true);
    }
    localiza->setEnabled(false);
}

void TF_LinhaProducaoDetalhe::AplicaLocalizaOP(bool limpa) {
    const bool marcado = Opcao("LOCALIZA_OP_SAID_PROD_CODBARRA")->isChecked();
    Escrita(edtLayoutEtq, marcado);
    btnEtiqueta->setEnabled(marcado);
    // Both the layout description and its id are cleared, so no orphan id remains after the option
    // is switched off.
    if (!marcado && limpa && MainTable && MainTable->isEditing()) {
        Atribui(MainTable, QStringLiteral("DESCRICAO_ETIQUETA"), QVariant());
        Atribui(MainTable, QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"), QVariant());
    }
}

void TF_LinhaProducaoDetalhe::AplicaGeraMateriaPrima(bool limpa) {
    const bool marcado = Opcao("GERA_MATERIA_PRIMA_PRODUTO")->isChecked();
    Escrita(edtLote, marcado);
    Escrita(edtProcedencia, marcado);
    btnLote->setEnabled(marcado);
    btnProcedencia->setEnabled(marcado);
    // The lot and origin ids are cleared together with their descriptions.
    if (!marcado && limpa && MainTable && MainTable->isEditing()) {
        for (const char* c : {"NUMERO_LOTE", "DESCRICAO_LOTE", "ID_PROCEDENCIA", "DESCRICAO_PROCEDENCIA"})
            Atribui(MainTable, QLatin1String(c), QVariant());
    }
}

void TF_LinhaProducaoDetalhe::AplicaProducaoConjunta() {
    dtInicioProducaoConjunta->setEnabled(Opcao("PRODUCAO_CONJUNTA")->isChecked());
}

void TF_LinhaProducaoDetalhe::AplicaLoteAbate() {
    const bool ativo = Opcao("LOTE_ABATE_ETIQUETA")->isChecked();
    HabilitaControles(findChild<QWidget*>(QStringLiteral("pnlLoteAbateControles")), ativo);
}

void TF_LinhaProducaoDetalhe::AplicaLoteAbateOP() {
    // The default-behaviour group is enabled only when both the label option and its OP variant
    // are checked.
    HabilitaControles(grpComportamentoPadrao, Opcao("LOTE_ABATE_ETIQUETA_OP")->isChecked() &&
                                                  Opcao("LOTE_ABATE_ETIQUETA")->isChecked());
}

void TF_LinhaProducaoDetalhe::AplicaApi() {
    const bool ligada = Opcao("UTILIZA_INTEG_API_BRIVANTA")->isChecked();
    Escrita(edtApiBrivanta, ligada);
    btnApiBrivanta->setEnabled(ligada);
    rgModoOperacao->setEnabled(false);
    SpeedButton9->setEnabled(ligada);
}

// The two piece-count options of the pre-labels exclude each other; the quantity label needs the conveyor.
void TF_LinhaProducaoDetalhe::AplicaEsteira() {
    // The quantity pre-label needs the conveyor and the other count option off. The products-count
    // option depends only on the quantity one.
    Opcao("UTILIZA_PRE_ETQ_QUANTIDADE")
        ->setEnabled(Opcao("UTILIZA_ESTEIRA_AUTOMATIZADA")->isChecked() &&
                     !Opcao("PRE_ETIQUETA_QTD_PRODUTOS")->isChecked());
    Opcao("PRE_ETIQUETA_QTD_PRODUTOS")->setEnabled(!Opcao("UTILIZA_PRE_ETQ_QUANTIDADE")->isChecked());
}

void TF_LinhaProducaoDetalhe::AplicaImprimeEtiquetaErro() {
    // Outside editing, or on a line without the conveyor, both the record and the controls are
    // left as they are.
    if (!MainTable || !MainTable->isEditing() || !Opcao("UTILIZA_ESTEIRA_AUTOMATIZADA")->isChecked())
        return;
    const bool imprime = Opcao("IMPRIME_ETIQUETA_ERRO")->isChecked();
    // Unchecking clears the error layout id and its description before the edits are greyed.
    if (!imprime) {
        Atribui(MainTable, QStringLiteral("ID_LAYOUT_PRE_ETQ_ERRO"), QVariant());
        Atribui(MainTable, QStringLiteral("DESCRICAO_ETQERRO"), QVariant());
    }
    HabilitaEtiquetaErro(imprime);
}

void TF_LinhaProducaoDetalhe::AplicaRetornoMateriaPrima(bool limpa) {
    const bool marcado = Opcao("UTILIZA_RETORNO_MATERIA_PRIMA")->isChecked();
    Escrita(edtTipoMovEstoqueRetorno, marcado);
    btnRetornoMateriaPrima->setEnabled(marcado);
    if (!marcado && limpa && MainTable && MainTable->isEditing()) {
        Atribui(MainTable, QStringLiteral("TP_MOV_ENTRADA_RETORNO_DES"), QVariant());
        Atribui(MainTable, QStringLiteral("DESC_MOV_ENTRADA_RETORNO_DES"), QVariant());
    }
}

void TF_LinhaProducaoDetalhe::AplicaFechamentoParcial() {
    const bool marcado = Opcao("PERMITE_FECHAR_OP_ELABORACAO")->isChecked();
    for (auto* e : {edtContaDebitoElabo, edtContaCreditoElabo, edtHistoricoElabo})
        Escrita(e, marcado);
    for (auto* b : {btnContaDebitoEla, btnContaCreditoEla, btnHistoricoEla})
        b->setEnabled(marcado);
}

// A weighing timeout belongs to the serial connection: choosing another supplier on a conveyor line
// clears it (a line's stored timeout survives its opening).
void TF_LinhaProducaoDetalhe::AplicaAutomacao(bool limpa) {
    CachedDataSet* L = MainTable;
    if (!L)
        return;
    const QString fornecedor = L->value(QStringLiteral("FORNECEDOR_ESTEIRA_AUTOMAT")).toString();
    // The timeout is cleared only when limpa is set, the record is being edited, the conveyor is
    // on, the supplier is not "Serial" and a timeout is stored.
    if (limpa && L->isEditing() && Opcao("UTILIZA_ESTEIRA_AUTOMATIZADA")->isChecked() &&
        fornecedor != QLatin1String("Serial") && !L->value(QStringLiteral("TIMEOUT_PESAGEM")).isNull())
        Atribui(L, QStringLiteral("TIMEOUT_PESAGEM"), QVariant());
    // The caption is reset on each call and switched to the ping text only for Aplipack. The
    // timeout edit is always writable.
    lblTimeout->setText(tr("Timeout Pesagem"));
    Escrita(dbeTimeout, true);
    // Three suppliers use a port, and only Aplipack also uses a host. The alphanumeric-id option
    // is greyed for Aplipack.
    pnlPortaAutomacao->setVisible(fornecedor == QLatin1String("Torfresma") ||
                                  fornecedor == QLatin1String("Aplipack") ||
                                  fornecedor == QLatin1String("WR Automação"));
    const bool aplipack = fornecedor == QLatin1String("Aplipack");
    pnlHostAutomacao->setVisible(aplipack);
    if (aplipack)
        lblTimeout->setText(tr("Timeout Ping"));
    Opcao("PRE_ETIQUETA_IDALFANUMERICO")->setEnabled(!aplipack);
}

void TF_LinhaProducaoDetalhe::FornecedorAlterado() {
    vControle = false;
    AplicaAutomacao(true);
    CachedDataSet* L = MainTable;
    const QString fornecedor =
        L ? L->value(QStringLiteral("FORNECEDOR_ESTEIRA_AUTOMAT")).toString() : QString();
    // Clearing happens only in Edit state, not Insert, and only when the supplier differs from
    // vEsteira. For example, an existing line moving from "Serial" to "Aplipack" loses its host,
    // port, timeout and pre-label layouts. Six label flags become 0, then the alphanumeric id is
    // set to 1 and greyed.
    if (L && fornecedor != vEsteira && L->state() == CachedDataSet::State::Edit) {
        for (const char* c : {"HOST_AUTOMATIZACAO", "PORT_AUTOMATIZACAO", "TIMEOUT_PESAGEM"})
            Atribui(L, QLatin1String(c), QVariant());
        // The flag makes the mutually exclusive option handlers return while these fields are
        // rewritten.
        vControle = true;
        const auto solta = qScopeGuard([this] { vControle = false; });
        for (const char* c :
             {"ID_LAYOUT_PRE_ETQ_PRODUTO", "ID_LAYOUT_PRE_ETQ_QUANTIDADE", "ID_LAYOUT_PRE_ETQ_ERRO",
              "PRE_ETIQUETA_LINHAPRODUCAO", "DESCRICAO_ETQPROD", "DESCRICAO_ETQQTD", "DESCRICAO_ETQERRO"})
            Atribui(L, QLatin1String(c), QVariant());
        for (const char* c :
             {"IMPRIME_ETIQUETA_ERRO", "PRE_ETIQUETA_SAIDA_PRODUCAO", "UTILIZA_PRE_ETQ_QUANTIDADE",
              "PRE_ETIQUETA_QTD_PRODUTOS", "PRE_ETIQUETA_IDALFANUMERICO", "PRE_ETIQUETA_ID_TABELA_PCP"})
            Atribui(L, QLatin1String(c), 0);
        Opcao("UTILIZA_PRE_ETQ_QUANTIDADE")->setEnabled(true);
        Opcao("PRE_ETIQUETA_QTD_PRODUTOS")->setEnabled(true);
        const bool aplipack = fornecedor == QLatin1String("Aplipack");
        Atribui(L, QStringLiteral("PRE_ETIQUETA_IDALFANUMERICO"), aplipack ? 1 : 0);
        Opcao("PRE_ETIQUETA_IDALFANUMERICO")->setEnabled(!aplipack);
    }
    // vEsteira is updated even when nothing was cleared, so the next change is compared with the
    // latest choice.
    vEsteira = fornecedor;
    vControle = false;
}

void TF_LinhaProducaoDetalhe::AplicaColunasUsuarios() {
    CachedDataSet* L = MainTable;
    // Shift columns, and the TIPO_USUARIO column, are shown only when UTILIZA_TURNO_PRODUCAO is 1.
    const bool turnos = L && L->value(QStringLiteral("UTILIZA_TURNO_PRODUCAO")).toInt() == 1;
    DBGridUsuarios->setColumnHidden(DBGridUsuarios->columnOf(QStringLiteral("TIPO_USUARIO")), !turnos);
    // Columns TURNO1 to TURNO4 are each shown only if a shift with that id exists. When shifts are
    // off, the && skips the query, so no database access occurs. Otherwise there is one query per
    // column on each call.
    for (int n = 1; n <= 4; ++n) {
        const bool existe =
            turnos &&
            Existe(QStringLiteral("SELECT 1 FROM korva_pcp.turno_producao WHERE id_turno_producao = :n"),
                   {{QStringLiteral("n"), n}});
        DBGridUsuarios->setColumnHidden(DBGridUsuarios->columnOf(QStringLiteral("TURNO%1").arg(n)), !existe);
    }
}

} // namespace korva
