#include "U_ImpressaoEtiquetasLogin.h"

namespace korva {

TF_ImpressaoEtiquetasLogin::TF_ImpressaoEtiquetasLogin(QWidget* parent) : TCF_Login(parent) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasLogin"));
    setWindowTitle(QStringLiteral("Login"));
}

} // namespace korva
