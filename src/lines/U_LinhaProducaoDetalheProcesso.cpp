/*
 * Edits one row of the line's Q_Processos: its process, sequence, entry and exit weighing modes,
 * grouping, warehouse and flags. Below the form is a tab widget with an entry page and an exit
 * page. Each page has a read-only grid over a terminal dataset that m_filhos->Terminais returns
 * for the current process id and a type "E" or "S"; tab index 0 is "E". A nested terminal dialog
 * edits one terminal row, taken from MainTable, and that terminal's product list from
 * m_filhos->Produtos. Before the terminal dialog opens, the process row is posted and put back
 * into edit. Hooks on each dataset fill defaults on insert and refuse bad rows on post by throwing
 * Abort.
 */
#include "U_LinhaProducaoDetalheProcesso.h"

#include "U_CodigoPesquisa.h"
#include "U_LinhaProducaoDetalhe.h"
#include "U_LinhaProducaoFilhos.h"
#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/Query.h>
#include <widgets/DBCheckBox.h>
#include <widgets/DBComboBox.h>
#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/EventGuard.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using namespace linhas;
using platform::CachedDataSet;
using platform::DBEdit;
using platform::guarded;

namespace {

// Search button with the theme's find icon, or the style's file-dialog icon when the theme has
// none. It takes no focus, so Tab skips it.
QToolButton* pesquisa(QWidget* pai, const char* nome) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"),
                                pai->style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Plain text tool button used for the grid actions.
QToolButton* acao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    return b;
}

// Code edit of a fixed width, bound to coluna of ds.
DBEdit* edit(QWidget* pai, const char* nome, platform::DataSource* ds, const char* coluna, int largura) {
    auto* e = new DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setFixedWidth(largura);
    e->bind(ds, QLatin1String(coluna));
    return e;
}

// Read-only description that Tab skips. Its object name is "desc_" plus the lowered column, so
// "DESCRICAO_PROCESSO" gives "desc_descricao_processo".
DBEdit* descricao(QWidget* pai, platform::DataSource* ds, const char* coluna) {
    auto* e = new DBEdit(pai);
    e->setObjectName(QStringLiteral("desc_") + QString::fromLatin1(coluna).toLower());
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(240);
    e->bind(ds, QLatin1String(coluna));
    return e;
}

// Reparents every control into one row widget. The trailing stretch keeps them packed to the left.
QWidget* linha(QWidget* pai, std::initializer_list<QWidget*> controles) {
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    for (QWidget* c : controles) {
        c->setParent(w);
        h->addWidget(c);
    }
    h->addStretch(1);
    return w;
}

// Collects a column's value from every record except row exceto; the default -1 skips none. A null
// or inactive dataset gives an empty list. For example, SEQUENCIA 1, 2, 5 with exceto 1 gives {1,
// 5}.
QVariantList valores(CachedDataSet* ds, const char* coluna, int exceto = -1) {
    QVariantList v;
    if (!ds || !ds->isActive())
        return v;
    const int f = ds->fieldIndex(QLatin1String(coluna));
    for (int r = 0; r < ds->recordCount(); ++r)
        if (r != exceto)
            v << ds->valueAt(r, f);
    return v;
}

} // namespace

// --- process -------------------------------------------------------------------------------------------

TF_LinhaProducaoDetalheProcesso::TF_LinhaProducaoDetalheProcesso(TF_LinhaProducaoDetalhe* linha)
    : TF_DetalheFilho(linha), m_linha(linha), m_filhos(linha->Filhos) {
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheProcesso"));
    setWindowTitle(tr("Linha de Produção Detalhe Processos Produção"));
    // DS_Processo is bound to the shared Q_Processos, so the form edits that dataset's current
    // row.
    DS_Processo = new platform::DataSource(m_filhos->Q_Processos, this);
    CriaControles();
    LigaCodigos();
    // The terminal dialog shares m_filhos, so its Terminais and Produtos datasets are the ones
    // this editor opens.
    F_Terminal = new TF_LinhaProducaoDetalheProcessoTerminal(m_filhos, this);
    m_filhos->Q_Processos->afterInsert = [this](CachedDataSet& ds) { AfterInsert(ds); };
    m_filhos->Q_Processos->beforePost = [this](CachedDataSet& ds) { BeforePost(ds); };
    // Each show goes back to the entry tab. AbreTerminais is also called directly, because
    // currentChanged fires only when the index actually changes.
    OnShow = [this] {
        FormShow();
        pgTerminais->setCurrentIndex(0);
        AbreTerminais();
    };
    FirstTabField = DBEditProcesso;
    resize(760, 560);
}

