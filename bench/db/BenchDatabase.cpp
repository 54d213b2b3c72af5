#include "BenchDatabase.h"

#include <db/Connections.h>
#include <db/Query.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Installer.h>

#include <QStringList>
#include <QUuid>

namespace bench {

using namespace korva::platform;

namespace {

const QString kSession = QStringLiteral("bench_session");

QString withDatabase(const QString& connection, const QString& dbname) {
    QStringList parts = connection.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    parts.removeIf([](const QString& p) { return p.startsWith(QLatin1String("dbname=")); });
    parts << QStringLiteral("dbname=") + dbname;
    return parts.join(QLatin1Char(' '));
}

void onServer(const QString& connection, const QString& sql) {
    const QString name = QStringLiteral("bench_admin");
    ConnectionSettings admin;
    admin.engine = Engine::PostgreSQL;
    admin.postgresConnection = connection;
    Query::execute(Connections::open(name, admin), sql);
    Connections::close(name);
}

} // namespace

std::unique_ptr<BenchDatabase> BenchDatabase::sqlite() {
    std::unique_ptr<BenchDatabase> db(new BenchDatabase);
    db->m_dir = std::make_unique<QTemporaryDir>();
    db->m_settings.engine = Engine::SQLite;
    db->m_settings.sqliteFolder = db->m_dir->path();
    db->install();
    return db;
}

std::unique_ptr<BenchDatabase> BenchDatabase::postgres(const QString& serverConnection) {
    std::unique_ptr<BenchDatabase> db(new BenchDatabase);
    db->m_serverConnection = serverConnection;
    db->m_database = QStringLiteral("korva_bench_") + QUuid::createUuid().toString(QUuid::Id128);
    onServer(serverConnection, QStringLiteral("CREATE DATABASE %1").arg(db->m_database));
    db->m_settings.engine = Engine::PostgreSQL;
    db->m_settings.postgresConnection = withDatabase(serverConnection, db->m_database);
    db->install();
    return db;
}

BenchDatabase::~BenchDatabase() {
    Connections::close(kSession);
    if (!m_database.isEmpty())
        onServer(m_serverConnection,
                 QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_database));
}

QString BenchDatabase::engineName() const {
    return m_settings.engine == Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

void BenchDatabase::install() {
    korva::platform::hostdb::initialise();
    QSqlDatabase db = Connections::open(kSession, m_settings);
    korva::platform::hostdb::install(db);
    korva::platform::hostdb::runScript(
        db, QStringLiteral("CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_numero_caixa;\n"
                           "CREATE TABLE korva_pcp.bench_caixa (numero_caixa INTEGER NOT NULL PRIMARY KEY, "
                           "estacao INTEGER NOT NULL,\n"
                           "    peso NUMERIC NOT NULL, usuario TEXT, data_producao TIMESTAMP NOT NULL);\n"
                           "CREATE TABLE korva_pcp.bench_saldo (id INTEGER NOT NULL PRIMARY KEY, caixas "
                           "INTEGER NOT NULL, peso NUMERIC NOT NULL);\n"));
    Query::execute(
        db,
        QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Bench')"));
    reset();
}

void BenchDatabase::reset() {
    const QSqlDatabase db = Connections::database(kSession);
    Query::execute(db, QStringLiteral("DELETE FROM korva_pcp.bench_caixa"));
    Query::execute(db, QStringLiteral("DELETE FROM korva_pcp.bench_saldo"));
    Query::execute(db,
                   QStringLiteral("INSERT INTO korva_pcp.bench_saldo (id, caixas, peso) VALUES (1, 0, 0)"));
}

qlonglong BenchDatabase::boxCount() {
    return Query::scalar(Connections::database(kSession),
                         QStringLiteral("SELECT COUNT(*) FROM korva_pcp.bench_caixa"))
        .toLongLong();
}

} // namespace bench
