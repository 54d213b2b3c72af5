#pragma once

#include "DataBinding.h"
#include "ExitControl.h"
#include "LineEdit.h"

#include <QComboBox>
#include <QVariantList>

namespace korva::platform {

// A combo box bound to a field with a fixed list: picking an item stores its value (its text when no
// values are given) at once. An editable combo also takes typed text, stored when the operator leaves it.
class DBComboBox : public QComboBox, public ExitControl, public DataBinding {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void setItems(const QStringList& texts, const QVariantList& values = {});
    QVariant itemValue(int index) const;
    void setCharCase(CharCase charCase);

    QWidget* exitWidget() override { return this; }
    bool isDataBound() const override { return true; }
    void storeValue() override;

protected:
    void showValue() override;
    void storePending() override { storeValue(); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    void picked(int index);
    void typed();
    int indexOfValue(const QVariant& value) const;

    QVariantList m_values;
    CharCase m_charCase = CharCase::Normal;
};

} // namespace korva::platform
