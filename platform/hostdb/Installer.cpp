#include "Installer.h"

#include "DdlTranslator.h"
#include "Users.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/SqlDialect.h>
#include <db/Transaction.h>
#include <db/postgres/PostgresSession.h>
#include <db/sqlite/SqliteSetup.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace korva::platform::hostdb {

namespace {

const QStringList& postgresSchemas() {
    return sqlite::schemaNames();
}

// Files of schema/ that are not schema versions: the session-private tables, created on every connection,
// and the server's SQL function pack, created again by every install so that it matches the program.
const QString kSessionFile = QStringLiteral("session.sql");
const QString kPostgresFunctions = QStringLiteral("functions_postgres.sql");

// The application role: a group without login that holds every privilege; operators are its members.
void createApplicationRole(const QSqlDatabase& db) {
    // Roles belong to the whole server: another database's installer may create it at the same moment.
    Query::execute(
        db, QStringLiteral("DO $$\n"
                           "BEGIN\n"
                           "    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = '%1') THEN\n"
                           "        CREATE ROLE %1 NOLOGIN;\n"
                           "    END IF;\n"
                           "EXCEPTION WHEN duplicate_object OR unique_violation THEN\n"
                           "    NULL;\n"
                           "END\n"
                           "$$")
                .arg(QLatin1String(Users::kApplicationRole)));
}

void grantApplicationRole(const QSqlDatabase& db) {
    const QString role = QLatin1String(Users::kApplicationRole);
    QStringList grants{
        QStringLiteral("EXECUTE format('GRANT CONNECT, TEMPORARY ON DATABASE %I TO %1', current_database());")
            .arg(role)};
    for (const QString& schema : postgresSchemas()) {
        const QStringList perSchema{
            QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2;"),
            QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2;"),
            QStringLiteral("GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %1 TO %2;"),
            QStringLiteral("GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %1 TO %2;"),
            // Tables a later migration creates are the role's too.
            QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 GRANT SELECT, INSERT, UPDATE, DELETE ON "
                           "TABLES TO %2;"),
            QStringLiteral(
                "ALTER DEFAULT PRIVILEGES IN SCHEMA %1 GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO %2;")};
        for (const QString& g : perSchema)
            grants << g.arg(schema, role);
    }
    Query::execute(db, QStringLiteral("DO $$\nBEGIN\n%1\nEND\n$$").arg(grants.join(QLatin1Char('\n'))));
}

// Schemas, the application role and the function pack, before the schema files: a column default or a
// view may call the functions. Function bodies are checked when called, since they read tables that the
// schema files create.
void preparePostgres(const QSqlDatabase& db) {
    for (const QString& schema : postgresSchemas())
        Query::execute(db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(schema));
    createApplicationRole(db);
    Transaction tx(db);
    Query::execute(db, QStringLiteral("SET LOCAL check_function_bodies TO off"));
    runScript(db, resourceText(QStringLiteral(":/hostdb/schema/") + kPostgresFunctions));
    tx.commit();
}

