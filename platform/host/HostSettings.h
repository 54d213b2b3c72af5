#pragma once

#include <db/ConnectionSettings.h>

#include <QString>

namespace korva::host {

// What the host needs to open a session: the database, the user and the language. Read from an INI file
// (--config) and overridden by the command line. The password never comes from the INI file.
struct HostSettings {
    platform::ConnectionSettings database;
    int language = 1;
    int company = 1;
    QString modulePath;
    QString configFile;

    static HostSettings fromFile(const QString& file);
};

} // namespace korva::host
