// Box confirmation, box number and the label request handed to the generator. Entry points only so far.
#include "U_ImpressaoEtiquetas.h"

namespace korva {

void TF_ImpressaoEtiquetas::ConfirmaImpressaoEtiqueta() {}
void TF_ImpressaoEtiquetas::ImprimeEtiqueta(int) {}
bool TF_ImpressaoEtiquetas::GeradorEmAndamento() const {
    return false;
}
void TF_ImpressaoEtiquetas::TerminaGerador(bool) {}
void TF_ImpressaoEtiquetas::AtualizaResumo() {}

} // namespace korva
