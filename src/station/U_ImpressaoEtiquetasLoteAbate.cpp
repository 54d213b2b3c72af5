// Slaughter lots of the station's boxes: whether the order's product needs them, the panel with its grid,
// F3 and "Confirma (F5)", the checks of a typed lot and the lots of a recorded box.
#include "U_ImpressaoEtiquetas.h"

#include "GradeLoteAbate.h"
#include "OrdemProducaoSQL.h"
#include "U_ImpressaoEtiquetasLogin.h"
#include "core/U_MensagemPadrao.h"
#include "devices/U_BalancaEstacao.h"

#include <db/Query.h>
#include <serial/SerialConnection.h>
#include <widgets/LineEdit.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace korva {

using platform::Query;
namespace sql = OrdemProducaoSQL;

namespace {

// Finds the weights area by object name among the form's descendants. The result is null when no
// child has that name, so every caller tests the pointer before enabling or disabling it.
QWidget* areaPesos(QWidget* form) {
    return form->findChild<QWidget*>(QStringLiteral("pnlPesos"));
}

} // namespace

// Builds the lot grid and a read-only two-column summary side by side, with a 3:2 stretch. The row
// of the two is placed at the top only when the panel's layout is a QVBoxLayout. Confirm starts
// disabled until PreparaGradeLoteAbate enables it.
void TF_ImpressaoEtiquetas::CriaGradeLoteAbate() {
    grdLoteAbate = new TGradeLoteAbate(pnlLoteAbate);
    pnlResumoLote = new QTableWidget(0, 2, pnlLoteAbate);
    pnlResumoLote->setObjectName(QStringLiteral("pnlResumoLote"));
    pnlResumoLote->setHorizontalHeaderLabels({tr("Lote Abate"), tr("Peças")});
    pnlResumoLote->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    pnlResumoLote->verticalHeader()->setVisible(false);
    pnlResumoLote->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pnlResumoLote->setFocusPolicy(Qt::NoFocus);
    auto* linhas = new QHBoxLayout;
    linhas->addWidget(grdLoteAbate, 3);
    linhas->addWidget(pnlResumoLote, 2);
    if (auto* v = qobject_cast<QVBoxLayout*>(pnlLoteAbate->layout()))
        v->insertLayout(0, linhas);
    b_confirmaLote->setEnabled(false);
    b_confirmaLote->setFocusPolicy(Qt::NoFocus);

    // Each row the grid validates goes through ValidaLoteAbate, which can also fill that row's lot
    // number and id in place.
    grdLoteAbate->validaLinha = [this](LoteAbateCaixa& lote) { return ValidaLoteAbate(lote); };
    // The box's pieces are those of its lots; the tare follows the pieces.
    grdLoteAbate->antesPostar = [this](int pecas) {
        VemticSpinEdit1->setValue(pecas);
        Atualiza_Tara();
    };
    // After an edit only the piece count follows. The tare is recalculated only before posting.
    grdLoteAbate->aposAlterar = [this](int pecas) { VemticSpinEdit1->setValue(pecas); };
    // Entering the grid prepares it, and preparing it also suspends weighing.
    connect(grdLoteAbate, &TGradeLoteAbate::entrou, this, [this] { PreparaGradeLoteAbate(); });
}

// Returns false when no product is loaded, the product has no order, or the first column of the
// query's first row is not 1. When the line parameter is 1, the second column must be 1 as well.
// Example: columns (1, 0) give true on a line whose parameter is 0, and false on one whose
// parameter is 1.
bool TF_ImpressaoEtiquetas::ProdutoExigeLoteAbate() {
    if (!detalheProduto.carregado || detalheProduto.ID_TABELA_PCP.isNull())
        return false;
    Query q;
    q.setSql(sql::LoteAbateOrdem());
    q.bind(QStringLiteral("id_tabela_pcp"), detalheProduto.ID_TABELA_PCP);
    // A null item is bound as -1, not as null.
    q.bind(QStringLiteral("id_item_tabela_pcp"),
           detalheProduto.ID_ITEM_TABELA_PCP.isNull() ? QVariant(-1) : detalheProduto.ID_ITEM_TABELA_PCP);
    q.exec();
    if (!q.next() || q.value(0).toInt() != 1)
        return false;
    if (linha(QStringLiteral("LOTE_ABATE_ETIQUETA_OP_DESTINO")).toInt() != 1)
        return true;
    return q.value(1).toInt() == 1;
}

