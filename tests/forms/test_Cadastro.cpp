#include "CadastroTeste.h"
#include "FormsTestSupport.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "forms/base/C_ClausulaSQL.h"

#include <db/CachedDataSet.h>
#include <db/Transaction.h>
#include <db/sqlite/SqliteHandle.h>

#include <QAction>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::test;
using korva::platform::CachedDataSet;
using korva::platform::UiSeam;

namespace {
// A rollback the database refuses, as a failing disk or a lost server would.
int negaRollback(void*, int acao, const char* arg1, const char*, const char*, const char*) {
    return acao == SQLITE_TRANSACTION && arg1 && qstrcmp(arg1, "ROLLBACK") == 0 ? SQLITE_DENY : SQLITE_OK;
}
} // namespace

// The list and detail editor pair: the rights gate, the consultation mode, saving, deleting, the close
// question, the exit check before "&Novo" and the sort on a column title.
class TestCadastro : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<UiSeam::Script> m_script;
    std::unique_ptr<UiSeam::ScriptGuard> m_guard;
    std::unique_ptr<TF_CadastroLista> m_lista;

    void abreLista(bool noInsert = false, bool noUpdate = false, bool noDelete = false, int ativo = 1) {
        defineDireitos(m_db->db(), noInsert, noUpdate, noDelete);
        m_lista = std::make_unique<TF_CadastroLista>();
        m_lista->MainTable->setParam(QStringLiteral("ativo"), ativo);
        QVERIFY(mostra(m_lista.get()));
    }
    CachedDataSet& tabela() { return *m_lista->MainTable; }
    bool habilitado(QWidget* raiz, const char* nome) {
        auto* b = raiz->findChild<QToolButton*>(QLatin1String(nome));
        return b && b->isEnabled();
    }
    bool acaoHabilitada(QWidget* raiz, const char* nome) {
        auto* a = raiz->findChild<QAction*>(QLatin1String(nome));
        return a && a->isEnabled();
    }
    int linhasNoBanco() {
        return m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_cadastro")).toInt();
    }
    QString nomeNoBanco(int id) {
        return m_db
            ->scalar(QStringLiteral("SELECT nome FROM korva.teste_cadastro WHERE id = :id"), {{"id", id}})
            .toString();
    }
    void digita(QWidget* campo, const QString& texto) {
        QVERIFY(foca(campo));
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(campo, texto);
    }
    QStringList perguntas() const {
        QStringList t;
        for (const auto& s : m_script->shown)
            if (s.kind == QLatin1String("question"))
                t << s.text;
        return t;
    }
    QString ultimoErro() const {
        for (auto it = m_script->shown.crbegin(); it != m_script->shown.crend(); ++it)
            if (it->kind == QLatin1String("critical"))
                return it->text;
        return {};
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        criaCadastro(m_db->db());
        m_script = std::make_unique<UiSeam::Script>();
        m_guard = std::make_unique<UiSeam::ScriptGuard>(*m_script);
    }
    void cleanup() {
        m_lista.reset();
        m_guard.reset();
        m_script.reset();
        m_db.reset();
    }

    void buttonsFollowRowsAndRights_data() {
        QTest::addColumn<bool>("noInsert");
        QTest::addColumn<bool>("noDelete");
        QTest::addColumn<int>("ativo");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("comLinha");
        QTest::addColumn<bool>("exclui");
        QTest::newRow("no rows") << false << false << 7 << true << false << false;
        QTest::newRow("no rows, no insert right") << true << false << 7 << false << false << false;
        QTest::newRow("rows, no delete right") << false << true << 1 << true << true << false;
        QTest::newRow("rows, every right") << false << false << 1 << true << true << true;
    }
    void buttonsFollowRowsAndRights() {
        QFETCH(bool, noInsert);
        QFETCH(bool, noDelete);
        QFETCH(int, ativo);
        QFETCH(bool, novo);
        QFETCH(bool, comLinha);
        QFETCH(bool, exclui);
        abreLista(noInsert, false, noDelete, ativo);
        QCOMPARE(habilitado(m_lista.get(), "B_Novo"), novo);
        QCOMPARE(habilitado(m_lista.get(), "B_Altera"), comLinha);
        QCOMPARE(habilitado(m_lista.get(), "B_Print"), comLinha);
        QCOMPARE(habilitado(m_lista.get(), "B_Exclui"), exclui);
        QCOMPARE(acaoHabilitada(m_lista.get(), "Novo1"), novo);
        QCOMPARE(acaoHabilitada(m_lista.get(), "Altera1"), comLinha);
        QCOMPARE(acaoHabilitada(m_lista.get(), "Exclui1"), exclui);
        QCOMPARE(acaoHabilitada(m_lista.get(), "Imprime1"), comLinha);
    }

    // Without the update right an altered row is only consulted; a new row then finds the editor as it
    // was, even after two consultations in a row.
    void consultationThenNewRestoresTheEditor() {
        abreLista(false, true, false);
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        const auto consultaVerificada = [&](QDialog&) {
            QVERIFY(!habilitado(ed, "B_Grava"));
            QVERIFY(!habilitado(ed, "B_Novo"));
            QVERIFY(!habilitado(ed, "b_Extra"));
            QVERIFY(habilitado(ed, "B_Sair"));
            QVERIFY(!acaoHabilitada(ed, "Grava1"));
            QVERIFY(!acaoHabilitada(ed, "Novo1"));
            QVERIFY(acaoHabilitada(ed, "Sair1"));
            QVERIFY(ed->DBGridItens->isReadOnly());
            QVERIFY(acaoHabilitada(ed, "Adiciona1")); // may insert
            QVERIFY(!acaoHabilitada(ed, "Modifica1"));
            QVERIFY(acaoHabilitada(ed, "Exclui1"));
            QVERIFY(!ed->OnShow);
            clica(ed, "B_Sair");
            QVERIFY(!ed->isVisible());
        };
        aoAbrirModal(*m_script, consultaVerificada);
        clica(m_lista.get(), "B_Altera");
        QCOMPARE(ed->exibicoes, 1);
        clica(m_lista.get(), "B_Altera");
        QCOMPARE(ed->exibicoes, 2);
        QVERIFY(perguntas().isEmpty());

        aoAbrirModal(*m_script, [&](QDialog&) {
            QVERIFY(habilitado(ed, "B_Grava"));
            QVERIFY(habilitado(ed, "B_Novo"));
            QVERIFY(habilitado(ed, "b_Extra"));
            QVERIFY(acaoHabilitada(ed, "Grava1"));
            QVERIFY(acaoHabilitada(ed, "Modifica1"));
            QVERIFY(!ed->DBGridItens->isReadOnly());
            QCOMPARE(ed->SavedObjectsCount, 0);
            QCOMPARE(tabela().state(), CachedDataSet::State::Insert);
            clica(ed, "B_Sair");
        });
        clica(m_lista.get(), "B_Novo");
        QCOMPARE(ed->exibicoes, 3);
        QCOMPARE(tabela().recordCount(), 4);
    }

    void saveErrorRollsBackAndKeepsEditing() {
        abreLista();
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        aoAbrirModal(*m_script, [&](QDialog&) {
            digita(ed->edtId, QStringLiteral("2")); // the key of Picanha
            digita(ed->edtNome, QStringLiteral("duplicado"));
            clica(ed, "B_Grava");
            QVERIFY2(!ultimoErro().isEmpty(), "the failed insert was not reported");
            QVERIFY(ed->isVisible());
            QCOMPARE(tabela().state(), CachedDataSet::State::Edit);
            QCOMPARE(tabela().value(QStringLiteral("nome")).toString(), QStringLiteral("DUPLICADO"));
            QVERIFY(!platform::Transaction::inTransaction(m_db->db()));
            QCOMPARE(linhasNoBanco(), 5);
            m_script->answers << QMessageBox::No;
            clica(ed, "B_Sair");
            QVERIFY(!ed->isVisible());
        });
        clica(m_lista.get(), "B_Novo");
        QCOMPARE(perguntas(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
        QCOMPARE(tabela().recordCount(), 4);
        QVERIFY(!tabela().updatesPending());
        QCOMPARE(nomeNoBanco(2), QStringLiteral("Picanha"));
    }

    void newRowIsSavedAndTheNextOneStarts() {
        abreLista();
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        aoAbrirModal(*m_script, [&](QDialog&) {
            digita(ed->edtId, QStringLiteral("10"));
            digita(ed->edtNome, QStringLiteral("fraldinha"));
            clica(ed, "B_Novo");
            QCOMPARE(nomeNoBanco(10), QStringLiteral("FRALDINHA"));
            QCOMPARE(tabela().state(), CachedDataSet::State::Insert);
            QVERIFY(ed->edtId->hasFocus() || QTest::qWaitFor([&] { return ed->edtId->hasFocus(); }));
            digita(ed->edtId, QStringLiteral("11"));
            digita(ed->edtNome, QStringLiteral("maminha"));
            clica(ed, "B_Grava");
            QVERIFY(!ed->isVisible());
        });
        clica(m_lista.get(), "B_Novo");
        QCOMPARE(nomeNoBanco(11), QStringLiteral("MAMINHA"));
        QCOMPARE(tabela().recordCount(), 6);
        QVERIFY(!tabela().updatesPending());
        QCOMPARE(ed->exibicoes, 2);
    }

    void deleteErrorClearsTheCache() {
        abreLista();
        QVERIFY(tabela().locate(QStringLiteral("id"), 3)); // Costela has an item row
        m_script->answers << QMessageBox::Yes;
        clica(m_lista.get(), "B_Exclui");
        QCOMPARE(perguntas(), QStringList{QStringLiteral("Deseja excluir registro?")});
        QVERIFY2(!ultimoErro().isEmpty(), "the refused delete was not reported");
        QCOMPARE(tabela().recordCount(), 4);
        QCOMPARE(tabela().value(QStringLiteral("nome")).toString(), QStringLiteral("Costela"));
        QVERIFY(!tabela().updatesPending());
        QVERIFY(!platform::Transaction::inTransaction(m_db->db()));
        QCOMPARE(linhasNoBanco(), 5);
        QVERIFY(habilitado(m_lista.get(), "B_Exclui"));

        // "No" keeps the row; "Yes" on a free row deletes it.
        QVERIFY(tabela().locate(QStringLiteral("id"), 4));
        m_script->answers << QMessageBox::No;
        clica(m_lista.get(), "B_Exclui");
        QCOMPARE(linhasNoBanco(), 5);
        m_script->answers << QMessageBox::Yes;
        clica(m_lista.get(), "B_Exclui");
        QCOMPARE(linhasNoBanco(), 4);
        QCOMPARE(tabela().recordCount(), 3);
    }

    void closeQuestion_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("noBanco");
        QTest::newRow("yes saves") << int(QMessageBox::Yes) << "MUDADO";
        QTest::newRow("no discards") << int(QMessageBox::No) << "Alcatra";
        QTest::newRow("cancel stays") << int(QMessageBox::Cancel) << "Alcatra";
    }
    void closeQuestion() {
        QFETCH(int, resposta);
        QFETCH(QString, noBanco);
        abreLista();
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        QVERIFY(tabela().locate(QStringLiteral("id"), 1));
        aoAbrirModal(*m_script, [&](QDialog&) {
            digita(ed->edtNome, QStringLiteral("mudado"));
            m_script->answers << resposta;
            clica(ed, "B_Sair");
            QCOMPARE(ed->isVisible(), resposta == QMessageBox::Cancel);
            QCOMPARE(nomeNoBanco(1), noBanco);
            if (ed->isVisible()) {
                m_script->answers << QMessageBox::No;
                clica(ed, "B_Sair");
            }
        });
        clica(m_lista.get(), "B_Altera");
        QCOMPARE(perguntas().first(), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        QVERIFY(tabela().locate(QStringLiteral("id"), 1));
        QCOMPARE(tabela().value(QStringLiteral("nome")).toString(), noBanco);
        QVERIFY(!tabela().updatesPending());
    }

    void closingUnchangedAsksNothing() {
        abreLista();
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        aoAbrirModal(*m_script, [&](QDialog&) {
            QVERIFY(foca(ed->edtNome));
            QTest::keyClick(ed, Qt::Key_Escape);
            QVERIFY(!ed->isVisible());
        });
        clica(m_lista.get(), "B_Altera");
        QVERIFY(perguntas().isEmpty());
        QCOMPARE(tabela().state(), CachedDataSet::State::Browse);
    }

    void exitCheckErrorBlocksNovo() {
        abreLista();
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        aoAbrirModal(*m_script, [&](QDialog&) {
            digita(ed->edtId, QStringLiteral("20"));
            digita(ed->edtNome, QStringLiteral("invalido"));
            clica(ed, "B_Novo");
            QCOMPARE(ultimoErro(), QStringLiteral("Nome não permitido."));
            QVERIFY(QTest::qWaitFor([&] { return ed->edtNome->hasFocus(); }, 2000));
            QCOMPARE(tabela().state(), CachedDataSet::State::Insert);
            QCOMPARE(linhasNoBanco(), 5);
            QVERIFY(ed->edtNome->onExit()); // attached again
            digita(ed->edtNome, QStringLiteral("valido"));
            m_script->answers << QMessageBox::No;
            clica(ed, "B_Sair");
            QVERIFY(!ed->isVisible());
        });
        clica(m_lista.get(), "B_Novo");
        QCOMPARE(linhasNoBanco(), 5);
        QCOMPARE(tabela().recordCount(), 4);
    }

    // A control outside the record with an exit check stops the save as a bound one does.
    void unboundExitCheckErrorBlocksGrava() {
        abreLista();
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        aoAbrirModal(*m_script, [&](QDialog&) {
            digita(ed->edtId, QStringLiteral("20"));
            digita(ed->edtNome, QStringLiteral("novo"));
            digita(ed->edtObservacao, QStringLiteral("RECUSADO"));
            clica(ed, "B_Grava");
            QCOMPARE(ultimoErro(), QStringLiteral("Observação recusada."));
            QVERIFY(ed->isVisible());
            QCOMPARE(tabela().state(), CachedDataSet::State::Insert);
            QCOMPARE(linhasNoBanco(), 5);
            QVERIFY(QTest::qWaitFor([&] { return ed->edtObservacao->hasFocus(); }, 2000));
            ed->edtObservacao->clear();
            m_script->answers << QMessageBox::No;
            clica(ed, "B_Sair");
            QVERIFY(!ed->isVisible());
        });
        clica(m_lista.get(), "B_Novo");
        QCOMPARE(linhasNoBanco(), 5);
    }

    // A save whose rollback fails says so: the transaction it leaves open would go out with the next save.
    void failedRollbackOfASaveIsReported() {
        if (TestDatabase::isPostgres())
            QSKIP("the server's rollback fails only with the connection, which takes the transaction along");
        abreLista();
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        sqlite3* handle = platform::sqlite::handleOf(m_db->db());
        aoAbrirModal(*m_script, [&](QDialog&) {
            digita(ed->edtId, QStringLiteral("2")); // the key of Picanha
            digita(ed->edtNome, QStringLiteral("duplicado"));
            sqlite3_set_authorizer(handle, negaRollback, nullptr);
            clica(ed, "B_Grava");
            sqlite3_set_authorizer(handle, nullptr, nullptr);
            QVERIFY2(ultimoErro().startsWith(QStringLiteral(
                         "A gravação falhou e a transação não pôde ser desfeita: not authorized")),
                     qPrintable(ultimoErro()));
            QVERIFY2(ultimoErro().contains(QStringLiteral("\nErro da gravação: ")), qPrintable(ultimoErro()));
            QVERIFY(platform::Transaction::inTransaction(m_db->db()));
            platform::Transaction::rollback(m_db->db());
            QCOMPARE(tabela().state(), CachedDataSet::State::Edit);
            m_script->answers << QMessageBox::No;
            clica(ed, "B_Sair");
        });
        clica(m_lista.get(), "B_Novo");
        QCOMPARE(linhasNoBanco(), 5);
    }

    void titleClicksSortOnTheServer() {
        abreLista();
        const QStringList original = tabela().sql();
        QHeaderView* titulos = m_lista->DBGrid1->horizontalHeader();
        const auto clicaTitulo = [&](int coluna) {
            QTest::mouseClick(
                titulos->viewport(), Qt::LeftButton, {},
                QPoint(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2,
                       titulos->height() / 2));
        };
        const auto nomes = [&] {
            QStringList n;
            for (int r = 0; r < tabela().recordCount(); ++r)
                n << tabela().valueAt(r, tabela().fieldIndex(QStringLiteral("nome"))).toString();
            return n;
        };
        clicaTitulo(1);
        QCOMPARE(tabela().sql(), (original + QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                                         "ORDER BY \"nome\""}));
        QCOMPARE(nomes(), (QStringList{"Alcatra", "Costela", "Pernil", "Picanha"}));
        clicaTitulo(2);
        QCOMPARE(tabela().sql(), (original + QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                                         "ORDER BY \"data\""}));
        QCOMPARE(nomes(), (QStringList{"Alcatra", "Picanha", "Costela", "Pernil"}));
        QCOMPARE(tabela().param(QStringLiteral("ativo")).toInt(), 1);
    }

    void tableViewTitleTurnsTheDirection() {
        abreLista();
        platform::DBGrid* grade = m_lista->DBGrid1;
        grade->setKind(platform::DBGrid::Kind::TableView);
        const QStringList original = tabela().sql();
        m_lista->CliqueTituloCxGrid(grade, 1);
        QCOMPARE(tabela().sql().last(), QStringLiteral("ORDER BY \"nome\" ASC"));
        QCOMPARE(grade->sortOrder(), Qt::AscendingOrder);
        m_lista->CliqueTituloCxGrid(grade, 1);
        QCOMPARE(tabela().sql(), (original + QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                                         "ORDER BY \"nome\" DESC"}));
        QCOMPARE(tabela().value(QStringLiteral("nome")).toString(), QStringLiteral("Picanha"));
        m_lista->CliqueTituloCxGrid(grade, 0); // another column starts ascending
        QCOMPARE(tabela().sql().last(), QStringLiteral("ORDER BY \"id\" ASC"));
    }

    void sortRewrites_data() {
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("depois");
        const QString w = QStringLiteral("/* Clausula WHERE */"),
                      o = QStringLiteral("/* Clausula ORDER BY */");
        const QString sel = QStringLiteral("SELECT * FROM t"), cond = QStringLiteral("WHERE x = 1");
        const QString porA = QStringLiteral("ORDER BY \"a\"");
        QTest::newRow("list, first") << false << QStringList{sel} << QStringList{sel, w, o, porA};
        QTest::newRow("list, again") << false << QStringList{sel, w, o, "ORDER BY \"b\""}
                                     << QStringList{sel, w, o, porA};
        QTest::newRow("list, filtered")
            << false << QStringList{sel, w, cond} << QStringList{sel, w, cond, o, porA};
        QTest::newRow("editor, first") << true << QStringList{sel} << QStringList{sel, w, o, porA};
        QTest::newRow("editor, again")
            << true << QStringList{sel, w, o, "ORDER BY \"b\""} << QStringList{sel, w, o, porA};
        // The editor adds the WHERE marker whenever there was no ORDER BY marker.
        QTest::newRow("editor, filtered")
            << true << QStringList{sel, w, cond} << QStringList{sel, w, cond, w, o, porA};
    }
    void sortRewrites() {
        QFETCH(bool, editor);
        QFETCH(QStringList, antes);
        QFETCH(QStringList, depois);
        QCOMPARE(editor ? OrdenaDetalheSQL(antes, QStringLiteral("a"))
                        : OrdenaListaSQL(antes, QStringLiteral("a")),
                 depois);
    }

    void consultingStoresNothing() {
        abreLista();
        TF_CadastroDetalhe* ed = m_lista->F_Detalhe;
        QVERIFY(tabela().locate(QStringLiteral("id"), 2));
        aoAbrirModal(*m_script, [&](QDialog&) {
            QVERIFY(!habilitado(ed, "B_Grava"));
            QVERIFY(!habilitado(ed, "B_Novo"));
            QVERIFY(!acaoHabilitada(ed, "Grava1"));
            QVERIFY(!acaoHabilitada(ed, "Novo1"));
            digita(ed->edtNome, QStringLiteral("outro"));
            QTest::keyClick(ed, Qt::Key_Escape);
            QVERIFY(!ed->isVisible());
        });
        ed->ConsultaRegistro(&tabela());
        QVERIFY(perguntas().isEmpty());
        QVERIFY(habilitado(ed, "B_Grava"));
        QVERIFY(acaoHabilitada(ed, "Novo1"));
        QCOMPARE(tabela().state(), CachedDataSet::State::Browse);
        QCOMPARE(tabela().value(QStringLiteral("nome")).toString(), QStringLiteral("Picanha"));
        QCOMPARE(nomeNoBanco(2), QStringLiteral("Picanha"));
    }
};

KORVA_TEST_CLASS(TestCadastro);
#include "test_Cadastro.moc"