void TF_LinhaProducaoDetalheProcesso::CriaControles() {
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBEditProcesso = edit(body(), "DBEditProcesso", DS_Processo, "ID_PROCESSO", 70);
    b_processo = pesquisa(body(), "b_processo");
    f->addRow(tr("Processo"), linha(body(), {DBEditProcesso, b_processo,
                                             descricao(body(), DS_Processo, "DESCRICAO_PROCESSO")}));
    DBEditSequencia = edit(body(), "DBEditSequencia", DS_Processo, "SEQUENCIA", 70);
    f->addRow(tr("Sequência"), DBEditSequencia);
    // Both combos store these texts in DESCRICAO_ENTRADA and DESCRICAO_SAIDA. BeforePost derives
    // the one-letter PESAGEM codes from them.
    const QStringList pesagens{QStringLiteral("AUTOMÁTICA"), QStringLiteral("MANUAL")};
    DBComboBoxEntrada = new platform::DBComboBox(body());
    DBComboBoxEntrada->setObjectName(QStringLiteral("DBComboBoxEntrada"));
    DBComboBoxEntrada->setItems(pesagens);
    DBComboBoxEntrada->bind(DS_Processo, QStringLiteral("DESCRICAO_ENTRADA"));
    f->addRow(tr("Pesagem Entrada"), DBComboBoxEntrada);
    cmbSaida = new platform::DBComboBox(body());
    cmbSaida->setObjectName(QStringLiteral("cmbSaida"));
    cmbSaida->setItems(pesagens);
    cmbSaida->bind(DS_Processo, QStringLiteral("DESCRICAO_SAIDA"));
    f->addRow(tr("Pesagem Saída"), cmbSaida);
    DBEditAgrupar = edit(body(), "DBEditAgrupar", DS_Processo, "AGRUPAR", 50);
    DBEditAgrupar->setCharCase(platform::CharCase::Upper);
    f->addRow(tr("Agrupar"), DBEditAgrupar);
    auto* imprime = new platform::DBCheckBox(tr("Imprimir Etiqueta"), body());
    imprime->setObjectName(QStringLiteral("chkImprimirEtiqueta"));
    imprime->bind(DS_Processo, QStringLiteral("IMPRIMIR_ETIQUETA"));
    f->addRow(QString(), imprime);
    edtAlmoxarifado = edit(body(), "edtAlmoxarifado", DS_Processo, "CODIGO_ALMOXARIFADO", 70);
    btnAlmoxarifado = pesquisa(body(), "btnAlmoxarifado");
    f->addRow(tr("Almoxarifado"), linha(body(), {edtAlmoxarifado, btnAlmoxarifado,
                                                 descricao(body(), DS_Processo, "DESCRICAO_ALMOXARIFADO")}));
    auto* custo = new platform::DBCheckBox(tr("Custeio - Análise Resultado"), body());
    custo->setObjectName(QStringLiteral("chkGerarResultadoCusto"));
    custo->bind(DS_Processo, QStringLiteral("GERAR_RESULTADO_CUSTO"));
    f->addRow(QString(), custo);
    bodyLayout()->addLayout(f);

    pgTerminais = new QTabWidget(body());
    pgTerminais->setObjectName(QStringLiteral("pgTerminais"));
    // Each array is indexed by page, 0 for entry and 1 for exit. The same index selects
    // btnIncluirTerminal, btnExcluirTerminal, DS_Terminais and DBGridTerminais.
    const char* grades[2] = {"DBGridTerminaisEntrada", "DBGridTerminaisSaida"};
    const char* inclui[2] = {"btnIncluirTerminalEntrada", "btnIncluirTerminalSaida"};
    const char* exclui[2] = {"btnExcluirTerminalEntrada", "btnExcluirTerminalSaida"};
    const QString textoInclui[2] = {tr("Incluir terminais de entrada"), tr("Incluir terminais de saída")};
    const QString textoExclui[2] = {tr("Excluir terminais de entrada"), tr("Excluir terminais de saída")};
    for (int i = 0; i < 2; ++i) {
        auto* pagina = new QWidget(pgTerminais);
        pagina->setObjectName(i == 0 ? QStringLiteral("tsEntrada") : QStringLiteral("tsSaida"));
        auto* v = new QVBoxLayout(pagina);
        auto* botoes = new QHBoxLayout;
        btnIncluirTerminal[i] = acao(pagina, inclui[i], textoInclui[i]);
        btnExcluirTerminal[i] = acao(pagina, exclui[i], textoExclui[i]);
        botoes->addWidget(btnIncluirTerminal[i]);
        botoes->addWidget(btnExcluirTerminal[i]);
        // Only the entry page gets an Altera button. AlteraTerminal still acts on whichever tab is
        // current, and a double click on either grid reaches it while that button is enabled.
        if (i == 0) {
            btnAlteraTerminal = acao(pagina, "btnAlteraTerminal", tr("Altera Terminal"));
            botoes->addWidget(btnAlteraTerminal);
        }
        botoes->addStretch(1);
        v->addLayout(botoes);
        // The source has no dataset until AbreTerminais sets one. AutoEdit is off so that the
        // read-only grid never puts a terminal row into edit.
        DS_Terminais[i] = new platform::DataSource(this);
        DS_Terminais[i]->setAutoEdit(false);
        auto* g = new platform::DBGrid(pagina);
        g->setObjectName(QLatin1String(grades[i]));
        g->setReadOnly(true);
        g->setRowSelect(true);
        g->addColumn(QStringLiteral("ID_PARAMETRO_BALANCA"), tr("Cód."), 60);
        g->addColumn(QStringLiteral("NOME_ALIAS"), tr("Estação Trabalho"), 200);
        g->addColumn(QStringLiteral("ESTACAO"), tr("Nome Computador"), 180);
        g->addColumn(QStringLiteral("QUANTIDADE_PRODUTOS"), tr("Produtos Relacionados"), 140);
        g->setDataSource(DS_Terminais[i]);
        DBGridTerminais[i] = g;
        v->addWidget(g);
        pgTerminais->addTab(pagina, i == 0 ? tr("Entrada") : tr("Saída"));
        // i is captured by value, so each page's buttons act on that page's own dataset.
        connect(btnIncluirTerminal[i], &QToolButton::clicked, this,
                guarded([this, i](bool) { IncluiTerminal(i); }));
        connect(btnExcluirTerminal[i], &QToolButton::clicked, this,
                guarded([this, i](bool) { ExcluiTerminal(i); }));
        connect(g, &QAbstractItemView::doubleClicked, this, guarded([this](const QModelIndex&) {
                    if (btnAlteraTerminal->isEnabled())
                        AlteraTerminal();
                }));
    }
    connect(btnAlteraTerminal, &QToolButton::clicked, this, guarded([this](bool) { AlteraTerminal(); }));
    // Changing tabs reloads the terminal datasets for the current process.
    connect(pgTerminais, &QTabWidget::currentChanged, this, guarded([this](int) { AbreTerminais(); }));
    bodyLayout()->addWidget(pgTerminais, 1);
}

