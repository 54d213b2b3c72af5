#include "DBCheckBox.h"

#include "EventGuard.h"

#include <QApplication>

namespace korva::platform {

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(this, &QCheckBox::clicked, this, guarded([this](bool checked) { toggledByOperator(checked); }));
}

void DBCheckBox::setValues(const QVariant& checked, const QVariant& unchecked) {
    m_checked = checked;
    m_unchecked = unchecked;
}

void DBCheckBox::toggledByOperator(bool checked) {
    if (!fieldWritable()) {
        QApplication::beep();
        showValue();
        return;
    }
    try {
        writeValue(checked ? m_checked : m_unchecked);
    } catch (...) {
        showValue();
        throw;
    }
    showValue();
}

void DBCheckBox::showValue() {
    const QVariant v = fieldValue();
    const bool wasShowing = m_showing;
    m_showing = true;
    setChecked(!v.isNull() && v.toString() == m_checked.toString());
    m_showing = wasShowing;
}

void DBCheckBox::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    controlExited(event);
}

} // namespace korva::platform
