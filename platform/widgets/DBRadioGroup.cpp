#include "DBRadioGroup.h"

#include "EventGuard.h"

#include <QApplication>

namespace korva::platform {

DBRadioGroup::DBRadioGroup(QWidget* parent) : DBRadioGroup(QString(), parent) {}

DBRadioGroup::DBRadioGroup(const QString& title, QWidget* parent) : RadioGroup(title, parent) {
    connect(this, &RadioGroup::changed, this, guarded([this](int index) { chosen(index); }));
}

void DBRadioGroup::chosen(int index) {
    if (!fieldWritable()) {
        QApplication::beep();
        showValue();
        return;
    }
    RadioGroup::setItemIndex(index);
    try {
        writeValue(value());
    } catch (...) {
        showValue();
        throw;
    }
}

void DBRadioGroup::showValue() {
    setValue(fieldValue());
}

} // namespace korva::platform
