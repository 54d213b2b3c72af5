#include "U_ImpressaoEtiquetasLogin.h"

namespace korva {

TF_ImpressaoEtiquetasLogin::TF_ImpressaoEtiquetasLogin(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasLogin"));
    setWindowTitle(QStringLiteral("Login"));
    resize(420, 260);
}

} // namespace korva
