#pragma once

#include "forms/base/C_Login.h"

namespace korva {

// The label station's login.
class TF_ImpressaoEtiquetasLogin : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasLogin(QWidget* parent = nullptr);
};

} // namespace korva
