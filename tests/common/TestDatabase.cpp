#include "TestDatabase.h"

#include <db/Connections.h>
#include <db/Query.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Installer.h>
#include <hostdb/Routines.h>

#include <QUuid>

namespace korva::test {

using namespace korva::platform;

namespace {

QString adminConnection() { return qEnvironmentVariable("KORVA_TEST_PG"); }

QString withDatabase(const QString& connection, const QString& dbname) {
    QStringList parts = connection.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    parts.removeIf([](const QString& p) { return p.startsWith(QLatin1String("dbname=")); });
    parts << QStringLiteral("dbname=") + dbname;
    return parts.join(QLatin1Char(' '));
}

void onAdmin(const QString& sql) {
    const QString name = QStringLiteral("korva_test_admin_") + QUuid::createUuid().toString(QUuid::Id128);
    ConnectionSettings admin;
    admin.engine = Engine::PostgreSQL;
    admin.postgresConnection = adminConnection();
    {
        QSqlDatabase db = Connections::open(name, admin);
        Query::execute(db, sql);
    }
    Connections::close(name);
}

} // namespace

Engine TestDatabase::engine() {
    return qEnvironmentVariable("KORVA_TEST_ENGINE") == QLatin1String("postgres") ? Engine::PostgreSQL : Engine::SQLite;
}

TestDatabase::TestDatabase(const QString& connectionName) : m_name(connectionName) {
    hostdb::initialise();
    if (engine() == Engine::SQLite) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings.engine = Engine::SQLite;
        m_settings.sqliteFolder = m_dir->path();
    } else {
        m_pgDatabase = QStringLiteral("korva_test_") + QUuid::createUuid().toString(QUuid::Id128);
        onAdmin(QStringLiteral("CREATE DATABASE %1").arg(m_pgDatabase));
        m_settings.engine = Engine::PostgreSQL;
        m_settings.postgresConnection = withDatabase(adminConnection(), m_pgDatabase);
    }
    QSqlDatabase session = Connections::open(m_name, m_settings);
    hostdb::install(session);
    Connections::setSessionValue(session, QStringLiteral("usuario"), QStringLiteral("TESTE"));
    exec(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa Teste')"));
    hostdb::setEmpresa(session, 1);
    Connections::setAlias(QStringLiteral("Data_Base"), m_name);
}

TestDatabase::~TestDatabase() {
    Connections::removeAlias(QStringLiteral("Data_Base"));
    Connections::close(m_name);
    if (!m_pgDatabase.isEmpty()) {
        try {
            onAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgDatabase));
        } catch (...) {
        }
    }
}

QSqlDatabase TestDatabase::db() const { return Connections::database(m_name); }

void TestDatabase::exec(const QString& sql, const QVariantMap& params) const { Query::execute(db(), sql, params); }

QVariant TestDatabase::scalar(const QString& sql, const QVariantMap& params) const { return Query::scalar(db(), sql, params); }

} // namespace korva::test
