#include "C_Single_Form5.h"

#include "C_TeclaEnter.h"

#include <widgets/EventGuard.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace korva {

using platform::guarded;

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);

    B_Sair = new QToolButton(ToolBar1);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    ToolBar1->addWidget(B_Sair);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Sair1 = PopupMenu1->addAction(tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1);

    connect(B_Sair, &QToolButton::clicked, this, guarded([this](bool) { B_SairClick(); }));
    connect(Sair1, &QAction::triggered, this, guarded([this](bool) { Sair1Click(); }));

    // Key preview: the form sees Enter before the focused control.
    qApp->installEventFilter(this);
    QApplication::processEvents();
}

void TF_Single_Form5::B_SairClick() { close(); }

void TF_Single_Form5::Sair1Click() {
    if (B_Sair->isEnabled())
        B_Sair->click();
}

bool TF_Single_Form5::handleEnter(QWidget* form, QWidget* focused, bool exemptMultiLine) {
    // The same rule as every other form of the framework (a cell editor open in a grid counts as the grid).
    return TRegraEnter::aplica(form, focused, exemptMultiLine);
}

bool TF_Single_Form5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isActiveWindow()) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier) &&
            widget && widget == focusWidget() && isAncestorOf(widget) && !widget->property("teclasProprias").toBool())
            return handleEnter(this, widget, enterExemptsMultiLine());
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

} // namespace korva
