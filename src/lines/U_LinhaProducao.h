#pragma once

#include "forms/base/C_Single_Form5.h"

namespace korva {

// The production line list.
class TF_LinhaProducao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LinhaProducao(QWidget* parent = nullptr);
};

} // namespace korva
