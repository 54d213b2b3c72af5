// Processes of a line with stages and the products-per-process grid; the controls and signals of the
// order, lot and process selection.
#include "U_ImpressaoEtiquetas.h"

#include "GradeLoteAbate.h"
#include "OrdemProducaoSQL.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "core/U_KORVA.h"

#include <db/CachedDataSet.h>
#include <db/Query.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/EventGuard.h>
#include <widgets/LineEdit.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

using platform::CachedDataSet;
using platform::guarded;
using platform::Query;
namespace sql = OrdemProducaoSQL;

namespace {

// Runs an action when a control gets the focus.
class AoEntrar : public QObject {
public:
    // The filter is parented to the control, so it is destroyed with it.
    AoEntrar(QWidget* controle, std::function<void()> acao) : QObject(controle), m_acao(std::move(acao)) {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            platform::EventGuard::run(m_acao);
        // Returning false lets the focus event still reach the control after the action runs.
        return false;
    }

private:
    std::function<void()> m_acao;
};

// The order matches the items of cmbClassificar, so the combo's index selects the section: 0 is
// DESCRICAO, 1 is CODIGO_PRODUTO and 2 is MAIS_PRODUZIDO.
const QStringList kSecoesOrdenacao = {QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PRODUTO"),
                                      QStringLiteral("MAIS_PRODUZIDO")};

} // namespace

void TF_ImpressaoEtiquetas::CriaControlesOrdem() {
    CriaGradeLoteAbate();
    Q_SaldoProducao = new CachedDataSet(this);
    Q_SaldoProducao->setObjectName(QStringLiteral("Q_SaldoProducao"));
    // The grid is rebuilt on every open of the balance dataset, whoever opened it, and emptied
    // when the dataset goes inactive.
    connect(Q_SaldoProducao, &CachedDataSet::opened, this, [this] { MostraProdutosProcessos(); });
    connect(Q_SaldoProducao, &CachedDataSet::activeChanged, this, [this](bool ativo) {
        if (!ativo)
            grdProdutosProcessos->setRowCount(0);
    });
    // The dataset's current record is mirrored in the grid. The check on currentRow avoids setting
    // a cell that is already current.
    connect(Q_SaldoProducao, &CachedDataSet::currentChanged, this, [this](int linha) {
        if (linha >= 0 && linha < grdProdutosProcessos->rowCount() &&
            grdProdutosProcessos->currentRow() != linha)
            grdProdutosProcessos->setCurrentCell(linha, 0);
    });

    cmbClassificar = new QComboBox(pnlProdutosProcessos);
    cmbClassificar->setObjectName(QStringLiteral("cmbClassificar"));
    cmbClassificar->addItems({tr("Descrição"), tr("Código Produto"), tr("Mais Produzido")});
    auto* rotulo = new QLabel(tr("Classificar por"), pnlProdutosProcessos);
    rotulo->setBuddy(cmbClassificar);
    // The label and combo join the panel's first horizontal row only if the panel has that layout
    // shape; otherwise they are created without a layout.
    if (auto* v = qobject_cast<QVBoxLayout*>(pnlProdutosProcessos->layout()))
        if (auto* filtros = qobject_cast<QHBoxLayout*>(v->itemAt(0)->layout())) {
            filtros->addWidget(rotulo);
            filtros->addWidget(cmbClassificar, 1);
        }
    grdProdutosProcessos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProdutosProcessos->setHorizontalHeaderLabels({tr("Produto"), tr("Descrição"), tr("Produzido")});

    // A choice by the user runs the click and close-up handlers in that order. The pallet button
    // is refreshed on any index change, including changes made by code.
    connect(cmbPrioridadeOP, qOverload<int>(&QComboBox::activated), this, guarded([this](int) {
                cmbPrioridadeOPClick();
                cmbPrioridadeOPCloseUp();
            }));
    connect(cmbPrioridadeOP, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { MostraBotaoPallet(); });
    new AoEntrar(cmbPrioridadeOP, [this] { cmbPrioridadeOPEnter(); });
    connect(cmbProcessoDetalhe, qOverload<int>(&QComboBox::activated), this,
            guarded([this](int) { cmbProcessoDetalheCloseUp(); }));
    new AoEntrar(cmbProcessoDetalhe, [this] {
        Edit2->clear();
        Label5->clear();
    });
    const auto atualiza = [this](int) {
        if (pnlProcesso->isVisible())
            AtualizaGridProdutosProcessos();
    };
    connect(cmbItens, qOverload<int>(&QComboBox::activated), this, guarded(atualiza));
    connect(cmbClassificar, qOverload<int>(&QComboBox::activated), this, guarded(atualiza));
    connect(grdProdutosProcessos, &QTableWidget::cellClicked, this,
            guarded([this](int linha, int) { grdProdutosProcessosClick(linha); }));
}

// Changing process clears the orders and reopens them for the new process, then resets the
// automatic-print checkbox before restarting the entry and refreshing the grid.
void TF_ImpressaoEtiquetas::cmbProcessoDetalheCloseUp() {
    cmbPrioridadeOP->clear();
    cmbPrioridadeOP->setEnabled(false);
    Q_OrdemProducao.clear();
    LimpaClausulaIn(9);
    AbreOrdensProducao();
    AjustaPesagemAutomatica();

    // The entry starts over, as after a line change: F1 opens it again for the new process.
    ReiniciaEntrada();
    B_Producao->setEnabled(true);
    estado.AbortaProcesso = true;
    detalheProduto = DetalheProduto();
    AjustaPainelLoteAbate();
    edtEtiqueta->setEnabled(false);
    pintaCampo(edtEtiqueta, false);
    AtualizaGridProdutosProcessos();
}

