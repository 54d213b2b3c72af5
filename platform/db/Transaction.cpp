#include "Transaction.h"

#include "Connections.h"
#include "Errors.h"
#include "postgres/PostgresHandle.h"
#include "postgres/PostgresSession.h"
#include "sqlite/SqliteHandle.h"

#include <QSqlError>
#include <QSqlQuery>

namespace korva::platform {

namespace {

void run(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(postgres::tidyMessage(q.lastError().databaseText().isEmpty() ? q.lastError().text()
                                                                                   : q.lastError().databaseText()),
                      q.lastError().nativeErrorCode());
}

} // namespace

Transaction::Transaction(const QSqlDatabase& db) : m_db(db) {
    begin(m_db);
    m_open = true;
}

Transaction::Transaction(const QString& connection) : Transaction(Connections::database(connection)) {}

Transaction::~Transaction() {
    if (m_open && inTransaction(m_db)) {
        try {
            rollback(m_db);
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    if (!m_open)
        return;
    m_open = false;
    // The server answers COMMIT outside a transaction with a mere warning: a transaction that an error
    // already undid must not pass for saved.
    if (Connections::engine(m_db) == Engine::PostgreSQL && !inTransaction(m_db))
        throw DbError(QStringLiteral("A transação foi desfeita por um erro anterior: nada foi gravado."));
    commit(m_db);
}

void Transaction::rollback() {
    if (!m_open)
        return;
    m_open = false;
    if (inTransaction(m_db))
        rollback(m_db);
}

bool Transaction::inTransaction(const QSqlDatabase& db) {
    if (Connections::engine(db) == Engine::SQLite) {
        sqlite3* h = sqlite::handleOf(db);
        return h && sqlite3_get_autocommit(h) == 0;
    }
    // The server's own word: a BEGIN sent as plain SQL or a transaction aborted by an error count too.
    return postgres::inTransaction(db);
}

void Transaction::begin(const QSqlDatabase& db) {
    run(db, Connections::engine(db) == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

void Transaction::commit(const QSqlDatabase& db) { run(db, QStringLiteral("COMMIT")); }

void Transaction::rollback(const QSqlDatabase& db) { run(db, QStringLiteral("ROLLBACK")); }

} // namespace korva::platform
