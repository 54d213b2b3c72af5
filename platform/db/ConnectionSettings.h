#pragma once

#include <QString>

class QSettings;

namespace korva::platform {

enum class Engine { SQLite, PostgreSQL };

// Where a session's database lives and who logs in. The password is kept only in memory.
struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString sqliteFolder;       // SQLite: the folder holding one file per schema
    QString postgresConnection; // PostgreSQL: "host=... port=... dbname=..." (no password in it)
    QString user;
    QString password;

    // Reads the group [database] of an INI file: engine=sqlite|postgres, folder=, connection=, user=.
    static ConnectionSettings fromSettings(QSettings& settings);
    QString describe() const; // for logs: never carries the password
};

Engine engineOf(const QString& qtConnectionName);

} // namespace korva::platform
