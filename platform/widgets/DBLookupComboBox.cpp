#include "DBLookupComboBox.h"

#include "EventGuard.h"

#include <db/CachedDataSet.h>

#include <QApplication>

namespace korva::platform {

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, guarded([this](int index) { picked(index); }));
}

void DBLookupComboBox::setListSource(CachedDataSet* list, const QString& keyField, const QString& listField) {
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (m_list) {
        const auto reloadLater = [this] { reload(); };
        m_connections << connect(m_list, &CachedDataSet::rowsReset, this, reloadLater);
        m_connections << connect(m_list, &CachedDataSet::rowInserted, this, reloadLater);
        m_connections << connect(m_list, &CachedDataSet::rowRemoved, this, reloadLater);
        m_connections << connect(m_list, &CachedDataSet::rowChanged, this, reloadLater);
        m_connections << connect(m_list, &CachedDataSet::currentChanged, this, [this] {
            if (dataField().isEmpty())
                showValue();
        });
    }
    reload();
}

void DBLookupComboBox::reload() {
    const bool wasShowing = m_showing;
    m_showing = true;
    clear();
    if (m_list && m_list->isActive()) {
        const int key = m_list->fieldIndex(m_keyField);
        const int text = m_list->fieldIndex(m_listField);
        if (key >= 0 && text >= 0) {
            for (int r = 0; r < m_list->recordCount(); ++r)
                addItem(m_list->field(text).displayText(m_list->valueAt(r, text)), m_list->valueAt(r, key));
        }
    }
    m_showing = wasShowing;
    showValue();
}

int DBLookupComboBox::indexOfKey(const QVariant& key) const {
    if (key.isNull() || !key.isValid())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString() == key.toString())
            return i;
    return -1;
}

QVariant DBLookupComboBox::keyValue() const {
    return currentIndex() < 0 ? QVariant() : itemData(currentIndex());
}

void DBLookupComboBox::setKeyValue(const QVariant& key) {
    setCurrentIndex(indexOfKey(key));
}

void DBLookupComboBox::picked(int index) {
    if (dataField().isEmpty()) {
        if (m_list && index >= 0)
            m_list->moveTo(index);
        return;
    }
    if (!fieldWritable()) {
        QApplication::beep();
        showValue();
        return;
    }
    try {
        writeValue(itemData(index));
    } catch (...) {
        showValue();
        throw;
    }
}

void DBLookupComboBox::showValue() {
    const bool wasShowing = m_showing;
    m_showing = true;
    if (dataField().isEmpty())
        setCurrentIndex(m_list && m_list->isActive() ? m_list->currentRow() : -1);
    else
        setCurrentIndex(indexOfKey(fieldValue()));
    m_showing = wasShowing;
}

void DBLookupComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    controlExited(event);
}

} // namespace korva::platform
