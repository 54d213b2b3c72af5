#pragma once

#include "DataBinding.h"
#include "LineEdit.h"

namespace korva::platform {

// An edit bound to a dataset field. It shows the field's display text, and its edit text while it has
// the focus; typing puts the dataset into edit state, and the text goes into the field when the operator
// leaves the edit or the row is posted (a text that does not fit the field is refused with a message and
// the focus stays). A read-only field cannot be typed over.
class DBEdit : public LineEdit, public DataBinding {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    bool isDataBound() const override { return true; }
    void storeValue() override;
    // True while the text holds typing that has not reached the field.
    bool textPending() const { return m_pending; }

protected:
    void showValue() override;
    void storePending() override { storeValue(); }
    void focusInEvent(QFocusEvent* event) override;

private:
    void typed();
};

} // namespace korva::platform
