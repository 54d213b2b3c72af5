#pragma once

#include "DataBinding.h"

#include <QLabel>

namespace korva::platform {

// A label that shows a field's display text.
class DBLabel : public QLabel, public DataBinding {
    Q_OBJECT
public:
    explicit DBLabel(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void showValue() override {
        const Field* f = boundField();
        setText(f ? f->displayText(fieldValue()) : QString());
    }
};

} // namespace korva::platform
