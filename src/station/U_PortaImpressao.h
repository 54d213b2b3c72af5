#pragma once

#include "forms/base/C_Single_Form5.h"

class QComboBox;
class QToolButton;

namespace korva {

// "Porta Impressão": the printer port of the workstation, kept in the file PORT.INI of the working folder
// (one line: "[PORTA] " and the port).
class TF_PortaImpressao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr; // "Porta"
    QToolButton* B_OK = nullptr;    // "&OK"

    void B_OKClick();
    static QString arquivoPorta();
    // The port stored in PORT.INI; empty when there is none.
    static QString lePorta();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace korva
