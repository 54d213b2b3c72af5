#pragma once

#include "DataBinding.h"
#include "RadioGroup.h"

namespace korva::platform {

// A radio group bound to a field: the item whose value the field holds is chosen, and a choice by the
// operator stores that item's value at once.
class DBRadioGroup : public RadioGroup, public DataBinding {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    DBRadioGroup(const QString& title, QWidget* parent = nullptr);

protected:
    void showValue() override;

private:
    void chosen(int index);
};

} // namespace korva::platform
