#include "StatementSavepoint.h"

#include "PostgresHandle.h"
#include "PostgresSession.h"
#include "db/Errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace korva::platform::postgres {

namespace {

const QString kSavepoint = QStringLiteral("korva_instrucao");

bool run(const QSqlDatabase& db, const QString& sql, QSqlError* error = nullptr) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError();
    return false;
}

[[noreturn]] void fail(const QSqlError& e) {
    throw DbError(tidyMessage(e.databaseText().isEmpty() ? e.text() : e.databaseText()), e.nativeErrorCode());
}

// The first word of a statement, upper case, after blanks and comments.
QString firstWord(const QString& sql) {
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        if (sql.at(i).isSpace()) {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && sql.at(j).isLetter())
        ++j;
    return sql.mid(i, j - i).toUpper();
}

} // namespace

bool StatementSavepoint::controlsTransaction(const QString& sql) {
    static const QStringList words{QStringLiteral("BEGIN"),     QStringLiteral("START"),
                                   QStringLiteral("COMMIT"),    QStringLiteral("END"),
                                   QStringLiteral("ROLLBACK"),  QStringLiteral("ABORT"),
                                   QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE")};
    const QString word = firstWord(sql);
    if (words.contains(word))
        return true;
    return word == QLatin1String("PREPARE") &&
           sql.simplified().toUpper().contains(QLatin1String("PREPARE TRANSACTION"));
}

StatementSavepoint::StatementSavepoint(const QSqlDatabase& db, const QString& sql) : m_db(db) {
    if (transactionState(db) != TransactionState::Open || controlsTransaction(sql))
        return;
    QSqlError error;
    if (!run(db, QStringLiteral("SAVEPOINT ") + kSavepoint, &error))
        fail(error);
    m_active = true;
}

void StatementSavepoint::release() {
    if (!m_active)
        return;
    m_active = false;
    QSqlError error;
    if (!run(m_db, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint, &error))
        fail(error);
}

void StatementSavepoint::undo() {
    const bool back = m_active;
    m_active = false;
    if (back && run(m_db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint) &&
        run(m_db, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint))
        return;
    if (transactionState(m_db) == TransactionState::Failed)
        run(m_db, QStringLiteral("ROLLBACK"));
}

} // namespace korva::platform::postgres
