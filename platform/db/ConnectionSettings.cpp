#include "ConnectionSettings.h"

#include <QRegularExpression>

#include <QSettings>
#include <QSqlDatabase>

namespace korva::platform {

ConnectionSettings ConnectionSettings::fromSettings(QSettings& settings) {
    ConnectionSettings s;
    settings.beginGroup(QStringLiteral("database"));
    const QString engine = settings.value(QStringLiteral("engine"), QStringLiteral("sqlite")).toString().toLower();
    s.engine = (engine == QLatin1String("postgres") || engine == QLatin1String("postgresql")) ? Engine::PostgreSQL
                                                                                              : Engine::SQLite;
    s.sqliteFolder = settings.value(QStringLiteral("folder")).toString();
    s.postgresConnection = settings.value(QStringLiteral("connection")).toString();
    s.user = settings.value(QStringLiteral("user")).toString();
    settings.endGroup();
    return s;
}

QString ConnectionSettings::describe() const {
    if (engine == Engine::SQLite)
        return QStringLiteral("sqlite:%1 user=%2").arg(sqliteFolder, user);
    // A password written into the connection text stays out of every message that describes it.
    static const QRegularExpression password(QStringLiteral("password\\s*=\\s*('(?:[^'\\\\]|\\\\.)*'|\\S+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return QStringLiteral("postgres:%1 user=%2").arg(QString(postgresConnection).replace(password, QStringLiteral("password=***")), user);
}

Engine engineOf(const QString& qtConnectionName) {
    return QSqlDatabase::database(qtConnectionName, false).driverName() == QLatin1String("QPSQL") ? Engine::PostgreSQL
                                                                                                 : Engine::SQLite;
}

} // namespace korva::platform
