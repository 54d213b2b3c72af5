/*
 * Builds the dialog that edits one indicator row of a production line, and inside it the dialog
 * that edits that indicator's items. The indicator dialog works on the line's Q_Indicadores
 * through DS_Indicador, and cmbIndicadores offers only indicators the other rows do not use. It
 * shows the items that Filhos->Itens returns for the current indicator. The row's TIPO picks the
 * item layout: type 1 shows segment and lower-limit fields, any other type shows start and end
 * ranges, and type 2 also gets a start value filled in and its ranges checked for overlap. Before
 * any item change, GuardaIndicador passes the indicator row through GuardaLinha and puts it back
 * in edit.
 */
#include "U_LinhaProducaoDetalheIndicadores.h"

#include "U_CodigoPesquisa.h"
#include "U_LinhaProducaoDetalhe.h"
#include "U_LinhaProducaoFilhos.h"
#include "core/U_KORVA.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <widgets/DBComboBox.h>
#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/EventGuard.h>

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <cmath>

namespace korva {

using namespace linhas;
using platform::CachedDataSet;
using platform::guarded;

namespace {

// Creates a named tool button owned by pai through Qt's parent tree; the layouts below only place
// it.
QToolButton* acao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    return b;
}

} // namespace

// Assigning afterInsert and beforePost on the line's shared Q_Indicadores replaces any hooks set
// on that data set before.
TF_LinhaProducaoDetalheIndicadores::TF_LinhaProducaoDetalheIndicadores(TF_LinhaProducaoDetalhe* linha)
    : TF_DetalheFilho(linha), m_linha(linha) {
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheIndicadores"));
    setWindowTitle(tr("Detalhes Linha de Produção - Indicadores"));
    CachedDataSet* ind = linha->Filhos->Q_Indicadores;
    DS_Indicador = new platform::DataSource(ind, this);
    // DS_Itens starts with no data set, and AbreItens attaches the item set of the current
    // indicator. Items change only through the item dialog, so the source does not start edits on
    // its own.
    DS_Itens = new platform::DataSource(this);
    DS_Itens->setAutoEdit(false);
    Q_Disponiveis = new CachedDataSet(this);
    Q_Disponiveis->setObjectName(QStringLiteral("Q_Disponiveis"));

    auto* f = new QFormLayout;
    cmbIndicadores = new platform::DBLookupComboBox(body());
    cmbIndicadores->setObjectName(QStringLiteral("cmbIndicadores"));
    cmbIndicadores->setMinimumWidth(320);
    // The list comes from Q_Disponiveis, and the chosen ID_INDICADOR is written into the indicator
    // row through DS_Indicador.
    cmbIndicadores->setListSource(Q_Disponiveis, QStringLiteral("ID_INDICADOR"),
                                  QStringLiteral("DESCRICAO_INDICADOR"));
    cmbIndicadores->bind(DS_Indicador, QStringLiteral("ID_INDICADOR"));
    f->addRow(tr("Indicador"), cmbIndicadores);
    bodyLayout()->addLayout(f);
    auto* botoes = new QHBoxLayout;
    b_IncluiItem = acao(body(), "b_IncluiItem", tr("Inclui Item Indicador"));
    b_ExcluiItem = acao(body(), "b_ExcluiItem", tr("Exclui Item Indicador"));
    b_AlteraItem = acao(body(), "b_AlteraItem", tr("Altera Item Indicador"));
    botoes->addWidget(b_IncluiItem);
    botoes->addWidget(b_ExcluiItem);
    botoes->addWidget(b_AlteraItem);
    botoes->addStretch(1);
    bodyLayout()->addLayout(botoes);
    DBGridItens = new platform::DBGrid(body());
    DBGridItens->setObjectName(QStringLiteral("DBGridItens"));
    DBGridItens->setReadOnly(true);
    DBGridItens->setRowSelect(true);
    // AplicaColunas hides columns by index, so this order matters. Columns 1 and 2 show the same
    // LIMITE_INICIAL under the segment and range captions, and column 4 (COR) is always shown.
    DBGridItens->addColumn(QStringLiteral("DESCRICAO_SEGMENTO"), tr("Segmento"), 200);
    DBGridItens->addColumn(QStringLiteral("LIMITE_INICIAL"), tr("Limite Inferior"), 120);
    DBGridItens->addColumn(QStringLiteral("LIMITE_INICIAL"), tr("Faixa Inicial"), 120);
    DBGridItens->addColumn(QStringLiteral("LIMITE_FINAL"), tr("Faixa Final"), 120);
    DBGridItens->addColumn(QStringLiteral("COR"), tr("Cor"), 100);
    DBGridItens->setDataSource(DS_Itens);
    bodyLayout()->addWidget(DBGridItens, 1);
    UsaMenuDetalhe(DBGridItens);

    F_Itens = new TF_LinhaProducaoDetalheIndicadoresItens(this);

    connect(b_IncluiItem, &QToolButton::clicked, this, guarded([this](bool) { IncluiItem(); }));
    connect(b_AlteraItem, &QToolButton::clicked, this, guarded([this](bool) { AlteraItem(); }));
    connect(b_ExcluiItem, &QToolButton::clicked, this, guarded([this](bool) { ExcluiItem(); }));
    // Menu actions and double-clicks reach the handlers only while the matching button is enabled.
    connect(Adiciona1, &QAction::triggered, this, guarded([this](bool) {
                if (b_IncluiItem->isEnabled())
                    IncluiItem();
            }));
    connect(Modifica1, &QAction::triggered, this, guarded([this](bool) {
                if (b_AlteraItem->isEnabled())
                    AlteraItem();
            }));
    connect(Exclui1, &QAction::triggered, this, guarded([this](bool) {
                if (b_ExcluiItem->isEnabled())
                    ExcluiItem();
            }));
    connect(DBGridItens, &QAbstractItemView::doubleClicked, this, guarded([this](const QModelIndex&) {
                if (b_AlteraItem->isEnabled())
                    AlteraItem();
            }));
    // Qt emits activated only for a choice made by the user, so FormShowIndicador calls
    // IndicadorEscolhido itself after choosing in code.
    connect(cmbIndicadores, &QComboBox::activated, this, guarded([this](int) { IndicadorEscolhido(); }));

    // A new indicator row gets its own id from the sequence and the id of the line being edited.
    ind->afterInsert = [this](CachedDataSet& ds) {
        ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO_INDICADOR"),
                    ProximaSequencia(QStringLiteral("KORVA_PCP.SQ_LINHA_PRODUCAO_INDICADOR")));
        ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO"),
                    m_linha->MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO")));
    };
    ind->beforePost = [](CachedDataSet& ds) {
        // The id is null when Q_Disponiveis was empty on show, that is, when every indicator is
        // already used by other rows.
        if (ds.value(QStringLiteral("ID_INDICADOR")).isNull())
            Recusa(tr("Não há indicador disponível para esta linha."));
    };
    OnShow = [this] { FormShowIndicador(); };
    FirstTabField = cmbIndicadores;
    resize(640, 420);
}

