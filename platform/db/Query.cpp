#include "Query.h"

#include "Connections.h"
#include "Errors.h"
#include "Field.h"
#include "SqlDialect.h"
#include "SqlTrace.h"
#include "postgres/PostgresSession.h"
#include "postgres/StatementCache.h"
#include "postgres/StatementSavepoint.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlResult>
#include <optional>
#include <sqlite3.h>

namespace korva::platform {

namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Walks a statement and hands every placeholder (position, length, lower-case name) to the visitor.
template <typename Visitor> void scanPlaceholders(const QString& sql, Visitor visit) {
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            for (++i; i < n && sql.at(i) != c; ++i) {
            }
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            for (; i < n && sql.at(i) != QLatin1Char('\n'); ++i) {
            }
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char(':')) {
            if (next == QLatin1Char(':')) { // a cast, or a marker doubled inside a switched-off section
                ++i;
                continue;
            }
            if (next == QLatin1Char('=') || !isNameChar(next))
                continue;
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            visit(i, j - i, sql.mid(i + 1, j - i - 1).toLower());
            i = j - 1;
        }
    }
}

QVariant bindable(const QVariant& v) {
    if (!v.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    switch (v.typeId()) {
    case QMetaType::QString:
        // The host's database stores empty text as NULL, and its rules rely on that.
        return v.toString().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : v;
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? QVariant(dateTimeText(v.toDateTime()))
                                        : QVariant(QMetaType(QMetaType::QString));
    case QMetaType::QDate:
        return v.toDate().isValid() ? QVariant(dateTimeText(v.toDate().startOfDay()))
                                    : QVariant(QMetaType(QMetaType::QString));
    case QMetaType::Bool:
        return QVariant(v.toBool() ? 1 : 0);
    default:
        return v;
    }
}

// A value as the screens read it: a date column's text (SQLite keeps dates as text) becomes a local
// date-time; any other text stays exactly what the select returned.
QVariant readable(const QVariant& v, bool dateColumn) {
    if (dateColumn && v.typeId() == QMetaType::QString)
        return v.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(toDateTime(v));
    // QPSQL hands bigint (COUNT, nextval) over as unsigned; SQLite's integers are signed.
    if (v.typeId() == QMetaType::ULongLong)
        return v.isNull() ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(v.toLongLong());
    return v;
}

QString errorText(const QSqlError& e) {
    return postgres::tidyMessage(e.databaseText().isEmpty() ? e.text() : e.databaseText());
}

} // namespace

QDateTime toDateTime(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString s = value.toString();
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime::fromString(s, Qt::ISODate);
    return d;
}

QString dateTimeText(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Query::Query(const QString& connection) : Query(Connections::database(connection)) {}

Query::Query(const QSqlDatabase& db) : m_db(db), m_query(std::make_shared<QSqlQuery>(db)) {}

Query::~Query() {
    // A kept statement lets go of its rows now rather than at its next use.
    if (m_cached && m_query.use_count() <= 2)
        m_query->finish();
}

void Query::setSql(const QString& text) {
    m_lines = text.split(QLatin1Char('\n'));
}

void Query::setSql(const QStringList& lines) {
    m_lines = lines;
}

QString Query::text() const {
    return m_lines.join(QLatin1Char('\n'));
}

void Query::bind(const QString& name, const QVariant& value) {
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char(':')))
        key.remove(0, 1);
    m_values.insert(key, value);
}

void Query::clearBindings() {
    m_values.clear();
}

QStringList Query::placeholders(const QString& sql) {
    QStringList names;
    scanPlaceholders(sql, [&](qsizetype, qsizetype, const QString& name) {
        if (!names.contains(name))
            names << name;
    });
    return names;
}

