#pragma once

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

// Every statement with its bound values; off by default, switch on with
// QT_LOGGING_RULES="korva.sql.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcKorvaSql)

namespace korva::platform::sqltrace {

// Test seam: sees every statement a Query runs, on any thread: its connection, the text as the engine
// gets it ("?" for each value) and the values bound. The observer must be thread-safe. Empty to remove.
using Observer = std::function<void(const QSqlDatabase& db, const QString& sql, const QVariantList& values)>;
void setObserver(Observer observer);

// Called by Query for every statement it runs.
void observe(const QSqlDatabase& db, const QString& sql, const QVariantList& values);

// The statement as the log shows it: password hashes, salts and role verifiers never reach a log, so a
// statement that handles them shows its values (and any PASSWORD literal in its text) masked.
QString forLog(const QString& sql, const QVariantList& values);

} // namespace korva::platform::sqltrace