int TF_LinhaProducaoDetalheIndicadores::TipoAtual() const {
    // Gives 0 without a MainTable; otherwise the TIPO that IndicadorEscolhido copied into the
    // current indicator row.
    return MainTable ? MainTable->value(QStringLiteral("TIPO")).toInt() : 0;
}

void TF_LinhaProducaoDetalheIndicadores::FormShowIndicador() {
    CachedDataSet* ind = MainTable;
    if (!ind)
        return;
    // Indicators used by the other rows of this line are not offered.
    QVariantList usados;
    // The current row is skipped so its own indicator stays in the list: editing a row with
    // indicator 3 still offers 3.
    const int f = ind->fieldIndex(QStringLiteral("ID_INDICADOR"));
    for (int r = 0; r < ind->recordCount(); ++r)
        if (r != ind->currentRow())
            usados << ind->valueAt(r, f);
    // The list is rebuilt on each show, because the other rows may have changed since the last
    // one.
    Q_Disponiveis->close();
    Q_Disponiveis->setSql(QStringLiteral("SELECT ID_INDICADOR, DESCRICAO_INDICADOR, DESCRICAO_TIPO, TIPO\n"
                                         "  FROM KORVA_PCP.V_INDICADOR WHERE ID_INDICADOR NOT IN ") +
                          ListaIn(ListaIndicadores, usados) + QStringLiteral("\n ORDER BY ID_INDICADOR"));
    Q_Disponiveis->open();
    AbreItens();
    // A row without an indicator gets the available one with the lowest ID_INDICADOR. If none is
    // left, the row stays null and beforePost refuses it.
    if (ind->value(QStringLiteral("ID_INDICADOR")).isNull() && !Q_Disponiveis->isEmpty()) {
        Q_Disponiveis->first();
        Atribui(ind, QStringLiteral("ID_INDICADOR"), Q_Disponiveis->value(QStringLiteral("ID_INDICADOR")));
    }
    IndicadorEscolhido();
    FormShow();
}

