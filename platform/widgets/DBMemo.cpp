#include "DBMemo.h"

#include "EventGuard.h"

#include <QApplication>

namespace korva::platform {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, guarded([this] { typed(); }));
}

void DBMemo::typed() {
    if (m_showing || m_pending)
        return;
    if (!fieldWritable()) {
        QApplication::beep();
        showValue();
        return;
    }
    const QString typedText = toPlainText();
    bool editing = false;
    try {
        editing = beginChange();
    } catch (...) {
        showValue();
        throw;
    }
    if (!editing) {
        showValue();
        return;
    }
    if (toPlainText() != typedText) {
        m_showing = true;
        setPlainText(typedText);
        moveCursor(QTextCursor::End);
        m_showing = false;
    }
    m_pending = true;
}

void DBMemo::storeValue() {
    if (!m_pending)
        return;
    m_pending = false;
    try {
        writeValue(toPlainText());
    } catch (...) {
        m_pending = true;
        throw;
    }
}

void DBMemo::showValue() {
    m_pending = false;
    const bool wasShowing = m_showing;
    m_showing = true;
    setPlainText(fieldValue().toString());
    m_showing = wasShowing;
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    controlExited(event);
}

} // namespace korva::platform
