#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/SqlDialect.h>
#include <hostdb/DdlTranslator.h>
#include <hostdb/Installer.h>
#include <hostdb/Users.h>

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace korva::platform;
using korva::test::TestDatabase;

namespace {

// The objects the schema files declare for one engine.
struct Declared {
    QStringList tables;                         // schema.name, views included
    QList<std::pair<QString, QString>> indexes; // schema, name
    QStringList sequences;
    int files = 0;
};

Declared declaredFor(Engine engine) {
    static const QRegularExpression table(
        QStringLiteral("^\\s*CREATE\\s+(?:TABLE|VIEW)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+\\.\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression index(
        QStringLiteral(
            "^\\s*CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s+ON\\s+(\\w+)\\."),
        QRegularExpression::CaseInsensitiveOption);
    Declared d;
    const QStringList files =
        QDir(QStringLiteral(":/hostdb/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file == QLatin1String("session.sql") || file == QLatin1String("functions_postgres.sql"))
            continue;
        ++d.files;
        for (const QString& statement :
             splitScript(hostdb::resourceText(QStringLiteral(":/hostdb/schema/") + file))) {
            if (const auto seq = hostdb::parseSequence(statement)) {
                d.sequences << seq->name;
                continue;
            }
            const QString sql = hostdb::translateDdl(statement, Engine::PostgreSQL); // schema-qualified names
            if (hostdb::translateDdl(statement, engine).isEmpty())
                continue;
            if (const auto m = table.match(sql); m.hasMatch())
                d.tables << m.captured(1).toLower();
            else if (const auto i = index.match(sql); i.hasMatch())
                d.indexes.append({i.captured(2).toLower(), i.captured(1).toLower()});
        }
    }
    return d;
}

} // namespace

// The one DDL source installs the same objects on either engine, once.
class TestInstaller : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void everyDeclaredObjectExists() {
        const Declared d = declaredFor(TestDatabase::engine());
        QVERIFY(!d.tables.isEmpty());
        for (const QString& t : d.tables) {
            try {
                m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
            } catch (const DbError& e) {
                QFAIL(qPrintable(t + QStringLiteral(": ") + e.message()));
            }
        }
        for (const auto& [schema, name] : d.indexes) {
            const int found =
                TestDatabase::isPostgres()
                    ? m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_indexes WHERE "
                                                  "schemaname = :s AND indexname = :n"),
                                   {{"s", schema}, {"n", name}})
                          .toInt()
                    : m_db->scalar(
                              QStringLiteral(
                                  "SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'index' AND name = :n")
                                  .arg(schema),
                              {{"n", name}})
                          .toInt();
            QVERIFY2(found == 1, qPrintable(schema + QLatin1Char('.') + name));
        }
        for (const QString& s : d.sequences)
            QVERIFY2(m_db->scalar(QStringLiteral("SELECT nextval(:s)"), {{"s", s}}).toLongLong() != 0,
                     qPrintable(s));
    }

    // The SQL function pack answers under the same names (the PostgreSQL one is created by the installer).
    void functionPackIsInstalled() {
        const QStringList calls{
            "sysdate()",          "usuario_sessao()",     "empresa_atual()",      "get_no_insert()",
            "get_no_update()",    "get_no_delete()",      "permissao_empresa(1)", "so_numero('a1')",
            "mensagem_erro('x')", "to_char(1.5, '0.00')", "rpad('a', 2)",         "lpad('a', 2, '0')"};
        for (const QString& call : calls) {
            try {
                m_db->scalar(QStringLiteral("SELECT ") + call);
            } catch (const DbError& e) {
                QFAIL(qPrintable(call + QStringLiteral(": ") + e.message()));
            }
        }
    }

    void secondInstallChangesNothing() {
        m_db->exec(QStringLiteral(
            "INSERT INTO korva.config_korva (id_config, arquivo_balanca) VALUES (1, 'balanca.txt')"));
        QCOMPARE(hostdb::install(m_db->db()), QStringList());
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.versao_esquema")).toInt(),
                 declaredFor(TestDatabase::engine()).files);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT arquivo_balanca FROM korva.config_korva")).toString(),
                 QStringLiteral("balanca.txt"));
    }

    // A database made by the first released schema (up to the label layouts) upgrades to the production
    // model without losing a row, and ends with every object a fresh install has.
    void upgradeFromFirstVersionKeepsRows() {
        m_db.reset();
        TestDatabase old(QStringLiteral("korva_test_upgrade"), QStringLiteral("30_labels.sql"));
        old.exec(QStringLiteral(
            "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')"));
        old.exec(QStringLiteral(
            "INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, "
            "tipo_processo, ativa) VALUES (7, 1, 'Desossa', 'D', 1)"));
        old.exec(QStringLiteral(
            "INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, novo_layout, layout_etiqueta) "
            "VALUES (3, 'Caixa', 1, '^XA^FD<<NUMERO_CAIXA>>^FS^XZ')"));
        old.exec(QStringLiteral(
            "INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, "
            "porta_impressora_1) VALUES (5, 1, 'ESTACAO01', 'tcp://127.0.0.1:9100')"));
        const int versionsBefore =
            old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva.versao_esquema")).toInt();

        const QStringList applied = hostdb::install(old.db());

        const Declared d = declaredFor(TestDatabase::engine());
        QCOMPARE(versionsBefore + applied.size(), d.files);
        QVERIFY(!applied.isEmpty());
        QCOMPARE(old.scalar(QStringLiteral(
                                "SELECT descricao FROM korva_pcp.linha_producao WHERE id_linha_producao = 7"))
                     .toString(),
                 QStringLiteral("Desossa"));
        QCOMPARE(old.scalar(QStringLiteral(
                                "SELECT layout_etiqueta FROM korva_ven.layout_exp WHERE id_layout_exp = 3"))
                     .toString(),
                 QStringLiteral("^XA^FD<<NUMERO_CAIXA>>^FS^XZ"));
        QCOMPARE(
            old
                .scalar(QStringLiteral(
                    "SELECT porta_impressora_1 FROM korva_pcp.parametro_balanca WHERE estacao = 'ESTACAO01'"))
                .toString(),
            QStringLiteral("tcp://127.0.0.1:9100"));
        for (const QString& t : d.tables) {
            try {
                old.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
            } catch (const DbError& e) {
                QFAIL(qPrintable(t + QStringLiteral(": ") + e.message()));
            }
        }
    }

    // Boxes stored while box numbers were whole numbers upgrade to numbers kept as printed: each keeps its
    // digits, new numbers keep their zeros and literal characters, and the undo trace and the indexes on
    // the number are there as on a fresh install.
    void upgradeKeepsBoxNumbers() {
        m_db.reset();
        TestDatabase old(QStringLiteral("korva_test_upgrade_caixas"), QStringLiteral("90_routines.sql"));
        old.exec(QStringLiteral("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso) "
                                "VALUES (1, 1101, 12.5), (2, 42, 3)"));
        old.exec(
            QStringLiteral("INSERT INTO korva_pcp.lote_entrada_estornado (id_lote_entrada, numero_caixa) "
                           "VALUES (9, 77)"));

        QVERIFY(hostdb::install(old.db()).contains(QStringLiteral("91_box_numbers_as_printed.sql")));

        QCOMPARE(old.scalar(QStringLiteral("SELECT numero_caixa FROM korva_pcp.lote_entrada WHERE "
                                           "id_lote_entrada = 1"))
                     .toString(),
                 QStringLiteral("1101"));
        QCOMPARE(
            old.scalar(QStringLiteral("SELECT peso FROM korva_pcp.lote_entrada WHERE numero_caixa = '42'"))
                .toDouble(),
            3.0);
        QCOMPARE(old.scalar(QStringLiteral("SELECT numero_caixa FROM korva_pcp.lote_entrada_estornado"))
                     .toString(),
                 QStringLiteral("77"));
        for (const QString& numero : {QStringLiteral("000000001101"), QStringLiteral("00-0123007")}) {
            old.exec(
                QStringLiteral("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa) VALUES "
                               "((SELECT MAX(id_lote_entrada) + 1 FROM korva_pcp.lote_entrada), :n)"),
                {{QStringLiteral("n"), numero}});
            QCOMPARE(
                old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE numero_caixa = "
                                          ":n"),
                           {{QStringLiteral("n"), numero}})
                    .toInt(),
                1);
        }
        old.exec(QStringLiteral("DELETE FROM korva_pcp.lote_entrada WHERE numero_caixa = '000000001101'"));
        QCOMPARE(old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva_pcp.lote_entrada_estornado WHERE "
                                           "numero_caixa = '000000001101'"))
                     .toInt(),
                 1);
        for (const QString& index :
             {QStringLiteral("lote_entrada_numero_caixa"), QStringLiteral("lote_entrada_produto_caixa"),
              QStringLiteral("lote_entrada_estornado_caixa")}) {
            const int found =
                TestDatabase::isPostgres()
                    ? old.scalar(
                             QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_indexes WHERE schemaname = "
                                            "'korva_pcp' AND indexname = :n"),
                             {{QStringLiteral("n"), index}})
                          .toInt()
                    : old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva_pcp.sqlite_master WHERE type = "
                                                "'index' AND name = :n"),
                                 {{QStringLiteral("n"), index}})
                          .toInt();
            QVERIFY2(found == 1, qPrintable(index));
        }
    }

    // korva_user, the role every operator belongs to, may read and write every table and draw every sequence.
    void applicationRoleHoldsThePrivilegesOnServer() {
        if (!TestDatabase::isPostgres())
            QSKIP("needs the PostgreSQL server");
        const Declared d = declaredFor(Engine::PostgreSQL);
        const QString role = QLatin1String(hostdb::Users::kApplicationRole);
        for (const QString& t : d.tables)
            QVERIFY2(
                m_db->scalar(
                        QStringLiteral(
                            "SELECT CASE WHEN has_table_privilege(:r, :t, 'SELECT, INSERT, UPDATE, DELETE') "
                            "THEN 1 ELSE 0 END"),
                        {{"r", role}, {"t", t}})
                        .toInt() == 1,
                qPrintable(t));
        for (const QString& s : d.sequences)
            QVERIFY2(
                m_db->scalar(
                        QStringLiteral(
                            "SELECT CASE WHEN has_sequence_privilege(:r, :s, 'USAGE') THEN 1 ELSE 0 END"),
                        {{"r", role}, {"s", s}})
                        .toInt() == 1,
                qPrintable(s));
    }

    void postgresTypes_data() {
        QTest::addColumn<QString>("ddl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blob, double, real")
            << "CREATE TABLE korva.t (a BLOB, b DOUBLE, c REAL, d DOUBLE PRECISION, real_peso INTEGER)"
            << "CREATE TABLE korva.t (a BYTEA, b DOUBLE PRECISION, c DOUBLE PRECISION, d DOUBLE PRECISION, "
               "real_peso INTEGER)";
        QTest::newRow("Oracle names, flags") << "ALTER TABLE korva.t ADD COLUMN x NUMBER(12,3), ADD COLUMN y "
                                                "VARCHAR2(10), ADD COLUMN z BOOLEAN"
                                             << "ALTER TABLE korva.t ADD COLUMN x NUMERIC(12,3), ADD COLUMN "
                                                "y VARCHAR(10), ADD COLUMN z INTEGER";
        QTest::newRow("function bodies untouched")
            << "CREATE FUNCTION korva.f(p real) RETURNS real LANGUAGE sql AS 'SELECT p'"
            << "CREATE FUNCTION korva.f(p real) RETURNS real LANGUAGE sql AS 'SELECT p'";
        QTest::newRow("marked for SQLite") << "-- @sqlite\nCREATE VIEW korva.v AS SELECT 1"
                                           << "";
        QTest::newRow("marked for the server") << "-- @postgres\nCREATE VIEW korva.v AS SELECT 1"
                                               << "CREATE VIEW korva.v AS SELECT 1";
    }

    void postgresTypes() {
        QFETCH(QString, ddl);
        QFETCH(QString, expected);
        QCOMPARE(hostdb::translateDdl(ddl, Engine::PostgreSQL), expected);
    }
};

KORVA_TEST_CLASS(TestInstaller);
#include "test_Installer.moc"
