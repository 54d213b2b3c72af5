#pragma once

#include "C_Global_Form5.h"

#include <QMessageBox>
#include <QPointer>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace korva::platform {
class CachedDataSet;
class DBGrid;
} // namespace korva::platform

namespace korva {

// One component disabled by the consultation mode, with the state to give it back.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass; // "TSpeedButton" (tool buttons), "TMenuItem" (actions) or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow; // entry 0 only: the form's show handler
};

// The detail editor of a list: created once by its list and reused, it edits the list's current row
// (MainTable, bound through the list's data source) in a modal window and saves it inside a transaction.
// A user without the update right who alters a row gets the consultation mode: every tool button but
// "&Sair" and every menu item but Sair1 are disabled and every grid made read-only, and all of it is given
// back when the editor is next opened. A derived editor builds its data controls, sets OnShow to prepare
// the screen for the current row (it runs again after "&Novo") and FirstTabField, and may set OnCommit.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    // The detail grids' menu: the derived editor connects the actions and attaches it to its grids.
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    QPointer<platform::CachedDataSet> MainTable;
    QPointer<QWidget> FirstTabField;
    // Inside the transaction, before the row is posted or deleted and its change applied (a delete may
    // first remove the rows that hang off the record).
    std::function<void(bool excluindo)> OnBeforeApply;
    std::function<void(bool excluindo)> OnCommit; // inside the transaction, after the change was applied
    std::function<void()> OnCancel;
    std::function<void()> OnShow;
    int ButtonResult = 0;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    bool SaveObjectsNow = false;
    bool SaveObjectsIns = false;
    bool SaveObjectsUpd = false;
    bool SaveObjectsDel = false;
    static constexpr int kSavedObjectsMax = 512;
    std::array<TSavedObject, kSavedObjectsMax + 1> SavedObjects;
    int SavedObjectsCount = 0;

    void NovoRegistro(platform::CachedDataSet* query);
    void AlteraRegistro(platform::CachedDataSet* query);
    void ExcluiRegistro(platform::CachedDataSet* query, bool Pergunta,
                        QMessageBox::StandardButton Retorno = QMessageBox::No);
    void ConsultaRegistro(platform::CachedDataSet* query);
    void Novo();
    void Altera();
    // Saves the row; a derived editor may refuse first (Abort) with checks of its own.
    virtual void Grava();
    void Cancela();
    void ExecutaOnExit();
    void CliqueTitulo(platform::DBGrid* grid, int coluna);
    // Shows PopupMenu2 on the grid and gives it the menu's keys (Ins, Enter, Ctrl+Del) while it has the
    // focus.
    void UsaMenuDetalhe(platform::DBGrid* grid);

    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick() { close(); }

    // The base show handler: the focus goes to FirstTabField.
    virtual void FormShow();

    // Whether "&Novo" (save and start a new record) may be offered: the insert right.
    virtual bool PodeIncluir() const { return !NO_Insert; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Closing asks to save a changed row; false keeps the editor open.
    bool FormCloseQuery();
    void done(int resultado) override;

private:
    void CriaControles();
    void ConectaSinais();
    void AplicaEmTransacao(platform::CachedDataSet* q, bool exclusao, const std::function<void()>& altera,
                           const std::function<void()>& restaura);
    void LeDireitos();
    void AplicaDireitoInclusao();
    void AplicaModoConsulta();
    void RestauraEstados();
    int ExibeModal();
    QAction* acaoDetalhe(QWidget* focado, int tecla, Qt::KeyboardModifiers mods) const;

    QList<QPointer<platform::DBGrid>> m_gradesDetalhe;
    bool m_exibido = false;
};

} // namespace korva
