#include "HostSettings.h"

#include <QSettings>

namespace korva::host {

HostSettings HostSettings::fromFile(const QString& file) {
    HostSettings s;
    s.configFile = file;
    if (file.isEmpty())
        return s;
    QSettings ini(file, QSettings::IniFormat);
    s.database = platform::ConnectionSettings::fromSettings(ini);
    s.language = ini.value(QStringLiteral("session/language"), 1).toInt();
    s.company = ini.value(QStringLiteral("session/company"), 1).toInt();
    s.modulePath = ini.value(QStringLiteral("host/module")).toString();
    return s;
}

} // namespace korva::host