void Query::exec() {
    const QString original = text();
    QString positional;
    QVariantList values;
    QStringList missing;
    QSet<QString> used;
    qsizetype last = 0;
    scanPlaceholders(original, [&](qsizetype pos, qsizetype len, const QString& name) {
        positional += QStringView(original).mid(last, pos - last);
        positional += QLatin1Char('?');
        last = pos + len;
        used.insert(name);
        auto it = m_values.constFind(name);
        if (it == m_values.cend()) {
            if (!missing.contains(name))
                missing << name;
        } else {
            values << bindable(*it);
        }
    });
    positional += QStringView(original).mid(last);
    if (!missing.isEmpty())
        throw DbError(QStringLiteral("Parâmetro sem valor no comando SQL: :%1")
                          .arg(missing.join(QStringLiteral(", :"))));
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        if (!used.contains(it.key()))
            throw DbError(QStringLiteral("Parâmetro :%1 não existe no comando SQL").arg(it.key()));

    const Engine engine = Connections::engine(m_db);
    const QString sql = adaptSql(positional, engine);
    if (lcKorvaSql().isDebugEnabled())
        qCDebug(lcKorvaSql).noquote() << m_db.connectionName() << sqltrace::forLog(sql, values);
    sqltrace::observe(m_db, sql, values);
    m_dateColumns.reset();
    std::optional<postgres::StatementSavepoint> savepoint;
    if (engine == Engine::PostgreSQL)
        savepoint.emplace(m_db, sql);
    bool ok = false;
    m_cached = false;
    if (engine == Engine::PostgreSQL && values.isEmpty()) {
        // QPSQL prepares on the server (PREPARE ... AS), which refuses DDL, SET and the like; a statement
        // without parameters goes as it is, in one round trip.
        m_query = std::make_shared<QSqlQuery>(m_db);
        ok = m_query->exec(sql);
    } else {
        if (engine == Engine::PostgreSQL) {
            // Let go of the previous statement first: a query run again in a loop takes the kept one back.
            m_query.reset();
            m_query = postgres::StatementCache::acquire(m_db, sql, ok);
            m_cached = ok;
        } else {
            m_query = std::make_shared<QSqlQuery>(m_db);
            ok = m_query->prepare(sql);
        }
        if (ok) {
            for (int i = 0; i < values.size(); ++i)
                m_query->bindValue(i, values.at(i));
            ok = m_query->exec();
        }
    }
    if (!ok) {
        const QSqlError error = m_query->lastError();
        // Only the failed statement is undone, before anyone sees the error (and before the server
        // statement is released, which an aborted transaction would refuse).
        if (savepoint)
            savepoint->undo();
        if (m_cached)
            postgres::StatementCache::discard(m_db, sql);
        m_cached = false;
        m_query = std::make_shared<QSqlQuery>(m_db);
        throw DbError(errorText(error), error.nativeErrorCode());
    }
    if (savepoint)
        savepoint->release();
}

bool Query::next() {
    return m_query->next();
}

bool Query::first() {
    return m_query->first();
}

bool Query::isActive() const {
    return m_query->isActive();
}

bool Query::isEmpty() {
    if (!m_query->isActive() || !m_query->isSelect())
        return true;
    const bool has = m_query->first();
    m_query->seek(QSql::BeforeFirstRow);
    return !has;
}

QVariant Query::value(const QString& column) const {
    const int index = m_query->record().indexOf(column);
    if (index < 0)
        throw DbError(QStringLiteral("Campo \"%1\" não encontrado no resultado").arg(column));
    return readable(m_query->value(index), isDateColumn(index));
}

QVariant Query::value(int index) const {
    return readable(m_query->value(index), isDateColumn(index));
}

bool Query::isDateColumn(int index) const {
    if (!m_dateColumns) {
        // The server's driver types its date columns itself; SQLite tells the type the DDL declared.
        QBitArray dates(m_query->record().count());
        if (Connections::engine(m_db) == Engine::SQLite) {
            const QStringList declared = declaredTypes();
            for (int i = 0; i < declared.size(); ++i)
                dates.setBit(i, !declared[i].isEmpty() &&
                                    fieldTypeOf(declared[i], QMetaType()) == FieldType::DateTime);
        }
        m_dateColumns = dates;
    }
    return index >= 0 && index < m_dateColumns->size() && m_dateColumns->testBit(index);
}

QSqlRecord Query::record() const {
    return m_query->record();
}

QStringList Query::declaredTypes() const {
    QStringList types;
    const int count = m_query->record().count();
    sqlite3_stmt* stmt = nullptr;
    if (Connections::engine(m_db) == Engine::SQLite && m_query->result()) {
        const QVariant h = m_query->result()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
            stmt = *static_cast<sqlite3_stmt* const*>(h.constData());
    }
    for (int i = 0; i < count; ++i) {
        const char* t = stmt ? sqlite3_column_decltype(stmt, i) : nullptr;
        types << (t ? QString::fromUtf8(t) : QString());
    }
    return types;
}

int Query::numRowsAffected() const {
    return m_query->numRowsAffected();
}

void Query::close() {
    m_query->finish();
}

QVariant Query::scalar(const QSqlDatabase& db, const QString& sql, const QVariantMap& params) {
    Query q(db);
    q.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    return q.next() ? q.value(0) : QVariant();
}

void Query::execute(const QSqlDatabase& db, const QString& sql, const QVariantMap& params) {
    Query q(db);
    q.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
}

} // namespace korva::platform
