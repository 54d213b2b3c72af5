#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>

#include <QDateTime>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

using namespace korva::platform;
using korva::test::TestDatabase;

// What the server session itself must absorb so that no screen meets it. Needs PostgreSQL.
class TestServerSession : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init() {
        if (!TestDatabase::isPostgres())
            QSKIP("needs the PostgreSQL server");
        m_db = std::make_unique<TestDatabase>();
        m_db->exec(
            QStringLiteral("CREATE TABLE korva.teste_sessao (id INTEGER PRIMARY KEY, data TIMESTAMP)"));
    }
    void cleanup() { m_db.reset(); }

    // A server whose own zone is far from the workstation's still stores and returns the workstation's
    // wall-clock time, and sysdate() is the workstation's time too.
    void datesAreWallClockWhateverTheServerZone() {
        const QString farZone =
            QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTime()) == 9 * 3600
                ? QStringLiteral("America/Sao_Paulo")
                : QStringLiteral("Asia/Tokyo");
        m_db->exec(QStringLiteral("DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET timezone = ''%1''', "
                                  "current_database()); END $$")
                       .arg(farZone));
        const QString name = QStringLiteral("korva_test_zona");
        {
            QSqlDatabase other = Connections::openLike(m_db->name(), name);
            const QDateTime d(QDate(2026, 3, 29), QTime(23, 59, 58));
            Query::execute(other, QStringLiteral("INSERT INTO korva.teste_sessao (id, data) VALUES (1, :d)"),
                           {{"d", d}});
            QCOMPARE(Query::scalar(other, QStringLiteral("SELECT data FROM korva.teste_sessao WHERE id = 1"))
                         .toDateTime(),
                     d);
            QCOMPARE(Query::scalar(
                         other, QStringLiteral(
                                    "SELECT to_char(data, 'DD/MM/YYYY HH24:MI:SS') FROM korva.teste_sessao"))
                         .toString(),
                     QStringLiteral("29/03/2026 23:59:58"));
            const QDateTime now = Query::scalar(other, QStringLiteral("SELECT sysdate()")).toDateTime();
            QVERIFY2(qAbs(now.secsTo(QDateTime::currentDateTime())) < 60,
                     qPrintable(now.toString(Qt::ISODate)));
            QCOMPARE(now.time().msec(), 0);
        }
        Connections::close(name);
    }

    // A statement that failed outside the query layer (no savepoint) leaves the server's transaction
    // unusable: a commit must not pass for saved (the server would answer it with a rollback).
    void commitOfAFailedTransactionIsRefused() {
        Transaction tx(m_db->db());
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_sessao (id) VALUES (1)"));
        QSqlQuery raw(m_db->db());
        QVERIFY(!raw.exec(QStringLiteral("INSERT INTO korva.teste_sessao (id) VALUES (1)")));
        try {
            tx.commit();
            QFAIL("commit reported success after the transaction failed");
        } catch (const DbError& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("A transação foi desfeita por um erro anterior: nada foi gravado."));
        }
        QVERIFY(!Transaction::inTransaction(m_db->db()));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_sessao")).toInt(), 0);
    }

    // A transaction begun as plain SQL (the host's) counts too: a failed statement in it undoes only
    // itself, and the error text carries no statement position.
    void plainBeginIsSeenAndErrorTextIsTidy() {
        m_db->exec(QStringLiteral("BEGIN"));
        QVERIFY(Transaction::inTransaction(m_db->db()));
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_sessao (id) VALUES (1)"));
        try {
            m_db->exec(QStringLiteral("SELECT * FROM korva.nao_existe"));
            QFAIL("no error");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), QStringLiteral("relation \"korva.nao_existe\" does not exist"));
            QCOMPARE(e.nativeCode(), QStringLiteral("42P01"));
        }
        QVERIFY(Transaction::inTransaction(m_db->db()));
        m_db->exec(QStringLiteral("COMMIT"));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_sessao")).toInt(), 1);
    }

    // Session values set to '' or reset read as unset, as before the first set.
    void resetSessionValueIsUnset() {
        QVERIFY(!Connections::sessionValue(m_db->db(), QStringLiteral("relogio")).isValid());
        Connections::setSessionValue(m_db->db(), QStringLiteral("relogio"),
                                     QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QVERIFY(Connections::sessionValue(m_db->db(), QStringLiteral("relogio")).isValid());
        m_db->exec(QStringLiteral("RESET korva.relogio"));
        QVERIFY(!Connections::sessionValue(m_db->db(), QStringLiteral("relogio")).isValid());
        QVERIFY(qAbs(m_db->scalar(QStringLiteral("SELECT sysdate()"))
                         .toDateTime()
                         .secsTo(QDateTime::currentDateTime())) < 60);
    }

    // Counts and sequence numbers read as signed integers, as on SQLite.
    void bigintsAreSigned() {
        const QVariant n = m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.teste_sessao"));
        QCOMPARE(n.typeId(), int(QMetaType::LongLong));
    }
};

KORVA_TEST_CLASS(TestServerSession);
#include "test_ServerSession.moc"