// The panel and the summary are always shown or hidden together. With no lots, the pieces field is
// editable only when the line lets the quantity be typed and the product needs no label reading.
// If Confirm is still enabled (lots were being typed), weighing is unlocked so the hidden panel
// cannot leave it suspended.
void TF_ImpressaoEtiquetas::AjustaPainelLoteAbate() {
    const bool mostra = ProdutoExigeLoteAbate();
    pnlLoteAbate->setVisible(mostra);
    pnlResumoLote->setVisible(mostra);
    if (mostra) {
        // The pieces come from the lots.
        VemticSpinEdit1->setReadOnly(true);
        return;
    }
    VemticSpinEdit1->setReadOnly(
        !(linha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() == 1 && !estado.vProdutoExigeLeituraEtiqueta));
    if (b_confirmaLote->isEnabled())
        DesbloqueiaPesagemLoteAbate();
}

// Runs only for a visible panel, so AjustaPainelLoteAbate must run first. The grid is enabled only
// when some order exists. It is then emptied and the pieces are set to 0.
void TF_ImpressaoEtiquetas::CarregaLotesAbateOrdem() {
    if (!pnlLoteAbate->isVisible())
        return;
    grdLoteAbate->setEnabled(!OrdemLoteAbate().isNull());
    FechaListaLotesAbate();
}

// The order the lots belong to: the selector's order first, else the loaded product's order, else
// null.
QVariant TF_ImpressaoEtiquetas::OrdemLoteAbate() const {
    const QVariant ordem = ordemSelecionada();
    if (!ordem.isNull())
        return ordem;
    return detalheProduto.carregado ? detalheProduto.ID_TABELA_PCP : QVariant();
}

void TF_ImpressaoEtiquetas::FechaListaLotesAbate() {
    grdLoteAbate->limpa();
    VemticSpinEdit1->setValue(0);
}

// A hidden panel gives an empty list. Rows with zero pieces, and rows without a lot id (never
// validated), are left out.
QList<LoteAbateCaixa> TF_ImpressaoEtiquetas::LotesAbateCaixa() const {
    QList<LoteAbateCaixa> lotes;
    if (!pnlLoteAbate->isVisible())
        return lotes;
    for (const LoteAbateCaixa& l : grdLoteAbate->lotes())
        if (l.quantidade_peca != 0 && !l.id_lote_abate.isNull())
            lotes << l;
    return lotes;
}

// A row with zero pieces passes without a query. Otherwise the typed sequence must be non-zero and
// must be among the order's raw-material lots; a null order is bound as -1. After that, negative
// pieces are refused. Each refusal shows a message and focuses the column at fault.
bool TF_ImpressaoEtiquetas::ValidaLoteAbate(LoteAbateCaixa& lote) {
    if (lote.quantidade_peca == 0)
        return true;
    Query q;
    q.setSql(sql::Q_LoteAbateOrdemProducao());
    q.bind(QStringLiteral("id_tabela_pcp"), OrdemLoteAbate().isNull() ? QVariant(-1) : OrdemLoteAbate());
    q.bind(QStringLiteral("sequencia"), lote.sequencia.toInt());
    q.exec();
    // A sequence of 0 gets the same message as an unknown lot, even though the query has already
    // run.
    if (lote.sequencia.toInt() == 0 || !q.next()) {
        ExibeMensagemPadrao(
            tr("Lote de Abate %1 não informado na Matéria-Prima da OP!").arg(lote.sequencia.toString()), 15,
            false);
        grdLoteAbate->focaCelula(TGradeLoteAbate::ColunaLote);
        return false;
    }
    if (lote.quantidade_peca < 0) {
        ExibeMensagemPadrao(tr("É necessário Informar a Quantidade de Peças!"), 15, false);
        grdLoteAbate->focaCelula(TGradeLoteAbate::ColunaPecas);
        return false;
    }
    // These writes go into the grid's own row through the reference.
    lote.numero_lote = q.value("numero_lote");
    lote.id_lote_abate = q.value("id_lote_abate");
    return true;
}

// Rows without a lot are dropped. If the grid is then empty, it is prefilled from the last box of
// this order and product, with a non-numeric product bound as -1, and the pieces are set to the
// sum. Weighing is then suspended (weights off, pesagemAtiva false, print off, Confirm on), the
// state that DesbloqueiaPesagemLoteAbate reverses.
void TF_ImpressaoEtiquetas::PreparaGradeLoteAbate() {
    if (!pnlLoteAbate->isVisible())
        return;
    grdLoteAbate->removeLinhaSemLote();
    if (grdLoteAbate->quantidadeLinhas() == 0 && !OrdemLoteAbate().isNull()) {
        // The lots of the last box of this product and order come back as a start.
        Query q;
        q.setSql(sql::Q_UltimoLoteInformado());
        q.bind(QStringLiteral("id_tabela_pcp"), OrdemLoteAbate());
        bool ok = false;
        const qint64 produto = Edit2->text().trimmed().toLongLong(&ok);
        q.bind(QStringLiteral("codigo_produto"), ok ? produto : -1);
        q.exec();
        while (q.next()) {
            LoteAbateCaixa l;
            l.numero_lote = q.value("numero_lote");
            l.id_lote_abate = q.value("id_lote_abate");
            l.sequencia = q.value("sequencia");
            l.quantidade_peca = q.value("quantidade_peca").toInt();
            grdLoteAbate->adicionaPostada(l);
        }
        VemticSpinEdit1->setValue(grdLoteAbate->somaPecas());
    }
    if (QWidget* pesos = areaPesos(this))
        pesos->setEnabled(false);
    estado.pesagemAtiva = false;
    b_confirmaLote->setEnabled(true);
    BitBtn3->setEnabled(false);
}

