#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

namespace korva::platform::postgres {

// Server-prepared statements kept per connection. The server driver prepares every statement with
// parameters (PREPARE), runs it (EXECUTE) and releases it (DEALLOCATE): three round trips where one does
// once the statement is kept. A statement is handed to one user at a time; a user that meets it busy (a
// nested query with the same text) gets a statement of its own, released after use.
class StatementCache {
public:
    // A statement for `sql` on `db`, already prepared. Throws nothing; a statement that failed to prepare
    // comes back with its error (and is not kept).
    static std::shared_ptr<QSqlQuery> acquire(const QSqlDatabase& db, const QString& sql, bool& prepared);
    // Drops a statement after a failure: it may no longer match the server's idea of it.
    static void discard(const QSqlDatabase& db, const QString& sql);
    // Forgets every statement of the connection named `connectionName`, before it closes.
    static void forget(const QString& connectionName);

    // How many statements one connection keeps at most; the least recently used go first.
    static constexpr int kCapacity = 128;
};

} // namespace korva::platform::postgres
