#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/SqlDialect.h>
#include <db/sqlite/SqliteSetup.h>
#include <hostdb/DdlTranslator.h>
#include <hostdb/Installer.h>
#include <hostdb/Users.h>

#include <QDir>
#include <QFile>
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

// What a database holds, as sorted lines: every column (type, not null, default, key), every index (its
// table, columns, uniqueness, condition), every trigger and every key and reference of the host's schemas.
QStringList structureOf(const TestDatabase& db) {
    QStringList lines;
    auto rows = [&](const QString& sql, const QVariantMap& params = {}) {
        Query q(db.db());
        q.setSql(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.bind(it.key(), it.value());
        q.exec();
        QList<QStringList> out;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
            out << row;
        }
        return out;
    };
    if (TestDatabase::isPostgres()) {
        const QString schemas =
            QStringLiteral("'%1'").arg(sqlite::schemaNames().join(QStringLiteral("', '")));
        for (const QStringList& r :
             rows(QStringLiteral(
                      "SELECT table_schema || '.' || table_name || '.' || column_name, data_type, "
                      "is_nullable, column_default FROM information_schema.columns WHERE table_schema "
                      "IN (%1)")
                      .arg(schemas)))
            lines << QStringLiteral("column ") + r.join(QLatin1Char(' '));
        for (const QStringList& r :
             rows(QStringLiteral("SELECT schemaname || '.' || indexname, indexdef FROM "
                                 "pg_catalog.pg_indexes WHERE schemaname IN (%1)")
                      .arg(schemas)))
            lines << QStringLiteral("index ") + r.join(QLatin1Char(' '));
        for (const QStringList& r :
             rows(QStringLiteral("SELECT DISTINCT event_object_schema || '.' || event_object_table, "
                                 "trigger_name, action_timing, event_manipulation FROM "
                                 "information_schema.triggers WHERE event_object_schema IN (%1)")
                      .arg(schemas)))
            lines << QStringLiteral("trigger ") + r.join(QLatin1Char(' '));
        for (const QStringList& r :
             rows(QStringLiteral(
                      "SELECT c.conrelid::regclass::text, pg_catalog.pg_get_constraintdef(c.oid) FROM "
                      "pg_catalog.pg_constraint c JOIN pg_catalog.pg_namespace n ON n.oid = "
                      "c.connamespace WHERE n.nspname IN (%1)")
                      .arg(schemas)))
            lines << QStringLiteral("constraint ") + r.join(QLatin1Char(' '));
    } else {
        static const QRegularExpression condition(QStringLiteral("\\bWHERE\\b(.*)$"),
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::DotMatchesEverythingOption);
        for (const QString& schema : sqlite::schemaNames()) {
            for (const QStringList& t :
                 rows(QStringLiteral("SELECT name, type, tbl_name, sql FROM %1.sqlite_master WHERE name NOT "
                                     "LIKE 'sqlite_%' ORDER BY name")
                          .arg(schema))) {
                const QString name = schema + QLatin1Char('.') + t[0];
                if (t[1] == QLatin1String("table") || t[1] == QLatin1String("view")) {
                    for (const QStringList& c :
                         rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM "
                                             "pragma_table_info(:t, :s)"),
                              {{"t", t[0]}, {"s", schema}}))
                        lines << QStringLiteral("column %1.%2").arg(name, c.join(QLatin1Char(' ')));
                    for (const QStringList& f :
                         rows(QStringLiteral("SELECT \"from\", \"table\", \"to\", on_update, on_delete FROM "
                                             "pragma_foreign_key_list(:t, :s)"),
                              {{"t", t[0]}, {"s", schema}}))
                        lines << QStringLiteral("foreign key %1.%2").arg(name, f.join(QLatin1Char(' ')));
                } else if (t[1] == QLatin1String("index")) {
                    QStringList columns;
                    for (const QStringList& c :
                         rows(QStringLiteral("SELECT name FROM pragma_index_info(:i, :s) ORDER BY seqno"),
                              {{"i", t[0]}, {"s", schema}}))
                        columns << c[0];
                    const bool unique = t[3].startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive);
                    lines << QStringLiteral("index %1 on %2 (%3)%4 where%5")
                                 .arg(name, t[2], columns.join(QLatin1Char(',')),
                                      unique ? QStringLiteral(" unique") : QString(),
                                      condition.match(t[3]).captured(1).simplified().prepend(u' '));
                } else if (t[1] == QLatin1String("trigger")) {
                    lines << QStringLiteral("trigger %1 on %2").arg(name, t[2]);
                }
            }
            // Keys other than the row id keep an index of their own.
            for (const QStringList& i :
                 rows(QStringLiteral(
                          "SELECT tbl_name, COUNT(*) FROM %1.sqlite_master WHERE type = 'index' AND "
                          "name LIKE 'sqlite_autoindex%' GROUP BY tbl_name")
                          .arg(schema)))
                lines << QStringLiteral("key indexes %1.%2").arg(schema, i.join(QLatin1Char(' ')));
        }
    }
    lines.sort();
    return lines;
}

