#pragma once

#include <db/ConnectionSettings.h>

#include <QSqlDatabase>
#include <QString>

namespace korva::platform::hostdb {

// Database users. On SQLite a user is a row of korva.usuario with a PBKDF2-SHA256 password hash; on
// PostgreSQL a user is a real role, and checking a password is a real login attempt. A SQLite hash of
// fewer iterations than new ones get is made again at its user's next successful login.
class Users {
public:
    // The application role on PostgreSQL: a group role without login that holds the privileges on every
    // schema, table, sequence and function; every operator role is its member.
    static constexpr const char* kApplicationRole = "korva_user";

    // Creates (or replaces the password of) a user. On PostgreSQL: a login role (the name in lower case)
    // in korva_user, whose password reaches the server only as a SCRAM-SHA-256 verifier computed here; an
    // existing role is accepted only when it already is an operator (member of korva_user), and nome is
    // not kept (the server has no place for it). Needs CREATEROLE on the server.
    static void createUser(const QSqlDatabase& db, const QString& user, const QString& password,
                           const QString& nome = {});
    // True when user and password open a session on the database described by settings (its user and
    // password fields are ignored). Never keeps or logs the password.
    static bool checkPassword(const ConnectionSettings& settings, const QString& user, const QString& password);
    // The SQLite check on an open connection.
    static bool checkPassword(const QSqlDatabase& db, const QString& user, const QString& password);

    // True when the embedded database has an active user (a new database has none: its first user is
    // created without a login and administers it).
    static bool anyUser(const QSqlDatabase& db);
    // The SQLite check of an administrator: an active user marked so, with the right password.
    static bool checkAdministrator(const QSqlDatabase& db, const QString& user, const QString& password);

    // PBKDF2-SHA256, 32 bytes; the number of iterations new hashes get.
    static QByteArray hash(const QString& password, const QByteArray& salt, int iterations);
    static int iterations();
};

} // namespace korva::platform::hostdb
