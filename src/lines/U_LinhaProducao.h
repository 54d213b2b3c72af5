#pragma once

#include "forms/base/C_EntryGrid5.h"

namespace korva::platform {
class DBGrid;
}

namespace korva {

// The production line list.
class TF_LinhaProducao : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LinhaProducao(QWidget* parent = nullptr);

    platform::DBGrid* DBGrid1 = nullptr;

private:
    void CriaDados();
    void CriaControles();
};

} // namespace korva
