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
    if (event->type() != QEvent::KeyPress || watched != m_senha)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    platform::EventGuard::run([this] { m_dialogo->SpeedButton2Click(); });
    return true;
}

} // namespace korva
