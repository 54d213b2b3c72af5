// The scale model readers and the hand-over file. Entry points only so far.
#include "U_ImpressaoEtiquetas.h"

namespace korva {

void TF_ImpressaoEtiquetas::LeituraGenerica(const QString&) {}
void TF_ImpressaoEtiquetas::LeituraToledo(const QString&) {}
void TF_ImpressaoEtiquetas::LeituraLider(const QString&) {}
void TF_ImpressaoEtiquetas::LeituraLibraTek(const QString&) {}
void TF_ImpressaoEtiquetas::LeituraDigitron(const QString&) {}
void TF_ImpressaoEtiquetas::Timer2Timer() {}

} // namespace korva