void TF_LinhaProducaoDetalheProcesso::LigaCodigos() {
    CachedDataSet* p = m_filhos->Q_Processos;
    LigaPesquisa(DBEditProcesso, b_processo, [this, p] {
        const QVariant v =
            Pesquisa(QStringLiteral("SELECT id_processo AS \"Processo\", descricao AS \"Descrição\"\n"
                                    "  FROM korva_pcp.processo ORDER BY id_processo"),
                     3, 2);
        if (v.isNull())
            return;
        Atribui(p, QStringLiteral("ID_PROCESSO"), v);
        ExecutaSaida(DBEditProcesso);
    });
    // An emptied code returns early and leaves DESCRICAO_PROCESSO as it was. A code not found
    // clears both the code and the description.
    DBEditProcesso->setOnExit([p](QWidget*) {
        const QVariant id = p->value(QStringLiteral("ID_PROCESSO"));
        if (id.isNull())
            return;
        const QVariant d =
            Consulta(QStringLiteral("SELECT DESCRICAO FROM KORVA_PCP.PROCESSO WHERE ID_PROCESSO = :id"),
                     {{QStringLiteral("id"), id}});
        if (!d.isValid()) {
            Atribui(p, QStringLiteral("ID_PROCESSO"), QVariant());
            Atribui(p, QStringLiteral("DESCRICAO_PROCESSO"), QVariant());
            Recusa(tr("Processo não cadastrado no sistema! Por favor, verifique! "), QMessageBox::Critical);
        }
        Atribui(p, QStringLiteral("DESCRICAO_PROCESSO"), d);
    });
    // Only warehouses of the line's company are offered, and the exit check below looks the code
    // up with that same company.
    LigaPesquisa(edtAlmoxarifado, btnAlmoxarifado, [this, p] {
        const QVariant v = Pesquisa(
            QStringLiteral("SELECT codigo_almoxarifado AS \"Código\", nome AS \"Almoxarifado\"\n"
                           "  FROM korva_mat.v_almoxarifado WHERE codigo_empresa IN ") +
                ListaIn(ListaEmpresaLinha, {m_linha->MainTable->value(QStringLiteral("CODIGO_EMPRESA"))}),
            1, 2);
        if (v.isNull())
            return;
        Atribui(p, QStringLiteral("CODIGO_ALMOXARIFADO"), v);
        ExecutaSaida(edtAlmoxarifado);
    });
    edtAlmoxarifado->setOnExit([this, p](QWidget*) {
        const QVariant codigo = p->value(QStringLiteral("CODIGO_ALMOXARIFADO"));
        if (codigo.isNull())
            return;
        const QVariant nome =
            Consulta(QStringLiteral("SELECT nome FROM korva_mat.v_almoxarifado "
                                    "WHERE codigo_almoxarifado = :c AND codigo_empresa = :e"),
                     {{QStringLiteral("c"), codigo},
                      {QStringLiteral("e"), m_linha->MainTable->value(QStringLiteral("CODIGO_EMPRESA"))}});
        // On a miss only the code is cleared; the old DESCRICAO_ALMOXARIFADO stays until a valid
        // code replaces it.
        if (!nome.isValid()) {
            Atribui(p, QStringLiteral("CODIGO_ALMOXARIFADO"), QVariant());
            Recusa(tr("Almoxarifado não cadastrado no Sistema! Por favor, verifique! "),
                   QMessageBox::Critical);
        }
        Atribui(p, QStringLiteral("DESCRICAO_ALMOXARIFADO"), nome);
    });
}

