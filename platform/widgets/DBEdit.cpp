#include "DBEdit.h"

#include "EventGuard.h"

#include <db/CachedDataSet.h>

#include <QApplication>

namespace korva::platform {

DBEdit::DBEdit(QWidget* parent) : LineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, guarded([this](const QString&) { typed(); }));
}

void DBEdit::typed() {
    const int cursor = cursorPosition();
    beginTyping([this] { return text(); },
                [this, cursor](const QString& typed) {
                    setText(typed);
                    setCursorPosition(cursor);
                });
}

void DBEdit::storeValue() {
    if (!m_pending)
        return;
    const Field* f = boundField();
    if (!f) {
        m_pending = false;
        return;
    }
    const QVariant value = f->fromText(text()); // a bad text throws and stays pending
    m_pending = false;
    try {
        writeValue(value);
    } catch (...) {
        m_pending = true;
        throw;
    }
    showValue();
}

void DBEdit::showValue() {
    m_pending = false;
    const Field* f = boundField();
    const bool wasShowing = m_showing;
    m_showing = true;
    if (!f) {
        setText(QString());
        setMaxLength(32767);
    } else {
        setMaxLength(f->type == FieldType::String && f->size > 0 ? f->size : 32767);
        setText(hasFocus() ? f->editText(fieldValue()) : f->displayText(fieldValue()));
        setCursorPosition(0);
    }
    m_showing = wasShowing;
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    LineEdit::focusInEvent(event);
    if (!m_pending) {
        if (const Field* f = boundField(); f && f->displayFormat.size() > 0) {
            const bool wasShowing = m_showing;
            m_showing = true;
            setText(f->editText(fieldValue()));
            m_showing = wasShowing;
        }
    }
}

} // namespace korva::platform
