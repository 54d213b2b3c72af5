#include "DdlTranslator.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

namespace korva::platform::hostdb {

namespace {

using RE = QRegularExpression;
constexpr auto CI = QRegularExpression::CaseInsensitiveOption;

QString translateForSqlite(QString s) {
    static const RE schema(QStringLiteral("^\\s*CREATE\\s+SCHEMA\\b"), CI);
    if (schema.match(s).hasMatch())
        return {};
    // CREATE [UNIQUE] INDEX name ON schema.table -> CREATE INDEX schema.name ON table
    static const RE index(QStringLiteral("^(\\s*CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?)(\\w+)\\s+ON\\s+(\\w+)\\.(\\w+)"), CI);
    if (auto m = index.match(s); m.hasMatch())
        return s.replace(m.capturedStart(), m.capturedLength(),
                         QStringLiteral("%1%2.%3 ON %4").arg(m.captured(1), m.captured(3), m.captured(2), m.captured(4)));

    static const RE created(QStringLiteral("^\\s*CREATE\\s+(?:TABLE|VIEW|TRIGGER)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\."), CI);
    const QString ownSchema = created.match(s).captured(1).toLower();
    // A foreign key can only point into the table's own file: keep those, drop the others.
    static const RE reference(QStringLiteral("\\s+REFERENCES\\s+(\\w+)\\.(\\w+)(\\s*\\([^)]*\\))?((?:\\s+ON\\s+(?:DELETE|UPDATE)\\s+(?:CASCADE|SET\\s+NULL|RESTRICT|NO\\s+ACTION))*)"), CI);
    QString out;
    qsizetype last = 0;
    auto it = reference.globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        out += s.mid(last, m.capturedStart() - last);
        if (m.captured(1).toLower() == ownSchema)
            out += QStringLiteral(" REFERENCES %1%2%3").arg(m.captured(2), m.captured(3), m.captured(4));
        last = m.capturedEnd();
    }
    out += s.mid(last);
    s = out;
    // Views and triggers of an attached file name their own tables without the schema.
    static const RE viewOrTrigger(QStringLiteral("^\\s*CREATE\\s+(VIEW|TRIGGER)\\b"), CI);
    if (viewOrTrigger.match(s).hasMatch() && !ownSchema.isEmpty()) {
        const qsizetype body = s.indexOf(QRegularExpression(QStringLiteral("\\b(AS|BEGIN)\\b"), CI));
        if (body > 0) {
            QString tail = s.mid(body);
            tail.replace(RE(QStringLiteral("\\b%1\\.").arg(ownSchema), CI), QString());
            s = s.left(body) + tail;
        }
    }
    return s;
}

// Column types as SQLite reads them (any name goes there, by affinity) that PostgreSQL either lacks or
// reads differently: REAL is a 4-byte float there, and flags are the integers 0 and 1 on both engines.
// Only table definitions are touched: function bodies keep their own types.
QString translateForPostgres(QString s) {
    static const RE table(QStringLiteral("^\\s*(CREATE|ALTER)\\s+(TEMP\\s+|TEMPORARY\\s+)?TABLE\\b"), CI);
    if (!table.match(s).hasMatch())
        return s;
    static const std::vector<std::pair<RE, QString>> types{
        {RE(QStringLiteral("\\bBLOB\\b"), CI), QStringLiteral("BYTEA")},
        {RE(QStringLiteral("\\bCLOB\\b"), CI), QStringLiteral("TEXT")},
        {RE(QStringLiteral("\\bDOUBLE\\b(?!\\s+PRECISION)"), CI), QStringLiteral("DOUBLE PRECISION")},
        {RE(QStringLiteral("\\bREAL\\b"), CI), QStringLiteral("DOUBLE PRECISION")},
        {RE(QStringLiteral("\\bNUMBER\\b"), CI), QStringLiteral("NUMERIC")},
        {RE(QStringLiteral("\\bVARCHAR2\\b"), CI), QStringLiteral("VARCHAR")},
        {RE(QStringLiteral("\\bDATETIME\\b"), CI), QStringLiteral("TIMESTAMP")},
        {RE(QStringLiteral("\\bBOOLEAN\\b"), CI), QStringLiteral("INTEGER")},
    };
    for (const auto& [pattern, type] : types)
        s.replace(pattern, type);
    return s;
}

} // namespace

std::optional<SequenceDefinition> parseSequence(const QString& statement) {
    static const RE seq(QStringLiteral("^\\s*CREATE\\s+SEQUENCE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([\\w.]+)"
                                       "(?:\\s+START\\s+WITH\\s+(-?\\d+))?(?:\\s+INCREMENT\\s+BY\\s+(-?\\d+))?"),
                        CI);
    const auto m = seq.match(statement);
    if (!m.hasMatch())
        return std::nullopt;
    SequenceDefinition d;
    d.name = m.captured(1).toLower();
    if (!m.captured(2).isEmpty())
        d.start = m.captured(2).toLongLong();
    if (!m.captured(3).isEmpty())
        d.increment = m.captured(3).toLongLong();
    return d;
}

QString translateDdl(const QString& statement, Engine engine) {
    QString s = statement;
    static const RE marker(QStringLiteral("^\\s*--\\s*@(sqlite|postgres)\\s*\\n"), CI);
    if (const auto m = marker.match(s); m.hasMatch()) {
        const bool forSqlite = m.captured(1).toLower() == QLatin1String("sqlite");
        if (forSqlite != (engine == Engine::SQLite))
            return {};
        s = s.mid(m.capturedEnd());
    }
    return engine == Engine::SQLite ? translateForSqlite(s) : translateForPostgres(s);
}

} // namespace korva::platform::hostdb