void TF_LinhaProducaoDetalheProcesso::AfterInsert(CachedDataSet& ds) {
    CachedDataSet* linhaDs = m_linha->MainTable;
    // The new sequence is one more than the largest SEQUENCIA among the other rows, with nulls
    // counting as 0. Sequences 10 and 20 give 21; a dataset with no other rows gives 1.
    int maior = 0;
    for (const QVariant& s : valores(&ds, "SEQUENCIA", ds.currentRow()))
        maior = std::max(maior, s.toInt());
    ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO_PROCESSO"),
                ProximaSequencia(QStringLiteral("KORVA_PCP.SQ_LINHA_PRODUCAO_PROCESSO")));
    ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO"), linhaDs->value(QStringLiteral("ID_LINHA_PRODUCAO")));
    ds.setValue(QStringLiteral("SEQUENCIA"), maior + 1);
    // The PESAGEM codes "M" match the "MANUAL" descriptions set below, so code and text agree
    // until BeforePost recomputes them.
    ds.setValue(QStringLiteral("PESAGEM_ENTRADA"), QStringLiteral("M"));
    ds.setValue(QStringLiteral("PESAGEM_SAIDA"), QStringLiteral("M"));
    ds.setValue(QStringLiteral("DESCRICAO_ENTRADA"), QStringLiteral("MANUAL"));
    ds.setValue(QStringLiteral("DESCRICAO_SAIDA"), QStringLiteral("MANUAL"));
    ds.setValue(QStringLiteral("AGRUPAR"), QStringLiteral("A"));
    ds.setValue(QStringLiteral("IMPRIMIR_ETIQUETA"), 0);
    // The warehouse defaults to the line's production warehouse, with its name copied alongside.
    ds.setValue(QStringLiteral("CODIGO_ALMOXARIFADO"),
                linhaDs->value(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")));
    ds.setValue(QStringLiteral("DESCRICAO_ALMOXARIFADO"),
                linhaDs->value(QStringLiteral("NOME_ALMOXARIFADO_PRODUCAO")));
    ds.setValue(QStringLiteral("GERAR_RESULTADO_CUSTO"), 1);
}

void TF_LinhaProducaoDetalheProcesso::BeforePost(CachedDataSet& ds) {
    // Warns, moves focus to the field when the dialog is shown and the field is enabled, then
    // throws Abort. The post is cancelled, so the checks stop at the first failure.
    const auto recusa = [this](QWidget* campo, const QString& texto) {
        Avisa(texto);
        if (isVisible() && campo->isEnabled())
            campo->setFocus(Qt::OtherFocusReason);
        throw platform::Abort();
    };
    if (ds.value(QStringLiteral("SEQUENCIA")).isNull())
        recusa(DBEditSequencia, tr("Atenção! É obrigatório informar uma sequência!"));
    if (ds.value(QStringLiteral("ID_PROCESSO")).isNull())
        recusa(DBEditProcesso, tr("Atenção! É obrigatório informar um Processo!"));
    if (ds.value(QStringLiteral("AGRUPAR")).toString().trimmed().isEmpty())
        recusa(DBEditAgrupar, tr("Atenção! O campo Agrupar deve ser preenchido!"));
    // Compares the first five characters in upper case: "AUTOMÁTICA" gives "AUTOM" and so "A". Any
    // other text, empty included, gives "M".
    const auto pesagem = [&ds](const char* descricao) {
        return ds.value(QLatin1String(descricao)).toString().left(5).toUpper() == QLatin1String("AUTOM")
                   ? QStringLiteral("A")
                   : QStringLiteral("M");
    };
    ds.setValue(QStringLiteral("PESAGEM_ENTRADA"), pesagem("DESCRICAO_ENTRADA"));
    ds.setValue(QStringLiteral("PESAGEM_SAIDA"), pesagem("DESCRICAO_SAIDA"));
    const QVariant processo = ds.value(QStringLiteral("ID_PROCESSO"));
    const bool novo = ds.state() == CachedDataSet::State::Insert;
    // The duplicate check runs only for a new row or when the process changed from its old value.
    // Other rows are compared as numbers, and null processes are skipped.
    if (novo || ds.oldValue(QStringLiteral("ID_PROCESSO")).toLongLong() != processo.toLongLong()) {
        for (const QVariant& outro : valores(&ds, "ID_PROCESSO", ds.currentRow()))
            if (!outro.isNull() && outro.toLongLong() == processo.toLongLong())
                recusa(DBEditProcesso,
                       tr("Atenção! Este processo já está cadastrado para esta linha de produção!"));
    }
}

// Maps the current tab to the terminal type: 0 is "E", any other index is "S".
QString TF_LinhaProducaoDetalheProcesso::TipoPagina() const {
    return pgTerminais->currentIndex() == 0 ? QStringLiteral("E") : QStringLiteral("S");
}

void TF_LinhaProducaoDetalheProcesso::PreparaTerminais(CachedDataSet* terminais, const QString& tipo) {
    CachedDataSet* p = m_filhos->Q_Processos;
    // A new terminal row links to the process row that is current when it is inserted, and takes
    // the type of the page that opened it. It starts with no products.
    terminais->afterInsert = [p, tipo](CachedDataSet& ds) {
        ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO_PROC_TERM"),
                    ProximaSequencia(QStringLiteral("KORVA_PCP.SQ_LINHA_PRODUCAO_PROC_TERM")));
        ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO_PROCESSO"),
                    p->value(QStringLiteral("ID_LINHA_PRODUCAO_PROCESSO")));
        ds.setValue(QStringLiteral("TIPO"), tipo);
        ds.setValue(QStringLiteral("QUANTIDADE_PRODUTOS"), 0);
    };
    terminais->beforePost = [this](CachedDataSet& ds) {
        // An empty station is the only check here; ValidaEstacao already refuses stations that are
        // unknown or used twice.
        if (ds.value(QStringLiteral("ID_PARAMETRO_BALANCA")).isNull()) {
            Avisa(tr("Estação não cadastrada no Sistema ou já cadastrada para este processo!"));
            throw platform::Abort();
        }
    };
}

