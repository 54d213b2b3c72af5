#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <hostdb/Installer.h>

#include <QTest>
#include <optional>

using namespace korva::platform;
using korva::test::TestDatabase;

// What a failure undoes, the same on both engines: a failed statement only itself, so the work done
// before it in the open transaction stays and a commit stores it; a transaction undone as a whole refuses
// the commit; work that joins the caller's transaction neither commits it nor undoes more than itself.
class TestTransaction : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    QString ids() const {
        QStringList list;
        Query q(m_db->db());
        q.setSql(QStringLiteral("SELECT id FROM korva.teste_tx ORDER BY id"));
        q.exec();
        while (q.next())
            list << q.value(0).toString();
        return list.join(QLatin1Char(','));
    }
    void insert(int id, int qtd) {
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_tx (id, nome, qtd) VALUES (:id, 'n', :qtd)"),
                   {{"id", id}, {"qtd", qtd}});
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        korva::platform::hostdb::runScript(
            m_db->db(),
            QStringLiteral(
                "CREATE TABLE korva.teste_tx_pai (id INTEGER NOT NULL PRIMARY KEY);\n"
                "CREATE TABLE korva.teste_tx (id INTEGER NOT NULL PRIMARY KEY, nome TEXT NOT NULL, "
                "qtd INTEGER CHECK (qtd >= 0), id_pai INTEGER REFERENCES korva.teste_tx_pai (id), "
                "id_pai_adiado INTEGER REFERENCES korva.teste_tx_pai (id) DEFERRABLE INITIALLY DEFERRED);"));
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_tx_pai (id) VALUES (1)"));
    }
    void cleanup() { m_db.reset(); }

    void failedStatementUndoesOnlyItself_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("duplicate key") << "INSERT INTO korva.teste_tx (id, nome, qtd) VALUES (1, 'x', 0)";
        QTest::newRow("not null") << "INSERT INTO korva.teste_tx (id, nome, qtd) VALUES (9, NULL, 0)";
        QTest::newRow("check, on the second row changed") << "UPDATE korva.teste_tx SET qtd = qtd - 5";
        QTest::newRow("foreign key")
            << "INSERT INTO korva.teste_tx (id, nome, qtd, id_pai) VALUES (9, 'x', 0, 99)";
        QTest::newRow("unknown table") << "SELECT * FROM korva.nao_existe";
        QTest::newRow("syntax") << "SELEC 1";
        QTest::newRow("unbound parameter")
            << "INSERT INTO korva.teste_tx (id, nome, qtd) VALUES (:id, 'x', 0)";
    }
    void failedStatementUndoesOnlyItself() {
        QFETCH(QString, sql);
        Transaction tx(m_db->db());
        insert(1, 10);
        insert(2, 3);
        QVERIFY_THROWS_EXCEPTION(DbError, m_db->exec(sql));
        QVERIFY(Transaction::inTransaction(m_db->db()));
        insert(3, 1); // the transaction goes on
        tx.commit();
        QVERIFY(!Transaction::inTransaction(m_db->db()));
        QCOMPARE(ids(), QStringLiteral("1,2,3"));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT SUM(qtd) FROM korva.teste_tx")).toInt(), 14);
    }

    // Someone undid the transaction behind its owner's back: the owner's commit must not pass for saved.
    void commitAfterTheTransactionWasUndoneIsRefused() {
        Transaction tx(m_db->db());
        insert(1, 1);
        m_db->exec(QStringLiteral("ROLLBACK"));
        try {
            tx.commit();
            QFAIL("commit reported success after the transaction was undone");
        } catch (const DbError& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("A transação foi desfeita por um erro anterior: nada foi gravado."));
        }
        QCOMPARE(ids(), QString());
    }

    // A commit the database refuses (a key checked only at the commit) saved nothing and leaves no
    // transaction open: the connection's next work is its own.
    void refusedCommitLeavesNoTransaction() {
        Transaction tx(m_db->db());
        insert(1, 1);
        m_db->exec(QStringLiteral(
            "INSERT INTO korva.teste_tx (id, nome, qtd, id_pai_adiado) VALUES (2, 'x', 0, 99)"));
        QVERIFY_THROWS_EXCEPTION(DbError, tx.commit());
        QVERIFY(!Transaction::inTransaction(m_db->db()));
        QCOMPARE(ids(), QString());
        Transaction seguinte(m_db->db());
        insert(3, 1);
        seguinte.commit();
        QCOMPARE(ids(), QStringLiteral("3"));
    }

    void joiningTheCallersTransaction_data() {
        QTest::addColumn<bool>("callerOpen");
        QTest::addColumn<bool>("joinedCommits");
        QTest::addColumn<QString>("stored");
        QTest::newRow("joined, released: the caller commits both") << true << true << "1,2";
        QTest::newRow("joined, undone: only its own work goes") << true << false << "1";
        QTest::newRow("none open, committed") << false << true << "2";
        QTest::newRow("none open, undone") << false << false << "";
    }
    void joiningTheCallersTransaction() {
        QFETCH(bool, callerOpen);
        QFETCH(bool, joinedCommits);
        QFETCH(QString, stored);
        std::optional<Transaction> caller;
        if (callerOpen) {
            caller.emplace(m_db->db());
            insert(1, 1);
        }
        {
            Transaction joined(m_db->db(), Transaction::Mode::JoinOpen);
            insert(2, 1);
            if (joinedCommits)
                joined.commit();
        }
        QCOMPARE(Transaction::inTransaction(m_db->db()), callerOpen); // never the caller's commit
        if (caller)
            caller->commit();
        QCOMPARE(ids(), stored);
    }
};

KORVA_TEST_CLASS(TestTransaction);
#include "test_Transaction.moc"