bool sqliteHasColumn(const QSqlDatabase& db, const QString& schema, const QString& table,
                     const QString& column) {
    Query q(db);
    q.setSql(
        QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(:tabela, :esquema) WHERE name = :coluna"));
    q.bind(QStringLiteral("tabela"), table);
    q.bind(QStringLiteral("esquema"), schema);
    q.bind(QStringLiteral("coluna"), column.toLower());
    q.exec();
    return q.next() && q.value(0).toInt() > 0;
}

// SQLite has no "ADD COLUMN IF NOT EXISTS": the column is looked up first. Returns the statement to run,
// empty when the column is there.
QString sqliteAddColumnIfMissing(const QSqlDatabase& db, const QString& statement) {
    static const QRegularExpression addColumn(
        QStringLiteral(
            "^(\\s*ALTER\\s+TABLE\\s+(\\w+)\\.(\\w+)\\s+ADD\\s+COLUMN\\s+)IF\\s+NOT\\s+EXISTS\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = addColumn.match(statement);
    if (!m.hasMatch())
        return statement;
    if (sqliteHasColumn(db, m.captured(2).toLower(), m.captured(3).toLower(), m.captured(4)))
        return {};
    QString sql = statement;
    return sql.replace(m.capturedStart(), m.capturedLength(), m.captured(1) + m.captured(4));
}

void runStatement(const QSqlDatabase& db, const QString& statement) {
    const Engine engine = Connections::engine(db);
    if (const auto seq = parseSequence(statement)) {
        if (engine == Engine::SQLite) {
            sqlite::createSequence(sqlite::folderOf(db), seq->name, seq->start, seq->increment);
            return;
        }
    }
    QString sql = translateDdl(statement, engine);
    if (engine == Engine::SQLite && !sql.trimmed().isEmpty())
        sql = sqliteAddColumnIfMissing(db, sql);
    if (sql.trimmed().isEmpty())
        return;
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(QStringLiteral("%1\n%2").arg(postgres::tidyMessage(q.lastError().databaseText()), sql),
                      q.lastError().nativeErrorCode());
}

const QString kSchemaFolder = QStringLiteral(":/hostdb/schema/");

bool versionTableExists(const QSqlDatabase& db) {
    const QString sql =
        Connections::engine(db) == Engine::SQLite
            ? QStringLiteral("SELECT COUNT(*) FROM korva.sqlite_master WHERE type = 'table' AND "
                             "name = 'versao_esquema'")
            : QStringLiteral("SELECT CASE WHEN to_regclass('korva.versao_esquema') IS NULL THEN 0 "
                             "ELSE 1 END");
    return Query::scalar(db, sql).toInt() > 0;
}

// The files a database has applied, with the checksum recorded for each (empty for files applied before
// checksums were kept).
QMap<QString, QString> appliedFiles(const QSqlDatabase& db) {
    QMap<QString, QString> files;
    if (!versionTableExists(db))
        return files;
    Query q(db);
    q.setSql(QStringLiteral("SELECT * FROM korva.versao_esquema"));
    q.exec();
    const bool withChecksums = q.record().indexOf(QStringLiteral("soma_verificacao")) >= 0;
    while (q.next())
        files.insert(q.value(QStringLiteral("arquivo")).toString(),
                     withChecksums ? q.value(QStringLiteral("soma_verificacao")).toString() : QString());
    return files;
}

void createVersionTable(const QSqlDatabase& db) {
    Query::execute(db,
                   QStringLiteral("CREATE TABLE IF NOT EXISTS korva.versao_esquema (arquivo TEXT NOT NULL "
                                  "PRIMARY KEY, aplicado_em TIMESTAMP, soma_verificacao TEXT)"));
    Query q(db);
    q.setSql(QStringLiteral("SELECT * FROM korva.versao_esquema WHERE 1 = 0"));
    q.exec();
    if (q.record().indexOf(QStringLiteral("soma_verificacao")) < 0)
        Query::execute(db,
                       QStringLiteral("ALTER TABLE korva.versao_esquema ADD COLUMN soma_verificacao TEXT"));
}

// While the files apply, SQLite's foreign keys are off: a file may build a table again (the only way to
// change a column's type or key there), and dropping the old table must not delete or clear the rows that
// point to it. Each file is checked before it commits instead.
class ForeignKeysOff {
public:
    explicit ForeignKeysOff(const QSqlDatabase& db) : m_db(db) {
        Query::execute(m_db, QStringLiteral("PRAGMA foreign_keys = OFF"));
        if (Query::scalar(m_db, QStringLiteral("PRAGMA foreign_keys")).toInt() != 0)
            throw DbError(QStringLiteral("O esquema não pode ser instalado dentro de uma transação aberta."));
    }
    ~ForeignKeysOff() {
        try {
            Query::execute(m_db, QStringLiteral("PRAGMA foreign_keys = ON"));
        } catch (const DbError&) {
        }
    }
    ForeignKeysOff(const ForeignKeysOff&) = delete;
    ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;

private:
    QSqlDatabase m_db;
};

void checkForeignKeys(const QSqlDatabase& db, const QString& file) {
    for (const QString& schema : sqlite::schemaNames()) {
        Query q(db);
        q.setSql(QStringLiteral("PRAGMA %1.foreign_key_check").arg(schema));
        q.exec();
        if (q.next())
            throw DbError(QStringLiteral("O arquivo de esquema %1 deixa linhas de %2.%3 sem a linha de %2.%4 "
                                         "a que se referem.")
                              .arg(file, schema, q.value(0).toString(), q.value(2).toString()));
    }
}

} // namespace

QString resourceText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Arquivo não encontrado: %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

void runScript(const QSqlDatabase& db, const QString& script) {
    const QStringList statements = splitScript(script);
    for (const QString& s : statements)
        runStatement(db, s);
}

void createSessionTables(const QSqlDatabase& db) {
    runScript(db, resourceText(QStringLiteral(":/hostdb/schema/") + kSessionFile));
}

QStringList schemaFiles() {
    QStringList files = QDir(kSchemaFolder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    files.removeAll(kSessionFile);
    files.removeAll(kPostgresFunctions);
    return files;
}

QString schemaChecksum(const QString& text) {
    QString normalised = text;
    normalised.remove(QLatin1Char('\r'));
    return QString::fromLatin1(
        QCryptographicHash::hash(normalised.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QStringList install(const QSqlDatabase& db, const QString& lastFile) {
    const Engine engine = Connections::engine(db);
    const QStringList known = schemaFiles();
    QStringList files = known;
    if (!lastFile.isEmpty())
        files.removeIf([&](const QString& f) { return f > lastFile; });
    QMap<QString, QString> checksums;
    for (const QString& file : std::as_const(files))
        checksums.insert(file, schemaChecksum(resourceText(kSchemaFolder + file)));

    // Nothing changes in a database whose applied files differ from the program's, nor in one that a newer
    // program has upgraded (this one would put its older SQL functions back).
    const QMap<QString, QString> recorded = appliedFiles(db);
    QStringList withoutChecksum;
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it) {
        if (!known.contains(it.key()))
            throw DbError(
                QStringLiteral("O banco de dados tem o arquivo de esquema %1, que este programa não conhece: "
                               "ele foi atualizado por uma versão mais nova do programa. O banco não foi "
                               "alterado.")
                    .arg(it.key()));
        if (!checksums.contains(it.key()))
            continue;
        if (it.value().isEmpty())
            withoutChecksum << it.key();
        else if (it.value() != checksums.value(it.key()))
            throw DbError(
                QStringLiteral("O arquivo de esquema %1 mudou depois de aplicado a este banco de dados: o "
                               "banco não foi atualizado. Uma mudança do esquema vai em um arquivo novo, "
                               "nunca em um arquivo já aplicado.")
                    .arg(it.key()));
    }

    if (engine == Engine::PostgreSQL)
        preparePostgres(db);
    createVersionTable(db);
    if (!withoutChecksum.isEmpty()) {
        // Installed before checksums were kept: what it has is taken as applied from these files.
        Transaction tx(db);
        for (const QString& file : std::as_const(withoutChecksum))
            Query::execute(
                db,
                QStringLiteral("UPDATE korva.versao_esquema SET soma_verificacao = :soma WHERE "
                               "arquivo = :arquivo"),
                {{QStringLiteral("soma"), checksums.value(file)}, {QStringLiteral("arquivo"), file}});
        tx.commit();
    }

    std::optional<ForeignKeysOff> keysOff;
    if (engine == Engine::SQLite)
        keysOff.emplace(db);
    QStringList applied;
    for (const QString& file : std::as_const(files)) {
        if (recorded.contains(file))
            continue;
        Transaction tx(db);
        runScript(db, resourceText(kSchemaFolder + file));
        if (engine == Engine::SQLite)
            checkForeignKeys(db, file);
        Query::execute(
            db,
            QStringLiteral("INSERT INTO korva.versao_esquema (arquivo, aplicado_em, soma_verificacao) "
                           "VALUES (:arquivo, sysdate(), :soma)"),
            {{QStringLiteral("arquivo"), file}, {QStringLiteral("soma"), checksums.value(file)}});
        tx.commit();
        applied << file;
    }
    keysOff.reset();
    if (engine == Engine::PostgreSQL)
        grantApplicationRole(db);
    return applied;
}

} // namespace korva::platform::hostdb