// With a null process id both sources get nullptr and the grids show nothing. Otherwise the hooks
// are set again on each dataset that Terminais returns.
void TF_LinhaProducaoDetalheProcesso::AbreTerminais() {
    CachedDataSet* p = m_filhos->Q_Processos;
    const QVariant id = p->value(QStringLiteral("ID_LINHA_PRODUCAO_PROCESSO"));
    for (int i = 0; i < 2; ++i) {
        const QString tipo = i == 0 ? QStringLiteral("E") : QStringLiteral("S");
        CachedDataSet* t = id.isNull() ? nullptr : m_filhos->Terminais(id, tipo);
        if (t)
            PreparaTerminais(t, tipo);
        DS_Terminais[i]->setDataSet(t);
    }
}

void TF_LinhaProducaoDetalheProcesso::IncluiTerminal(int pagina) {
    CachedDataSet* p = m_filhos->Q_Processos;
    // The process row is run through its exit checks and posted, then put back into edit. This way
    // the terminal is added under a posted process row and the form stays editable.
    if (p->isEditing()) {
        ExecutaOnExit();
        p->post();
        p->edit();
    }
    // Reopens the terminals for the posted process, and adds a terminal only if that page has a
    // dataset.
    AbreTerminais();
    if (CachedDataSet* t = DS_Terminais[pagina]->dataSet())
        F_Terminal->NovoRegistro(t);
}

