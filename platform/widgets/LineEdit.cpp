#include "LineEdit.h"

namespace korva::platform {

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {}

void LineEdit::setCharCase(CharCase charCase) {
    m_charCase = charCase;
    if (auto* old = validator(); old && old->parent() == this)
        delete old;
    setValidator(charCase == CharCase::Normal ? nullptr : new CaseValidator(charCase, this));
}

void LineEdit::setPasswordMode(bool on) {
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
    setStyleSheet(on ? QStringLiteral("lineedit-password-character: 42") : QString());
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    controlExited(event);
}

} // namespace korva::platform
