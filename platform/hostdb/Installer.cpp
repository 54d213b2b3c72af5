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

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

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

void runStatement(const QSqlDatabase& db, const QString& statement) {
    const Engine engine = Connections::engine(db);
    if (const auto seq = parseSequence(statement)) {
        if (engine == Engine::SQLite) {
            sqlite::createSequence(sqlite::folderOf(db), seq->name, seq->start, seq->increment);
            return;
        }
    }
    const QString sql = translateDdl(statement, engine);
    if (sql.trimmed().isEmpty())
        return;
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(QStringLiteral("%1\n%2").arg(postgres::tidyMessage(q.lastError().databaseText()), sql),
                      q.lastError().nativeErrorCode());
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

QStringList install(const QSqlDatabase& db, const QString& lastFile) {
    const Engine engine = Connections::engine(db);
    if (engine == Engine::PostgreSQL)
        preparePostgres(db);
    Query::execute(
        db,
        QStringLiteral("CREATE TABLE IF NOT EXISTS korva.versao_esquema (arquivo TEXT NOT NULL PRIMARY KEY, "
                       "aplicado_em TIMESTAMP)"));
    QStringList done;
    {
        Query q(db);
        q.setSql(QStringLiteral("SELECT arquivo FROM korva.versao_esquema"));
        q.exec();
        while (q.next())
            done << q.value(0).toString();
    }
    QStringList files =
        QDir(QStringLiteral(":/hostdb/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    files.removeAll(kSessionFile);
    files.removeAll(kPostgresFunctions);
    QStringList applied;
    for (const QString& file : std::as_const(files)) {
        if (!lastFile.isEmpty() && file > lastFile)
            break;
        if (done.contains(file))
            continue;
        Transaction tx(db);
        runScript(db, resourceText(QStringLiteral(":/hostdb/schema/") + file));
        Query::execute(
            db,
            QStringLiteral(
                "INSERT INTO korva.versao_esquema (arquivo, aplicado_em) VALUES (:arquivo, sysdate())"),
            {{QStringLiteral("arquivo"), file}});
        tx.commit();
        applied << file;
    }
    if (engine == Engine::PostgreSQL)
        grantApplicationRole(db);
    return applied;
}

} // namespace korva::platform::hostdb
