#include "SqlDialect.h"

#include <QRegularExpression>
#include <QStringList>

namespace korva::platform {

QString adaptSql(const QString& sql, Engine engine) {
    static const QRegularExpression privateTable(
        QStringLiteral("\\bkorva\\s*\\.\\s*(clausula_in|korva_session)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!sql.contains(QLatin1String("clausula_in"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("korva_session"), Qt::CaseInsensitive))
        return sql;
    QString out = sql;
    out.replace(privateTable, engine == Engine::SQLite ? QStringLiteral("temp.\\1") : QStringLiteral("pg_temp.\\1"));
    return out;
}

QStringList splitScript(const QString& script) {
    static const QRegularExpression blockStart(QStringLiteral("\\bBEGIN\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString current;
    bool inBlock = false;
    bool inDollar = false;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (current.isEmpty() && (line.isEmpty() || (line.startsWith(QLatin1String("--")) &&
                                                     !line.startsWith(QLatin1String("-- @")))))
            continue;
        current += rawLine + QLatin1Char('\n');
        if (line.count(QLatin1String("$$")) % 2 == 1)
            inDollar = !inDollar;
        if (inDollar)
            continue;
        if (!inBlock && blockStart.match(line).hasMatch() && current.contains(QLatin1String("TRIGGER"), Qt::CaseInsensitive))
            inBlock = true;
        const bool ends = line.endsWith(QLatin1Char(';'));
        if (!ends)
            continue;
        if (inBlock) {
            if (line.compare(QLatin1String("END;"), Qt::CaseInsensitive) != 0)
                continue;
            inBlock = false;
        }
        statements << current.trimmed();
        current.clear();
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

} // namespace korva::platform
