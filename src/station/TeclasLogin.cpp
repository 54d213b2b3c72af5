#include "TeclasLogin.h"

#include "forms/base/C_Filter5.h"

#include <widgets/EventGuard.h>

#include <QApplication>
#include <QKeyEvent>

namespace korva {

TeclasLogin::TeclasLogin(TFilter5* dialogo, QWidget* senha)
    : QObject(dialogo), m_dialogo(dialogo), m_senha(senha) {
    qApp->installEventFilter(this);
}

TeclasLogin::~TeclasLogin() {
    qApp->removeEventFilter(this);
}

bool TeclasLogin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // Any field of the dialog: the password, the line, the process, the printer port. An open list is a
    // window of its own and keeps its Enter (it picks the entry).
    auto* campo = qobject_cast<QWidget*>(watched);
    if (!campo || (campo != m_senha && !m_dialogo->isAncestorOf(campo)) ||
        campo != QApplication::focusWidget())
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const int key = tecla->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || (tecla->modifiers() & ~Qt::KeypadModifier))
        return false;
    platform::EventGuard::run([this] { m_dialogo->SpeedButton2Click(); });
    return true;
}

} // namespace korva
