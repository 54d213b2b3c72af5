#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace korva {

// The standard message: a large, centred, always-on-top text with an optional error sound.
class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);

    QLabel* lblMsg = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;
    bool DisparaSomErro = false;

    // Where the error sound lives: the installation's setting "sons/erro", else sons/Erro.wav beside the
    // host program.
    static QString arquivoSomErro();

protected:
    void showEvent(QShowEvent* event) override;
};

void ExibeMensagemPadrao(const QString& mensagem, int tamanhoFonte, bool disparaSomErro);

// A message as the screen shows it: its carriage returns (old texts end lines with them) are line breaks.
QString TextoEmLinhas(QString texto);

} // namespace korva
