#pragma once

#include <QObject>

class QWidget;

namespace korva {

// The Enter key of a form, seen before the focused control: outside a grid it moves the focus to the
// next control in tab order and is swallowed; in a grid (or the cell editor open in it) the selected
// column moves one to the right, from the last back to the first, and the key goes on to the grid.
// Multi-line texts keep their Enter when the form exempts them.
class TRegraEnter : public QObject {
    Q_OBJECT
public:
    TRegraEnter(QWidget* form, bool isentaMultilinha);

    // Applies the rule to a focused control; true when the key was swallowed.
    static bool aplica(QWidget* form, QWidget* focado, bool isentaMultilinha);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_form;
    bool m_isentaMultilinha;
};

} // namespace korva
