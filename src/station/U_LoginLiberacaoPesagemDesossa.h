#pragma once

#include "forms/base/C_Login.h"

namespace korva {

// A supervisor's name and password that release a lot change; returns the user's database id.
class TF_LoginLiberacaoPesagemDesossa : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    bool Conected = false;
    QString Username;
    qint64 UserCode = 0;

    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    // Esc is Cancel.
    void reject() override { SpeedButton1Click(); }

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace korva
