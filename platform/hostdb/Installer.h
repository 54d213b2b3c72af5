#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace korva::platform::hostdb {

// Installs the host's schema from the one DDL source: every file of schema/ in name order, each applied
// once and recorded in korva.versao_esquema, so that a later file can migrate an existing database.
// Returns the files applied by this call. With lastFile, only the files up to it (by name) are applied:
// that is how an older version of the schema is installed, to test the upgrade from it.
QStringList install(const QSqlDatabase& db, const QString& lastFile = {});

// Runs the session-private DDL (schema/session.sql) on a connection.
void createSessionTables(const QSqlDatabase& db);

// Runs one script of portable statements (the DDL rules apply) on a connection.
void runScript(const QSqlDatabase& db, const QString& script);

QString resourceText(const QString& path);

} // namespace korva::platform::hostdb
