#pragma once

#include "C_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

namespace korva {

// A resizable screen with "&Sair" on its tool bar and Esc to leave; Enter moves to the next field.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Sair1 = nullptr;

    void B_SairClick();
    void Sair1Click();

    // Rule of the Enter key for a focused widget: returns true when the key was swallowed.
    static bool handleEnter(QWidget* form, QWidget* focused, bool exemptMultiLine);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether multi-line texts keep their Enter (list forms exempt only grids).
    virtual bool enterExemptsMultiLine() const { return true; }
};

} // namespace korva
