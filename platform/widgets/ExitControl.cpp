#include "ExitControl.h"

#include "EventGuard.h"

#include <QFocusEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

namespace korva::platform {

ExitControl::Handler ExitControl::takeOnExit() {
    return std::exchange(m_onExit, {});
}

ExitControl* ExitControl::of(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<ExitControl*>(w))
            return c;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void ExitControl::controlExited(QFocusEvent* event) {
    // Another window or a pop-up (a message box, the control's own list) does not leave the field.
    if (m_suppressed || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    QWidget* self = exitWidget();
    if (!self->window()->isVisible())
        return;
    bool ok = false;
    EventGuard::run([&] {
        storeValue();
        if (m_onExit) {
            const Handler handler = m_onExit; // the handler may replace itself
            handler(self);
        }
        ok = true;
    });
    if (!ok) {
        QPointer<QWidget> back(self);
        QMetaObject::invokeMethod(
            self,
            [back] {
                if (back && back->isEnabled() && back->isVisible())
                    back->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    }
}

void ExitControl::runExit(QWidget* focused) {
    if (!focused)
        return;
    ExitControl* control = of(focused);
    QWidget* widget = control ? control->exitWidget() : focused;
    QPointer<QWidget> guard(widget);
    Handler handler = control ? control->takeOnExit() : Handler();
    const auto restore = qScopeGuard([&] {
        if (!guard)
            return;
        if (control)
            control->setOnExit(handler);
        if (widget->isEnabled() && widget->isVisible())
            widget->setFocus(Qt::OtherFocusReason);
    });
    if (control)
        control->m_suppressed = true;
    widget->clearFocus();
    if (control) {
        control->m_suppressed = false;
        control->storeValue();
        if (handler)
            handler(widget);
    }
}

} // namespace korva::platform
