#pragma once

#include <QSqlDatabase>
#include <QString>

namespace korva::platform {

// An explicit transaction: BEGIN IMMEDIATE on SQLite (a write transaction from the start, so a read
// followed by a write never fails on a concurrent commit). Rolls back when destroyed uncommitted.
class Transaction {
public:
    explicit Transaction(const QSqlDatabase& db);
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
};

} // namespace korva::platform
