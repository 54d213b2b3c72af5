#pragma once

#include <QString>

class QComboBox;
class QWidget;

// What the station's scale handling (TBalancaEstacao) asks of the station main form: its weighing-screen
// controls, the state it reads, and the form's own steps it calls (the model readers, the print
// confirmation, the weighing history). The main form implements it.
class IEstacaoBalanca {
public:
    virtual ~IEstacaoBalanca() = default;

    // Controls.
    virtual QComboBox* cmbBalanca() = 0;                // the scale choice
    virtual QWidget* rotuloBalanca() = 0;               // its caption "Balança"
    virtual void mostrarStatusBalanca(bool ligado) = 0; // StatusBalanca
    virtual void mostrarChaveBalanca(bool visivel) = 0; // b_Liga
    // LedConfirma on and the confirm button BitBtn3 enabled, or both off.
    virtual void mostrarConfirmacao(bool habilitada) = 0;
    virtual void mostrarPesoBruto(const QString& texto) = 0;   // lblPesoBruto
    virtual void mostrarPesoLiquido(const QString& texto) = 0; // lblPesoLiq
    virtual void atualizarEstadoTela() = 0;
    // The chosen scale is lost (its connection failed or dropped, or it went silent) or back. A lost
    // scale never looks live: its weights are shown as lost and nothing read before the loss confirms.
    virtual void mostrarBalancaPerdida(bool perdida) = 0;

    // State.
    virtual bool pesoPadraoMarcado() const = 0; // CheckBox5 "Peso Padrão"
    virtual QString arquivoBalanca() const = 0; // arquivo_balanca, the scale hand-over file
    virtual QString textoProduto() const = 0;   // Edit2

    // The model readers: each takes one framed message.
    virtual void LeituraGenerica(const QString& mensagem) = 0;
    virtual void LeituraToledo(const QString& mensagem) = 0;
    virtual void LeituraLider(const QString& mensagem) = 0;
    virtual void LeituraLibraTek(const QString& mensagem) = 0;
    virtual void LeituraDigitron(const QString& mensagem) = 0;
    // The hand-over file reader, every 500 ms while the scale switch is on.
    virtual void Timer2Timer() = 0;

    // The print confirmation of a weighing (polled protocol: right after the scale's answer).
    virtual void confirmarImpressaoEtiqueta() = 0;
    // The switch was turned on: ligou := 1, nPeso1..3 := 1, 2, 3, contador := 0, Gravou and habilita_botao
    // cleared.
    virtual void reiniciarHistoricoPesagem() = 0;
};
