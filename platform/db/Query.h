#pragma once

#include <QBitArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace korva::platform {

// A statement with named parameters (":name"). A name used several times takes one value; names compare
// without regard to case. exec() fails loudly when a placeholder of the text has no value or a value has
// no placeholder, binds empty text as NULL and dates as "yyyy-MM-dd HH:mm:ss" text, and reports the
// database's own error text. Columns the engine declares as dates come back as QDateTime; any other
// column comes back as the select returned it (on SQLite an expression has no declared type: a date
// computed in SQL, such as sysdate() or MAX(data), is read with toDateTime()).
class Query {
public:
    explicit Query(const QString& connection = QStringLiteral("Data_Base"));
    explicit Query(const QSqlDatabase& db);
    ~Query();
    Query(const Query&) = default;
    Query& operator=(const Query&) = default;

    // The SQL text as lines, as the screens' query components hold it.
    QStringList& sql() { return m_lines; }
    const QStringList& sql() const { return m_lines; }
    void setSql(const QString& text);
    void setSql(const QStringList& lines);
    QString text() const;

    void bind(const QString& name, const QVariant& value);
    void clearBindings();
    const QVariantMap& bindings() const { return m_values; }

    void exec();
    bool next();
    bool first();
    bool isActive() const;
    // True when the last select returned no row (moves back to before the first row).
    bool isEmpty();
    QVariant value(const QString& column) const;
    QVariant value(int index) const;
    QSqlRecord record() const;
    // The declared type of each column of the last select as the engine knows it (SQLite: the type
    // written in the DDL, traced through subqueries; empty for an expression and on PostgreSQL, whose
    // driver already types the columns).
    QStringList declaredTypes() const;
    int numRowsAffected() const;
    void close();

    QSqlDatabase database() const { return m_db; }

    // Runs one statement and returns the first column of the first row (invalid QVariant when no row).
    static QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {});
    static void execute(const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {});

    // Placeholder names of a text, in order of first appearance, lower case, skipping string literals,
    // quoted identifiers, comments and "::" casts.
    static QStringList placeholders(const QString& sql);

private:
    bool isDateColumn(int index) const;

    QSqlDatabase m_db;
    // Shared with the connection's statement cache when the statement is kept there (server only).
    std::shared_ptr<QSqlQuery> m_query;
    bool m_cached = false;
    QStringList m_lines;
    QVariantMap m_values;                           // keys in lower case
    mutable std::optional<QBitArray> m_dateColumns; // of the last select, worked out on first read
};

// Converts a value read from either engine to a local date-time (invalid when null).
QDateTime toDateTime(const QVariant& value);
QString dateTimeText(const QDateTime& value);

} // namespace korva::platform