// The chosen indicator's name and type go with the row (the grid of the line shows them).
void TF_LinhaProducaoDetalheIndicadores::IndicadorEscolhido() {
    CachedDataSet* ind = MainTable;
    // locate moves Q_Disponiveis to the row's indicator. When the id is null or not found, no
    // names are copied and the columns keep their last state.
    if (!ind ||
        !Q_Disponiveis->locate(QStringLiteral("ID_INDICADOR"), ind->value(QStringLiteral("ID_INDICADOR"))))
        return;
    // The names and type are copied only while the row is being edited or inserted; a row not in
    // edit only gets its columns adjusted.
    if (ind->isEditing()) {
        for (const char* c : {"DESCRICAO_INDICADOR", "DESCRICAO_TIPO", "TIPO"})
            ind->setValue(QLatin1String(c), Q_Disponiveis->value(QLatin1String(c)));
    }
    AplicaColunas();
}

void TF_LinhaProducaoDetalheIndicadores::AplicaColunas() {
    // TIPO 1 shows the segment and lower-limit columns and hides both range columns; any other
    // TIPO, 0 included, does the reverse.
    const bool segmento = TipoAtual() == 1;
    DBGridItens->setColumnHidden(0, !segmento);
    DBGridItens->setColumnHidden(1, !segmento);
    DBGridItens->setColumnHidden(2, segmento);
    DBGridItens->setColumnHidden(3, segmento);
}

// Runs on every AbreItens and replaces the item set's hooks, so they always refer to this dialog's
// current indicator.
void TF_LinhaProducaoDetalheIndicadores::PreparaItens(CachedDataSet* itens) {
    itens->afterInsert = [this](CachedDataSet& ds) {
        // For type 2, a new item starts 0.001 above the highest LIMITE_FINAL of the other items,
        // rounded to three decimals: ends 5 and 9.5 give 9.501. With no other end set, it starts
        // at 0.
        if (TipoAtual() == 2) {
            double maior = -1;
            bool algum = false;
            const int f = ds.fieldIndex(QStringLiteral("LIMITE_FINAL"));
            for (int r = 0; r < ds.recordCount(); ++r)
                if (r != ds.currentRow() && !ds.valueAt(r, f).isNull()) {
                    maior =
                        algum ? std::max(maior, ds.valueAt(r, f).toDouble()) : ds.valueAt(r, f).toDouble();
                    algum = true;
                }
            ds.setValue(QStringLiteral("LIMITE_INICIAL"),
                        algum ? std::round((maior + 0.001) * 1000.0) / 1000.0 : 0.0);
        }
        ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO_INDICADOR_IT"),
                    ProximaSequencia(QStringLiteral("KORVA_PCP.SQ_LINHA_PRODUCAO_INDICADOR_IT")));
        ds.setValue(QStringLiteral("ID_LINHA_PRODUCAO_INDICADOR"),
                    MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO_INDICADOR")));
    };
    itens->beforePost = [this](CachedDataSet& ds) {
        // A colour is required for every type; the range rules below apply only to type 2.
        if (ds.value(QStringLiteral("COR")).toString().trimmed().isEmpty())
            Recusa(tr("É Necessário informar a Cor"));
        if (TipoAtual() != 2)
            return;
        const double inicial = ds.value(QStringLiteral("LIMITE_INICIAL")).toDouble();
        const double final_ = ds.value(QStringLiteral("LIMITE_FINAL")).toDouble();
        // An empty end, or an end below the start, is refused; an end equal to the start is
        // allowed.
        if (ds.value(QStringLiteral("LIMITE_FINAL")).isNull() || final_ < inicial)
            Recusa(
                tr("Atenção! A Faixa Final deve ser maior ou igual à Faixa Inicial. Por favor verifique."));
        const int fi = ds.fieldIndex(QStringLiteral("LIMITE_INICIAL"));
        const int ff = ds.fieldIndex(QStringLiteral("LIMITE_FINAL"));
        // Bounds are inclusive and other rows' nulls read as 0. Against 0–10, the range 10–20 is
        // refused because the ends touch, while 10.001–20 passes, which is the start afterInsert
        // gives.
        const auto dentro = [inicial, final_](double v) { return v >= inicial && v <= final_; };
        bool inicialDentro = false, finalDentro = false, contida = false;
        for (int r = 0; r < ds.recordCount(); ++r) {
            if (r == ds.currentRow())
                continue;
            const double oi = ds.valueAt(r, fi).toDouble(), of = ds.valueAt(r, ff).toDouble();
            inicialDentro = inicialDentro || dentro(oi);
            finalDentro = finalDentro || dentro(of);
            // A range lying inside another one overlaps it too.
            contida = contida || (inicial >= oi && inicial <= of);
        }
        // The caption is Final only when another row's start falls inside the new range, and
        // Inicial otherwise.
        if (inicialDentro || finalDentro || contida)
            Recusa(tr("Atenção! A Faixa %1 informada já está dentro de outro intervalo de faixa cadastrado. "
                      "Por favor "
                      "verifique.")
                       .arg(inicialDentro ? tr("Final") : tr("Inicial")));
    };
}

