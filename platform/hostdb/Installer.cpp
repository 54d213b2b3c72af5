#include "Installer.h"

#include "DdlTranslator.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/SqlDialect.h>
#include <db/Transaction.h>
#include <db/sqlite/SqliteSetup.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace korva::platform::hostdb {

namespace {

const QStringList& postgresSchemas() { return sqlite::schemaNames(); }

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
        throw DbError(QStringLiteral("%1\n%2").arg(q.lastError().databaseText(), sql));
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

void createSessionTables(const QSqlDatabase& db) { runScript(db, resourceText(QStringLiteral(":/hostdb/schema/session.sql"))); }

QStringList install(const QSqlDatabase& db) {
    const Engine engine = Connections::engine(db);
    if (engine == Engine::PostgreSQL)
        for (const QString& schema : postgresSchemas())
            Query::execute(db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(schema));
    Query::execute(db, QStringLiteral("CREATE TABLE IF NOT EXISTS korva.versao_esquema (arquivo TEXT NOT NULL PRIMARY KEY, "
                                      "aplicado_em TIMESTAMP)"));
    QStringList done;
    {
        Query q(db);
        q.setSql(QStringLiteral("SELECT arquivo FROM korva.versao_esquema"));
        q.exec();
        while (q.next())
            done << q.value(0).toString();
    }
    QStringList files = QDir(QStringLiteral(":/hostdb/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    files.removeAll(QStringLiteral("session.sql"));
    QStringList applied;
    for (const QString& file : std::as_const(files)) {
        if (done.contains(file))
            continue;
        Transaction tx(db);
        runScript(db, resourceText(QStringLiteral(":/hostdb/schema/") + file));
        Query::execute(db, QStringLiteral("INSERT INTO korva.versao_esquema (arquivo, aplicado_em) VALUES (:arquivo, sysdate())"),
                       {{QStringLiteral("arquivo"), file}});
        tx.commit();
        applied << file;
    }
    return applied;
}

} // namespace korva::platform::hostdb
