#pragma once

#include "forms/base/C_Pesquisa5.h"

class QTableWidget;
class QTimer;

namespace korva {

class TF_ImpressaoEtiquetas;

// "Saldo Produção": the balance of the order of the product being produced, refreshed every 2 s while
// the window is open. Not modal: the operator keeps working beside it.
class TF_ImpressaoEtiquetaSaldoProducao : public TF_Pesquisa5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaSaldoProducao(TF_ImpressaoEtiquetas& estacao);

    QTableWidget* grdSaldo = nullptr; // Q_SaldoProducao
    QTimer* TimerSaldo = nullptr;

    void TimerSaldoTimer();
    static QString Q_SaldoProducaoSQL();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TF_ImpressaoEtiquetas& m_estacao;
};

} // namespace korva