void TF_LinhaProducaoDetalheProcesso::AlteraTerminal() {
    CachedDataSet* p = m_filhos->Q_Processos;
    CachedDataSet* t = DS_Terminais[pgTerminais->currentIndex()]->dataSet();
    // Nothing to edit when the current tab has no dataset or no rows.
    if (!t || t->isEmpty())
        return;
    if (p->isEditing()) {
        ExecutaOnExit();
        p->post();
        p->edit();
    }
    F_Terminal->AlteraRegistro(t);
}

void TF_LinhaProducaoDetalheProcesso::ExcluiTerminal(int pagina) {
    CachedDataSet* t = DS_Terminais[pagina]->dataSet();
    if (!t || t->isEmpty())
        return;
    // The id is read before deleting. EsqueceTerminal runs only when ExcluiFilho reports the
    // deletion went ahead.
    const QVariant id = t->value(QStringLiteral("ID_LINHA_PRODUCAO_PROC_TERM"));
    if (ExcluiFilho(t, tr("Deseja excluir o(s) registro(s) selecionado(s)?")))
        m_filhos->EsqueceTerminal(id);
}

// --- terminal ------------------------------------------------------------------------------------------

TF_LinhaProducaoDetalheProcessoTerminal::TF_LinhaProducaoDetalheProcessoTerminal(TFilhosLinha* filhos,
                                                                                 QWidget* parent)
    : TF_DetalheFilho(parent), m_filhos(filhos) {
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheProcessoTerminal"));
    setWindowTitle(tr("Detalhes Estação de Trabalho"));
    // DS_Terminal gets its dataset, MainTable, only in OnShow.
    DS_Terminal = new platform::DataSource(this);
    DS_Produtos = new platform::DataSource(this);
    DS_Produtos->setAutoEdit(false);

    auto* f = new QFormLayout;
    edtTerminal = edit(body(), "edtTerminal", DS_Terminal, "ID_PARAMETRO_BALANCA", 70);
    btnTerminal = pesquisa(body(), "btnTerminal");
    f->addRow(tr("Código"), linha(body(), {edtTerminal, btnTerminal}));
    f->addRow(tr("Estação Trabalho"), descricao(body(), DS_Terminal, "NOME_ALIAS"));
    f->addRow(tr("Nome Computador"), descricao(body(), DS_Terminal, "ESTACAO"));
    bodyLayout()->addLayout(f);
    auto* botoes = new QHBoxLayout;
    btnIncluirProdutos = acao(body(), "btnIncluirProdutos", tr("Incluir Produtos"));
    btnExcluirProdutos = acao(body(), "btnExcluirProdutos", tr("Excluir Produtos"));
    botoes->addWidget(btnIncluirProdutos);
    botoes->addWidget(btnExcluirProdutos);
    botoes->addStretch(1);
    bodyLayout()->addLayout(botoes);
    DBGridProdutos = new platform::DBGrid(body());
    DBGridProdutos->setObjectName(QStringLiteral("DBGridProdutos"));
    DBGridProdutos->setReadOnly(true);
    DBGridProdutos->setRowSelect(true);
    DBGridProdutos->addColumn(QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 90);
    DBGridProdutos->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 340);
    DBGridProdutos->addColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und"), 50);
    DBGridProdutos->setDataSource(DS_Produtos);
    bodyLayout()->addWidget(DBGridProdutos, 1);
    connect(btnIncluirProdutos, &QToolButton::clicked, this, guarded([this](bool) { IncluiProdutos(); }));
    connect(btnExcluirProdutos, &QToolButton::clicked, this, guarded([this](bool) { ExcluiProdutos(); }));

    // Stations used by the other rows of this terminal dataset are left out of the search; the
    // current row's station stays available.
    LigaPesquisa(edtTerminal, btnTerminal, [this] {
        CachedDataSet* t = MainTable;
        const QVariant v =
            Pesquisa(QStringLiteral("SELECT id_parametro_balanca AS \"Código\", nome_alias AS \"Estação\", "
                                    "estacao AS \"Nome Computador\"\n"
                                    "  FROM korva_pcp.parametro_balanca\n"
                                    " WHERE id_parametro_balanca NOT IN ") +
                         ListaIn(ListaEstacoes, valores(t, "ID_PARAMETRO_BALANCA", t->currentRow())) +
                         QStringLiteral("\n ORDER BY nome_alias"),
                     3, 2);
        if (v.isNull())
            return;
        Atribui(t, QStringLiteral("ID_PARAMETRO_BALANCA"), v);
        ExecutaSaida(edtTerminal);
    });
    edtTerminal->setOnExit([this](QWidget*) { ValidaEstacao(); });
    // vIdParametroBalancaOld records the station shown on opening, so leaving the edit with the
    // same value does not check it again. Products are loaded before FormShow.
    OnShow = [this] {
        DS_Terminal->setDataSet(MainTable);
        vIdParametroBalancaOld =
            MainTable ? MainTable->value(QStringLiteral("ID_PARAMETRO_BALANCA")) : QVariant();
        MostraProdutos();
        FormShow();
    };
    FirstTabField = edtTerminal;
    resize(640, 460);
}

