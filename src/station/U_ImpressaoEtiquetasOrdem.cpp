// Production order, lot and process selection: the order and item of a product, the production lot, the
// slaughter lots and the products-per-process grid. Entry points only so far.
#include "U_ImpressaoEtiquetas.h"

namespace korva {

void TF_ImpressaoEtiquetas::AlteraLote() {}
void TF_ImpressaoEtiquetas::AbreGradeLoteAbate() {}
void TF_ImpressaoEtiquetas::ConfirmaLotesAbate() {}
void TF_ImpressaoEtiquetas::AjustaPainelLoteAbate() {}
void TF_ImpressaoEtiquetas::AtualizaGridProdutosProcessos() {}
void TF_ImpressaoEtiquetas::AbreOrdensProducao() {}
void TF_ImpressaoEtiquetas::MoveFocoGradeLote(bool) {}
void TF_ImpressaoEtiquetas::MoveLinhaGradeLote(bool) {}
bool TF_ImpressaoEtiquetas::GradeLoteComFoco() const {
    return false;
}
bool TF_ImpressaoEtiquetas::PiecesCellFocused() const {
    return false;
}

} // namespace korva
