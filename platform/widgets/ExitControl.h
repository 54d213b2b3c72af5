#pragma once

#include <QString>
#include <functional>

class QFocusEvent;
class QWidget;

namespace korva::platform {

// A control with an exit handler: the check a screen runs when the operator leaves the field (a code
// looked up, a value refused). Leaving the control stores its value (data-aware controls) and runs the
// handler inside the event guard; when either fails, the error is shown and the focus comes back.
class ExitControl {
public:
    using Handler = std::function<void(QWidget* sender)>;

    virtual ~ExitControl() = default;

    const Handler& onExit() const { return m_onExit; }
    void setOnExit(Handler handler) { m_onExit = std::move(handler); }
    // Detaches the handler (the caller puts it back).
    Handler takeOnExit();

    // Stores what was typed into the bound field; may throw. Nothing for plain controls.
    virtual void storeValue() {}
    virtual bool isDataBound() const { return false; }
    virtual QWidget* exitWidget() = 0;

    // The control itself, or the one it belongs to (the inner edit of a combo or date box); null for a
    // widget without an exit handler.
    static ExitControl* of(QWidget* widget);

    // Leaves the control now as if the operator had moved on, but outside the event guard: its value is
    // stored and its handler runs once with the control as sender, and an error reaches the caller. The
    // handler is attached again and the focus given back to the control in every case.
    static void runExit(QWidget* focused);

protected:
    // Called from the control's focusOutEvent.
    void controlExited(QFocusEvent* event);

private:
    Handler m_onExit;
    bool m_suppressed = false;
};

} // namespace korva::platform
