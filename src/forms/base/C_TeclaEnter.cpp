#include "C_TeclaEnter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace korva {

TRegraEnter::TRegraEnter(QWidget* form, bool isentaMultilinha)
    : QObject(form), m_form(form), m_isentaMultilinha(isentaMultilinha) {
    qApp->installEventFilter(this);
}

namespace {
// The grid a control belongs to: the grid itself or the cell editor open in its viewport.
QAbstractItemView* gradeDe(QWidget* w) {
    if (auto* grid = qobject_cast<QAbstractItemView*>(w))
        return grid;
    for (QWidget* p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (auto* grid = qobject_cast<QAbstractItemView*>(p))
            return grid;
    return nullptr;
}
} // namespace

bool TRegraEnter::aplica(QWidget* form, QWidget* focado, bool isentaMultilinha) {
    if (!focado)
        return false;
    if (QAbstractItemView* grid = gradeDe(focado)) {
        const QModelIndex atual = grid->currentIndex();
        if (atual.isValid() && grid->model()) {
            const int colunas = grid->model()->columnCount(atual.parent());
            const int proxima = atual.column() + 1 >= colunas ? 0 : atual.column() + 1;
            // Moving the current cell also stores and closes an open cell editor.
            grid->setCurrentIndex(atual.siblingAtColumn(proxima));
            if (grid != focado)
                grid->setFocus(Qt::OtherFocusReason);
        }
        return grid != focado; // the grid sees its Enter; an editor's Enter is spent
    }
    if (isentaMultilinha && (qobject_cast<QTextEdit*>(focado) || qobject_cast<QPlainTextEdit*>(focado)))
        return false;
    QWidget* proximo = focado;
    do {
        proximo = proximo->nextInFocusChain();
    } while (proximo != focado &&
             !((proximo->focusPolicy() & Qt::TabFocus) && proximo->isEnabled() &&
               proximo->isVisibleTo(form) && form->isAncestorOf(proximo) && !proximo->focusProxy()));
    if (proximo != focado)
        proximo->setFocus(Qt::TabFocusReason);
    return true;
}

bool TRegraEnter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_form->isActiveWindow())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false; // Alt+Enter and the like are shortcuts
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget != QApplication::focusWidget() || !m_form->isAncestorOf(widget))
        return false;
    if (widget->property("teclasProprias").toBool())
        return false; // a grid whose Enter is an action of its own
    try {
        return aplica(m_form, widget, m_isentaMultilinha);
    } catch (...) {
        // Moving the focus must never take the form down; the key is spent.
        return true;
    }
}

} // namespace korva
