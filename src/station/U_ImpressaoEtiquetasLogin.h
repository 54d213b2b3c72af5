#pragma once

#include "forms/base/C_Single_Form5.h"

namespace korva {

// The label station's login.
class TF_ImpressaoEtiquetasLogin : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasLogin(QWidget* parent = nullptr);
};

} // namespace korva
