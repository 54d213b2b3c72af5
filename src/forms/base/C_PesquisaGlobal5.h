#pragma once

#include "C_Global_Form5.h"

#include <QVariant>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QRadioButton;
class QToolButton;

namespace korva::platform {
class CachedDataSet;
class DataSource;
class DBGrid;
class LineEdit;
} // namespace korva::platform

namespace korva {

// The shared code lookup: the caller hands a select; the dialog lists its rows, lets the operator narrow
// them by a value typed for a chosen column and operator (the value is always a bound parameter) and
// sort them by a column title, and returns one column of the chosen row, or null on cancel. A column
// named ROWID (a key the caller needs but the operator does not) is neither shown nor offered.
class TF_PesquisaGlobal5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    enum class Estilo { Grade, WordSearch };

    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    platform::CachedDataSet* Query = nullptr;
    platform::DataSource* DS_Query = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QFrame* Panel_Pesquisa = nullptr;
    platform::LineEdit* Word_Search = nullptr;
    QComboBox* ComboBox1 = nullptr; // the column searched
    QComboBox* ComboBox2 = nullptr; // the operator
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Localiza = nullptr;
    QMenu* PopupMenuGrade = nullptr;
    QAction* Localizar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenuPesquisa = nullptr;
    QAction* Localizar2 = nullptr;

    static const QStringList& Operadores();

    // Shows the rows of the select and returns the column numbered colunaResultado (from 1) of the row
    // chosen, or null. ordem: a column to sort by first. operadorPadrao, colunaPadrao: from 1 (the column
    // counted among all of the select's columns, ROWID included). An invalid select throws.
    QVariant Open(const QString& select, int colunaResultado, const QString& ordem = {},
                  Estilo estilo = Estilo::WordSearch, int operadorPadrao = 1, int colunaPadrao = 1);

    void Localiza();
    void Ordena(int coluna);
    void B_OKClick() { done(QDialog::Accepted); }
    void B_CancelaClick() { done(QDialog::Rejected); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void CriaControles();
    void Dispoe();
    void LigaDados();
    void ConectaSinais();
    void Reabre(const QStringList& sql, const QVariantMap& parametros);
    void OcultaRowid();

    Estilo m_estilo = Estilo::WordSearch;
    QLabel* m_rotuloPesquisar = nullptr;
    QLabel* m_rotuloCampo = nullptr;
    QLabel* m_rotuloOperador = nullptr;
};

// The three sibling lookups the module keeps alongside (the same dialog under other names).
class TF_PesquisaGlobal : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

// Module-wide instances, alive from the module's load to LibExit.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

// Creates the four (F_PesquisaGlobal5 first); a second call does nothing.
void createSharedLookupDialogs();
// Frees them, F_PesquisaGlobal5 first, clearing each reference before its object goes.
void freeSharedLookupDialogs();

} // namespace korva
