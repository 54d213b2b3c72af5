#pragma once

#include <db/ConnectionSettings.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace bench {

// A fresh database with the real schema and the box tables of the benchmark: a temporary folder on
// SQLite, a new database on the server (dropped at the end) on PostgreSQL.
class BenchDatabase {
public:
    static std::unique_ptr<BenchDatabase> sqlite();
    // serverConnection: "host=... port=... user=... dbname=..." of a role allowed to create databases.
    static std::unique_ptr<BenchDatabase> postgres(const QString& serverConnection);
    ~BenchDatabase();

    const korva::platform::ConnectionSettings& settings() const { return m_settings; }
    QString engineName() const;
    // Empties the box tables and the balance between runs.
    void reset();
    qlonglong boxCount();

private:
    BenchDatabase() = default;
    void install();

    korva::platform::ConnectionSettings m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_serverConnection;
    QString m_database;
};

} // namespace bench
