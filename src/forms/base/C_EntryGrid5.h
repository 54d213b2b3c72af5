#pragma once

#include "C_Global_Form5.h"

#include <QPointer>

class QAction;
class QMenu;
class QToolButton;

namespace korva::platform {
class CachedDataSet;
class DataSource;
class DBGrid;
class UpdateSql;
} // namespace korva::platform

namespace korva {

class TF_FiltroGlobal2;

// The list form of a table: its rows in a grid through a query with cached updates (MainTable), and the
// tool bar that creates, alters, deletes, filters and prints them. A derived screen gives the SQL of
// MainTable (an outer select, so that a WHERE can follow it; any parameter gets its value before the
// list is shown) and of UPD_MainTable, its grid (set Grid, or cxGridTV / cxGridBandTV, for printing) and
// the actions of "&Novo", "&Altera" and "&Exclui" (usually its detail editor's NovoRegistro,
// AlteraRegistro and ExcluiRegistro).
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    platform::CachedDataSet* MainTable = nullptr;
    platform::DataSource* DS_MainTable = nullptr;
    platform::UpdateSql* UPD_MainTable = nullptr;
    // The filter criteria kept between uses of the filter dialog (conector, campo, operador, valor1,
    // valor2), in memory.
    platform::CachedDataSet* Q_Criterio_Filtro2 = nullptr;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2; // while the filter dialog is open
    // The grid the listing prints: a plain grid, a table view or a banded table view.
    platform::DBGrid* Grid = nullptr;
    platform::DBGrid* cxGridTV = nullptr;
    platform::DBGrid* cxGridBandTV = nullptr;

    void Ativa_Desativa_Botoes();
    // Sort on a column title: a data grid (ascending), a table view (turning direction on every click).
    void CliqueTitulo(platform::DBGrid* grid, int coluna);
    void CliqueTituloCxGrid(platform::DBGrid* view, int coluna);
    void LeDireitos();

    // What the derived screen supplies.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_PrintClick();
    void B_LocalizaClick();
    void B_FiltroClick();
    void B_SairClick() { close(); }

    // Shows the list: opens the criteria, reads the rights, opens MainTable, updates the buttons.
    virtual void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CriaDados();
    void CriaControles();
    void ConectaSinais();
    QToolButton* botao(const char* nome, const QString& texto, const QString& dica);
    QAction* item(QToolButton* botao, const char* nome, const QString& texto, const QKeySequence& atalho);

    bool m_exibido = false;
};

} // namespace korva
