#pragma once

#include <QSqlDatabase>
#include <QString>

namespace korva::platform::postgres {

// "host=h port=p dbname=d user=u sslmode=..." -> the fields and options of a QPSQL connection. A
// password in the text is ignored: passwords come only from the settings, in memory.
void applyConnectionText(QSqlDatabase& db, const QString& connection);

// The per-connection setup of a server session:
// - the korva schema is searched before pg_catalog, so the SQL function pack (to_char, rpad, lpad, ...)
//   takes the place of PostgreSQL's functions of the same name;
// - the session's time zone is the workstation's, so sysdate() and the dates the workstation binds are the
//   same wall-clock time, as on SQLite;
// - notices (such as "already exists, skipping") stay on the server.
void setupConnection(QSqlDatabase& db);

// PostgreSQL's error text as QPSQL reports it ("ERROR:  primary\nDETAIL:  ...\nLINE 1: ...\n(23505)")
// reduced to one line, the primary message followed by its DETAIL and HINT: the SQLSTATE travels apart, and
// statement positions and function contexts mean nothing to an operator.
QString tidyMessage(const QString& databaseText);

} // namespace korva::platform::postgres
