#pragma once

#include "forms/base/C_Single_Form5.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QLabel;
class QToolButton;

namespace korva::platform {
class CachedDataSet;
class DBGrid;
} // namespace korva::platform

namespace korva {

// "Resumo de Paradas": the production stops of a period for the supervisor, per line, shift and reason:
// how many, their total and their longest time. The shift is the one whose hours hold the stop's start; a
// stop still open counts up to now under "Parada em aberto". "&Imprime" prints the grid as a listing.
class TF_ResumoParadas : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ResumoParadas(QWidget* parent = nullptr);

    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    QComboBox* cmbLinha = nullptr; // "Todas" and the lines of the session's company
    QToolButton* B_Consultar = nullptr;
    QToolButton* B_Print = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::CachedDataSet* Q_ResumoParadas =
        nullptr; // LINHA, TURNO, CATEGORIA, MOTIVO, PARADAS, TEMPO_TOTAL, MAIOR_PARADA
    QLabel* lblTotal = nullptr;

    void B_ConsultarClick();
    void B_PrintClick();

    // The rows a period gives (the stops starting on those days).
    static QString sqlParadas();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void carregaLinhas();
    bool m_iniciado = false;
};

} // namespace korva
