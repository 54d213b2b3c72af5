/*
 * Builds the production line detail editor: a header with the line key, company, description, cost
 * object and type choices, set above a tab widget of settings pages and child-row grids. Every
 * bound control comes from a factory that records the widget and its column in m_ligacoes, and
 * LigaDados later binds each recorded control to one DataSource. Controls created after that call
 * stay unbound until it runs again. Child rows (users, processes, accounting, indicators) live in
 * the TFilhosLinha datasets. The hooks set in the constructor delete, store or discard those rows
 * along with the line.
 */
#include "U_LinhaProducaoDetalhe.h"

#include "U_GradeUsuarios.h"
#include "U_LinhaProducaoDetalheIndicadores.h"
#include "U_LinhaProducaoDetalheInsumos.h"
#include "U_LinhaProducaoDetalheProcesso.h"
#include "U_LinhaProducaoFilhos.h"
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

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::DBCheckBox;
using platform::DBEdit;
using platform::DBGrid;
using platform::DBRadioGroup;

namespace {

// Creates a page owned by the tab widget and adds it as the next tab, so pages appear in the order
// the Cria* methods are called. The object name lets the page be found later by name.
QWidget* pagina(QTabWidget* abas, const char* nome, const QString& titulo) {
    auto* p = new QWidget(abas);
    p->setObjectName(QLatin1String(nome));
    abas->addTab(p, titulo);
    return p;
}

// Shared form layout for the pages: labels right-aligned beside their fields, fields kept at their
// size hint instead of stretching, and 5 pixels between rows. Passing nullptr leaves the layout
// without a widget, so the caller must add it to another layout.
QFormLayout* formulario(QWidget* pai) {
    auto* f = new QFormLayout(pai);
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    f->setVerticalSpacing(5);
    return f;
}

// The conveyor suppliers: a line without one shows "Nenhum", the item whose value is null.
class ComboFornecedor : public platform::DBComboBox {
public:
    using platform::DBComboBox::DBComboBox;

protected:
    // The base class shows the field value first. The search for the null item runs only when the
    // base found no matching item (index -1) and the field is null. Any non-null value, even one
    // that matches no item, is left as the base displayed it.
    void showValue() override {
        platform::DBComboBox::showValue();
        if (currentIndex() >= 0 || !fieldValue().isNull())
            return;
        // Takes the first item whose value is null; in the supplier combo that is the last one,
        // "Nenhum".
        for (int i = 0; i < count(); ++i) {
            if (itemValue(i).isNull()) {
                // m_showing is raised only for the length of the index change and lowered before
                // returning.
                m_showing = true;
                setCurrentIndex(i);
                m_showing = false;
                return;
            }
        }
    }
};

// The object name is optional. Groups made without one, such as the accounting boxes, can't be
// looked up by name.
QGroupBox* grupo(QWidget* pai, const QString& titulo, const char* nome = nullptr) {
    auto* g = new QGroupBox(titulo, pai);
    if (nome)
        g->setObjectName(QLatin1String(nome));
    return g;
}

} // namespace

// The header is built before PageControl1 is added to bodyLayout, so it sits above the tabs. The
// subforms and the Liga* calls come after every page exists, because they work on controls the
// pages create.
TF_LinhaProducaoDetalhe::TF_LinhaProducaoDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_LinhaProducaoDetalhe"));
    setWindowTitle(tr("Detalhes Linha de Produção"));
    Filhos = new TFilhosLinha(this);
    // Users, processes, accounting and indicators read the datasets owned by Filhos. The two
    // terminal sources are created without a dataset here.
    DS_Usuarios = new platform::DataSource(Filhos->Q_Usuarios, this);
    DS_Processos = new platform::DataSource(Filhos->Q_Processos, this);
    DS_TerminalEntrada = new platform::DataSource(this);
    DS_TerminalSaida = new platform::DataSource(this);
    DS_Contabil = new platform::DataSource(Filhos->Q_Contabil, this);
    DS_Indicadores = new platform::DataSource(Filhos->Q_Indicadores, this);
    // Auto-edit is off for every source except DS_Usuarios. Its grid is the only one not set
    // read-only, so its type and shift cells can be edited in place.
    DS_TerminalEntrada->setAutoEdit(false);
    DS_TerminalSaida->setAutoEdit(false);
    DS_Processos->setAutoEdit(false);
    DS_Contabil->setAutoEdit(false);
    DS_Indicadores->setAutoEdit(false);

    CriaCabecalho();
    PageControl1 = new QTabWidget(body());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    bodyLayout()->addWidget(PageControl1, 1);
    CriaGeral();
    CriaMateriaPrima();
    CriaProcessos();
    CriaLoteAbate();
    CriaUsuarios();
    CriaContabilidade();
    CriaIndicadores();
    CriaApi();
    CriaAutomacao();
    CriaFormacaoLote();

    F_LinhaProducaoDetalheProcesso = new TF_LinhaProducaoDetalheProcesso(this);
    F_LinhaProducaoDetalheInsumos = new TF_LinhaProducaoDetalheInsumos(this);
    F_LinhaProducaoDetalheIndicadores = new TF_LinhaProducaoDetalheIndicadores(this);

    LigaCodigos();
    LigaContas();
    LigaOpcoes();
    ConectaGrades();

    // Focus goes to the description edit rather than the line key, which is read-only and takes no
    // focus.
    FirstTabField = DBEditDescricao;
    OnShow = [this] { FormShowLinha(); };
    // A deleted line takes its child rows with it, in the same transaction.
    OnBeforeApply = [this](bool excluindo) {
        // The row is looked up by ID_LINHA_PRODUCAO, so the id must still be readable from
        // MainTable at this point, before the delete is applied. The MainTable check skips the
        // step when no table is attached.
        if (excluindo && MainTable)
            TFilhosLinha::ExcluiDaLinha(MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO")));
    };
    // The excluindo flag is passed on, so GravaFilhos is told whether the commit ends a deletion.
    OnCommit = [this](bool excluindo) { GravaFilhos(excluindo); };
    // A cancelled edit also discards the pending changes in the child datasets, keeping them in
    // step with the line record.
    OnCancel = [this] { Filhos->Cancela(); };
    resize(1330, 700);
}

// --- factories -----------------------------------------------------------------------------------------

DBEdit* TF_LinhaProducaoDetalhe::Edit(QWidget* pai, const QString& nome, const char* coluna, int largura) {
    // The column is only recorded here, and the binding happens in LigaDados. The fixed width
    // keeps code fields from growing with the form.
    auto* e = new DBEdit(pai);
    e->setObjectName(nome);
    e->setFixedWidth(largura);
    m_ligacoes.append({e, QLatin1String(coluna)});
    return e;
}

// A read-only, unfocusable edit that shows a looked-up description next to a code. Its name is
// "desc_" plus the column in lower case, so "RAZAO_SOCIAL" becomes "desc_razao_social". Painting
// its base with the window colour makes it look different from the editable fields.
DBEdit* TF_LinhaProducaoDetalhe::Descricao(QWidget* pai, const char* coluna, int largura) {
    auto* e = new DBEdit(pai);
    e->setObjectName(QStringLiteral("desc_") + QString::fromLatin1(coluna).toLower());
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(largura);
    QPalette cinza = e->palette();
    cinza.setColor(QPalette::Base, palette().color(QPalette::Window));
    e->setPalette(cinza);
    m_ligacoes.append({e, QLatin1String(coluna)});
    return e;
}

