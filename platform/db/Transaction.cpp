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

const QString kJoined = QStringLiteral("korva_bloco");
const QString kUndone = QStringLiteral("A transação foi desfeita por um erro anterior: nada foi gravado.");

void run(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(postgres::tidyMessage(q.lastError().databaseText().isEmpty()
                                                ? q.lastError().text()
                                                : q.lastError().databaseText()),
                      q.lastError().nativeErrorCode());
}

} // namespace

Transaction::Transaction(const QSqlDatabase& db, Mode mode) : m_db(db) {
    m_joined = mode == Mode::JoinOpen && inTransaction(m_db);
    if (m_joined)
        run(m_db, QStringLiteral("SAVEPOINT ") + kJoined);
    else
        begin(m_db);
    m_open = true;
}

Transaction::Transaction(const QString& connection) : Transaction(Connections::database(connection)) {}

Transaction::~Transaction() {
    if (m_open && inTransaction(m_db)) {
        try {
            rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    if (!m_open)
        return;
    m_open = false;
    // A transaction that something already undid must not pass for saved: PostgreSQL answers COMMIT
    // outside a transaction with a mere warning, and COMMIT of a failed transaction with a rollback.
    if (!inTransaction(m_db))
        throw DbError(kUndone);
    if (m_joined)
        run(m_db, QStringLiteral("RELEASE SAVEPOINT ") + kJoined);
    else
        commit(m_db);
}

void Transaction::rollback() {
    if (!m_open)
        return;
    m_open = false;
    if (!inTransaction(m_db))
        return;
    if (m_joined) {
        run(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kJoined);
        run(m_db, QStringLiteral("RELEASE SAVEPOINT ") + kJoined);
    } else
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
    run(db, Connections::engine(db) == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                                      : QStringLiteral("BEGIN"));
}

void Transaction::commit(const QSqlDatabase& db) {
    if (Connections::engine(db) == Engine::PostgreSQL &&
        postgres::transactionState(db) == postgres::TransactionState::Failed) {
        run(db, QStringLiteral("ROLLBACK"));
        throw DbError(kUndone);
    }
    try {
        run(db, QStringLiteral("COMMIT"));
    } catch (const DbError&) {
        // SQLite keeps the transaction open when its commit fails (a deferred foreign key, a busy
        // database): a failed commit saved nothing, and the connection is left without a transaction.
        if (inTransaction(db)) {
            try {
                run(db, QStringLiteral("ROLLBACK"));
            } catch (const DbError&) {
            }
        }
        throw;
    }
}

void Transaction::rollback(const QSqlDatabase& db) {
    run(db, QStringLiteral("ROLLBACK"));
}

} // namespace korva::platform
