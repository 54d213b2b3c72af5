#pragma once

#include <db/ConnectionSettings.h>

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace korva::test {

// A fresh host database per test, built from the real DDL, on the engine the test run asks for
// (KORVA_TEST_ENGINE=sqlite|postgres; the server is named by KORVA_TEST_PG, where each test gets its own
// database, copied from one installed once per test process). The session connection is
// open, is the alias "Data_Base", belongs to user TESTE and works for company 1 ("EMPRESA TESTE").
// With lastSchemaFile, the database holds only the schema files up to that one (an older version of the
// schema, to test an upgrade) and no company yet.
class TestDatabase {
public:
    explicit TestDatabase(const QString& connectionName = QStringLiteral("korva_test_session"),
                          const QString& lastSchemaFile = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QSqlDatabase db() const;
    const QString& name() const { return m_name; }
    const platform::ConnectionSettings& settings() const { return m_settings; }

    void exec(const QString& sql, const QVariantMap& params = {}) const;
    QVariant scalar(const QString& sql, const QVariantMap& params = {}) const;

    // A database user for a fixture, as Users::createUser makes it. On SQLite the hash of a password is
    // computed once per test process and stored again for later users of that password: a hash of the
    // installation's work factor takes a good part of a second, and every fixture makes its operator.
    void createUser(const QString& name, const QString& password) const;

    static platform::Engine engine();
    static bool isPostgres() { return engine() == platform::Engine::PostgreSQL; }

private:
    QString m_name;
    platform::ConnectionSettings m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pgDatabase;
};

} // namespace korva::test
