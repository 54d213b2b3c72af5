#pragma once

#include <QDialog>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace korva {

// The error form: shows the host's readable version of an error, keeps the raw text for support, and
// handles the online accounting's errors by listing its inconsistencies.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;
    QString sMensagemTecnica;

    // The handler of every error that reaches the module's event loop.
    void Translate(const QString& mensagem);
    void Copiarinformaestcnicas1Click();
    QString textoInformacoesTecnicas() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void mostrarInconsistenciasContabeis();
};

} // namespace korva
