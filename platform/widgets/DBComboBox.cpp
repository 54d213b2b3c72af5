#include "DBComboBox.h"

#include "EventGuard.h"

#include <QApplication>
#include <QLineEdit>

namespace korva::platform {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, guarded([this](int index) { picked(index); }));
}

void DBComboBox::setItems(const QStringList& texts, const QVariantList& values) {
    const bool wasShowing = m_showing;
    m_showing = true;
    clear();
    addItems(texts);
    m_values = values;
    m_showing = wasShowing;
    showValue();
    if (QLineEdit* e = lineEdit())
        connect(e, &QLineEdit::textEdited, this, guarded([this](const QString&) { typed(); }),
                Qt::UniqueConnection);
}

QVariant DBComboBox::itemValue(int index) const {
    if (index < 0 || index >= count())
        return {};
    return index < m_values.size() ? m_values[index] : QVariant(itemText(index));
}

void DBComboBox::setCharCase(CharCase charCase) {
    m_charCase = charCase;
    if (QLineEdit* e = lineEdit())
        e->setValidator(charCase == CharCase::Normal ? nullptr : new CaseValidator(charCase, e));
}

int DBComboBox::indexOfValue(const QVariant& value) const {
    if (value.isNull() || !value.isValid())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (itemValue(i).toString() == value.toString())
            return i;
    return -1;
}

void DBComboBox::picked(int index) {
    m_pending = false;
    if (!fieldWritable()) {
        QApplication::beep();
        showValue();
        return;
    }
    try {
        writeValue(itemValue(index));
    } catch (...) {
        showValue();
        throw;
    }
}

void DBComboBox::typed() {
    beginTyping([this] { return currentText(); }, [this](const QString& typed) { setEditText(typed); });
}

void DBComboBox::storeValue() {
    if (!m_pending)
        return;
    m_pending = false;
    const int index = findText(currentText(), Qt::MatchFixedString);
    try {
        writeValue(index >= 0 ? itemValue(index) : QVariant(currentText()));
    } catch (...) {
        m_pending = true;
        throw;
    }
}

void DBComboBox::showValue() {
    m_pending = false;
    const QVariant v = fieldValue();
    const bool wasShowing = m_showing;
    m_showing = true;
    const int index = indexOfValue(v);
    setCurrentIndex(index);
    if (index < 0 && isEditable())
        setEditText(v.toString());
    m_showing = wasShowing;
}

void DBComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    controlExited(event);
}

} // namespace korva::platform
