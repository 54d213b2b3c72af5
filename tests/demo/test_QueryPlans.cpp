// The box and order statements of the station and the label generator read the large tables through an
// index: the station must stay as fast with millions of boxes as with a thousand. The statements live in
// plan_statements.sql, which the issues that add statements extend.
#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Errors.h>
#include <db/Query.h>
#include <db/SqlDialect.h>
#include <db/Transaction.h>
#include <hostdb/DemoVolume.h>
#include <hostdb/Installer.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace korva::platform;
using korva::test::TestDatabase;

namespace {

// Tables whose reads must go through an index.
// (The orders themselves, a few a day, may be scanned.)
const QStringList kLargeTables{QStringLiteral("lote_entrada"), QStringLiteral("item_tabela_pcp"),
                               QStringLiteral("pallet"), QStringLiteral("item_prateleira"),
                               QStringLiteral("lote_entrada_lote_abate")};

struct Statement {
    QString name;
    QString sql;
};

// "-- S10: title" starts a statement, "-- params: a=1 b='text'" gives its values, the SQL runs to ";".
QList<Statement> readStatements() {
    QFile f(QStringLiteral(":/tests/plan_statements.sql"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("plan_statements.sql is missing from the test's resources");
    QList<Statement> out;
    QMap<QString, QString> params;
    QString name;
    QString sql;
    static const QRegularExpression header(QStringLiteral("^--\\s*(S\\d+\\w*):"));
    static const QRegularExpression param(QStringLiteral("(\\w+)=('[^']*'|\\S+)"));
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (const auto m = header.match(line); m.hasMatch()) {
            name = m.captured(1);
            params.clear();
            sql.clear();
            continue;
        }
        if (line.startsWith(QLatin1String("-- params:"))) {
            auto it = param.globalMatch(line.mid(10));
            while (it.hasNext()) {
                const auto m = it.next();
                params.insert(m.captured(1), m.captured(2));
            }
            continue;
        }
        if (line.startsWith(QLatin1String("--")) || name.isEmpty())
            continue;
        sql += raw + QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            sql = sql.trimmed();
            sql.chop(1);
            // The test's own values go into the text: EXPLAIN cannot be prepared on the server.
            for (const QString& p : Query::placeholders(sql)) {
                if (!params.contains(p))
                    qFatal("%s: no value for :%s", qPrintable(name), qPrintable(p));
                sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(p)), params.value(p));
            }
            out.append({name, sql});
            name.clear();
        }
    }
    return out;
}

// A small plant: one line with an active order of three products, ten shelves of 100 positions for each
// product and ten general ones.
void fixture(const TestDatabase& db) {
    const QStringList rows{
        "INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, "
        "ativa, codigo_fabrica, sif) "
        "VALUES (1, 1, 'Desossa', 'D', 1, '7', '1234')",
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido) VALUES "
        "(10, 1010, 'Picanha', 18.5)",
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido) VALUES "
        "(11, 1011, 'Alcatra', 20)",
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido) VALUES "
        "(12, 1012, 'Maminha', 15)",
        "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, situacao, "
        "origem) VALUES (1, 1, 1, 'A', 'D')",
        "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "situacao) VALUES (1, 1, 10, 'A')",
        "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "situacao) VALUES (2, 1, 11, 'A')",
        "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "situacao) VALUES (3, 1, 12, 'A')",
    };
    for (const QString& r : rows)
        db.exec(r);
    Transaction tx(db.db());
    int position = 0;
    for (int shelf = 1; shelf <= 40; ++shelf) {
        const QVariant product = shelf <= 30 ? QVariant(10 + (shelf - 1) / 10) : QVariant();
        db.exec(QStringLiteral("INSERT INTO korva_pcp.prateleira (id_prateleira, codigo_empresa, "
                               "numero_prateleira, corredor, "
                               "sequencial_produto) VALUES (:id, 1, :id, 1, :produto)"),
                {{"id", shelf}, {"produto", product}});
        for (int ordem = 1; ordem <= 100; ++ordem)
            db.exec(QStringLiteral("INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, "
                                   "id_prateleira, ordem) VALUES (:id, :s, :o)"),
                    {{"id", ++position}, {"s", shelf}, {"o", ordem}});
    }
    tx.commit();
}

