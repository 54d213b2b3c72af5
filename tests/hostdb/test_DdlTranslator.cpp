#include "TestRegistry.h"

#include <db/SqlDialect.h>
#include <hostdb/DdlTranslator.h>

#include <QTest>

using namespace korva::platform;
using namespace korva::platform::hostdb;

// The one place where the portable DDL becomes each engine's dialect.
class TestDdlTranslator : public QObject {
    Q_OBJECT
private slots:
    void sqlite_data() {
        QTest::addColumn<QString>("ddl");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("schema skipped") << "CREATE SCHEMA korva" << "";
        QTest::newRow("index") << "CREATE UNIQUE INDEX le_caixa ON korva_pcp.lote_entrada (numero_caixa)"
                               << "CREATE UNIQUE INDEX korva_pcp.le_caixa ON lote_entrada (numero_caixa)";
        QTest::newRow("reference in the same file kept")
            << "CREATE TABLE korva_pcp.a (id INTEGER REFERENCES korva_pcp.b (id) ON DELETE CASCADE)"
            << "CREATE TABLE korva_pcp.a (id INTEGER REFERENCES b (id) ON DELETE CASCADE)";
        QTest::newRow("reference to another file dropped")
            << "CREATE TABLE korva_pcp.a (e INTEGER NOT NULL REFERENCES korva_fis.empresa (codigo_empresa), x TEXT)"
            << "CREATE TABLE korva_pcp.a (e INTEGER NOT NULL, x TEXT)";
        QTest::newRow("view body unqualified") << "CREATE VIEW korva.v AS SELECT a FROM korva.t"
                                               << "CREATE VIEW korva.v AS SELECT a FROM t";
        QTest::newRow("marked for the server") << "-- @postgres\nCREATE FUNCTION f() RETURNS int" << "";
        QTest::newRow("marked for sqlite") << "-- @sqlite\nCREATE TABLE korva.x (a BLOB)" << "CREATE TABLE korva.x (a BLOB)";
    }
    void sqlite() {
        QFETCH(QString, ddl);
        QFETCH(QString, sqlite);
        QCOMPARE(translateDdl(ddl, Engine::SQLite), sqlite);
    }

    void postgres() {
        QCOMPARE(translateDdl("CREATE TABLE korva.x (a BLOB, b DOUBLE)", Engine::PostgreSQL),
                 QStringLiteral("CREATE TABLE korva.x (a BYTEA, b DOUBLE PRECISION)"));
        QCOMPARE(translateDdl("-- @sqlite\nCREATE TABLE korva.x (a INTEGER)", Engine::PostgreSQL), QString());
    }

    void sequences() {
        const auto s = parseSequence("CREATE SEQUENCE KORVA_PCP.SQ_NUMERO_CAIXA START WITH 1000 INCREMENT BY 2");
        QVERIFY(s.has_value());
        QCOMPARE(s->name, QStringLiteral("korva_pcp.sq_numero_caixa"));
        QCOMPARE(s->start, 1000);
        QCOMPARE(s->increment, 2);
        QVERIFY(!parseSequence("CREATE TABLE x (a INTEGER)"));
    }

    void scriptSplitting() {
        const QString script = "-- comment\nCREATE TABLE a (x TEXT);\n\nCREATE TRIGGER t AFTER INSERT ON a\nBEGIN\n"
                               "  UPDATE a SET x = 'y;';\n  DELETE FROM a;\nEND;\n-- @postgres\nCREATE FUNCTION f() RETURNS int AS $$\n"
                               "BEGIN\n  RETURN 1;\nEND;\n$$ LANGUAGE plpgsql;\n";
        const QStringList statements = splitScript(script);
        QCOMPARE(statements.size(), 3);
        QVERIFY(statements[1].startsWith("CREATE TRIGGER") && statements[1].endsWith("END;"));
        QVERIFY(statements[2].startsWith("-- @postgres") && statements[2].endsWith("plpgsql;"));
    }

    void privateTablesPerEngine() {
        QCOMPARE(adaptSql("SELECT * FROM KORVA.CLAUSULA_IN WHERE x IN (SELECT 1 FROM korva.korva_session)", Engine::SQLite),
                 QStringLiteral("SELECT * FROM temp.CLAUSULA_IN WHERE x IN (SELECT 1 FROM temp.korva_session)"));
        QCOMPARE(adaptSql("DELETE FROM korva.clausula_in", Engine::PostgreSQL), QStringLiteral("DELETE FROM pg_temp.clausula_in"));
    }
};

KORVA_TEST_CLASS(TestDdlTranslator);
#include "test_DdlTranslator.moc"