// The released schema files and their checksums (tests/db/released_schema.sha256).
QMap<QString, QString> releasedSchema() {
    QFile f(QStringLiteral(":/tests/released_schema.sha256"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("released_schema.sha256 is missing from the test's resources");
    QMap<QString, QString> files;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 2)
            files.insert(QString::fromLatin1(parts[1]), QString::fromLatin1(parts[0]));
    }
    return files;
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

    // A database that kept several open stops of one workstation upgrades to one open stop per
    // workstation: the older ones end when the next of them began, the newest stays open, and a second open
    // stop is refused from then on.
    void upgradeLeavesOneOpenStopPerWorkstation() {
        m_db.reset();
        TestDatabase old(QStringLiteral("korva_test_upgrade_paradas"),
                         QStringLiteral("93_box_keys_as_row_ids.sql"));
        const QString insere = QStringLiteral(
            "INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, estacao_trabalho, "
            "data_hora_inicio, data_hora_final) VALUES (:id, :estacao, :inicio, :fim)");
        const auto quando = [](const char* t) {
            return QDateTime::fromString(QString::fromLatin1(t), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        const QVariant aberta(QMetaType(QMetaType::QDateTime));
        old.exec(insere,
                 {{"id", 1}, {"estacao", "E1"}, {"inicio", quando("2026-12-15 08:00:00")}, {"fim", aberta}});
        old.exec(insere,
                 {{"id", 2}, {"estacao", "E1"}, {"inicio", quando("2026-12-15 09:00:00")}, {"fim", aberta}});
        old.exec(insere,
                 {{"id", 3}, {"estacao", "E1"}, {"inicio", quando("2026-12-15 10:00:00")}, {"fim", aberta}});
        old.exec(insere,
                 {{"id", 4}, {"estacao", "E2"}, {"inicio", quando("2026-12-15 08:30:00")}, {"fim", aberta}});
        old.exec(insere, {{"id", 5},
                          {"estacao", "E2"},
                          {"inicio", quando("2026-12-15 07:00:00")},
                          {"fim", quando("2026-12-15 07:10:00")}});

        QVERIFY(hostdb::install(old.db()).contains(QStringLiteral("94_one_open_stop_per_workstation.sql")));

        const auto fim = [&old](int id) {
            return toDateTime(
                old.scalar(QStringLiteral("SELECT data_hora_final FROM korva_pcp.controle_parada_producao "
                                          "WHERE id_controle_parada_producao = :id"),
                           {{QStringLiteral("id"), id}}));
        };
        QCOMPARE(fim(1), quando("2026-12-15 09:00:00"));
        QCOMPARE(fim(2), quando("2026-12-15 10:00:00"));
        QVERIFY(!fim(3).isValid());
        QVERIFY(!fim(4).isValid());
        QCOMPARE(fim(5), quando("2026-12-15 07:10:00"));
        bool recusada = false;
        try {
            old.exec(
                insere,
                {{"id", 6}, {"estacao", "E2"}, {"inicio", quando("2026-12-15 11:00:00")}, {"fim", aberta}});
        } catch (const DbError&) {
            recusada = true;
        }
        QVERIFY(recusada);
    }

    // A database of the oldest schema upgrades to exactly what a fresh install makes.
    void upgradeFromTheOldestSchemaEndsAsAFreshInstall() {
        const QStringList fresh = structureOf(*m_db);
        TestDatabase old(QStringLiteral("korva_test_upgrade"), hostdb::schemaFiles().constFirst());
        QVERIFY(!hostdb::install(old.db()).isEmpty());
        QCOMPARE(structureOf(old), fresh);
    }

    // A database installed before checksums were kept, and before the changes that were once made inside
    // applied files, upgrades to what a fresh install makes: it keeps its boxes and every row that points
    // to them, and records the checksum of every file.
    void upgradeOfADatabaseWithoutChecksums() {
        const QStringList fresh = structureOf(*m_db);
        TestDatabase old(QStringLiteral("korva_test_sem_soma"),
                         QStringLiteral("91_box_numbers_as_printed.sql"));
        hostdb::runScript(
            old.db(),
            QStringLiteral("ALTER TABLE korva.versao_esquema DROP COLUMN soma_verificacao;\n"
                           "DROP INDEX korva_pcp.lote_entrada_ordem_produto;\n"
                           "DROP INDEX korva_pcp.lote_entrada_pallet;\n"
                           "CREATE INDEX lote_entrada_pallet ON korva_pcp.lote_entrada (id_pallet);\n"
                           "ALTER TABLE korva_pcp.item_tabela_pcp DROP COLUMN id_layout_exp_reprocesso;\n"
                           "ALTER TABLE korva_pcp.item_tabela_pcp DROP COLUMN data_producao;\n"));
        old.exec(
            QStringLiteral("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso) VALUES "
                           "(7, '000000007101', 20.5), (8, '000000008101', 19)"));
        old.exec(QStringLiteral("INSERT INTO korva_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, "
                                "id_lote_entrada, id_lote_abate, quantidade_peca) VALUES (70, 7, 1, 3)"));
        old.exec(QStringLiteral(
            "INSERT INTO korva_pcp.prateleira (id_prateleira, numero_prateleira) VALUES (1, 1)"));
        old.exec(
            QStringLiteral("INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, "
                           "id_lote_entrada) VALUES (1, 1, 1, 7)"));
        old.exec(QStringLiteral(
            "INSERT INTO korva_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao) "
            "VALUES (7, 0, 'ESTACAO01')"));

        const QStringList applied = hostdb::install(old.db());

        QVERIFY(applied.contains(QStringLiteral("92_changes_missed_by_older_installs.sql")));
        QCOMPARE(structureOf(old), fresh);
        Query q(old.db());
        q.setSql(QStringLiteral("SELECT arquivo, soma_verificacao FROM korva.versao_esquema"));
        q.exec();
        int files = 0;
        while (q.next()) {
            const QString file = q.value(0).toString();
            QCOMPARE(q.value(1).toString(),
                     hostdb::schemaChecksum(hostdb::resourceText(QStringLiteral(":/hostdb/schema/") + file)));
            ++files;
        }
        QCOMPARE(files, int(hostdb::schemaFiles().size()));
        QCOMPARE(old.scalar(QStringLiteral(
                                "SELECT l.numero_caixa || ' ' || a.quantidade_peca || ' ' || p.ordem FROM "
                                "korva_pcp.lote_entrada l JOIN korva_pcp.lote_entrada_lote_abate a ON "
                                "a.id_lote_entrada = l.id_lote_entrada JOIN korva_pcp.item_prateleira p ON "
                                "p.id_lote_entrada = l.id_lote_entrada WHERE l.id_lote_entrada = 7"))
                     .toString(),
                 QStringLiteral("000000007101 3 1"));
        QCOMPARE(
            old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva_pcp.segunda_via WHERE id_lote_entrada = 7"))
                .toInt(),
            1);
        // The rows still point to the box, with their rules: an undone box takes its slaughter lots and
        // second copies along and frees its shelf position.
        old.exec(QStringLiteral("DELETE FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 7"));
        QCOMPARE(old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva_pcp.lote_entrada_lote_abate")).toInt(),
                 0);
        QCOMPARE(old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva_pcp.segunda_via")).toInt(), 0);
        QVERIFY(old.scalar(QStringLiteral("SELECT id_lote_entrada FROM korva_pcp.item_prateleira")).isNull());
        QCOMPARE(old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva_pcp.lote_entrada_estornado WHERE "
                                           "numero_caixa = '000000007101'"))
                     .toInt(),
                 1);
    }

    // A file that changed after a database applied it stops the upgrade before anything changes, naming
    // the file; so does a file the program does not have, which a newer program applied.
    void aChangedAppliedFileIsRefused_data() {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("arquivo"); // named by the refusal
        QTest::newRow("applied file changed") << "UPDATE korva.versao_esquema SET soma_verificacao = 'f00d' "
                                                 "WHERE arquivo = '45_boxes_pallets.sql'"
                                              << "45_boxes_pallets.sql";
        QTest::newRow("file of a newer program") << "INSERT INTO korva.versao_esquema (arquivo, "
                                                    "soma_verificacao) VALUES ('98_mais_nova.sql', 'f00d')"
                                                 << "98_mais_nova.sql";
    }
    void aChangedAppliedFileIsRefused() {
        QFETCH(QString, mudanca);
        QFETCH(QString, arquivo);
        TestDatabase old(QStringLiteral("korva_test_alterado"), QStringLiteral("90_routines.sql"));
        old.exec(mudanca);
        const int versions = old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva.versao_esquema")).toInt();
        try {
            hostdb::install(old.db());
            QFAIL("a database whose applied file changed was upgraded");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains(arquivo), qPrintable(e.message()));
        }
        QCOMPARE(old.scalar(QStringLiteral("SELECT COUNT(*) FROM korva.versao_esquema")).toInt(), versions);
        old.exec(QStringLiteral(
            "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa) VALUES (1, 42)"));
        QCOMPARE(old.scalar(QStringLiteral("SELECT numero_caixa FROM korva_pcp.lote_entrada")).toString(),
                 QStringLiteral("42"));
    }

    // A schema file never changes once released: databases have applied it, and the installer refuses them
    // once it differs. A change goes into a new file, whose checksum is added to the list when it is
    // released.
    void releasedSchemaFilesAreUnchanged() {
        const QMap<QString, QString> released = releasedSchema();
        const QStringList files = hostdb::schemaFiles();
        for (const QString& file : files) {
            QVERIFY2(released.contains(file),
                     qPrintable(file + QStringLiteral(": a new schema file: add its checksum to "
                                                      "tests/db/released_schema.sha256")));
            QVERIFY2(released.value(file) == hostdb::schemaChecksum(hostdb::resourceText(
                                                 QStringLiteral(":/hostdb/schema/") + file)),
                     qPrintable(file + QStringLiteral(": changed after its release; put the change into a "
                                                      "new file")));
        }
        for (auto it = released.cbegin(); it != released.cend(); ++it)
            QVERIFY2(files.contains(it.key()),
                     qPrintable(it.key() + QStringLiteral(": a released file is gone")));
    }

    // The box rows and their slaughter-lot rows are keyed by the row id on SQLite (no second index to write
    // with every box); the server keeps 64-bit keys.
    void boxKeysAreRowIds_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("row");
        QTest::newRow("box") << "lote_entrada"
                             << "id_lote_entrada"
                             << "(id_lote_entrada) VALUES (4000000000)";
        QTest::newRow("slaughter lots of a box") << "lote_entrada_lote_abate"
                                                 << "id_lote_entrada_lote_abate"
                                                 << "(id_lote_entrada_lote_abate, id_lote_entrada, "
                                                    "id_lote_abate) VALUES (4000000000, 4000000000, 1)";
    }
    void boxKeysAreRowIds() {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, row);
        m_db->exec(
            QStringLiteral("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada) VALUES (4000000000)"));
        if (table != QLatin1String("lote_entrada"))
            m_db->exec(QStringLiteral("INSERT INTO korva_pcp.%1 %2").arg(table, row));
        if (TestDatabase::isPostgres()) {
            QCOMPARE(m_db->scalar(QStringLiteral(
                                      "SELECT data_type FROM information_schema.columns WHERE "
                                      "table_schema = 'korva_pcp' AND table_name = :t AND column_name = :k"),
                                  {{"t", table}, {"k", key}})
                         .toString(),
                     QStringLiteral("bigint"));
            return;
        }
        QCOMPARE(
            m_db->scalar(
                    QStringLiteral("SELECT rowid FROM korva_pcp.%1 WHERE %2 = 4000000000").arg(table, key))
                .toLongLong(),
            Q_INT64_C(4000000000));
        QCOMPARE(m_db->scalar(QStringLiteral(
                                  "SELECT COUNT(*) FROM korva_pcp.sqlite_master WHERE type = 'index' AND "
                                  "tbl_name = :t AND name LIKE 'sqlite_autoindex%'"),
                              {{"t", table}})
                     .toInt(),
                 0);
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