void TF_LinhaProducaoDetalheIndicadores::AbreItens() {
    CachedDataSet* ind = MainTable;
    // Filhos->Itens gives the item set for the current indicator's id, and that set is prepared
    // and shown here.
    CachedDataSet* itens = m_linha->Filhos->Itens(ind->value(QStringLiteral("ID_LINHA_PRODUCAO_INDICADOR")));
    PreparaItens(itens);
    DS_Itens->setDataSet(itens);
    // The indicator can't be changed on a stored row that already has items; a row being inserted
    // keeps the combo enabled.
    const bool travado = ind->state() == CachedDataSet::State::Edit && !itens->isEmpty();
    cmbIndicadores->setEnabled(!travado);
}

// Only a row in edit is stored, and it is put back in edit, so the dialog can go on changing it
// and item rows can refer to its id.
void TF_LinhaProducaoDetalheIndicadores::GuardaIndicador() {
    if (MainTable && MainTable->isEditing()) {
        GuardaLinha();
        MainTable->edit();
    }
}

void TF_LinhaProducaoDetalheIndicadores::IncluiItem() {
    GuardaIndicador();
    // AbreItens runs again after the store, so the item set and its hooks match the indicator as
    // now stored.
    AbreItens();
    F_Itens->NovoRegistro(DS_Itens->dataSet());
    // After the item dialog, the combo stays enabled only while the indicator still has no items.
    cmbIndicadores->setEnabled(DS_Itens->dataSet()->isEmpty());
}

void TF_LinhaProducaoDetalheIndicadores::AlteraItem() {
    CachedDataSet* itens = DS_Itens->dataSet();
    if (!itens || itens->isEmpty())
        return;
    GuardaIndicador();
    F_Itens->AlteraRegistro(itens);
}

void TF_LinhaProducaoDetalheIndicadores::ExcluiItem() {
    CachedDataSet* itens = DS_Itens->dataSet();
    if (!itens || itens->isEmpty())
        return;
    GuardaIndicador();
    ExcluiFilho(itens, tr("Deseja excluir registro?"));
}

// --- items ---------------------------------------------------------------------------------------------

