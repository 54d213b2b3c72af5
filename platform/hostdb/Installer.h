#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace korva::platform::hostdb {

// Installs the host's schema from the one DDL source: every file of schema/ in name order, each applied
// once and recorded in korva.versao_esquema with its checksum, so that a later file can migrate an existing
// database. A file once applied never changes (a change goes into a new file): a database whose applied
// file differs from the program's, or that has applied a file the program does not have (a newer program
// upgraded it), is refused before anything changes, naming the file. A database that
// recorded no checksums (installed before they were kept) gets those of the program's files. Returns the
// files applied by this call. With lastFile, only the files up to it (by name) are applied: that is how an
// older version of the schema is installed, to test the upgrade from it.
QStringList install(const QSqlDatabase& db, const QString& lastFile = {});

// The versioned files of schema/, in the order they apply.
QStringList schemaFiles();

// The checksum recorded for a schema file's text (SHA-256, hex; line ends do not count).
QString schemaChecksum(const QString& text);

// Runs the session-private DDL (schema/session.sql) on a connection.
void createSessionTables(const QSqlDatabase& db);

// Runs one script of portable statements (the DDL rules apply) on a connection.
void runScript(const QSqlDatabase& db, const QString& script);

QString resourceText(const QString& path);

} // namespace korva::platform::hostdb
