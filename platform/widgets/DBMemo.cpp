#include "DBMemo.h"

#include "EventGuard.h"

#include <QApplication>

namespace korva::platform {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, guarded([this] { typed(); }));
}

void DBMemo::typed() {
    beginTyping([this] { return toPlainText(); },
                [this](const QString& text) {
                    setPlainText(text);
                    moveCursor(QTextCursor::End);
                });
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
