#pragma once

#include "C_Pesquisa5.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace korva {

namespace platform {
class DBGrid;
}

// "&Localiza" of a list: finds, from the row after the current one and around, the first row whose chosen
// column begins with the typed text (letter case ignored) and makes it the current row.
class TF_Localiza5 : public TF_Pesquisa5 {
    Q_OBJECT
public:
    explicit TF_Localiza5(platform::DBGrid* grid, QWidget* parent = nullptr);

    QComboBox* cmbCampo = nullptr;
    QLineEdit* edtValor = nullptr;
    QToolButton* B_Localizar = nullptr;

    void Localizar1Click() override;

private:
    QPointer<platform::DBGrid> m_grid;
};

} // namespace korva
