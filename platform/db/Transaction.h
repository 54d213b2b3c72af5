#pragma once

#include <QSqlDatabase>
#include <QString>

namespace korva::platform {

// An explicit transaction: BEGIN IMMEDIATE on SQLite (a write transaction from the start, so a read
// followed by a write never fails on a concurrent commit). Rolls back when destroyed uncommitted. A commit
// that fails leaves no transaction open, on either engine.
//
// JoinOpen is for work that belongs to whatever transaction the caller has open (the host's, a screen's
// save): with one open it only marks a savepoint; commit() releases it and leaves the commit to the
// caller, a rollback undoes this work alone. With none open it is an ordinary transaction.
class Transaction {
public:
    enum class Mode { Begin, JoinOpen };

    explicit Transaction(const QSqlDatabase& db, Mode mode = Mode::Begin);
    explicit Transaction(const QString& connection = QStringLiteral("Data_Base"));
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

    static bool inTransaction(const QSqlDatabase& db);
    static void begin(const QSqlDatabase& db);
    static void commit(const QSqlDatabase& db);
    static void rollback(const QSqlDatabase& db);

private:
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_joined = false;
};

} // namespace korva::platform
