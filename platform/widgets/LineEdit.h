#pragma once

#include "ExitControl.h"

#include <QLineEdit>
#include <QValidator>

namespace korva::platform {

enum class CharCase { Normal, Upper, Lower };

// Changes the letter case of whatever is typed or pasted into an edit, keeping the cursor where it was.
class CaseValidator : public QValidator {
    Q_OBJECT
public:
    CaseValidator(CharCase charCase, QObject* parent) : QValidator(parent), m_case(charCase) {}
    State validate(QString& input, int&) const override {
        if (m_case != CharCase::Normal)
            input = m_case == CharCase::Upper ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    CharCase m_case;
};

// A plain one-line edit with an exit handler and a forced letter case (what the operator types is
// turned upper or lower case as it is typed).
class LineEdit : public QLineEdit, public ExitControl {
    Q_OBJECT
public:
    explicit LineEdit(QWidget* parent = nullptr);

    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase charCase);
    // Masked with '*'.
    void setPasswordMode(bool on);

    QWidget* exitWidget() override { return this; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    CharCase m_charCase = CharCase::Normal;
};

} // namespace korva::platform
