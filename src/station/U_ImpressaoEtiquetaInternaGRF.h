#pragma once

#include "forms/base/C_Single_Form5.h"

class QPushButton;
class QTabWidget;
class QToolButton;

namespace korva {

class GradeSelecao;

// "Selecionar Pacotes GRF": the GRF graphic packages, those the layouts of the current order need (scratch
// list 99) already ticked; "&Arquivos" lists the files of the ticked packages for sending to the
// workstation's printer port ("&Porta" chooses it).
class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget* parent = nullptr);

    QToolButton* btnArquivos = nullptr;
    QToolButton* btnPorta = nullptr;
    QTabWidget* pgcPacotes = nullptr;   // "Pacotes", "Layouts Utilizados"
    GradeSelecao* grdPacotes = nullptr; // Q_Grf: tick, "ID", "Descrição"
    QPushButton* btnSelecionarTodos = nullptr;
    QPushButton* btnDesmarcarTodos = nullptr;
    QPushButton* btnInverterSelecao = nullptr;
    GradeSelecao* grdLayouts = nullptr; // Q_Layout: "ID", "Descrição"

    void btnArquivosClick();
    void btnPortaClick();
    void B_SairClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void abrePacotes();
    void marcaNecessarios();
    bool m_aberto = false;
};

} // namespace korva
