/*
 * Builds the fixtures for the form tests. criaCadastro creates a record table and an item table
 * and fills them, and defineDireitos sets the insert, update and delete rights of user TESTE on
 * program TESTE_CADASTRO. TF_CadastroLista is a list form whose MainTable reads only active
 * records and writes back through the insert, modify and delete statements of UPD_MainTable. Its
 * buttons hand MainTable to the child TF_CadastroDetalhe, whose fields are bound to the list's
 * DS_MainTable. That way the detail edits the list's current row, and its exit checks refuse
 * chosen values by throwing DbError.
 */
#include "CadastroTeste.h"

#include "forms/base/C_BarraBotoes.h"

#include <db/CachedDataSet.h>
#include <db/DataSource.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/UpdateSql.h>
#include <hostdb/Installer.h>
#include <hostdb/Routines.h>
#include <widgets/EventGuard.h>

#include <QFormLayout>
#include <QToolBar>
#include <QToolButton>

namespace korva::test {

using platform::Query;

// Five records, of which Paleta (id 5) is inactive and so never appears in the list, plus one item
// that references record 3.
void criaCadastro(const QSqlDatabase& db) {
    platform::hostdb::runScript(
        db, QStringLiteral("CREATE TABLE korva.teste_cadastro (id INTEGER NOT NULL PRIMARY KEY, nome "
                           "VARCHAR(40), data TIMESTAMP, "
                           "valor NUMERIC, ativo INTEGER DEFAULT 1);\n"
                           "CREATE TABLE korva.teste_cadastro_item (id_item INTEGER NOT NULL PRIMARY KEY, "
                           "id INTEGER NOT NULL REFERENCES korva.teste_cadastro (id));"));
    // The dates are written as text, and valor mixes whole and decimal amounts, 10.5 and 7.25
    // among them.
    Query::execute(
        db,
        QStringLiteral(
            "INSERT INTO korva.teste_cadastro (id, nome, data, valor, ativo) VALUES "
            "(1, 'Alcatra', '2024-03-01 00:00:00', 10.5, 1), (2, 'Picanha', '2024-03-05 00:00:00', 20, 1), "
            "(3, 'Costela', '2024-03-10 00:00:00', 7.25, 1), (4, 'Pernil', '2024-04-01 00:00:00', 12, 1), "
            "(5, 'Paleta', '2024-03-02 00:00:00', 9, 0)"));
    Query::execute(db, QStringLiteral("INSERT INTO korva.teste_cadastro_item (id_item, id) VALUES (1, 3)"));
}

// Any earlier TESTE row is deleted first, so each call leaves exactly one set of rights. Each flag
// is bound as 0 or 1.
void defineDireitos(const QSqlDatabase& db, bool noInsert, bool noUpdate, bool noDelete) {
    Query::execute(db, QStringLiteral("DELETE FROM korva.permissao_programa WHERE usuario = 'TESTE'"));
    Query::execute(
        db,
        QStringLiteral(
            "INSERT INTO korva.permissao_programa (usuario, programa, no_insert, no_update, no_delete) "
            "VALUES ('TESTE', 'TESTE_CADASTRO', :i, :u, :d)"),
        {{QStringLiteral("i"), int(noInsert)},
         {QStringLiteral("u"), int(noUpdate)},
         {QStringLiteral("d"), int(noDelete)}});
    // Setting the program makes the rights above the ones that apply to forms opened afterwards.
    platform::hostdb::setPrograma(db, QStringLiteral("TESTE_CADASTRO"));
}

TF_CadastroDetalhe::TF_CadastroDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_CadastroDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes do Cadastro"));

    b_Extra = AdicionaBotao(ToolBar1, "b_Extra", QStringLiteral("Extra"), {});