// Weighing goes on. A weight from the scale is offered again only by the scale's next accepted reading:
// the weight shown while the lots were typed (or an empty scale) is never confirmed. The standard weight
// and a polled scale, which F5 asks for its weight, are offered at once.
void TF_ImpressaoEtiquetas::DesbloqueiaPesagemLoteAbate() {
    if (QWidget* pesos = areaPesos(this))
        pesos->setEnabled(true);
    estado.pesagemAtiva = true;
    const bool consultada = balanca && balanca->parametroPeriferico.protocoloBalancaPrix == 1;
    if (CheckBox5->isChecked() || consultada)
        BitBtn3->setEnabled(true);
    else
        mostrarConfirmacao(false);
    // Confirm is switched off last, so a repeated confirm returns at once in ConfirmaLotesAbate.
    b_confirmaLote->setEnabled(false);
}

// Acts only on a visible, enabled grid. It notes whether the lot column had focus before preparing
// and then focuses the other column, so repeated calls alternate between lot and pieces.
void TF_ImpressaoEtiquetas::AbreGradeLoteAbate() {
    if (!pnlLoteAbate->isVisible() || !grdLoteAbate->isEnabled())
        return;
    const bool lote = grdLoteAbate->celulaComFoco(TGradeLoteAbate::ColunaLote);
    PreparaGradeLoteAbate();
    grdLoteAbate->focaCelula(lote ? TGradeLoteAbate::ColunaPecas : TGradeLoteAbate::ColunaLote);
}

// Runs only while Confirm is enabled. A failed posting changes nothing, and an empty grid after
// posting is refused with a message. Otherwise the pieces become the grid's sum and weighing is
// unlocked.
void TF_ImpressaoEtiquetas::ConfirmaLotesAbate() {
    if (!b_confirmaLote->isEnabled())
        return;
    if (!grdLoteAbate->posta())
        return;
    if (grdLoteAbate->quantidadeLinhas() == 0) {
        ExibeMensagemPadrao(tr("É necessário Informar Lote Abate e a Quantidade de Peças!"), 15, false);
        return;
    }
    VemticSpinEdit1->setValue(grdLoteAbate->somaPecas());
    DesbloqueiaPesagemLoteAbate();
    // The focus leaves the grid, so nothing typed (a code reader's digits) changes the lots confirmed.
    if (BitBtn3->isEnabled())
        BitBtn3->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// The direction is ignored, because the grid has two columns to switch between.
void TF_ImpressaoEtiquetas::MoveFocoGradeLote(bool) {
    grdLoteAbate->alternaColuna();
}

void TF_ImpressaoEtiquetas::MoveLinhaGradeLote(bool paraBaixo) {
    grdLoteAbate->moveLinha(paraBaixo);
}

// Returns false before the grid is created, because the pointer is tested first.
bool TF_ImpressaoEtiquetas::GradeLoteComFoco() const {
    return grdLoteAbate && grdLoteAbate->isVisible() && grdLoteAbate->hasFocus();
}

bool TF_ImpressaoEtiquetas::PiecesCellFocused() const {
    return GradeLoteComFoco() && grdLoteAbate->celulaComFoco(TGradeLoteAbate::ColunaPecas);
}

// The table gets one row per result, showing sequence and pieces as text. An empty result leaves
// zero rows.
void TF_ImpressaoEtiquetas::AtualizaResumoLote(double idLoteEntrada) {
    Query q;
    q.setSql(sql::Q_ResumoLote());
    q.bind(QStringLiteral("id_lote_entrada"), idLoteEntrada);
    q.exec();
    const QList<QVariantMap> lotes = sql::linhas(q);
    pnlResumoLote->setRowCount(int(lotes.size()));
    for (int i = 0; i < lotes.size(); ++i) {
        pnlResumoLote->setItem(
            i, 0, new QTableWidgetItem(lotes.at(i).value(QStringLiteral("sequencia")).toString()));
        pnlResumoLote->setItem(
            i, 1, new QTableWidgetItem(lotes.at(i).value(QStringLiteral("quantidade_peca")).toString()));
    }
}

} // namespace korva
