#pragma once

#include <QSqlDatabase>
#include <QString>

namespace korva::platform::postgres {

// What only libpq can tell about an open QPSQL connection.

// True while the server session is inside a transaction block, including one that failed and waits for
// its rollback.
bool inTransaction(const QSqlDatabase& db);

// The session's transaction as the server sees it between statements: none, open and usable, or failed
// (an error undid it; only a rollback is accepted until then).
enum class TransactionState { None, Open, Failed };
TransactionState transactionState(const QSqlDatabase& db);

// True once the server connection is gone (the server ended the session, the network dropped it): every
// statement on it will fail until it is opened again. libpq finds it out at the first statement after.
bool connectionBroken(const QSqlDatabase& db);

// The SCRAM-SHA-256 verifier of a password, computed on the client: CREATE/ALTER ROLE receive the
// verifier, so the password itself never reaches the server's statement log.
QString encryptPassword(const QSqlDatabase& db, const QString& role, const QString& password);

} // namespace korva::platform::postgres