void TF_LinhaProducaoDetalheProcessoTerminal::MostraProdutos() {
    CachedDataSet* t = MainTable;
    // Without a terminal row the products grid is emptied.
    DS_Produtos->setDataSet(t ? m_filhos->Produtos(t->value(QStringLiteral("ID_LINHA_PRODUCAO_PROC_TERM")))
                              : nullptr);
}

void TF_LinhaProducaoDetalheProcessoTerminal::ValidaEstacao() {
    CachedDataSet* t = MainTable;
    const QVariant id = t->value(QStringLiteral("ID_PARAMETRO_BALANCA"));
    // An empty station clears the shown names and forgets the remembered id.
    if (Vazio(id)) {
        Atribui(t, QStringLiteral("NOME_ALIAS"), QVariant());
        Atribui(t, QStringLiteral("ESTACAO"), QVariant());
        vIdParametroBalancaOld = QVariant();
        return;
    }
    // For example, if the dialog opened with 7 and the edit is left with 7, the method returns
    // here without a query.
    if (!vIdParametroBalancaOld.isNull() && vIdParametroBalancaOld.toLongLong() == id.toLongLong())
        return;
    // The station is refused if another row of the dataset already has it, or if the query finds
    // no such station. In both cases the names and the remembered id are cleared first.
    bool usada = false;
    for (const QVariant& outra : valores(t, "ID_PARAMETRO_BALANCA", t->currentRow()))
        usada = usada || (!outra.isNull() && outra.toLongLong() == id.toLongLong());
    platform::Query q(Base());
    q.setSql(QStringLiteral(
        "SELECT nome_alias, estacao FROM korva_pcp.parametro_balanca WHERE id_parametro_balanca = :id"));
    q.bind(QStringLiteral("id"), id);
    q.exec();
    if (usada || !q.next()) {
        Atribui(t, QStringLiteral("NOME_ALIAS"), QVariant());
        Atribui(t, QStringLiteral("ESTACAO"), QVariant());
        vIdParametroBalancaOld = QVariant();
        Recusa(tr("Estação não cadastrada no Sistema ou já cadastrada para este processo!"));
    }
    Atribui(t, QStringLiteral("NOME_ALIAS"), q.value(0));
    Atribui(t, QStringLiteral("ESTACAO"), q.value(1));
    // Remembering the accepted id makes later exits with the same value return early.
    vIdParametroBalancaOld = id;
}

