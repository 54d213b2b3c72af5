/*
 * Exercises the query layer against a fresh test database for each test: placeholder parsing,
 * parameter binding checks, how bound and returned values are converted, error reporting,
 * transactions, prepared statements reused on one connection, and per-connection session state.
 * init builds the database plus a table and a sequence before every test slot, and cleanup
 * releases it, so every count starts from an empty table. Most statements go through the
 * TestDatabase exec and scalar helpers. Second connections are opened by name with
 * Connections::openLike and queried through Query::scalar. Each ends by clearing its QSqlDatabase
 * handle before Connections::close drops it by name.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <hostdb/Installer.h>

#include <QDateTime>
#include <QTest>
#include <thread>

using namespace korva::platform;
using korva::test::TestDatabase;

class TestQuery : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // Every slot depends on this schema: the table supplies integer, text, numeric and timestamp
    // columns, and the sequence korva.sq_teste is used by the cross-connection test.
    void createFixture() {
        m_db->exec(
            QStringLiteral("CREATE TABLE korva.teste_query (id INTEGER PRIMARY KEY, nome TEXT, peso NUMERIC, "
                           "data TIMESTAMP)"));
        hostdb::runScript(m_db->db(), QStringLiteral("CREATE SEQUENCE korva.sq_teste;"));
    }

private slots:
    void init() {
        // A new TestDatabase per slot means no rows or session values leak from one test into the
        // next, which the zero counts below rely on.
        m_db = std::make_unique<TestDatabase>();
        createFixture();
    }
    void cleanup() { m_db.reset(); }

    void placeholders_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("names");
        // Names are expected in lower case and listed once, in order of first use, so :A and :a
        // both yield "a".
        QTest::newRow("repeated, any case") << "SELECT :A, :a, :b" << QStringList{"a", "b"};
        // Placeholders inside a quoted literal, a block comment or a line comment are ignored; the
        // line comment ends at the newline, so :w still counts.
        QTest::newRow("literal and comment") << "SELECT ':x' /* :y */ -- :z\n, :w" << QStringList{"w"};
        // A double colon is a cast, not a placeholder, so neither 1::int nor x::text yields a
        // name, and the expected list is empty.
        QTest::newRow("cast and doubled marker")
            << "SELECT 1::int, '::p', x::text /*S(R) ::q S(R)*/" << QStringList{};
        // A double-quoted identifier is skipped like a literal, and a purely numeric name such as
        // :1 is still a placeholder.
        QTest::newRow("numbered, quoted identifier")
            << "SELECT \":no\" FROM t WHERE a = :1" << QStringList{"1"};
    }
    void placeholders() {
        QFETCH(QString, sql);
        QFETCH(QStringList, names);
        QCOMPARE(Query::placeholders(sql), names);
    }

    void unboundOrUnknownNameFailsLoudly_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("message");
        QTest::newRow("unbound") << "INSERT INTO korva.teste_query (id, nome) VALUES (:id, :nome)"
                                 << "id"
                                 << "Parâmetro sem valor no comando SQL: :nome";
        // "id,nmoe" binds id plus a misspelt name: the statement's own parameters are all bound,
        // yet the unknown name must still be refused.
        QTest::newRow("misspelt") << "INSERT INTO korva.teste_query (id) VALUES (:id)"
                                  << "id,nmoe"
                                  << "Parâmetro :nmoe não existe no comando SQL";
    }
    void unboundOrUnknownNameFailsLoudly() {
        QFETCH(QString, sql);
        QFETCH(QString, bound);
        QFETCH(QString, message);
        Query q(m_db->db());
        q.setSql(sql);
        for (const QString& name : bound.split(QLatin1Char(',')))
            q.bind(name, 1);
        try {
            q.exec();
            QFAIL("exec accepted a statement whose parameters do not match");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), message);
        }
        // Both rows fail before anything is written, so the table stays empty whichever check
        // fired.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_query")).toInt(), 0);
    }

    void repeatedNameTakesOneValue() {
        // :v and :V are one parameter, so a single binding of 7 fills both, and 7 || 'x' stores
        // "7x".
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id, nome) VALUES (:v, :V || 'x')"),
                   {{"v", 7}});
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT nome FROM korva.teste_query WHERE id = 7")).toString(),
                 QStringLiteral("7x"));
    }

    void emptyTextIsStoredAsNull() {
        // An empty string is bound as NULL, so the row is found by IS NULL rather than by nome =
        // ''.
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id, nome) VALUES (1, :nome)"),
                   {{"nome", QString("")}});
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_query WHERE nome IS NULL")).toInt(),
            1);
    }

    void dateRoundTripAndComparison() {
        // 23:59:58 sits two seconds before midnight, so a one-day shift or a truncation to the
        // date would show up in the comparisons below.
        const QDateTime d(QDate(2026, 3, 29), QTime(23, 59, 58));
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id, data) VALUES (1, :d)"), {{"d", d}});
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id, data) VALUES (2, :d)"),
                   {{"d", d.addDays(1)}});
        QCOMPARE(toDateTime(m_db->scalar(QStringLiteral("SELECT data FROM korva.teste_query WHERE id = 1"))),
                 d);
        // The bound value is d plus one second, which is later than row 1 only (row 2 is a day
        // later), so MAX(id) is 1.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT MAX(id) FROM korva.teste_query WHERE data < :d"),
                              {{"d", d.addSecs(1)}})
                     .toInt(),
                 1);
        // A bare QDate is bound here; both rows fall on or after 29 March, so the count is 2.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_query WHERE data >= :d"),
                              {{"d", d.date()}})
                     .toInt(),
                 2);
    }

    // Only columns the engine declares as dates come back as dates: a text shaped like a date stays the
    // text the select returned (a label prints what its select gave).
    void datesOnlyFromDateColumns_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("isDate");
        QTest::newRow("text column") << "SELECT nome FROM korva.teste_query" << false;
        QTest::newRow("text expression") << "SELECT nome || '' FROM korva.teste_query" << false;
        QTest::newRow("date column") << "SELECT data FROM korva.teste_query" << true;
        QTest::newRow("date column through a derived table")
            << "SELECT x.data FROM (SELECT data FROM korva.teste_query) x" << true;
    }
    void datesOnlyFromDateColumns() {
        QFETCH(QString, sql);
        QFETCH(bool, isDate);
        const QDateTime d(QDate(2026, 1, 2), QTime(3, 4, 5));
        // nome receives text shaped exactly like the timestamp, so only the column's declared type
        // can tell the two values apart.
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id, nome, data) VALUES (1, :nome, :data)"),
                   {{"nome", QStringLiteral("2026-01-02 03:04:05")}, {"data", d}});
        const QVariant v = m_db->scalar(sql);
        if (isDate) {
            QCOMPARE(v.typeId(), int(QMetaType::QDateTime));
            QCOMPARE(v.toDateTime(), d);
        } else {
            QCOMPARE(v.typeId(), int(QMetaType::QString));
            QCOMPARE(v.toString(), QStringLiteral("2026-01-02 03:04:05"));
        }
    }

    void weightsSummedCompareAfterRounding() {
        // Ten rows of 0.1 each: a binary floating-point sum could miss 1.0, so the SUM is rounded
        // to three places before the exact compare.
        for (int i = 0; i < 10; ++i)
            m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id, peso) VALUES (:id, 0.1)"),
                       {{"id", i}});
        const double sum =
            m_db->scalar(QStringLiteral("SELECT ROUND(SUM(peso), 3) FROM korva.teste_query")).toDouble();
        QCOMPARE(sum, 1.0);
        // 0.1 * 3 rounded to three places equals 0.3 on all ten rows, so the count is 10.
        QCOMPARE(m_db->scalar(QStringLiteral(
                                  "SELECT COUNT(*) FROM korva.teste_query WHERE ROUND(peso * 3, 3) = 0.3"))
                     .toInt(),
                 10);
    }

    void databaseErrorTextIsReported() {
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id) VALUES (1)"));
        try {
            // The repeated id breaks the primary key; the check accepts either "unique" or
            // "duplicate" in the server's text rather than one exact wording.
            m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id) VALUES (1)"));
            QFAIL("duplicate key accepted");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains(QLatin1String("unique"), Qt::CaseInsensitive) ||
                         e.message().contains(QLatin1String("duplicate"), Qt::CaseInsensitive),
                     qPrintable(e.message()));
        }
    }

    void transactionRollsBackOnError() {
        try {
            // The second insert throws before commit, so the Transaction leaves this block
            // uncommitted through its destructor.
            Transaction tx(m_db->db());
            m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id) VALUES (1)"));
            m_db->exec(QStringLiteral("INSERT INTO korva.teste_query (id) VALUES (1)"));
            tx.commit();
        } catch (const DbError&) {
        }
        QVERIFY(!Transaction::inTransaction(m_db->db()));
        // Zero rows means the first insert was undone along with the failed one.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_query")).toInt(), 0);
    }

    void sequencesNeverRepeatAcrossConnections() {
        m_db->exec(QStringLiteral("SELECT 1")); // the session is usable before the second one opens
        // The second connection is opened with the settings of m_db's connection, under its own
        // name.
        QSqlDatabase other = Connections::openLike(m_db->name(), QStringLiteral("korva_test_other"));
        QSet<qlonglong> seen;
        for (int i = 0; i < 50; ++i) {
            // Fifty rounds alternate between the two connections, so each of the 100 values from
            // nextval must be new.
            for (const QSqlDatabase& db : {m_db->db(), other}) {
                // The sequence name is passed as a bound text parameter, not spliced into the SQL.
                const qlonglong n = Query::scalar(db, QStringLiteral("SELECT nextval(:s)"),
                                                  {{"s", QStringLiteral("korva.sq_teste")}})
                                        .toLongLong();
                QVERIFY2(!seen.contains(n), qPrintable(QString::number(n)));
                seen.insert(n);
            }
        }
        // The local handle is dropped before closing so that no copy of the named connection
        // remains in use.
        other = QSqlDatabase();
        Connections::close(QStringLiteral("korva_test_other"));
    }

    // The server keeps prepared statements per connection: a statement met again while its rows are still
    // being read, after a failure, and on a connection reopened under the same name.
    void sameStatementNestedFailedAndReopened() {
        const QString insert = QStringLiteral("INSERT INTO korva.teste_query (id, nome) VALUES (:id, :nome)");
        for (int i = 1; i <= 3; ++i)
            m_db->exec(insert, {{"id", i}, {"nome", QStringLiteral("n%1").arg(i)}});
        const QString select =
            QStringLiteral("SELECT id, nome FROM korva.teste_query WHERE id >= :de ORDER BY id");
        Query outer(m_db->db());
        outer.setSql(select);
        outer.bind(QStringLiteral("de"), 1);
        outer.exec();
        QStringList seen;
        // While the outer query is still being read, the inner one runs the same SQL text on the
        // same connection in every iteration.
        while (outer.next()) {
            Query inner(m_db->db());
            inner.setSql(select);
            inner.bind(QStringLiteral("de"), 3);
            inner.exec();
            QVERIFY(inner.next());
            QCOMPARE(inner.value(1).toString(), QStringLiteral("n3"));
            seen << outer.value(1).toString();
        }
        QCOMPARE(seen, (QStringList{"n1", "n2", "n3"}));

        {
            Transaction tx(m_db->db());
            // The duplicate id 1 fails inside the transaction; the next run of the same insert
            // text must still work and be committed.
            QVERIFY_THROWS_EXCEPTION(DbError, m_db->exec(insert, {{"id", 1}, {"nome", QStringLiteral("again")}}));
            m_db->exec(insert, {{"id", 4}, {"nome", QStringLiteral("n4")}});
            tx.commit();
        }
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT nome FROM korva.teste_query WHERE id = :id"), {{"id", 4}})
                     .toString(),
                 QStringLiteral("n4"));

        // Two rounds reopen a connection under the same name and run the same statement on it each
        // time.
        for (int round = 0; round < 2; ++round) {
            QSqlDatabase other = Connections::openLike(m_db->name(), QStringLiteral("korva_test_other"));
            QCOMPARE(Query::scalar(other, QStringLiteral("SELECT nome FROM korva.teste_query WHERE id = :id"),
                                   {{"id", 2}})
                         .toString(),
                     QStringLiteral("n2"));
            other = QSqlDatabase();
            Connections::close(QStringLiteral("korva_test_other"));
        }
    }

    void workerThreadOpensItsOwnConnection() {
        // The main connection's session state is captured here and handed to the worker's
        // connection, so empresa_atual() there is expected to return 1.
        const QVariantMap state = Connections::sessionState(m_db->db());
        const QString source = m_db->name();
        QVariant company;
        QString error;
        std::thread worker([&] {
            try {
                {
                    QSqlDatabase own =
                        Connections::openLike(source, QStringLiteral("korva_test_worker"), state);
                    company = Query::scalar(own, QStringLiteral("SELECT empresa_atual()"));
                }
                Connections::close(QStringLiteral("korva_test_worker"));
            } catch (const DbError& e) {
                // Failures are recorded and checked after join, on the test's own thread.
                error = e.message();
            }
        });
        worker.join();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(company.toInt(), 1);
    }

    void scratchListIsPrivateToTheSession() {
        QSqlDatabase other = Connections::openLike(m_db->name(), QStringLiteral("korva_test_other"));
        // The row is written through the main connection; the other connection must not see it,
        // while the main one must.
        m_db->exec(QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 5)"));
        QCOMPARE(
            Query::scalar(other, QStringLiteral("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 99"))
                .toInt(),
            0);
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 99")).toInt(),
            1);
        // The other connection was opened without a passed state, yet its empresa value is still
        // expected to be 1.
        QCOMPARE(Connections::sessionValue(other, QStringLiteral("empresa")).toInt(), 1);
        other = QSqlDatabase();
        Connections::close(QStringLiteral("korva_test_other"));
    }

    void pinnedClock() {
        const QDateTime pinned(QDate(2026, 1, 2), QTime(3, 4, 5));
        // Setting relogio pins sysdate() to the given time; clearing it with an invalid QVariant
        // returns sysdate() to the real clock within five seconds.
        Connections::setSessionValue(m_db->db(), QStringLiteral("relogio"), pinned);
        QCOMPARE(toDateTime(m_db->scalar(QStringLiteral("SELECT sysdate()"))), pinned);
        Connections::setSessionValue(m_db->db(), QStringLiteral("relogio"), QVariant());
        QVERIFY(qAbs(toDateTime(m_db->scalar(QStringLiteral("SELECT sysdate()")))
                         .secsTo(QDateTime::currentDateTime())) < 5);
    }
};

KORVA_TEST_CLASS(TestQuery);
#include "test_Query.moc"
