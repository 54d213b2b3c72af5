#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace korva::platform::hostdb {

// Installs the host's schema from the one DDL source: every file of schema/ in name order, each applied
// once and recorded in korva.versao_esquema, so that a later file can migrate an existing database.
// Returns the files applied by this call.
QStringList install(const QSqlDatabase& db);

// Runs the session-private DDL (schema/session.sql) on a connection.
void createSessionTables(const QSqlDatabase& db);

// Runs one script of portable statements (the DDL rules apply) on a connection.
void runScript(const QSqlDatabase& db, const QString& script);

QString resourceText(const QString& path);

} // namespace korva::platform::hostdb
