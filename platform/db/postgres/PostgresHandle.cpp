#include "PostgresHandle.h"

#include "db/Errors.h"

#include <QSqlDriver>
#include <QVariant>
#include <libpq-fe.h>

namespace korva::platform::postgres {

namespace {

PGconn* handleOf(const QSqlDatabase& db) {
    if (!db.isOpen())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(v.data());
}

} // namespace

bool inTransaction(const QSqlDatabase& db) {
    PGconn* conn = handleOf(db);
    if (!conn)
        return false;
    const PGTransactionStatusType status = PQtransactionStatus(conn);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

TransactionState transactionState(const QSqlDatabase& db) {
    PGconn* conn = handleOf(db);
    if (!conn)
        return TransactionState::None;
    switch (PQtransactionStatus(conn)) {
    case PQTRANS_INTRANS:
    case PQTRANS_ACTIVE:
        return TransactionState::Open;
    case PQTRANS_INERROR:
        return TransactionState::Failed;
    default:
        return TransactionState::None;
    }
}

bool connectionBroken(const QSqlDatabase& db) {
    PGconn* conn = handleOf(db);
    if (!conn)
        return false;
    // A server that ended the session has said so and closed the socket: reading what is waiting (the
    // socket never blocks) lets libpq find the end.
    if (PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) != PQTRANS_ACTIVE)
        PQconsumeInput(conn);
    return PQstatus(conn) == CONNECTION_BAD;
}

QString encryptPassword(const QSqlDatabase& db, const QString& role, const QString& password) {
    PGconn* conn = handleOf(db);
    if (!conn)
        throw DbError(QStringLiteral("Conexão PostgreSQL não está aberta: ") + db.connectionName());
    char* verifier = PQencryptPasswordConn(conn, password.toUtf8().constData(), role.toUtf8().constData(),
                                           "scram-sha-256");
    if (!verifier)
        throw DbError(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    const QString result = QString::fromLatin1(verifier);
    PQfreemem(verifier);
    return result;
}

} // namespace korva::platform::postgres
