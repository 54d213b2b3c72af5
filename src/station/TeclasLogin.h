#pragma once

#include <QObject>

class QWidget;

namespace korva {

class TFilter5;

// Enter in any field of a login dialog confirms it (its OK), instead of moving on to the next field. Seen
// before the dialog's Enter rule.
class TeclasLogin : public QObject {
    Q_OBJECT
public:
    TeclasLogin(TFilter5* dialogo, QWidget* senha);
    ~TeclasLogin() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFilter5* m_dialogo;
    QWidget* m_senha;
};

} // namespace korva
