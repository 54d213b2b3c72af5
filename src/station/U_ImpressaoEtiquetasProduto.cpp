// Production mode and product entry; tares, standard weight, pieces and dates. Entry points only so far.
#include "U_ImpressaoEtiquetas.h"

#include <QComboBox>

namespace korva {

void TF_ImpressaoEtiquetas::SelecionaRecipiente() {
    if (cmbRecipiente->isEnabled())
        cmbRecipiente->setFocus(Qt::OtherFocusReason);
}
void TF_ImpressaoEtiquetas::ProducaoIniciar() {}
void TF_ImpressaoEtiquetas::AtualizaPainelTaraRecipiente() {}
void TF_ImpressaoEtiquetas::localizarCodigoEAN13(const QString&) {}

} // namespace korva