void TF_LinhaProducaoDetalheProcessoTerminal::AtualizaQuantidade() {
    CachedDataSet* t = MainTable;
    CachedDataSet* produtos = DS_Produtos->dataSet();
    // QUANTIDADE_PRODUTOS takes the product row count, which the process grid shows as "Produtos
    // Relacionados".
    if (t && produtos)
        Atribui(t, QStringLiteral("QUANTIDADE_PRODUTOS"), produtos->recordCount());
}

void TF_LinhaProducaoDetalheProcessoTerminal::IncluiProdutos() {
    CachedDataSet* t = MainTable;
    // GuardaLinha runs, then the terminal row goes into edit, so that QUANTIDADE_PRODUTOS can be
    // written after the product list changes.
    GuardaLinha();
    t->edit();
    CachedDataSet* produtos = DS_Produtos->dataSet();
    // Products already listed, matched by SEQUENCIAL_PRODUTO, are not offered again.
    const QVariant codigo =
        Pesquisa(QStringLiteral("SELECT codigo_produto AS \"Código\", descricao AS \"Descrição\", "
                                "codigo_unidade_medida AS \"Und\"\n"
                                "  FROM KORVA_VEN.PRODUTO WHERE sequencial_produto NOT IN ") +
                     ListaIn(ListaProdutos, valores(produtos, "SEQUENCIAL_PRODUTO")),
                 3, 2);
    if (codigo.isNull())
        return;
    platform::Query q(Base());
    q.setSql(QStringLiteral("SELECT SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA "
                            "FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :codigo"));
    q.bind(QStringLiteral("codigo"), codigo);
    q.exec();
    // A cancelled search or an unknown code returns with the terminal row in edit and no product
    // added.
    if (!q.next())
        return;
    // Each product is appended and posted at once, then the count on the terminal row is brought
    // up to date.
    produtos->append();
    produtos->setValue(QStringLiteral("ID_LINHA_PROC_TERMINAL_PRODUTO"),
                       ProximaSequencia(QStringLiteral("KORVA_PCP.SQ_LINHA_PROC_TERMINAL_PRODUTO")));
    produtos->setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), q.value(0));
    produtos->setValue(QStringLiteral("ID_LINHA_PRODUCAO_PROC_TERM"),
                       t->value(QStringLiteral("ID_LINHA_PRODUCAO_PROC_TERM")));
    produtos->setValue(QStringLiteral("CODIGO_PRODUTO"), q.value(1));
    produtos->setValue(QStringLiteral("DESCRICAO"), q.value(2));
    produtos->setValue(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), q.value(3));
    produtos->post();
    AtualizaQuantidade();
}

void TF_LinhaProducaoDetalheProcessoTerminal::ExcluiProdutos() {
    CachedDataSet* t = MainTable;
    GuardaLinha();
    t->edit();
    // The count is updated only when ExcluiFilho reports the deletion went ahead.
    if (ExcluiFilho(DS_Produtos->dataSet(), tr("Deseja excluir o(s) registro(s) selecionado(s)?")))
        AtualizaQuantidade();
}

} // namespace korva
