#include "Transaction.h"

#include "Connections.h"
#include "Errors.h"
#include "sqlite/SqliteHandle.h"

#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace korva::platform {

namespace {

QMutex& openMutex() {
    static QMutex m;
    return m;
}
QSet<QString>& openTransactions() { // PostgreSQL connections with an open transaction
    static QSet<QString> s;
    return s;
}

void run(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText());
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
    QMutexLocker lock(&openMutex());
    return openTransactions().contains(db.connectionName());
}

void Transaction::begin(const QSqlDatabase& db) {
    if (Connections::engine(db) == Engine::SQLite) {
        run(db, QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    run(db, QStringLiteral("BEGIN"));
    QMutexLocker lock(&openMutex());
    openTransactions().insert(db.connectionName());
}

void Transaction::commit(const QSqlDatabase& db) {
    if (Connections::engine(db) == Engine::PostgreSQL) {
        QMutexLocker lock(&openMutex());
        openTransactions().remove(db.connectionName());
    }
    run(db, QStringLiteral("COMMIT"));
}

void Transaction::rollback(const QSqlDatabase& db) {
    if (Connections::engine(db) == Engine::PostgreSQL) {
        QMutexLocker lock(&openMutex());
        openTransactions().remove(db.connectionName());
    }
    run(db, QStringLiteral("ROLLBACK"));
}

} // namespace korva::platform