// The name is "chk_" plus the column in lower case, so "ATIVA" becomes "chk_ativa". Opcao relies
// on this rule to find the box again from the column alone.
DBCheckBox* TF_LinhaProducaoDetalhe::Check(QWidget* pai, const QString& texto, const char* coluna) {
    auto* c = new DBCheckBox(texto, pai);
    c->setObjectName(QStringLiteral("chk_") + QString::fromLatin1(coluna).toLower());
    m_ligacoes.append({c, QLatin1String(coluna)});
    return c;
}

// Texts and values pair up by position, so in the two lists passed for TIPO_PROCESSO, "Tendal"
// stores "T". colunas sets how many items sit on one row.
DBRadioGroup* TF_LinhaProducaoDetalhe::Radio(QWidget* pai, const QString& nome, const QString& titulo,
                                             const char* coluna, const QStringList& textos,
                                             const QVariantList& valores, int colunas) {
    auto* r = new DBRadioGroup(titulo, pai);
    r->setObjectName(nome);
    r->setItems(textos, valores);
    r->setColumns(colunas);
    m_ligacoes.append({r, QLatin1String(coluna)});
    return r;
}

// Search buttons take no focus, so tabbing moves from one code edit to the next field without
// stopping on the button. The theme icon is used when present; otherwise the style's standard icon
// stands in.
QToolButton* TF_LinhaProducaoDetalhe::BotaoPesquisa(QWidget* pai, const char* nome) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"),
                                style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    b->setToolTip(tr("Pesquisa (F3)"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Action buttons show their text beside the icon.
QToolButton* TF_LinhaProducaoDetalhe::BotaoAcao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

QWidget* TF_LinhaProducaoDetalhe::LinhaCodigo(QWidget* pai, DBEdit* edit, QToolButton* botao,
                                              DBEdit* descricao) {
    // Reparents the code edit, the optional search button and the optional description into one
    // row widget, so the form treats them as one field. Only the description gets a stretch factor
    // (1), so it takes the spare width while the code keeps its fixed width.
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    edit->setParent(w);
    h->addWidget(edit);
    if (botao) {
        botao->setParent(w);
        h->addWidget(botao);
    }
    if (descricao) {
        descricao->setParent(w);
        h->addWidget(descricao, 1);
    }
    return w;
}

// Binds the grid to the given source at creation. A null source, as for the terminal grids' empty
// sources, leaves the grid with nothing to show until that source gets a dataset.
DBGrid* TF_LinhaProducaoDetalhe::Grade(QWidget* pai, const char* nome, platform::DataSource* ds) {
    auto* g = new DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setDataSource(ds);
    return g;
}

// Binds every recorded control that is a platform::DataBinding to ds under its recorded column.
// Any other control in the list is skipped. Calling it again rebinds all of them to the new
// source, which is also kept in m_ds.
void TF_LinhaProducaoDetalhe::LigaDados(platform::DataSource* ds) {
    m_ds = ds;
    for (const auto& [controle, coluna] : std::as_const(m_ligacoes))
        if (auto* b = dynamic_cast<platform::DataBinding*>(controle))
            b->bind(ds, coluna);
}

// Finds a check box from its column by rebuilding the name Check gives it, for example
// "UTILIZA_MIX_CORTE" to "chk_utiliza_mix_corte". It returns nullptr when no Check was made for
// that column.
DBCheckBox* TF_LinhaProducaoDetalhe::Opcao(const char* coluna) const {
    return findChild<DBCheckBox*>(QStringLiteral("chk_") + QString::fromLatin1(coluna).toLower());
}

// --- header and pages ----------------------------------------------------------------------------------

void TF_LinhaProducaoDetalhe::CriaCabecalho() {
    // The header grid has four columns (label, field, label, field). Row 2 holds the type choices
    // and spans all four columns, and column 3 stretches to absorb extra width.
    auto* cab = new QWidget(body());
    cab->setObjectName(QStringLiteral("Panel_Cabecalho"));
    auto* g = new QGridLayout(cab);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(8);

    // The line key is shown but can't be edited or focused. The grey base tells it apart from the
    // editable fields, as with the description edits.
    DBEditLinha = Edit(cab, QStringLiteral("DBEditLinha"), "ID_LINHA_PRODUCAO", 80);
    DBEditLinha->setReadOnly(true);
    DBEditLinha->setFocusPolicy(Qt::NoFocus);
    QPalette cinza = DBEditLinha->palette();
    cinza.setColor(QPalette::Base, palette().color(QPalette::Window));
    DBEditLinha->setPalette(cinza);
    DBEdit2 = Edit(cab, QStringLiteral("DBEdit2"), "CODIGO_EMPRESA", 60);
    b_empresa = BotaoPesquisa(cab, "b_empresa");
    DBEditDescricao = Edit(cab, QStringLiteral("DBEditDescricao"), "DESCRICAO", 360);
    DBEdit3 = Edit(cab, QStringLiteral("DBEdit3"), "CODIGO_OBJETO_CUSTO", 60);
    SpeedButton6 = BotaoPesquisa(cab, "SpeedButton6");

    g->addWidget(new QLabel(tr("Linha"), cab), 0, 0, Qt::AlignRight);
    g->addWidget(DBEditLinha, 0, 1);
    g->addWidget(new QLabel(tr("Empresa"), cab), 0, 2, Qt::AlignRight);
    // The company code is paired with a description bound to RAZAO_SOCIAL, filled from the record
    // rather than typed.
    g->addWidget(LinhaCodigo(cab, DBEdit2, b_empresa, Descricao(cab, "RAZAO_SOCIAL", 300)), 0, 3);
    g->addWidget(new QLabel(tr("Descrição"), cab), 1, 0, Qt::AlignRight);
    g->addWidget(DBEditDescricao, 1, 1);
    g->addWidget(new QLabel(tr("Objeto de Custo"), cab), 1, 2, Qt::AlignRight);
    g->addWidget(LinhaCodigo(cab, DBEdit3, SpeedButton6, Descricao(cab, "DESC_OBJETO_CUSTO", 300)), 1, 3);

    // Five choices on one row. Each stores a single letter in TIPO_PROCESSO, from "D" for Desossa
    // through "B" for Beneficiamento Externo.
    rgTipoProcesso = Radio(cab, QStringLiteral("rgTipoProcesso"), tr("Tipo Processo"), "TIPO_PROCESSO",
                           {tr("Desossa"), tr("Abate/Miúdos"), tr("Tendal"), tr("Industrializado"),
                            tr("Beneficiamento Externo")},
                           {QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("T"),
                            QStringLiteral("I"), QStringLiteral("B")},
                           5);
    chkAtiva = Check(cab, tr("Ativa"), "ATIVA");
    // The slaughter type and the storage-plan check sit together in pnlTipoAbate, a member widget,
    // so both can be shown or hidden as one unit.
    pnlTipoAbate = new QWidget(cab);
    pnlTipoAbate->setObjectName(QStringLiteral("pnlTipoAbate"));
    auto* h = new QHBoxLayout(pnlTipoAbate);
    h->setContentsMargins(0, 0, 0, 0);
    rgTipoAbate = Radio(pnlTipoAbate, QStringLiteral("rgTipoAbate"), tr("Tipo Abate"), "TIPO_ABATE",
                        {tr("Bovinos"), tr("Suínos")}, {QStringLiteral("B"), QStringLiteral("S")}, 2);
    h->addWidget(rgTipoAbate);
    h->addWidget(Check(pnlTipoAbate, tr("Utiliza Plano de Armazenagem"), "UTILIZA_PLANO_ARMAZENAGEM"));
    auto* linha3 = new QHBoxLayout;
    linha3->addWidget(rgTipoProcesso);
    linha3->addWidget(chkAtiva);
    linha3->addWidget(pnlTipoAbate);
    linha3->addStretch(1);
    g->addLayout(linha3, 2, 0, 1, 4);
    g->setColumnStretch(3, 1);
    bodyLayout()->addWidget(cab);
}

void TF_LinhaProducaoDetalhe::CriaGeral() {
    // The page is split in two: a form of codes, limits and radio groups on the left, and a column
    // of option check boxes on the right that takes the spare width (stretch 1).
    TabSheet_Geral = pagina(PageControl1, "TabSheet_Geral", tr("Geral"));
    auto* h = new QHBoxLayout(TabSheet_Geral);
    auto* esquerda = new QWidget(TabSheet_Geral);
    auto* f = formulario(esquerda);
    DBEdit5 = Edit(esquerda, QStringLiteral("DBEdit5"), "CODIGO_ALMOXARIFADO_PRODUCAO", 70);
    SpeedButton2 = BotaoPesquisa(esquerda, "SpeedButton2");
    f->addRow(
        tr("Almoxarifado Produção"),
        LinhaCodigo(esquerda, DBEdit5, SpeedButton2, Descricao(esquerda, "NOME_ALMOXARIFADO_PRODUCAO", 240)));
    DBEdit7 = Edit(esquerda, QStringLiteral("DBEdit7"), "ID_ENDERECO_ALMOXARIFADO", 70);
    SpeedButton7 = BotaoPesquisa(esquerda, "SpeedButton7");
    f->addRow(
        tr("Endereço Almoxarifado"),
        LinhaCodigo(esquerda, DBEdit7, SpeedButton7, Descricao(esquerda, "DESC_ENDERECO_ALMOXARIFADO", 240)));
    DBEdit6 = Edit(esquerda, QStringLiteral("DBEdit6"), "SIF", 90);
    f->addRow(tr("S.I.F."), DBEdit6);
    f->addRow(tr("Dias de duração da Produção"),
              Edit(esquerda, QStringLiteral("edtDiasProducao"), "DIAS_PRODUCAO", 60));
    f->addRow(tr("Limite Dias Reabertura Produção"),
              Edit(esquerda, QStringLiteral("edtReaberturaProducao"), "REABERTURA_PRODUCAO", 60));
    DBEdit10 = Edit(esquerda, QStringLiteral("DBEdit10"), "LOCAL_PRODUCAO", 60);
    f->addRow(tr("Local de Produção"), DBEdit10);
    DBEditCodigoFabrica = Edit(esquerda, QStringLiteral("DBEditCodigoFabrica"), "CODIGO_FABRICA", 90);
    f->addRow(tr("Código Fábrica (uso código barras)"), DBEditCodigoFabrica);
    f->addRow(tr("Limite Dias Futuro para Data Etiqueta"),
              Edit(esquerda, QStringLiteral("edtDiasFuturoDataEtiqueta"), "DIAS_FUTURO_DATA_ETIQUETA", 60));
    // One choice per row (1 column). "I" stores the "equal to last movement" rule and "M" the
    // "greater or equal" rule in VALIDA_DATA_ENCERRAMENTO_OP.
    rgDataEncerramento =
        Radio(esquerda, QStringLiteral("rgDataEncerramento"), tr("Data Encerramento Produção"),
              "VALIDA_DATA_ENCERRAMENTO_OP",
              {tr("Igual Data Última Movimentação"), tr("Maior ou Igual Data Última Movimentação")},
              {QStringLiteral("I"), QStringLiteral("M")}, 1);
    f->addRow(rgDataEncerramento);
    rgIdentificaProduto =
        Radio(esquerda, QStringLiteral("rgIdentificaProduto"), tr("Identif. Produto (Saída Produção)"),
              "IDENTIFICA_PRODUTO_PRODUZIR", {tr("Manual"), tr("Código de Barras EAN")},
              {QStringLiteral("P"), QStringLiteral("B")}, 2);
    f->addRow(rgIdentificaProduto);
    // Three independent check boxes, so any combination of production, reprocessing and
    // reclassification can be enabled.
    auto* operacoes = grupo(esquerda, tr("Executa Operação"), "grpExecutaOperacao");
    auto* ho = new QHBoxLayout(operacoes);
    ho->addWidget(Check(operacoes, tr("Produção"), "OPERACAO_PRODUCAO"));
    ho->addWidget(Check(operacoes, tr("Reprocessamento"), "OPERACAO_REPROCESSO"));
    ho->addWidget(Check(operacoes, tr("Reclassificação"), "OPERACAO_RECLASSIFICACAO"));
    f->addRow(operacoes);
    h->addWidget(esquerda);

    auto* direita = new QWidget(TabSheet_Geral);
    auto* v = new QVBoxLayout(direita);
    v->setSpacing(3);
    // Each pair gives the label and the column of one check box. Adding an option means adding a
    // pair here, and the box gets the "chk_" name that Opcao can find.
    for (const auto& [texto, coluna] : QList<QPair<QString, const char*>>{
             {tr("Desativar Controle de Peças Produzidas"), "DESATIVAR_CONTROLE_PC_PRODUZ"},
             {tr("Permite Selecionar OP na Saída da Produção"), "PERMITE_SELECIONAR_OP"},
             {tr("Data de Produção Igual a Data de Programação da O.P."), "DATA_PRODUCAO_IGUAL_PROGRAM"},
             {tr("Informar quantidade de peças na Pesagem Produção"), "INFORMAR_QTDE_PECAS"},
             {tr("Possui Etapas de Fabricação"), "POSSUI_ETAPAS_PRODUCAO"},
             {tr("Utiliza Turno de Produção"), "UTILIZA_TURNO_PRODUCAO"},
             {tr("Permite manipular Data Impressão na Saída da Produção"), "PERMITE_ALT_DT_IMPRES_SD_PRD"},
             {tr("Ativar o controle de quantidade de etiquetas internas"), "ATIVAR_CONTROLE_QTD_ETQ_INT"},
             {tr("Permite informar dias de validade nos itens a produzir na Ordem de Produção"),
              "PERMITE_INFORMAR_DIAS_VALIDADE"},
             {tr("Informar Lote Abate no Lançamento de Condenações"), "LOTE_ABATE_CONDENACOES"},
             {tr("Obrigatório Recebimento da Produção - Checagem de caixas produzidas"),
              "ATIVA_RECEBIMENTO_PRODUCAO"},
             {tr("Utiliza Mix Corte"), "UTILIZA_MIX_CORTE"},
             {tr("Permite Alterar \"Modificar Tara\" nos Itens a Produduzir"), "EDITAR_MODIFICAR_TARA"},
             {tr("Permite Localizar O.P na Saída da Produção com Código de Barras"),
              "LOCALIZA_OP_SAID_PROD_CODBARRA"}})
        v->addWidget(Check(direita, texto, coluna));
    auto* fl = new QFormLayout;
    // The label layout code is bound to ID_LAYOUT_ETQ_ENTRADA_DESOSSA, and its description comes
    // from DESCRICAO_ETIQUETA.
    edtLayoutEtq = Edit(direita, QStringLiteral("edtLayoutEtq"), "ID_LAYOUT_ETQ_ENTRADA_DESOSSA", 60);
    btnEtiqueta = BotaoPesquisa(direita, "btnEtiqueta");
    fl->addRow(tr("LayOut Etiqueta"), LinhaCodigo(direita, edtLayoutEtq, btnEtiqueta,
                                                  Descricao(direita, "DESCRICAO_ETIQUETA", 240)));
    v->addLayout(fl);
    v->addStretch(1);
    h->addWidget(direita, 1);
}

void TF_LinhaProducaoDetalhe::CriaMateriaPrima() {
    // On the left sit the return-to-stock settings, the default entry mode, the input settings and
    // the technical-sheet group. On the right are joint production and the entry options.
    TabSheetMateriaPrima = pagina(PageControl1, "TabSheetMateriaPrima", tr("Matéria-Prima/Insumos"));
    auto* h = new QHBoxLayout(TabSheetMateriaPrima);
    auto* esquerda = new QWidget(TabSheetMateriaPrima);
    auto* v = new QVBoxLayout(esquerda);
    v->setSpacing(3);

    // The return block gets its own widget with zero margins, so its form rows line up with the
    // widgets stacked below it.
    auto* retorno = new QWidget(esquerda);
    auto* fr = formulario(retorno);
    fr->setContentsMargins(0, 0, 0, 0);
    fr->addRow(
        Check(retorno, tr("Utiliza Retorno de Matéria-Prima ao Estoque"), "UTILIZA_RETORNO_MATERIA_PRIMA"));
    edtTipoMovEstoqueRetorno =
        Edit(retorno, QStringLiteral("edtTipoMovEstoqueRetorno"), "TP_MOV_ENTRADA_RETORNO_DES", 60);
    btnRetornoMateriaPrima = BotaoPesquisa(retorno, "btnRetornoMateriaPrima");
    fr->addRow(tr("Tipo de Movimento Entrada"),
               LinhaCodigo(retorno, edtTipoMovEstoqueRetorno, btnRetornoMateriaPrima,
                           Descricao(retorno, "DESC_MOV_ENTRADA_RETORNO_DES", 220)));
    v->addWidget(retorno);

    // The default entry mode sits in its own named panel, pnlFormaEntrada. The four choices store
    // "B", "M", "L" and "A".
    pnlFormaEntrada = new QWidget(esquerda);
    pnlFormaEntrada->setObjectName(QStringLiteral("pnlFormaEntrada"));
    auto* hf = new QHBoxLayout(pnlFormaEntrada);
    hf->setContentsMargins(0, 0, 0, 0);
    rgFormaEntrada =
        Radio(pnlFormaEntrada, QStringLiteral("rgFormaEntrada"), tr("Forma Entrada Padrão"),
              "FORMA_ENTRADA_PADRAO", {tr("Balança"), tr("Manual"), tr("Leitor"), tr("Leitor e Balança")},
              {QStringLiteral("B"), QStringLiteral("M"), QStringLiteral("L"), QStringLiteral("A")}, 4);
    hf->addWidget(rgFormaEntrada);
    v->addWidget(pnlFormaEntrada);

    auto* insumos = grupo(esquerda, tr("Insumos"), "grpInsumos");
    auto* fi = formulario(insumos);
    edtTipoMov = Edit(insumos, QStringLiteral("edtTipoMov"), "TIPO_MOVIMENTACAO_REQUISICAO", 60);
    btnTipoMov = BotaoPesquisa(insumos, "btnTipoMov");
    fi->addRow(tr("Tipo Movimentação"), LinhaCodigo(insumos, edtTipoMov, btnTipoMov,
                                                    Descricao(insumos, "DESC_TIPO_MOVIMENTACAO", 220)));
    edtContaContabilConsumo = Edit(insumos, QStringLiteral("edtContaContabilConsumo"), "CONTA", 90);
    btnContaContabilConsumo = BotaoPesquisa(insumos, "btnContaContabilConsumo");
    fi->addRow(tr("Conta Contabil"), LinhaCodigo(insumos, edtContaContabilConsumo, btnContaContabilConsumo,
                                                 Descricao(insumos, "DESC_CONTA_CONTABIL_CONSUMO", 190)));
    edtAlmInsumos = Edit(insumos, QStringLiteral("edtAlmInsumos"), "CODIGO_ALMOXARIFADO_INSUMO", 60);
    btnAlmInsumos = BotaoPesquisa(insumos, "btnAlmInsumos");
    fi->addRow(tr("Almoxarifado"), LinhaCodigo(insumos, edtAlmInsumos, btnAlmInsumos,
                                               Descricao(insumos, "NOME_ALMOXARIFADO_INSUMO", 220)));
    // The note explains that leaving this account empty makes the system fall back to the material
    // group's accounting settings. Word wrap stops the long text from widening the page.
    auto* nota =
        new QLabel(tr("Caso a Conta Contábil não seja informada aqui o sistema utilizará as definições de "
                      "contabilização dentro do grupo do material"),
                   insumos);
    nota->setWordWrap(true);
    fi->addRow(nota);
    v->addWidget(insumos);

    // The group is made with an empty title. Its first row is the check that makes raw material
    // follow the technical sheet, followed by the lot and origin codes.
    auto* fichaTecnica = grupo(esquerda, QString(), "grpFichaTecnica");
    auto* ff = formulario(fichaTecnica);
    ff->addRow(Check(fichaTecnica, tr("Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir"),
                     "GERA_MATERIA_PRIMA_PRODUTO"));
    edtLote = Edit(fichaTecnica, QStringLiteral("edtLote"), "NUMERO_LOTE", 60);
    btnLote = BotaoPesquisa(fichaTecnica, "btnLote");
    ff->addRow(tr("Lote"),
               LinhaCodigo(fichaTecnica, edtLote, btnLote, Descricao(fichaTecnica, "DESCRICAO_LOTE", 220)));
    edtProcedencia = Edit(fichaTecnica, QStringLiteral("edtProcedencia"), "ID_PROCEDENCIA", 60);
    btnProcedencia = BotaoPesquisa(fichaTecnica, "btnProcedencia");
    ff->addRow(tr("Procedência"), LinhaCodigo(fichaTecnica, edtProcedencia, btnProcedencia,
                                              Descricao(fichaTecnica, "DESCRICAO_PROCEDENCIA", 220)));
    v->addWidget(fichaTecnica);
    v->addStretch(1);
    h->addWidget(esquerda);

    auto* direita = new QWidget(TabSheetMateriaPrima);
    auto* vd = new QVBoxLayout(direita);
    vd->setSpacing(3);
    auto* conjunta = new QWidget(direita);
    auto* hc = new QHBoxLayout(conjunta);
    hc->setContentsMargins(0, 0, 0, 0);
    auto* chkConjunta = Check(conjunta,
                              tr("Produção Conjunta (Consumo de Matéria-Prima e Outros Insumos por Ordem de "
                                 "Produção)"),
                              "PRODUCAO_CONJUNTA");
    hc->addWidget(chkConjunta);
    vd->addWidget(conjunta);
    auto* fd = new QFormLayout;
    // The date edit is made directly rather than through a factory, so it is added to m_ligacoes
    // by hand. Without that entry LigaDados would never bind INICIO_PRODUCAO_CONJUNTA.
    dtInicioProducaoConjunta = new platform::DBDateEdit(direita);
    dtInicioProducaoConjunta->setObjectName(QStringLiteral("dtInicioProducaoConjunta"));
    m_ligacoes.append({dtInicioProducaoConjunta, QStringLiteral("INICIO_PRODUCAO_CONJUNTA")});
    fd->addRow(tr("Data Início"), dtInicioProducaoConjunta);
    vd->addLayout(fd);
    for (const auto& [texto, coluna] : QList<QPair<QString, const char*>>{
             {tr("Ativar controle de Consumo de Insumos"), "CONTROLAR_INSUMO"},
             {tr("Gerar Requisição Automática no Fechamento da OP"), "GERA_REQUISICAO_AUTOMATICA"},
             {tr("Ativar processo de Entrada de Matéria-Prima (Pesagem/Leitor)"), "PESAGEM"},
             {tr("Utiliza Unidade de Medida do Insumo Consumido"), "UTILIZA_UN_MEDIDA_INSUMO_CONS"},
             {tr("Exibir quantidade Programada na Entrada de Produção"), "EXIBIR_QNTD_PROG_ENT_PROD"},
             {tr("Permitir Substituir Matéria Prima na Entrada de Produção"), "PERMITIR_SUBST_MP_ENT_PROD"},
             {tr("Bloqueia Matéria-Prima vencida na Entrada de Produção"), "BLOQUEIA_MATERIA_PRIMA_VENCIDA"},
             {tr("Ativar validação Procedência da Matéria-Prima"), "ATIVAR_VALIDACAO_PROCEDENCIA"},
             {tr("Obrigatório Informar Ordem de Recebimento na OP (Matéria-Prima)"),
              "OBRIGA_ORDEM_RECEBIMENTO_OP"}})
        vd->addWidget(Check(direita, texto, coluna));
    auto* fd2 = new QFormLayout;
    // The label is kept as a member alongside its edit, so both can be reached together later.
    lblDiasLimiteDataAbate = new QLabel(tr("Limite dias Data Abate"), direita);
    edtDiasLimiteDataAbate =
        Edit(direita, QStringLiteral("edtDiasLimiteDataAbate"), "DIAS_LIMITE_DATA_ABATE", 60);
    fd2->addRow(lblDiasLimiteDataAbate, edtDiasLimiteDataAbate);
    fd2->addRow(tr("Local Recebimento de Animais"),
                Edit(direita, QStringLiteral("edtLocalRecebimentoAnimais"), "LOCAL_RECEBIMENTO_ANIMAIS", 60));
    vd->addLayout(fd2);
    vd->addStretch(1);
    h->addWidget(direita, 1);
}

void TF_LinhaProducaoDetalhe::CriaProcessos() {
    // A row of action buttons sits above the process grid, and the entry and exit terminal grids
    // sit below. The process grid and the terminal row share the height 3 to 2.
    TabSheet_Processo = pagina(PageControl1, "TabSheet_Processo", tr("Processos de Produção"));
    auto* v = new QVBoxLayout(TabSheet_Processo);
    auto* botoes = new QHBoxLayout;
    b_insereprocesso = BotaoAcao(TabSheet_Processo, "b_insereprocesso", tr("Inclui Processo Produção"));
    b_modificaProcesso = BotaoAcao(TabSheet_Processo, "b_modificaProcesso", tr("Altera Processo Produção"));
    b_excluiprocesso = BotaoAcao(TabSheet_Processo, "b_excluiprocesso", tr("Exclui Processo Produção"));
    botoes->addWidget(b_insereprocesso);
    botoes->addWidget(b_modificaProcesso);
    botoes->addWidget(b_excluiprocesso);
    botoes->addStretch(1);
    v->addLayout(botoes);
    // The process grid is read-only and selects whole rows. Process rows are not edited in the
    // grid.
    DBGridProcessos = Grade(TabSheet_Processo, "DBGridProcessos", DS_Processos);
    DBGridProcessos->setReadOnly(true);
    DBGridProcessos->setRowSelect(true);
    DBGridProcessos->setKind(DBGrid::Kind::BandedTableView);
    DBGridProcessos->addColumn(QStringLiteral("SEQUENCIA"), tr("Sequência"), 80);
    DBGridProcessos->addColumn(QStringLiteral("DESCRICAO_PROCESSO"), tr("Processo"), 260);
    DBGridProcessos->addColumn(QStringLiteral("DESCRICAO_ALMOXARIFADO"), tr("Almoxarifado"), 220);
    DBGridProcessos->addColumn(QStringLiteral("DESCRICAO_ENTRADA"), tr("Entrada"), 110);
    DBGridProcessos->addColumn(QStringLiteral("DESCRICAO_SAIDA"), tr("Saída"), 110);
    DBGridProcessos->addColumn(QStringLiteral("AGRUPAR"), tr("Agrupar"), 70);
    DBGridProcessos->addColumn(QStringLiteral("IMPRIMIR_ETIQUETA"), tr("Imprimir Etiqueta"), 110);
    DBGridProcessos->addColumn(QStringLiteral("GERAR_RESULTADO_CUSTO"), tr("Análise Resultado"), 120);
    // Each band is {title, first column, column count} over the eight columns added above. Columns
    // 0 to 2 (Sequência, Processo, Almoxarifado) have no title, 3 and 4 fall under "Pesagem", 5
    // (Agrupar) has none, 6 is "Ordem Produção" and 7 is "Custeio". Adding or moving a column
    // means shifting these numbers.
    DBGridProcessos->setBands({{QString(), 0, 3},
                               {tr("Pesagem"), 3, 2},
                               {QString(), 5, 1},
                               {tr("Ordem Produção"), 6, 1},
                               {tr("Custeio"), 7, 1}});
    v->addWidget(DBGridProcessos, 3);
    auto* terminais = new QHBoxLayout;
    // Each tuple holds the address of the member to fill, the grid name, the box title and the
    // source. Assigning through *grade stores each new grid in DBGridTerminalEntrada or
    // DBGridTerminalSaida.
    for (auto [grade, nome, titulo, ds] :
         {std::tuple{&DBGridTerminalEntrada, "DBGridTerminalEntrada", tr("Entrada"), DS_TerminalEntrada},
          std::tuple{&DBGridTerminalSaida, "DBGridTerminalSaida", tr("Saída"), DS_TerminalSaida}}) {
        auto* g = grupo(TabSheet_Processo, titulo);
        auto* gl = new QVBoxLayout(g);
        *grade = Grade(g, nome, ds);
        (*grade)->setReadOnly(true);
        (*grade)->setRowSelect(true);
        (*grade)->addColumn(QStringLiteral("ID_PARAMETRO_BALANCA"), tr("Cód."), 60);
        (*grade)->addColumn(QStringLiteral("NOME_ALIAS"), tr("Estação Trabalho"), 200);
        (*grade)->addColumn(QStringLiteral("ESTACAO"), tr("Nome Computador"), 180);
        gl->addWidget(*grade);
        terminais->addWidget(g);
    }
    v->addLayout(terminais, 2);
    // Only the process, user and indicator grids are passed to UsaMenuDetalhe. The terminal and
    // accounting grids are not.
    UsaMenuDetalhe(DBGridProcessos);
}

void TF_LinhaProducaoDetalhe::CriaLoteAbate() {
    // The "Ativar" check comes first. The controls that depend on it sit in pnlLoteAbateControles,
    // indented by 16 pixels to show they hang under it.
    TabSheetControleLoteAbate =
        pagina(PageControl1, "TabSheetControleLoteAbate", tr("Controle de Lote Abate na OP"));
    auto* v = new QVBoxLayout(TabSheetControleLoteAbate);
    grpLoteAbate = grupo(TabSheetControleLoteAbate, tr("Controle de Lote Abate na OP"), "grpLoteAbate");
    auto* vg = new QVBoxLayout(grpLoteAbate);
    vg->addWidget(Check(grpLoteAbate, tr("Ativar"), "LOTE_ABATE_ETIQUETA"));
    auto* interno = new QWidget(grpLoteAbate);
    interno->setObjectName(QStringLiteral("pnlLoteAbateControles"));
    auto* vi = new QVBoxLayout(interno);
    vi->setContentsMargins(16, 0, 0, 0);
    vi->addWidget(Check(interno, tr("Permite usuário controlar a ativação na OP"), "LOTE_ABATE_ETIQUETA_OP"));
    grpComportamentoPadrao = grupo(interno, tr("Comportamento Padrão"), "grpComportamentoPadrao");
    auto* hc = new QHBoxLayout(grpComportamentoPadrao);
    // Stores 1 for "Ativo" and 0 for "Inativo" in LOTE_ABATE_ETIQUETA_OP_DEFAULT. The radio group
    // has no title of its own, since the surrounding box supplies it.
    hc->addWidget(Radio(grpComportamentoPadrao, QStringLiteral("rgComportamentoPadrao"), QString(),
                        "LOTE_ABATE_ETIQUETA_OP_DEFAULT", {tr("Ativo"), tr("Inativo")}, {1, 0}, 2));
    vi->addWidget(grpComportamentoPadrao);
    vi->addWidget(Check(
        interno, tr("Informar Lote Abate na Pesagem de Produção de Acordo com Exigências do Mercado Destino"),
        "LOTE_ABATE_ETIQUETA_OP_DESTINO"));
    vg->addWidget(interno);
    v->addWidget(grpLoteAbate);
    v->addStretch(1);
}

void TF_LinhaProducaoDetalhe::CriaUsuarios() {
    // Only include and delete buttons are offered. Changes to a user's type or shifts are made in
    // the grid itself, which is the one child grid left editable.
    TabSheet1 = pagina(PageControl1, "TabSheet1", tr("Usuários"));
    auto* v = new QVBoxLayout(TabSheet1);
    auto* botoes = new QHBoxLayout;
    SpeedButton1 = BotaoAcao(TabSheet1, "SpeedButton1", tr("Inclui Usuário"));
    SpeedButton3 = BotaoAcao(TabSheet1, "SpeedButton3", tr("Exclui Usuário"));
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton3);
    botoes->addStretch(1);
    v->addLayout(botoes);
    DBGridUsuarios = Grade(TabSheet1, "DBGridUsuarios", DS_Usuarios);
    // Columns: the user (0), the type (1) and the four shifts (2 to 5).
    DBGridUsuarios->addColumn(QStringLiteral("USUARIO"), tr("Usuário"), 260);
    DBGridUsuarios->addColumn(QStringLiteral("TIPO_USUARIO"), tr("Tipo"), 110);
    // The type cell edits through a list delegate that shows "Operacional" or "Gerencial" and
    // stores "O" or "G". The delegate is owned by the grid.
    DBGridUsuarios->setItemDelegateForColumn(1, new TDelegateLista({tr("Operacional"), tr("Gerencial")},
                                                                   {QStringLiteral("O"), QStringLiteral("G")},
                                                                   DBGridUsuarios));
    const QStringList turnos{tr("1º"), tr("2º"), tr("3º"), tr("4º")};
    // One check-mark delegate, owned by the grid, serves all four shift columns TURNO1 to TURNO4.
    auto* marca = new TDelegateMarca(DBGridUsuarios);
    for (int n = 1; n <= 4; ++n) {
        DBGridUsuarios->addColumn(QStringLiteral("TURNO%1").arg(n), turnos[n - 1], 50);
        DBGridUsuarios->setItemDelegateForColumn(n + 1, marca);
    }
    // USUARIO is made read-only in the dataset, so the user in a row can't be changed by editing
    // the grid and stays as chosen when the row was added.
    Filhos->Q_Usuarios->setFieldReadOnly(QStringLiteral("USUARIO"), true);
    v->addWidget(DBGridUsuarios);
    UsaMenuDetalhe(DBGridUsuarios);
}

void TF_LinhaProducaoDetalhe::CriaContabilidade() {
    TabSheetContabil = pagina(PageControl1, "TabSheetContabil", tr("Contabilidade"));
    // Two-by-two grid: labour and indirect costs on top, the product tabs and the input accounts
    // below. Row 1 takes all extra height.
    auto* g = new QGridLayout(TabSheetContabil);
    // Builds one account row: a 90-pixel code edit, a search button and a 200-pixel description.
    // The button is written to *guarda only when a pointer is given, which here happens only for
    // the three work-in-progress rows.
    const auto conta = [this](QWidget* pai, DBEdit*& edit, const char* nome, const char* coluna,
                              const char* botao, const char* descricao, QToolButton** guarda = nullptr) {
        edit = Edit(pai, QLatin1String(nome), coluna, 90);
        QToolButton* b = BotaoPesquisa(pai, botao);
        if (guarda)
            *guarda = b;
        return LinhaCodigo(pai, edit, b, Descricao(pai, descricao, 200));
    };
    auto* mo = grupo(TabSheetContabil, tr("Mão de Obra (M.O)"));
    auto* fmo = formulario(mo);
    fmo->addRow(tr("Conta Débito"), conta(mo, DBEditContaDebMo, "DBEditContaDebMo", "CONTA_DEBITO_MO",
                                          "btnContaDbMO", "DESC_DEBITO_MO"));
    fmo->addRow(tr("Conta Crédito"), conta(mo, DBEditContaCrMo, "DBEditContaCrMo", "CONTA_CREDITO_MO",
                                           "btnContaCrMo", "DESC_CREDITO_MO"));
    fmo->addRow(tr("Histórico"),
                conta(mo, DBEditHistMo, "DBEditHistMo", "CODIGO_HISTORICO_MO", "btnHistMo", "DESC_HIST_MO"));
    g->addWidget(mo, 0, 0);
    auto* cif = grupo(TabSheetContabil, tr("Custos Indiretos (C.I.F)"));
    auto* fcif = formulario(cif);
    fcif->addRow(tr("Conta Débito"),
                 conta(cif, DBEdit1DbCIF, "DBEdit1DbCIF", "CONTA_DEBITO_CIF", "btnDBCIf", "DESC_DEBITO_CIF"));
    fcif->addRow(tr("Conta Crédito"),
                 conta(cif, DBEditCRCIF, "DBEditCRCIF", "CONTA_CREDITO_CIF", "btnCRCIF", "DESC_CREDITO_CIF"));
    fcif->addRow(tr("Histórico"), conta(cif, DBEditHisCIF, "DBEditHisCIF", "CODIGO_HISTORICO_CIF",
                                        "btnHisCIF", "DESC_HIST_CIF"));
    g->addWidget(cif, 0, 1);

    auto* abas = new QTabWidget(TabSheetContabil);
    abas->setObjectName(QStringLiteral("pgProdutos"));
    auto* acabado = new QWidget(abas);
    auto* fpa = formulario(acabado);
    // Finished products have no debit row here. The label notes that the debit account comes from
    // the family group.
    fpa->addRow(new QLabel(tr("(Conta Débito parametrizada no Grupo de Família)"), acabado));
    fpa->addRow(tr("Conta Crédito"), conta(acabado, DBEditCRAcab, "DBEditCRAcab", "CONTA_CREDITO_PA",
                                           "btnCredProdAcab", "DESC_CREDITO_PA"));
    fpa->addRow(tr("Histórico"), conta(acabado, DBEdithistAcab, "DBEdithistAcab", "CODIGO_HISTORICO_PA",
                                       "btnHistProdAcab", "DESC_HIST_PA"));
    abas->addTab(acabado, tr("Produto Acabado"));
    auto* elabora = new QWidget(abas);
    auto* fel = formulario(elabora);
    fel->addRow(Check(elabora,
                      tr("Permite Fechamento Parcial de Ordens de Produção (Produtos em Elaboração)"),
                      "PERMITE_FECHAR_OP_ELABORACAO"));
    fel->addRow(tr("Conta Débito"),
                conta(elabora, edtContaDebitoElabo, "edtContaDebitoElabo", "CONTA_DEBITO_ELABORA",
                      "btnContaDebitoEla", "DESC_DEBITO_ELABORA", &btnContaDebitoEla));
    fel->addRow(tr("Conta Crédito"),
                conta(elabora, edtContaCreditoElabo, "edtContaCreditoElabo", "CONTA_CREDITO_ELABORA",
                      "btnContaCreditoEla", "DESC_CREDITO_ELABORA", &btnContaCreditoEla));
    fel->addRow(tr("Histórico"),
                conta(elabora, edtHistoricoElabo, "edtHistoricoElabo", "CODIGO_HISTORICO_ELABORA",
                      "btnHistoricoEla", "DESC_HIST_ELABORA", &btnHistoricoEla));
    abas->addTab(elabora, tr("Produção em Elaboração"));
    g->addWidget(abas, 1, 0);

    auto* insumos = grupo(TabSheetContabil, tr("Insumos"), "grpContabilInsumos");
    auto* vi = new QVBoxLayout(insumos);
    // The form is created without a parent and gets one when vi adds it as a child layout of the
    // input box.
    auto* fi = formulario(nullptr);
    fi->addRow(tr("Histórico"), conta(insumos, DBEdithistInsumos, "DBEdithistInsumos", "CODIGO_HISTORICO_INS",
                                      "btnhistInsumos", "DESC_HIST_INS"));
    vi->addLayout(fi);
    auto* botoes = new QHBoxLayout;
    SpeedButton4 = BotaoAcao(insumos, "SpeedButton4", tr("Inclui"));
    SpeedButton8 = BotaoAcao(insumos, "SpeedButton8", tr("Altera"));
    SpeedButton5 = BotaoAcao(insumos, "SpeedButton5", tr("Exclui"));
    botoes->addWidget(SpeedButton4);
    botoes->addWidget(SpeedButton8);
    botoes->addWidget(SpeedButton5);
    botoes->addStretch(1);
    vi->addLayout(botoes);
    // Read-only list of debit accounts by family and group. It is changed only through the
    // include, alter and delete buttons above it.
    DBGridContabil = Grade(insumos, "DBGridContabil", DS_Contabil);
    DBGridContabil->setReadOnly(true);
    DBGridContabil->setRowSelect(true);
    DBGridContabil->addColumn(QStringLiteral("CODIGO_FAMILIA"), tr("Família"), 55);
    DBGridContabil->addColumn(QStringLiteral("DESC_FAMILIA"), tr("Descrição"), 110);
    DBGridContabil->addColumn(QStringLiteral("CODIGO_GRUPO"), tr("Grupo"), 50);
    DBGridContabil->addColumn(QStringLiteral("DESC_GRUPO"), tr("Descrição"), 110);
    DBGridContabil->addColumn(QStringLiteral("CONTA"), tr("Conta Débito"), 85);
    DBGridContabil->addColumn(QStringLiteral("DESC_CONTA"), tr("Descrição"), 150);
    vi->addWidget(DBGridContabil);
    g->addWidget(insumos, 1, 1);
    g->setRowStretch(1, 1);
}

void TF_LinhaProducaoDetalhe::CriaIndicadores() {
    // Indicators are a read-only list, changed only through the three buttons above it, as with
    // processes.
    tabIndicadores = pagina(PageControl1, "tabIndicadores", tr("Indicadores"));
    auto* v = new QVBoxLayout(tabIndicadores);
    auto* botoes = new QHBoxLayout;
    b_IncluirIndicador = BotaoAcao(tabIndicadores, "b_IncluirIndicador", tr("Inclui Indicadores"));
    B_AlteraIndicador = BotaoAcao(tabIndicadores, "B_AlteraIndicador", tr("Altera Indicadores"));
    B_ExcluirIndicador = BotaoAcao(tabIndicadores, "B_ExcluirIndicador", tr("Exclui Indicador"));
    botoes->addWidget(b_IncluirIndicador);
    botoes->addWidget(B_AlteraIndicador);
    botoes->addWidget(B_ExcluirIndicador);
    botoes->addStretch(1);
    v->addLayout(botoes);
    DBGridIndicadores = Grade(tabIndicadores, "DBGridIndicadores", DS_Indicadores);
    DBGridIndicadores->setReadOnly(true);
    DBGridIndicadores->setRowSelect(true);
    DBGridIndicadores->addColumn(QStringLiteral("DESCRICAO_INDICADOR"), tr("Indicador"), 420);
    DBGridIndicadores->addColumn(QStringLiteral("DESCRICAO_TIPO"), tr("Tipo"), 200);
    v->addWidget(DBGridIndicadores);
    UsaMenuDetalhe(DBGridIndicadores);
}

void TF_LinhaProducaoDetalhe::CriaApi() {
    tabApiIntegracao = pagina(PageControl1, "tabApiIntegracao", tr("API Integração"));
    auto* v = new QVBoxLayout(tabApiIntegracao);
    auto* f = formulario(nullptr);
    // The check for using the integration API is the first row. The API code, its search button
    // and its description follow.
    f->addRow(
        Check(tabApiIntegracao, tr("Utiliza API de Integração Brivanta"), "UTILIZA_INTEG_API_BRIVANTA"));
    edtApiBrivanta = Edit(tabApiIntegracao, QStringLiteral("edtApiBrivanta"), "ID_INTEGRACAO_API", 60);
    btnApiBrivanta = BotaoPesquisa(tabApiIntegracao, "btnApiBrivanta");
    f->addRow(tr("API"), LinhaCodigo(tabApiIntegracao, edtApiBrivanta, btnApiBrivanta,
                                     Descricao(tabApiIntegracao, "DESCRICAO_API", 280)));
    // Stores 0 for "Online" and 1 for "Offline" in MODO_OPERACAO_INTEGRACAO.
    rgModoOperacao = Radio(tabApiIntegracao, QStringLiteral("rgModoOperacao"), tr("Modo Operação"),
                           "MODO_OPERACAO_INTEGRACAO", {tr("Online"), tr("Offline")}, {0, 1}, 2);
    f->addRow(rgModoOperacao);
    SpeedButton9 = BotaoAcao(tabApiIntegracao, "SpeedButton9", tr("Gerenciar Integração"));
    f->addRow(SpeedButton9);
    v->addLayout(f);
    // The integration log takes the remaining height of the page (stretch 1) below the form.
    LogIntegracao = new TLogIntegracaoLinha(tabApiIntegracao);
    v->addWidget(LogIntegracao, 1);
    // The click reaches GerenciaIntegracao through platform::guarded. The clicked flag is ignored.
    connect(SpeedButton9, &QToolButton::clicked, this,
            platform::guarded([this](bool) { GerenciaIntegracao(); }));
}

void TF_LinhaProducaoDetalhe::CriaAutomacao() {
    // The left side holds the conveyor, host, port, timeout and pre-label settings; the right side
    // a column of check boxes taking the spare width.
    tabAutomacao = pagina(PageControl1, "tabAutomacao", tr("Automação"));
    auto* h = new QHBoxLayout(tabAutomacao);
    auto* esquerda = new QWidget(tabAutomacao);
    auto* f = formulario(esquerda);
    f->addRow(Check(esquerda, tr("Utiliza Esteira Automatizada"), "UTILIZA_ESTEIRA_AUTOMATIZADA"));
    // The supplier combo is made directly, not through a factory, so it is added to m_ligacoes by
    // hand below. Each item stores the value at the same position, so "Conexão Balança/Leitor
    // Serial" stores "Serial" and "Nenhum" stores a null QVariant. A line without a supplier
    // therefore shows "Nenhum".
    DBLookupComboBox1forne = new ComboFornecedor(esquerda);
    DBLookupComboBox1forne->setObjectName(QStringLiteral("DBLookupComboBox1forne"));
    DBLookupComboBox1forne->setItems({tr("Aplipack"), tr("Asuan"), tr("Conexão Balança/Leitor Serial"),
                                      tr("Torfresma"), tr("WR Automação"), tr("Nenhum")},
                                     {QStringLiteral("Aplipack"), QStringLiteral("Asuan"),
                                      QStringLiteral("Serial"), QStringLiteral("Torfresma"),
                                      QStringLiteral("WR Automação"), QVariant()});
    DBLookupComboBox1forne->setMinimumWidth(240);
    m_ligacoes.append({DBLookupComboBox1forne, QStringLiteral("FORNECEDOR_ESTEIRA_AUTOMAT")});
    f->addRow(tr("Esteira"), DBLookupComboBox1forne);

    // Host and port sit in separate named panels, pnlHostAutomacao and pnlPortaAutomacao, so each
    // can be shown or hidden on its own. Their inner forms have zero margins to line up with the
    // outer form.
    pnlHostAutomacao = new QWidget(esquerda);
    pnlHostAutomacao->setObjectName(QStringLiteral("pnlHostAutomacao"));
    auto* fh = formulario(pnlHostAutomacao);
    fh->setContentsMargins(0, 0, 0, 0);
    dbeHostAutomacao = Edit(pnlHostAutomacao, QStringLiteral("dbeHostAutomacao"), "HOST_AUTOMATIZACAO", 200);
    fh->addRow(tr("Host Server Automação"), dbeHostAutomacao);
    f->addRow(pnlHostAutomacao);
    pnlPortaAutomacao = new QWidget(esquerda);
    pnlPortaAutomacao->setObjectName(QStringLiteral("pnlPortaAutomacao"));
    auto* fp = formulario(pnlPortaAutomacao);
    fp->setContentsMargins(0, 0, 0, 0);
    dbePortAutomacao = Edit(pnlPortaAutomacao, QStringLiteral("dbePortAutomacao"), "PORT_AUTOMATIZACAO", 80);
    fp->addRow(tr("Porta Automação"), dbePortAutomacao);
    f->addRow(pnlPortaAutomacao);
    // The timeout label is a named member. The field widget pairs the edit with a unit label,
    // since TIMEOUT_PESAGEM is entered in milliseconds.
    lblTimeout = new QLabel(tr("Timeout Pesagem"), esquerda);
    lblTimeout->setObjectName(QStringLiteral("lblTimeout"));
    auto* timeout = new QWidget(esquerda);
    auto* ht = new QHBoxLayout(timeout);
    ht->setContentsMargins(0, 0, 0, 0);
    dbeTimeout = Edit(timeout, QStringLiteral("dbeTimeout"), "TIMEOUT_PESAGEM", 80);
    ht->addWidget(dbeTimeout);
    ht->addWidget(new QLabel(tr("Milisegundos"), timeout));
    f->addRow(lblTimeout, timeout);

    // Builds one layout row on the left side: a 60-pixel code edit, a search button and a
    // 220-pixel description. The new edit and button are written into the referenced members.
    const auto layout = [this, esquerda](DBEdit*& edit, const char* nome, const char* coluna,
                                         QToolButton*& botao, const char* nomeBotao, const char* descricao) {
        edit = Edit(esquerda, QLatin1String(nome), coluna, 60);
        botao = BotaoPesquisa(esquerda, nomeBotao);
        return LinhaCodigo(esquerda, edit, botao, Descricao(esquerda, descricao, 220));
    };
    f->addRow(tr("Modelo Pré-Etiqueta Produto"),
              layout(DBEdit1etqprod, "DBEdit1etqprod", "ID_LAYOUT_PRE_ETQ_PRODUTO", SpeedButton10etqprod,
                     "SpeedButton10etqprod", "DESCRICAO_ETQPROD"));
    f->addRow(tr("Modelo Pré-Etiqueta Quantidade"),
              layout(DBEdit1etqquantd, "DBEdit1etqquantd", "ID_LAYOUT_PRE_ETQ_QUANTIDADE",
                     SpeedButtonbtetqquantd, "SpeedButtonbtetqquantd", "DESCRICAO_ETQQTD"));
    f->addRow(tr("Modelo Etiqueta de Erro"),
              layout(DBEdit1etqerro, "DBEdit1etqerro", "ID_LAYOUT_PRE_ETQ_ERRO", SpeedButtonetqerro,
                     "SpeedButtonetqerro", "DESCRICAO_ETQERRO"));
    // PRE_ETIQUETA_LINHAPRODUCAO is a plain field with no search button or description.
    dbeCodigoLinha = Edit(esquerda, QStringLiteral("dbeCodigoLinha"), "PRE_ETIQUETA_LINHAPRODUCAO", 80);
    f->addRow(tr("Código Linha"), dbeCodigoLinha);
    h->addWidget(esquerda);

    auto* direita = new QWidget(tabAutomacao);
    auto* v = new QVBoxLayout(direita);
    v->setSpacing(3);
    // Same pattern as the other option columns: each pair becomes a check box named from its
    // column.
    for (const auto& [texto, coluna] : QList<QPair<QString, const char*>>{
             {tr("Imprimir Etiqueta de Erro"), "IMPRIME_ETIQUETA_ERRO"},
             {tr("Automatizar Leitura de Pré-Etiqueta na Saída de Produção"), "PRE_ETIQUETA_SAIDA_PRODUCAO"},
             {tr("Utilizar Quantidade de Peças na Pré-Etiquetade Produto"), "PRE_ETIQUETA_QTD_PRODUTOS"},
             {tr("Utilizar Etiqueta de Quantidade de Peças"), "UTILIZA_PRE_ETQ_QUANTIDADE"},
             {tr("Utilizar ID Alfanumérico na Pré-Etiqueta"), "PRE_ETIQUETA_IDALFANUMERICO"},
             {tr("Utilizar Ordem de produção na Pré-Etiqueta de Produto"), "PRE_ETIQUETA_ID_TABELA_PCP"}})
        v->addWidget(Check(direita, texto, coluna));
    v->addStretch(1);
    h->addWidget(direita, 1);
}

void TF_LinhaProducaoDetalhe::CriaFormacaoLote() {
    // The lot formation page has only two check boxes, with a stretch below that keeps them at the
    // top.
    TbFormacaoLote = pagina(PageControl1, "TbFormacaoLote", tr("Controle Formação Lote "));
    auto* v = new QVBoxLayout(TbFormacaoLote);
    v->addWidget(Check(TbFormacaoLote, tr("Utilizar Peso Líquido do Produto na Pré Etiqueta"),
                       "FORMACAO_LOTE_PESO_LIQUIDO"));
    v->addWidget(Check(TbFormacaoLote, tr("Confirmar Quantidade de Peças na Pesagem Secundária"),
                       "CONFIRMAR_PECAS_SECUNDARIA"));
    v->addStretch(1);
}

} // namespace korva