void TF_ImpressaoEtiquetas::AtualizaGridProdutosProcessos() {
    // qMax turns the -1 index of an empty combo into 0, so the sort falls back to DESCRICAO. An
    // empty terminal name falls back to the machine name, and a PCP id of zero or less is sent as
    // 0.
    const int i = qMax(0, cmbClassificar ? cmbClassificar->currentIndex() : 0);
    atualizarGridProdutosProcessos(estado.nomeTerminal.isEmpty() ? NomeMaquinaCliente() : estado.nomeTerminal,
                                   kSecoesOrdenacao.value(i), cmbItens->currentText() == tr("Minha Estação"),
                                   processoAtual(), estado.vIdTabelaPcP > 0 ? estado.vIdTabelaPcP : 0);
}

void TF_ImpressaoEtiquetas::atualizarGridProdutosProcessos(const QString& vNomeTerminal,
                                                           const QString& ordenacao, bool filtraMinhaEstacao,
                                                           int idProcessoProducao, double idTabelaPcp) {
    // The current product is remembered before closing so the reopened result can return to it.
    // For example, with the cursor on product 1234, switching the sort to "Mais Produzido" reopens
    // the data and locate moves back to 1234.
    CachedDataSet* saldo = Q_SaldoProducao;
    const QVariant produtoAtual =
        saldo->isActive() && !saldo->isEmpty() ? saldo->value(QStringLiteral("codigo_produto")) : QVariant();
    saldo->close();
    // All sort sections are switched off first, then only the chosen one is switched on. An
    // unknown sort leaves them all off.
    QString texto = AlternaSecaoSQL(sql::Q_SaldoProducao(), kSecoesOrdenacao, false);
    if (kSecoesOrdenacao.contains(ordenacao))
        texto = AlternaSecaoSQL(texto, {ordenacao}, true);
    saldo->setSql(texto);
    saldo->setParam(QStringLiteral("id_linha_producao"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    saldo->setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
    saldo->setParam(QStringLiteral("id_processo"), idProcessoProducao);
    saldo->setParam(QStringLiteral("minha_estacao"), filtraMinhaEstacao ? 1 : 0);
    saldo->setParam(QStringLiteral("nome_computador"), vNomeTerminal);
    saldo->open();
    // An empty result is closed rather than left open and empty.
    if (saldo->isEmpty()) {
        saldo->close();
        return;
    }
    if (!produtoAtual.isNull())
        saldo->locate(QStringLiteral("codigo_produto"), produtoAtual);
}

void TF_ImpressaoEtiquetas::MostraProdutosProcessos() {
    // The grid shows what Q_SaldoProducao holds, whoever reopened it (the label generator after a box).
    const CachedDataSet* saldo = Q_SaldoProducao;
    // An inactive dataset gives zero rows, so the grid is emptied.
    const int n = saldo->isActive() ? saldo->recordCount() : 0;
    grdProdutosProcessos->setRowCount(n);
    const auto coluna = [saldo](const char* nome) { return saldo->fieldIndex(QLatin1String(nome)); };
    for (int r = 0; r < n; ++r) {
        grdProdutosProcessos->setItem(
            r, 0, new QTableWidgetItem(saldo->valueAt(r, coluna("codigo_produto")).toString()));
        grdProdutosProcessos->setItem(
            r, 1, new QTableWidgetItem(saldo->valueAt(r, coluna("descricao")).toString()));
        auto* barra = new QProgressBar;
        barra->setRange(0, 100);
        // The percentage is rounded and clamped to 0..100. For example, 104.6 becomes 105 and then
        // 100, and -2 becomes 0; the bar's text comes from descricao_percentual.
        barra->setValue(qBound(0, qRound(saldo->valueAt(r, coluna("percentual_produzido")).toDouble()), 100));
        barra->setFormat(saldo->valueAt(r, coluna("descricao_percentual")).toString());
        barra->setTextVisible(true);
        // A click on the bar is a click on its product.
        barra->setAttribute(Qt::WA_TransparentForMouseEvents);
        grdProdutosProcessos->setCellWidget(r, 2, barra);
    }
    // Restores the highlight on the dataset's current record after the rows are rebuilt.
    if (n > 0 && saldo->currentRow() >= 0)
        grdProdutosProcessos->setCurrentCell(saldo->currentRow(), 0);
}

// A click is ignored when product entry is disabled, when the dataset is inactive, or when the row
// lies outside its records. Otherwise the cursor moves to the row and its product code goes
// through the normal product entry.
void TF_ImpressaoEtiquetas::grdProdutosProcessosClick(int linha) {
    CachedDataSet* saldo = Q_SaldoProducao;
    if (!Edit2->isEnabled() || linha < 0 || !saldo->isActive() || linha >= saldo->recordCount())
        return;
    saldo->moveTo(linha);
    Edit2->setText(saldo->value(QStringLiteral("codigo_produto")).toString());
    ExecutaEntradaProduto();
}

} // namespace korva
