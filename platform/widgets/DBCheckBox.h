#pragma once

#include "DataBinding.h"
#include "ExitControl.h"

#include <QCheckBox>

namespace korva::platform {

// A check box bound to a field: ticked when the field holds the checked value (1 unless told), and a
// click stores the checked or unchecked value at once.
class DBCheckBox : public QCheckBox, public ExitControl, public DataBinding {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    DBCheckBox(const QString& text, QWidget* parent = nullptr);

    void setValues(const QVariant& checked, const QVariant& unchecked);
    QVariant valueChecked() const { return m_checked; }
    QVariant valueUnchecked() const { return m_unchecked; }

    QWidget* exitWidget() override { return this; }
    bool isDataBound() const override { return true; }

protected:
    void showValue() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void toggledByOperator(bool checked);
    QVariant m_checked = 1;
    QVariant m_unchecked = 0;
};

} // namespace korva::platform
