#pragma once

#include "DataBinding.h"
#include "ExitControl.h"

#include <QPlainTextEdit>

namespace korva::platform {

// A multi-line text bound to a field; the text goes into the field when the operator leaves it or the
// row is posted.
class DBMemo : public QPlainTextEdit, public ExitControl, public DataBinding {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    QWidget* exitWidget() override { return this; }
    bool isDataBound() const override { return true; }
    void storeValue() override;

protected:
    void showValue() override;
    void storePending() override { storeValue(); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typed();
};

} // namespace korva::platform
