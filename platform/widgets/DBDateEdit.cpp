#include "DBDateEdit.h"

#include "EventGuard.h"

#include <QApplication>
#include <QKeyEvent>

namespace korva::platform {

namespace {
// The day before any date the system stores stands for "no date" (shown blank).
const QDate kBlank(1899, 12, 31);
} // namespace

DBDateEdit::DBDateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kBlank);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kBlank);
    connect(this, &QDateEdit::dateChanged, this, guarded([this](QDate) { changedByOperator(); }));
}

QDate DBDateEdit::dateValue() const {
    return date() == kBlank ? QDate() : date();
}

void DBDateEdit::changedByOperator() {
    beginTyping([this] { return date(); }, [this](const QDate& typed) { setDate(typed); });
}

void DBDateEdit::storeValue() {
    if (!m_pending)
        return;
    m_pending = false;
    const QDate d = dateValue();
    try {
        writeValue(d.isValid() ? QVariant(d.startOfDay()) : QVariant());
    } catch (...) {
        m_pending = true;
        throw;
    }
}

void DBDateEdit::showValue() {
    m_pending = false;
    const QVariant v = fieldValue();
    const QDate d = v.isNull() ? QDate() : v.toDateTime().date();
    const bool wasShowing = m_showing;
    m_showing = true;
    setDate(d.isValid() ? d : kBlank);
    m_showing = wasShowing;
}

void DBDateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && !isReadOnly()) {
        setDate(kBlank);
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DBDateEdit::focusOutEvent(QFocusEvent* event) {
    QDateEdit::focusOutEvent(event);
    controlExited(event);
}

} // namespace korva::platform
