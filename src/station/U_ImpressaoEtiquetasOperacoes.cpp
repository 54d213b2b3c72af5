// The station's buttons and the operations behind them. Each button first checks that it is enabled, so
// its function key never does more than a click could. The operations of the weighing cycle, reversal,
// second copy, pallets, pre-labels, stops, internal labels and GRF packages have their own code; until it
// is in place their entry points here do nothing.
#include "U_ImpressaoEtiquetas.h"

#include "U_ImpressaoEtiquetaSaldoProducao.h"

#include <widgets/LineEdit.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace korva {

void TF_ImpressaoEtiquetas::B_ProducaoClick() {
    if (!B_Producao->isEnabled())
        return;
    estado.Operacao = QStringLiteral("PR");
    ProducaoIniciar();
}

void TF_ImpressaoEtiquetas::btnProdutoClick() {
    if (btnProduto->isEnabled() && Edit2->isEnabled())
        Edit2->setFocus(Qt::OtherFocusReason);
}

void TF_ImpressaoEtiquetas::B_UltimaEtiquetaClick() {
    if (B_UltimaEtiqueta->isEnabled())
        UltimaEtiqueta();
}

void TF_ImpressaoEtiquetas::B_SegundaViaClick() {
    if (B_SegundaVia->isEnabled())
        SegundaVia();
}

void TF_ImpressaoEtiquetas::B_EstornoClick() {
    if (B_Estorno->isEnabled())
        Estorno();
}

void TF_ImpressaoEtiquetas::b_EstornaUltimaEtiquetaClick() {
    if (b_EstornaUltimaEtiqueta->isEnabled())
        EstornaUltimaEtiqueta();
}

void TF_ImpressaoEtiquetas::B_TaraClick() {
    if (B_Tara->isEnabled())
        SelecionaRecipiente();
}

void TF_ImpressaoEtiquetas::B_LoteClick() {
    if (B_Lote->isEnabled())
        AlteraLote();
}

void TF_ImpressaoEtiquetas::b_pararClick() {
    if (b_parar->isEnabled() && pnlParar->isVisible())
        PararProducao();
}

void TF_ImpressaoEtiquetas::B_SaldoProducaoClick() {
    if (!B_SaldoProducao->isEnabled() || Edit2->text().trimmed().isEmpty() || !detalheProduto.carregado ||
        F_SaldoProducao->isVisible())
        return;
    F_SaldoProducao->show();
}

void TF_ImpressaoEtiquetas::btnEtqPalletClick() {
    if (btnEtqPallet->isEnabled())
        EtiquetaPallet();
}

void TF_ImpressaoEtiquetas::btnCarregarGRFClick() {
    if (btnCarregarGRF->isEnabled())
        CarregarGRF();
}

void TF_ImpressaoEtiquetas::btnLerPreEtiquetaClick() {
    if (btnLerPreEtiqueta->isEnabled())
        LerPreEtiqueta();
}

void TF_ImpressaoEtiquetas::BitBtn3Click() {
    if (BitBtn3->isEnabled())
        ConfirmaImpressaoEtiqueta();
}

// ---- Entry points of the operations that are built elsewhere ----
void TF_ImpressaoEtiquetas::UltimaEtiqueta() {}
void TF_ImpressaoEtiquetas::SegundaVia() {}
bool TF_ImpressaoEtiquetas::SolicitaEtiquetasInternas() {
    return false;
}
void TF_ImpressaoEtiquetas::FechaPallet() {}
void TF_ImpressaoEtiquetas::ReabrePallet() {}
void TF_ImpressaoEtiquetas::EtiquetaPallet() {}
bool TF_ImpressaoEtiquetas::ImprimeEtiquetaPallet(double) {
    return false; // no pallet label until pallet assembly prints them
}
void TF_ImpressaoEtiquetas::LerPreEtiqueta() {}
void TF_ImpressaoEtiquetas::AtualizaBotaoPreEtiqueta() {}

} // namespace korva
