#pragma once

#include <QSqlDatabase>
#include <QString>

namespace korva::platform::sqlite {

// The host's schemas: one file each in the database folder, attached under the schema's name.
const QStringList& schemaNames();

// Attaches the schema files, sets the pragmas, creates the session-private tables and registers the SQL
// function pack on a freshly opened connection.
void setupConnection(QSqlDatabase& db);

// Makes the database folder, if missing, and its files, if missing, readable by their owner only (0700,
// 0600): the embedded database has no server between its files and the other accounts of the machine.
// SQLite gives its journals the mode of their database file. Existing folders and files are left as set.
void preparePrivateFolder(const QString& folder);

// The database folder of an open SQLite connection.
QString folderOf(const QSqlDatabase& db);

// Sequences live in their own file, written only by short private transactions, so drawing a number
// never waits on (nor is undone with) the session's own transaction, as with the host's sequences.
void createSequence(const QString& folder, const QString& name, qint64 start, qint64 increment);
qint64 nextSequenceValue(const QString& folder, const QString& name);
// Draws count values at once (for bulk loads); returns the first, the others follow by the increment.
qint64 reserveSequenceValues(const QString& folder, const QString& name, qint64 count);

} // namespace korva::platform::sqlite
