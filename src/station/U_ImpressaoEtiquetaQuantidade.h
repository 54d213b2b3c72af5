#pragma once

#include "forms/base/C_Filter5.h"

class QLabel;
class QProgressBar;
class QSpinBox;
class QStatusBar;
class QToolButton;

namespace korva {

class TF_ImpressaoEtiquetas;

// "Informe a Quantidade de Etiquetas.....": how many labels one weighing prints, within the company's
// limit, and the printing of them (which the operator may cancel).
class TF_ImpressaoEtiquetaQuantidade : public TFilter5 {
    Q_OBJECT
public:
    TF_ImpressaoEtiquetaQuantidade(TF_ImpressaoEtiquetas& estacao, QWidget* parent = nullptr);

    QSpinBox* nedQtdEtq = nullptr; // "Quantidade"
    QProgressBar* Gauge1 = nullptr;
    QStatusBar* BarEtiquetas = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* btnImprimir = nullptr; // "&Imprimir" (Enter)
    QToolButton* btnCancela = nullptr;  // "&Cancela" (Esc)
    QToolButton* btnSair = nullptr;     // "&Sair"
    int qtde_etiquetas = 0;
    int quantidadeMaxima = 0; // QUANTIDADE_MAX_ETIQ_MULTIPLA; 0 = no limit

    // False (after the message) when the quantity exceeds the limit.
    bool VerificaMaximo();
    void Imprimir();
    void Cancela();
    void SpeedButton2Click() override { Imprimir(); }
    void SpeedButton1Click() override { Cancela(); }
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int r) override;

private:
    void Fecha();
    TF_ImpressaoEtiquetas& m_estacao;
    bool m_fechado = false;
    int m_recusada = -1; // the quantity last refused over the limit
};

} // namespace korva
