#pragma once

#include "forms/base/C_Filter5.h"

namespace korva::platform {
class LineEdit;
}

namespace korva {

class TDatabaseLogin;

// Confirms a database user name and its password (second copy and last-label reprint). Esc in the
// fields tries the confirmation too, as Enter in the password does.
class TF_VerificaSenha : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget* parent = nullptr);
    ~TF_VerificaSenha() override;

    bool Conectou = false;
    platform::LineEdit* Usuario = nullptr; // upper case
    platform::LineEdit* Senha = nullptr;   // lower case, masked
    TDatabaseLogin* Database_Senha = nullptr;

    void Confirma();
    void SpeedButton2Click() override { Confirma(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace korva
