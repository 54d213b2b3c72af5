#pragma once

#include "forms/base/C_Single_Form5.h"

#include <QVariantMap>

class QPlainTextEdit;
class QToolButton;

namespace korva {

class GradeSelecao;

// "Selecionar Arquivos": the files of the chosen GRF packages, all ticked; "&Enviar" sends each ticked file
// to the printer port and logs it. A file sent is unticked, so a second "&Enviar" sends only those that
// failed.
class TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Single_Form5 {
    Q_OBJECT
public:
    // arquivos: rows of Q_GrfItem (id_arquivos_grf, nome_arquivo, descricao_pacote).
    TF_ImpressaoEtiquetaInternaGRF_Enviar(const QList<QVariantMap>& arquivos, QWidget* parent = nullptr);

    // The printer port the files go to.
    QString sPorta;

    QToolButton* btnEnviar = nullptr;
    GradeSelecao* grdArquivos = nullptr; // tick, "Arquivo GRF", "ID", "Pacote", "Status"
    QPlainTextEdit* mmoLog = nullptr;

    void btnEnviarClick();

    enum Coluna { ColArquivo = 0, ColId = 1, ColPacote = 2, ColStatus = 3 };

private:
    // Sends the file of a row; empty text when it went out and was logged, else why not.
    QString enviaArquivo(int linha);
    void registraEnvio(int linha);
};

} // namespace korva
