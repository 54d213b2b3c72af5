#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace korva::platform {

// Loads many rows into one table as fast as the engine allows: COPY on PostgreSQL, one prepared statement
// reused on SQLite. Rows go into the connection's open transaction when there is one; the caller commits.
// While a loader is open on a PostgreSQL connection, that connection runs nothing else.
class BulkLoader {
public:
    BulkLoader(const QSqlDatabase& db, const QString& table, const QStringList& columns);
    ~BulkLoader();
    BulkLoader(const BulkLoader&) = delete;
    BulkLoader& operator=(const BulkLoader&) = delete;

    // One row, in the order of the columns: null, integers, doubles, text or date-times (stored as the
    // layer's local wall-clock text).
    void add(const QVariantList& row);
    // Sends what is buffered and ends the load; errors are raised here at the latest.
    void finish();

    class Sink;

private:
    std::unique_ptr<Sink> m_sink;
    int m_columns;
};

} // namespace korva::platform
