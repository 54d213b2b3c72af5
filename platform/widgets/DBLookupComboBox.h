#pragma once

#include "DataBinding.h"
#include "ExitControl.h"

#include <QComboBox>
#include <QPointer>

namespace korva::platform {

// A combo box whose items are the rows of a list dataset (the text of its list field, standing for its
// key field). Bound to a field, picking an item stores the item's key at once; without a bound field,
// the list dataset's current row follows the choice and the choice follows the list's current row.
class DBLookupComboBox : public QComboBox, public ExitControl, public DataBinding {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    void setListSource(CachedDataSet* list, const QString& keyField, const QString& listField);
    CachedDataSet* listSource() const { return m_list; }
    QVariant keyValue() const;
    void setKeyValue(const QVariant& key);

    QWidget* exitWidget() override { return this; }
    bool isDataBound() const override { return !dataField().isEmpty(); }

protected:
    void showValue() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void reload();
    void picked(int index);
    int indexOfKey(const QVariant& key) const;

    QPointer<CachedDataSet> m_list;
    QString m_keyField;
    QString m_listField;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace korva::platform
