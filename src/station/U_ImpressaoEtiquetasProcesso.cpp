// Processes of a line with stages and the products-per-process grid; the controls and signals of the
// order, lot and process selection.
#include "U_ImpressaoEtiquetas.h"

#include "GradeLoteAbate.h"
#include "OrdemProducaoSQL.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "core/U_KORVA.h"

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

using platform::guarded;
using platform::Query;
namespace sql = OrdemProducaoSQL;

namespace {

// Runs an action when a control gets the focus.
class AoEntrar : public QObject {
public:
    AoEntrar(QWidget* controle, std::function<void()> acao) : QObject(controle), m_acao(std::move(acao)) {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            platform::EventGuard::run(m_acao);
        return false;
    }

private:
    std::function<void()> m_acao;
};

const QStringList kSecoesOrdenacao = {QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PRODUTO"),
                                      QStringLiteral("MAIS_PRODUZIDO")};

} // namespace

void TF_ImpressaoEtiquetas::CriaControlesOrdem() {
    CriaGradeLoteAbate();

    cmbClassificar = new QComboBox(pnlProdutosProcessos);
    cmbClassificar->setObjectName(QStringLiteral("cmbClassificar"));
    cmbClassificar->addItems({tr("Descrição"), tr("Código Produto"), tr("Mais Produzido")});
    auto* rotulo = new QLabel(tr("Classificar por"), pnlProdutosProcessos);
    rotulo->setBuddy(cmbClassificar);
    if (auto* v = qobject_cast<QVBoxLayout*>(pnlProdutosProcessos->layout()))
        if (auto* filtros = qobject_cast<QHBoxLayout*>(v->itemAt(0)->layout())) {
            filtros->addWidget(rotulo);
            filtros->addWidget(cmbClassificar, 1);
        }
    grdProdutosProcessos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProdutosProcessos->setHorizontalHeaderLabels({tr("Produto"), tr("Descrição"), tr("Produzido")});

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

void TF_ImpressaoEtiquetas::cmbProcessoDetalheCloseUp() {
    cmbPrioridadeOP->clear();
    cmbPrioridadeOP->setEnabled(false);
    Q_OrdemProducao.clear();
    LimpaClausulaIn(9);
    AbreOrdensProducao();
    AjustaPesagemAutomatica();

    // The entry starts over, as after a line change.
    estado.Operacao = QStringLiteral("PR");
    estado.producao = estado.reclassifica = estado.Estorno = false;
    Edit2->clear();
    Label5->clear();
    estado.p_data = DataHoraServidor().date();
    VemticDateTimeEdit1->setDate(estado.p_data);
    bloqueiaEntradaProduto();
    estado.pesagemAtiva = false;
    detalheProduto = DetalheProduto();
    AjustaPainelLoteAbate();
    edtEtiqueta->setEnabled(false);
    pintaCampo(edtEtiqueta, false);
    AtualizaGridProdutosProcessos();
}

void TF_ImpressaoEtiquetas::AtualizaGridProdutosProcessos() {
    const int i = qMax(0, cmbClassificar ? cmbClassificar->currentIndex() : 0);
    atualizarGridProdutosProcessos(estado.nomeTerminal.isEmpty() ? NomeMaquinaCliente() : estado.nomeTerminal,
                                   kSecoesOrdenacao.value(i), cmbItens->currentText() == tr("Minha Estação"),
                                   processoAtual(), estado.vIdTabelaPcP > 0 ? estado.vIdTabelaPcP : 0);
}

void TF_ImpressaoEtiquetas::atualizarGridProdutosProcessos(const QString& vNomeTerminal,
                                                           const QString& ordenacao, bool filtraMinhaEstacao,
                                                           int idProcessoProducao, double idTabelaPcp) {
    const int linhaAtual = grdProdutosProcessos->currentRow();
    const QVariant produtoAtual = linhaAtual >= 0 && linhaAtual < Q_SaldoProducao.size()
                                      ? Q_SaldoProducao.at(linhaAtual).value(QStringLiteral("codigo_produto"))
                                      : QVariant();
    Q_SaldoProducao.clear();
    grdProdutosProcessos->setRowCount(0);

    QString texto = AlternaSecaoSQL(sql::Q_SaldoProducao(), kSecoesOrdenacao, false);
    if (kSecoesOrdenacao.contains(ordenacao))
        texto = AlternaSecaoSQL(texto, {ordenacao}, true);
    Query q;
    q.setSql(texto);
    q.bind(QStringLiteral("id_linha_producao"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    q.bind(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
    q.bind(QStringLiteral("id_processo"), idProcessoProducao);
    q.bind(QStringLiteral("minha_estacao"), filtraMinhaEstacao ? 1 : 0);
    q.bind(QStringLiteral("nome_computador"), vNomeTerminal);
    q.exec();
    Q_SaldoProducao = sql::linhas(q);

    grdProdutosProcessos->setRowCount(int(Q_SaldoProducao.size()));
    int voltar = -1;
    for (int r = 0; r < Q_SaldoProducao.size(); ++r) {
        const QVariantMap& p = Q_SaldoProducao.at(r);
        grdProdutosProcessos->setItem(
            r, 0, new QTableWidgetItem(p.value(QStringLiteral("codigo_produto")).toString()));
        grdProdutosProcessos->setItem(r, 1,
                                      new QTableWidgetItem(p.value(QStringLiteral("descricao")).toString()));
        auto* barra = new QProgressBar;
        barra->setRange(0, 100);
        barra->setValue(qBound(0, qRound(p.value(QStringLiteral("percentual_produzido")).toDouble()), 100));
        barra->setFormat(p.value(QStringLiteral("descricao_percentual")).toString());
        barra->setTextVisible(true);
        // A click on the bar is a click on its product.
        barra->setAttribute(Qt::WA_TransparentForMouseEvents);
        grdProdutosProcessos->setCellWidget(r, 2, barra);
        if (!produtoAtual.isNull() && p.value(QStringLiteral("codigo_produto")) == produtoAtual)
            voltar = r;
    }
    if (voltar >= 0)
        grdProdutosProcessos->setCurrentCell(voltar, 0);
}

void TF_ImpressaoEtiquetas::grdProdutosProcessosClick(int linha) {
    if (!Edit2->isEnabled() || linha < 0 || linha >= Q_SaldoProducao.size())
        return;
    Edit2->setText(Q_SaldoProducao.at(linha).value(QStringLiteral("codigo_produto")).toString());
    ExecutaEntradaProduto();
}

} // namespace korva
