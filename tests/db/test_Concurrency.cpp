#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <hostdb/Installer.h>
#include <hostdb/Routines.h>

#include <QSet>
#include <QTest>
#include <QThread>
#include <cmath>
#include <latch>

using namespace korva::platform;
using korva::test::TestDatabase;

// Many weighing stations share one database: each draws box numbers from KORVA_PCP.SQ_NUMERO_CAIXA and
// records its boxes at the same moment as the others.
class TestConcurrency : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    static double weightOf(int station, int box) { return 10.0 + station * 0.125 + box * 0.001; }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        hostdb::runScript(
            m_db->db(),
            QStringLiteral(
                "CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_numero_caixa;\n"
                "CREATE TABLE korva_pcp.teste_caixa (numero_caixa INTEGER NOT NULL PRIMARY KEY, estacao "
                "INTEGER NOT NULL,\n"
                "    peso NUMERIC NOT NULL, usuario TEXT NOT NULL, data_producao TIMESTAMP NOT NULL);\n"
                "CREATE TABLE korva_pcp.teste_saldo (id INTEGER NOT NULL PRIMARY KEY, caixas INTEGER NOT "
                "NULL, peso NUMERIC NOT NULL);\n"
                "INSERT INTO korva_pcp.teste_saldo (id, caixas, peso) VALUES (1, 0, 0);"));
    }
    void cleanup() { m_db.reset(); }

    // Every station on its own thread and connection: draw a number, write the box, add it to the shared
    // balance, commit. No number twice, no box lost, no update of the balance lost.
    void sixteenStationsDrawAndRecordBoxes() {
        constexpr int stations = 16;
        // SQLite commits one writer at a time, each commit waiting for the disk: fewer boxes keep it short.
        const int boxesEach = TestDatabase::isPostgres() ? 40 : 10;
        const ConnectionSettings settings = m_db->settings();
        QList<QList<qlonglong>> drawn(stations);
        QStringList errors(stations);
        std::latch ready(stations);
        QList<QThread*> threads;
        for (int s = 0; s < stations; ++s) {
            threads << QThread::create([&, s] {
                const QString name = QStringLiteral("korva_test_estacao_%1").arg(s);
                bool arrived = false;
                try {
                    QSqlDatabase db = Connections::open(name, settings);
                    Connections::setSessionValue(db, QStringLiteral("usuario"),
                                                 QStringLiteral("ESTACAO%1").arg(s));
                    hostdb::setEmpresa(db, 1);
                    arrived = true;
                    ready.arrive_and_wait();
                    for (int b = 0; b < boxesEach; ++b) {
                        Transaction tx(db);
                        const qlonglong numero =
                            Query::scalar(db, QStringLiteral("SELECT nextval('korva_pcp.sq_numero_caixa')"))
                                .toLongLong();
                        Query::execute(
                            db,
                            QStringLiteral("INSERT INTO korva_pcp.teste_caixa (numero_caixa, estacao, peso, "
                                           "usuario, data_producao) "
                                           "VALUES (:numero, :estacao, :peso, usuario_sessao(), sysdate())"),
                            {{"numero", numero}, {"estacao", s}, {"peso", weightOf(s, b)}});
                        Query::execute(db,
                                       QStringLiteral("UPDATE korva_pcp.teste_saldo SET caixas = caixas + 1, "
                                                      "peso = peso + :peso WHERE id = 1"),
                                       {{"peso", weightOf(s, b)}});
                        tx.commit();
                        drawn[s] << numero;
                    }
                } catch (const std::exception& e) {
                    errors[s] = QString::fromUtf8(e.what());
                    if (!arrived)
                        ready.count_down();
                }
                Connections::close(name);
            });
        }
        for (QThread* t : std::as_const(threads))
            t->start();
        for (QThread* t : std::as_const(threads)) {
            QVERIFY(t->wait(QDeadlineTimer(120000)));
            delete t;
        }
        for (int s = 0; s < stations; ++s)
            QVERIFY2(errors[s].isEmpty(), qPrintable(QStringLiteral("station %1: %2").arg(s).arg(errors[s])));

        QSet<qlonglong> numbers;
        for (const auto& list : std::as_const(drawn))
            for (qlonglong n : list)
                numbers.insert(n);
        QCOMPARE(numbers.size(), stations * boxesEach);
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT COUNT(DISTINCT numero_caixa) FROM korva_pcp.teste_caixa"))
                .toInt(),
            stations * boxesEach);
        double total = 0;
        for (int s = 0; s < stations; ++s) {
            Query q(m_db->db());
            q.setSql(QStringLiteral("SELECT numero_caixa, usuario FROM korva_pcp.teste_caixa WHERE estacao = "
                                    ":estacao ORDER BY numero_caixa"));
            q.bind(QStringLiteral("estacao"), s);
            q.exec();
            QList<qlonglong> stored;
            while (q.next()) {
                stored << q.value(0).toLongLong();
                QCOMPARE(q.value(1).toString(), QStringLiteral("ESTACAO%1").arg(s));
            }
            QCOMPARE(stored, drawn[s]); // each station's numbers increase in the order it drew them
            for (int b = 0; b < boxesEach; ++b)
                total += weightOf(s, b);
        }
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT caixas FROM korva_pcp.teste_saldo WHERE id = 1")).toInt(),
            stations * boxesEach);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT ROUND(peso, 3) FROM korva_pcp.teste_saldo WHERE id = 1"))
                     .toDouble(),
                 std::round(total * 1000) / 1000);
    }
};

KORVA_TEST_CLASS(TestConcurrency);
#include "test_Concurrency.moc"