const QList<QPair<QString, QString>>& TF_LinhaProducaoDetalheIndicadoresItens::Cores() {
    // Built once, at the first call, so the names are translated then. The second value of each
    // pair is what cmbCor gives to COR.
    static const QList<QPair<QString, QString>> cores{
        {tr("Vermelho"), QStringLiteral("#ff0000")},    {tr("Laranja"), QStringLiteral("#ffa500")},
        {tr("Amarelo"), QStringLiteral("#ffff00")},     {tr("Verde"), QStringLiteral("#008000")},
        {tr("Verde Claro"), QStringLiteral("#90ee90")}, {tr("Azul"), QStringLiteral("#0000ff")},
        {tr("Azul Claro"), QStringLiteral("#87ceeb")},  {tr("Roxo"), QStringLiteral("#800080")},
        {tr("Rosa"), QStringLiteral("#ff69b4")},        {tr("Marrom"), QStringLiteral("#8b4513")},
        {tr("Cinza"), QStringLiteral("#808080")},       {tr("Preto"), QStringLiteral("#000000")},
        {tr("Branco"), QStringLiteral("#ffffff")}};
    return cores;
}

TF_LinhaProducaoDetalheIndicadoresItens::TF_LinhaProducaoDetalheIndicadoresItens(
    TF_LinhaProducaoDetalheIndicadores* indicador)
    : TF_DetalheFilho(indicador), m_indicador(indicador) {
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheIndicadoresItens"));
    setWindowTitle(tr("Detalhes Linha de Produção - Indicadores Itens"));
    // DS_Item gets its data set in OnShow, because the item set changes with the indicator.
    DS_Item = new platform::DataSource(this);
    const auto edit = [this](QWidget* pai, const char* nome, const char* coluna, int largura) {
        auto* e = new platform::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setFixedWidth(largura);
        e->bind(DS_Item, QLatin1String(coluna));
        return e;
    };
    pnlSegmento = new QWidget(body());
    pnlSegmento->setObjectName(QStringLiteral("pnlSegmento"));
    auto* fs = new QFormLayout(pnlSegmento);
    fs->setContentsMargins(0, 0, 0, 0);
    edtSegmento = edit(pnlSegmento, "edtSegmento", "DESCRICAO_SEGMENTO", 240);
    // Both panels bind LIMITE_INICIAL; OnShow makes only one of them visible.
    edtLimiteInferior = edit(pnlSegmento, "edtLimiteInferior", "LIMITE_INICIAL", 110);
    fs->addRow(tr("Segmento"), edtSegmento);
    fs->addRow(tr("Limite Inferior"), edtLimiteInferior);
    pnlFaixa = new QWidget(body());
    pnlFaixa->setObjectName(QStringLiteral("pnlFaixa"));
    auto* ff = new QFormLayout(pnlFaixa);
    ff->setContentsMargins(0, 0, 0, 0);
    edtFaixaInicial = edit(pnlFaixa, "edtFaixaInicial", "LIMITE_INICIAL", 110);
    edtFaixaFinal = edit(pnlFaixa, "edtFaixaFinal", "LIMITE_FINAL", 110);
    ff->addRow(tr("Faixa Inicial"), edtFaixaInicial);
    ff->addRow(tr("Faixa Final"), edtFaixaFinal);
    cmbCor = new platform::DBComboBox(body());
    cmbCor->setObjectName(QStringLiteral("cmbCor"));
    QStringList nomes;
    QVariantList valores;
    for (const auto& [nome, valor] : Cores()) {
        nomes << nome;
        valores << valor;
    }
    cmbCor->setItems(nomes, valores);
    cmbCor->bind(DS_Item, QStringLiteral("COR"));
    // Each entry shows a swatch of its colour, taken from the same list in the same order as the
    // items.
    for (int i = 0; i < Cores().size(); ++i)
        cmbCor->setItemData(i, QColor(Cores()[i].second), Qt::DecorationRole);
    auto* fc = new QFormLayout;
    fc->addRow(tr("Cor"), cmbCor);
    bodyLayout()->addWidget(pnlSegmento);
    bodyLayout()->addWidget(pnlFaixa);
    bodyLayout()->addLayout(fc);
    OnShow = [this] {
        // The edits are bound to the item set that was passed to the dialog. The parent's
        // TipoAtual picks the panel, and tab focus starts in that panel's first field.
        DS_Item->setDataSet(MainTable);
        const bool segmento = m_indicador->TipoAtual() == 1;
        pnlSegmento->setVisible(segmento);
        pnlFaixa->setVisible(!segmento);
        // The height is reset on every show, since the panel shown can change between calls.
        resize(width(), 194);
        FirstTabField = segmento ? edtSegmento : edtFaixaInicial;
        FormShow();
    };
    resize(420, 194);
}

} // namespace korva
