#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace korva {

// The station's message window: a large text without a border, with "&OK", or "&Sim" and "&Não". Every
// showing sounds the error sound, whatever the text. One instance lives with the station main form.
class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);

    int resultado = 0; // 1 OK, 6 Sim, 7 Não
    bool montagem_pallet = false;

    QLabel* Panel1 = nullptr;            // the message
    QLabel* Label1 = nullptr;            // a second text
    QPushButton* SpeedButton1 = nullptr; // "&OK"
    QPushButton* SpeedButton2 = nullptr; // "&Sim"
    QPushButton* SpeedButton3 = nullptr; // "&Não" (Esc)

    // Sounds the error sound and shows the window modally; returns Accepted (OK, Sim) or Rejected (Não).
    int exibe();

    // The one instance of the station (created with the main form when none exists).
    static TF_ImpressaoEtiquetasMensagem* instancia(QWidget* parent = nullptr);
    static void libera();
    // Sets the text, its colour and the buttons, then shows: true for OK or Sim.
    static bool mostra(const QString& texto, const QColor& cor, bool simNao = false, int tamanhoFonte = 24);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void responde(int valor);
    QString m_textoOriginal; // the text as the caller gave it (recorded as such)
};

} // namespace korva
