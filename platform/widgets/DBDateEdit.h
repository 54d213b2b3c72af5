#pragma once

#include "DataBinding.h"
#include "ExitControl.h"

#include <QDateEdit>

namespace korva::platform {

// A date editor bound to a date field, as dd/MM/yyyy with a calendar pop-up. A null field shows blank;
// Delete blanks it. The date goes into the field (at the start of the day) when the operator leaves the
// editor or the row is posted.
class DBDateEdit : public QDateEdit, public ExitControl, public DataBinding {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    // Null when blank.
    QDate dateValue() const;

    QWidget* exitWidget() override { return this; }
    bool isDataBound() const override { return true; }
    void storeValue() override;

protected:
    void showValue() override;
    void storePending() override { storeValue(); }
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changedByOperator();
};

} // namespace korva::platform