    // The DBEdits are created here but bound later by TF_CadastroLista. edtObservacao is a plain
    // LineEdit and is never bound.
    edtId = new platform::DBEdit(body());
    edtId->setObjectName(QStringLiteral("edtId"));
    edtNome = new platform::DBEdit(body());
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtNome->setCharCase(platform::CharCase::Upper);
    edtValor = new platform::DBEdit(body());
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtObservacao = new platform::LineEdit(body());
    edtObservacao->setObjectName(QStringLiteral("edtObservacao"));
    DBGridItens = new platform::DBGrid(body());
    DBGridItens->setObjectName(QStringLiteral("DBGridItens"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Código"), edtId);
    form->addRow(QStringLiteral("Nome"), edtNome);
    form->addRow(QStringLiteral("Valor"), edtValor);
    form->addRow(QStringLiteral("Observação"), edtObservacao);
    bodyLayout()->addLayout(form);
    bodyLayout()->addWidget(DBGridItens);
    UsaMenuDetalhe(DBGridItens);
    FirstTabField = edtId;

    // The exit check of the name: a name that the business refuses.
    edtNome->setOnExit([](QWidget* sender) {
        // Throwing from the exit handler is how a refused value is reported. The comparison is
        // against upper-case text, which matches the field's upper-case setting.
        if (static_cast<platform::DBEdit*>(sender)->text() == QLatin1String("INVALIDO"))
            throw platform::DbError(QStringLiteral("Nome não permitido."));
    });
    // The unbound observation field has its own exit check, so refusals can be tested without a
    // dataset.
    edtObservacao->setOnExit([](QWidget* sender) {
        if (static_cast<platform::LineEdit*>(sender)->text() == QLatin1String("RECUSADO"))
            throw platform::DbError(QStringLiteral("Observação recusada."));
    });
    // Each showing is counted in exibicoes before FormShow runs.
    OnShow = [this] {
        ++exibicoes;
        FormShow();
    };
}

TF_CadastroLista::TF_CadastroLista(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_CadastroLista"));
    setWindowTitle(QStringLiteral("Cadastro de Teste"));
    resize(640, 400);

    // The query is given as two lines that wrap the table in a subquery named T, filtered by
    // :ativo.
    MainTable->setSql(
        QStringList{QStringLiteral("SELECT * FROM (SELECT id, nome, data, valor FROM korva.teste_cadastro"),
                    QStringLiteral("WHERE ativo = :ativo) T")});
    // ativo = 1 hides the inactive record, Paleta.
    MainTable->setParam(QStringLiteral("ativo"), 1);
    // The insert leaves ativo out, so the column's DEFAULT 1 applies and a new record shows up in
    // the list.
    UPD_MainTable->setInsertSql(QStringLiteral(
        "INSERT INTO korva.teste_cadastro (id, nome, data, valor) VALUES (:id, :nome, :data, :valor)"));
    // The row is found by :OLD_ID, so the statement can also change the id itself.
    UPD_MainTable->setModifySql(
        QStringLiteral("UPDATE korva.teste_cadastro SET id = :id, nome = :nome, data = :data, valor = :valor "
                       "WHERE id = :OLD_ID"));
    UPD_MainTable->setDeleteSql(QStringLiteral("DELETE FROM korva.teste_cadastro WHERE id = :OLD_ID"));
    // A freshly inserted row starts with valor 1.
    MainTable->afterInsert = [](platform::CachedDataSet& ds) { ds.setValue(QStringLiteral("valor"), 1); };

    DBGrid1 = new platform::DBGrid(body());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    // The grid shows id, name and date by their upper-case field names; valor is not among its
    // columns.
    DBGrid1->addColumn(QStringLiteral("ID"), QStringLiteral("Código"));
    DBGrid1->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    DBGrid1->addColumn(QStringLiteral("DATA"), QStringLiteral("Data"));
    DBGrid1->setDataSource(DS_MainTable);
    bodyLayout()->addWidget(DBGrid1);
    Grid = DBGrid1;
    // Title clicks reach CliqueTitulo through platform::guarded.
    connect(DBGrid1, &platform::DBGrid::titleClicked, this,
            platform::guarded([this](int c) { CliqueTitulo(DBGrid1, c); }));

    // The detail is a child of the list. Its edits write into DS_MainTable, the same source
    // DBGrid1 shows, and its item grid uses that source too.
    F_Detalhe = new TF_CadastroDetalhe(this);
    F_Detalhe->edtId->bind(DS_MainTable, QStringLiteral("id"));
    F_Detalhe->edtNome->bind(DS_MainTable, QStringLiteral("nome"));
    F_Detalhe->edtValor->bind(DS_MainTable, QStringLiteral("valor"));
    F_Detalhe->DBGridItens->setDataSource(DS_MainTable);
}

void TF_CadastroLista::B_NovoClick() {
    F_Detalhe->NovoRegistro(MainTable);
}
void TF_CadastroLista::B_AlteraClick() {
    F_Detalhe->AlteraRegistro(MainTable);
}
void TF_CadastroLista::B_ExcluiClick() {
    // Unlike the other two buttons, deletion passes true as a second argument.
    F_Detalhe->ExcluiRegistro(MainTable, true);
}

} // namespace korva::test
