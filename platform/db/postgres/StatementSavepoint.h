#pragma once

#include <QSqlDatabase>
#include <QString>

namespace korva::platform::postgres {

// Statement-level atomicity inside a server transaction. PostgreSQL undoes the whole transaction when one
// statement fails, including work the host or the caller did before and means to keep; SQLite (and the
// host's original database) undo only the failed statement. A savepoint taken before the statement and
// released after it gives the server the same behaviour.
//
// The savepoint is taken only inside an open, usable transaction and never around a statement that
// controls the transaction itself (BEGIN, COMMIT, ROLLBACK, SAVEPOINT, ...): outside a transaction every
// statement is already its own.
class StatementSavepoint {
public:
    StatementSavepoint(const QSqlDatabase& db, const QString& sql);
    StatementSavepoint(const StatementSavepoint&) = delete;
    StatementSavepoint& operator=(const StatementSavepoint&) = delete;

    bool isActive() const { return m_active; }
    // After success. Throws DbError when the server refuses.
    void release();
    // After a failure: back to the savepoint, so that earlier work stays. Without a savepoint (or when going
    // back fails) a transaction the failure left unusable is rolled back as a whole, so that the next
    // statement does not meet "current transaction is aborted"; a later commit then refuses.
    void undo();

    // True for BEGIN, START TRANSACTION, COMMIT, END, ROLLBACK, ABORT, SAVEPOINT, RELEASE and PREPARE
    // TRANSACTION (comments and blanks before the keyword are skipped).
    static bool controlsTransaction(const QString& sql);

private:
    QSqlDatabase m_db;
    bool m_active = false;
};

} // namespace korva::platform::postgres
