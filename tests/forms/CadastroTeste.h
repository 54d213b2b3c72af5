#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid5.h"

#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/LineEdit.h>

#include <QSqlDatabase>

class QToolButton;

// A small list and detail editor pair over the tests' own table korva.teste_cadastro (id, nome, data,
// valor, ativo), built as a screen of the system would build them.
namespace korva::test {

// Creates the table (and a child table whose rows block deletes) with five rows: ids 1..4 active, 5 not.
void criaCadastro(const QSqlDatabase& db);
// Rights of user TESTE for the program TESTE_CADASTRO (true = denied), made the session's program.
void defineDireitos(const QSqlDatabase& db, bool noInsert, bool noUpdate, bool noDelete);

class TF_CadastroDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_CadastroDetalhe(QWidget* parent = nullptr);

    platform::DBEdit* edtId = nullptr;
    platform::DBEdit* edtNome = nullptr;
    platform::DBEdit* edtValor = nullptr;
    platform::DBGrid* DBGridItens = nullptr;
    platform::LineEdit* edtObservacao = nullptr; // not bound to a field, with an exit check
    QToolButton* b_Extra = nullptr;
    int exibicoes = 0; // how many times the show handler ran
};

class TF_CadastroLista : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_CadastroLista(QWidget* parent = nullptr);

    platform::DBGrid* DBGrid1 = nullptr;
    TF_CadastroDetalhe* F_Detalhe = nullptr;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
};

} // namespace korva::test