// SQLite's plan names a table by its alias: the tables of a statement under the names its plan uses.
QMap<QString, QString> tableNames(const QString& sql) {
    static const QRegularExpression reference(
        QStringLiteral("\\bkorva\\w*\\.(\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords{
        QStringLiteral("where"), QStringLiteral("join"),  QStringLiteral("on"),    QStringLiteral("set"),
        QStringLiteral("left"),  QStringLiteral("inner"), QStringLiteral("group"), QStringLiteral("order")};
    QMap<QString, QString> names;
    auto it = reference.globalMatch(sql);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString table = m.captured(1).toLower();
        names.insert(table, table);
        const QString alias = m.captured(2).toLower();
        if (!alias.isEmpty() && !keywords.contains(alias))
            names.insert(alias, table);
    }
    return names;
}

// Full reads of a large table in one plan, as "table: how".
QStringList fullScans(const TestDatabase& db, const QString& sql) {
    QStringList found;
    if (!TestDatabase::isPostgres()) {
        const QMap<QString, QString> names = tableNames(sql);
        Query q(db.db());
        q.setSql(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        q.exec();
        // "SCAN l" reads every row; "SCAN l USING INDEX x" reads every index entry. Only SEARCH is a lookup.
        static const QRegularExpression scan(QStringLiteral("^SCAN (\\w+)(?: AS \\w+)?(.*)$"));
        while (q.next()) {
            const QString detail = q.value(QStringLiteral("detail")).toString();
            const auto m = scan.match(detail);
            if (m.hasMatch() && kLargeTables.contains(names.value(m.captured(1).toLower())))
                found << names.value(m.captured(1).toLower()) + QStringLiteral(": ") + detail;
        }
        return found;
    }
    // The planner may rightly scan a table of a few rows; with sequential scans priced out, one that
    // remains in the plan means no index serves the statement.
    db.exec(QStringLiteral("SET enable_seqscan = off"));
    const QString plan = Query::scalar(db.db(), QStringLiteral("EXPLAIN (FORMAT JSON) ") + sql).toString();
    db.exec(QStringLiteral("RESET enable_seqscan"));
    // An index read in order without a condition walks the whole index, unless a LIMIT above it stops at
    // the first rows (the newest box of a product).
    std::function<void(const QJsonObject&, bool)> walk = [&](const QJsonObject& node, bool limited) {
        const QString type = node.value(QStringLiteral("Node Type")).toString();
        const QString table = node.value(QStringLiteral("Relation Name")).toString();
        if (kLargeTables.contains(table)) {
            const bool fullIndex =
                (type == QLatin1String("Index Scan") || type == QLatin1String("Index Only Scan")) &&
                !node.contains(QStringLiteral("Index Cond")) && !limited;
            if (type == QLatin1String("Seq Scan") || fullIndex)
                found << QStringLiteral("%1: %2 %3 (plan: %4)")
                             .arg(table, type, node.value(QStringLiteral("Index Name")).toString(),
                                  plan.simplified());
        }
        limited = limited || type == QLatin1String("Limit");
        for (const QJsonValue& child : node.value(QStringLiteral("Plans")).toArray())
            walk(child.toObject(), limited);
    };
    const QJsonArray root = QJsonDocument::fromJson(plan.toUtf8()).array();
    walk(root.at(0).toObject().value(QStringLiteral("Plan")).toObject(), false);
    return found;
}

} // namespace

class TestQueryPlans : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        hostdb::VolumeReport r;
        try {
            fixture(*m_db);
            r = hostdb::seedBoxes(m_db->db(), 100000);
        } catch (const DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(r.boxes, 100000);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva_pcp.lote_entrada")).toLongLong(),
                 100000);
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT COUNT(DISTINCT numero_caixa) FROM korva_pcp.lote_entrada"))
                .toLongLong(),
            100000);
        // Statistics as a running plant has them (the server's autovacuum gathers them on its own).
        m_db->exec(QStringLiteral("ANALYZE"));
    }
    void cleanupTestCase() { m_db.reset(); }

    void readsThroughIndexes_data() {
        QTest::addColumn<QString>("sql");
        for (const Statement& s : readStatements())
            QTest::newRow(qPrintable(s.name)) << s.sql;
    }

    void readsThroughIndexes() {
        QFETCH(QString, sql);
        QStringList scans;
        try {
            scans = fullScans(*m_db, sql);
        } catch (const DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QVERIFY2(scans.isEmpty(), qPrintable(scans.join(QStringLiteral("; "))));
    }
};

KORVA_TEST_CLASS(TestQueryPlans);
#include "test_QueryPlans.moc"
