#include "TestDatabase.h"

#include <db/Connections.h>
#include <db/Query.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Installer.h>
#include <hostdb/Routines.h>
#include <hostdb/Users.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <stdexcept>

namespace korva::test {

using namespace korva::platform;

namespace {

QString adminConnection() {
    return qEnvironmentVariable("KORVA_TEST_PG");
}

QString withDatabase(const QString& connection, const QString& dbname) {
    QStringList parts = connection.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    parts.removeIf([](const QString& p) { return p.startsWith(QLatin1String("dbname=")); });
    parts << QStringLiteral("dbname=") + dbname;
    return parts.join(QLatin1Char(' '));
}

const QString kAdmin = QStringLiteral("korva_test_admin");

// One administrator's connection per test process, for creating and dropping the test databases.
void onAdmin(const QString& sql) {
    if (!QSqlDatabase::contains(kAdmin)) {
        ConnectionSettings admin;
        admin.engine = Engine::PostgreSQL;
        admin.postgresConnection = adminConnection();
        Connections::open(kAdmin, admin);
    }
    Query::execute(QSqlDatabase::database(kAdmin, false), sql);
}

void dropTemplate();

// The schema is installed once per test process into a template database; every test then gets a copy
// of it, which the server makes far faster than a new install.
QString& templateName() {
    static QString name;
    return name;
}

const QString& templateDatabase() {
    QString& name = templateName();
    if (!name.isEmpty())
        return name;
    const QString candidate = QStringLiteral("korva_tpl_") + QUuid::createUuid().toString(QUuid::Id128);
    onAdmin(QStringLiteral("CREATE DATABASE %1").arg(candidate));
    const QString connection = QStringLiteral("korva_test_template");
    {
        ConnectionSettings s;
        s.engine = Engine::PostgreSQL;
        s.postgresConnection = withDatabase(adminConnection(), candidate);
        hostdb::install(Connections::open(connection, s));
    }
    Connections::close(connection);
    name = candidate;
    qAddPostRoutine(dropTemplate);
    return name;
}

void dropTemplate() {
    if (templateName().isEmpty())
        return;
    try {
        onAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(templateName()));
    } catch (...) {
    }
    templateName().clear();
    Connections::close(kAdmin);
}

// SQLite: the schema is installed once per test process into a folder of files; every test copies them,
// which takes a fraction of a new install's disk syncs.
void copySqliteTemplate(const QString& folder) {
    // The folder lives under the temporary folder of the moment, which a test may point elsewhere and
    // remove; a vanished template is installed again rather than copied as nothing.
    static std::unique_ptr<QTemporaryDir> templateDir;
    if (!templateDir || !QFileInfo::exists(templateDir->filePath(QStringLiteral("main.db")))) {
        templateDir = std::make_unique<QTemporaryDir>();
        const QString connection = QStringLiteral("korva_test_sqlite_template");
        {
            ConnectionSettings s;
            s.engine = Engine::SQLite;
            s.sqliteFolder = templateDir->path();
            hostdb::install(Connections::open(connection, s));
        }
        Connections::close(connection);
    }
    const QDir from(templateDir->path());
    const QStringList files = from.entryList(QDir::Files);
    if (files.isEmpty())
        throw std::runtime_error("the template database folder is empty");
    for (const QString& file : files)
        if (!QFile::copy(from.filePath(file), QDir(folder).filePath(file)))
            throw std::runtime_error("cannot copy the template database file " + file.toStdString());
}

} // namespace

Engine TestDatabase::engine() {
    return qEnvironmentVariable("KORVA_TEST_ENGINE") == QLatin1String("postgres") ? Engine::PostgreSQL
                                                                                  : Engine::SQLite;
}

TestDatabase::TestDatabase(const QString& connectionName, const QString& lastSchemaFile)
    : m_name(connectionName) {
    hostdb::initialise();
    const bool olderSchema = !lastSchemaFile.isEmpty();
    if (engine() == Engine::SQLite) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings.engine = Engine::SQLite;
        m_settings.sqliteFolder = m_dir->path();
        if (!olderSchema)
            copySqliteTemplate(m_settings.sqliteFolder);
    } else {
        m_pgDatabase = QStringLiteral("korva_test_") + QUuid::createUuid().toString(QUuid::Id128);
        if (olderSchema)
            onAdmin(QStringLiteral("CREATE DATABASE %1").arg(m_pgDatabase));
        else
            onAdmin(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                        .arg(m_pgDatabase, templateDatabase()));
        m_settings.engine = Engine::PostgreSQL;
        m_settings.postgresConnection = withDatabase(adminConnection(), m_pgDatabase);
    }
    QSqlDatabase session = Connections::open(m_name, m_settings);
    if (olderSchema) {
        hostdb::install(session, lastSchemaFile);
        Connections::setSessionValue(session, QStringLiteral("usuario"), QStringLiteral("TESTE"));
        return;
    }
    Connections::setSessionValue(session, QStringLiteral("usuario"), QStringLiteral("TESTE"));
    exec(QStringLiteral(
        "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa Teste')"));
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

QSqlDatabase TestDatabase::db() const {
    return Connections::database(m_name);
}

void TestDatabase::exec(const QString& sql, const QVariantMap& params) const {
    Query::execute(db(), sql, params);
}

QVariant TestDatabase::scalar(const QString& sql, const QVariantMap& params) const {
    return Query::scalar(db(), sql, params);
}

void TestDatabase::createUser(const QString& name, const QString& password) const {
    struct Hash {
        QVariant hash, salt, iterations;
    };
    static QHash<QString, Hash> hashes;
    const QString user = name.trimmed().toUpper();
    const auto cached = hashes.constFind(password);
    if (isPostgres() || cached == hashes.constEnd()) {
        hostdb::Users::createUser(db(), name, password);
        if (!isPostgres()) {
            const QVariantMap who{{QStringLiteral("u"), user}};
            hashes.insert(password, {scalar(QStringLiteral("SELECT senha_hash FROM korva.usuario WHERE usuario = :u"), who),
                                     scalar(QStringLiteral("SELECT senha_sal FROM korva.usuario WHERE usuario = :u"), who),
                                     scalar(QStringLiteral("SELECT iteracoes FROM korva.usuario WHERE usuario = :u"), who)});
        }
        return;
    }
    exec(QStringLiteral("INSERT INTO korva.usuario (usuario, nome, senha_hash, senha_sal, iteracoes, ativo, criado_em, "
                        "id_usuario, administrador) "
                        "VALUES (:usuario, :usuario, :hash, :sal, :iteracoes, 1, sysdate(), "
                        "(SELECT COALESCE(MAX(u.id_usuario), 0) + 1 FROM korva.usuario u), "
                        "(SELECT CASE WHEN COUNT(*) = 0 THEN 1 ELSE 0 END FROM korva.usuario u)) "
                        "ON CONFLICT (usuario) DO UPDATE SET senha_hash = excluded.senha_hash, "
                        "senha_sal = excluded.senha_sal, iteracoes = excluded.iteracoes, ativo = 1"),
         {{QStringLiteral("usuario"), user},
          {QStringLiteral("hash"), cached->hash},
          {QStringLiteral("sal"), cached->salt},
          {QStringLiteral("iteracoes"), cached->iterations}});
}

} // namespace korva::test
