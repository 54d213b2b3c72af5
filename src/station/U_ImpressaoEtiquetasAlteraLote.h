#pragma once

#include "forms/base/C_Filter5.h"

class QCheckBox;
class QLabel;
class QToolButton;

namespace korva::platform {
class LineEdit;
}

namespace korva {

class TF_ImpressaoEtiquetas;

// "Informe o Lote": a lot number the station may use (its producing area and operation, linked to the
// user); a valid lot becomes the station's lot at once.
class TF_ImpressaoEtiquetasAlteraLote : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasAlteraLote(TF_ImpressaoEtiquetas& estacao, QWidget* parent = nullptr);

    platform::LineEdit* Edit1 = nullptr; // "Lote"
    QToolButton* btnPesquisa = nullptr;  // F3
    QLabel* lblDescricao = nullptr;
    QCheckBox* cbAlterarDefinitivo = nullptr; // "Alterar Definitivo"
    int botaoSaida = 1;                       // 1 OK, 2 Cancel

    // True when the lot is valid (and set on the station); otherwise the message and the focus back.
    bool ValidaLote();
    void PesquisaLote();
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

    static QString Q_ParametroLoteSQL();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TF_ImpressaoEtiquetas& m_estacao;
};

} // namespace korva
