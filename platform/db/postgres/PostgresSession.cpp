#include "PostgresSession.h"

#include "db/Errors.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

namespace korva::platform::postgres {

namespace {

void run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(db);
    bool ok = values.isEmpty() ? q.exec(sql) : q.prepare(sql);
    if (ok && !values.isEmpty()) {
        for (const QVariant& v : values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok)
        throw DbError(tidyMessage(q.lastError().databaseText().isEmpty() ? q.lastError().text()
                                                                         : q.lastError().databaseText()),
                      q.lastError().nativeErrorCode());
}

} // namespace

void applyConnectionText(QSqlDatabase& db, const QString& connection) {
    QStringList options;
    const QStringList parts = connection.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        const QString value = part.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("host") || key == QLatin1String("hostaddr"))
            db.setHostName(value);
        else if (key == QLatin1String("port"))
            db.setPort(value.toInt());
        else if (key == QLatin1String("dbname"))
            db.setDatabaseName(value);
        else if (key == QLatin1String("user"))
            db.setUserName(value);
        else if (key != QLatin1String("password"))
            options << part;
    }
    db.setConnectOptions(options.join(QLatin1Char(';')));
}

void setupConnection(QSqlDatabase& db) {
    run(db, QStringLiteral("SET client_min_messages TO warning"));
    run(db, QStringLiteral("SET search_path TO korva, pg_catalog, public"));
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (zone.isEmpty())
        return;
    try {
        run(db, QStringLiteral("SELECT set_config('TimeZone', ?, false)"), {QString::fromLatin1(zone)});
    } catch (const DbError& e) {
        // A zone the server does not know leaves the server's own: dates still work, sysdate() is the
        // server's wall clock.
        qWarning("korva: time zone %s refused by the server: %s", zone.constData(), qPrintable(e.message()));
    }
}

QString tidyMessage(const QString& databaseText) {
    static const QStringList severities{QStringLiteral("ERROR:"), QStringLiteral("FATAL:"),
                                        QStringLiteral("PANIC:")};
    const QStringList lines = databaseText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return databaseText;
    QString first = lines.first();
    bool fromServer = false;
    for (const QString& s : severities) {
        if (first.startsWith(s)) {
            first = first.mid(s.size()).trimmed();
            fromServer = true;
            break;
        }
    }
    if (!fromServer)
        return databaseText.trimmed();
    QStringList kept{first};
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("DETAIL:")) || lines[i].startsWith(QLatin1String("HINT:")))
            kept << lines[i].simplified();
    return kept.join(QLatin1Char(' '));
}

} // namespace korva::platform::postgres
