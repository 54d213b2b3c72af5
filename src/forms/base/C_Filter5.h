#pragma once

#include "C_Global_Form5.h"

class QToolButton;

namespace korva {

// The dialog base: "&OK" and "&Cancela" on the tool bar; Enter moves to the next field (grids keep it).
// Both buttons first take the focus off the current control, so that its exit check runs and its value
// is stored; a check that fails keeps the dialog open.
class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2 = nullptr; // OK
    QToolButton* SpeedButton1 = nullptr; // Cancel

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    // Runs the exit check of the focused control; an error propagates.
    void TiraFoco();
};

} // namespace korva
