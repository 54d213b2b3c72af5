#include "Connections.h"

#include "Errors.h"
#include "SqlTrace.h"
#include "postgres/PostgresHandle.h"
#include "postgres/PostgresSession.h"
#include "postgres/StatementCache.h"
#include "sqlite/SqliteSetup.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <map>

Q_LOGGING_CATEGORY(lcKorvaSql, "korva.sql", QtInfoMsg)

namespace korva::platform {

namespace {

QMutex& registryMutex() {
    static QMutex m;
    return m;
}
QHash<QString, QString>& aliases() { // lower-case alias -> Qt connection name
    static QHash<QString, QString> a;
    return a;
}
std::map<QString, Connections::SetupHook>& hooks() {
    static std::map<QString, Connections::SetupHook> h;
    return h;
}

void check(QSqlQuery& q, bool ok) {
    if (!ok)
        throw DbError(postgres::tidyMessage(q.lastError().databaseText().isEmpty() ? q.lastError().text()
                                                                                   : q.lastError().databaseText()),
                      q.lastError().nativeErrorCode());
}

void runSetup(QSqlDatabase& db) {
    if (Connections::engine(db) == Engine::SQLite)
        sqlite::setupConnection(db);
    else
        postgres::setupConnection(db);
    std::map<QString, Connections::SetupHook> copy;
    {
        QMutexLocker lock(&registryMutex());
        copy = hooks();
    }
    for (auto& [id, hook] : copy)
        hook(db);
}

} // namespace

QSqlDatabase Connections::open(const QString& qtName, const ConnectionSettings& settings) {
    QSqlDatabase db;
    if (settings.engine == Engine::SQLite) {
        if (settings.sqliteFolder.isEmpty())
            throw DbError(QStringLiteral("Pasta do banco de dados não informada."));
        sqlite::preparePrivateFolder(settings.sqliteFolder);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtName);
        db.setDatabaseName(QDir(settings.sqliteFolder).absoluteFilePath(QStringLiteral("main.db")));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), qtName);
        postgres::applyConnectionText(db, settings.postgresConnection);
        // Roles are the host's database users: names without regard to case, as the host's were.
        if (!settings.user.isEmpty())
            db.setUserName(settings.user.trimmed().toLower());
        db.setPassword(settings.password);
    }
    if (!db.open()) {
        const QString message = db.lastError().databaseText().isEmpty() ? db.lastError().text()
                                                                       : db.lastError().databaseText();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(qtName);
        throw DbError(message);
    }
    try {
        runSetup(db);
        if (!settings.user.isEmpty())
            setSessionValue(db, QStringLiteral("usuario"), settings.user.toUpper());
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(qtName);
        throw;
    }
    qCDebug(lcKorvaSql) << "open" << qtName << settings.describe();
    return db;
}

QVariantMap Connections::sessionState(const QSqlDatabase& db) {
    QVariantMap state;
    for (const QString& key : sessionKeys())
        state.insert(key, sessionValue(db, key));
    return state;
}

QSqlDatabase Connections::openLike(const QString& sourceName, const QString& qtName) {
    return openLike(sourceName, qtName, sessionState(database(sourceName)));
}

QSqlDatabase Connections::openLike(const QString& sourceName, const QString& qtName, const QVariantMap& state) {
    const QString source = resolve(sourceName);
    if (source.isEmpty())
        throw DbError(QStringLiteral("Conexão \"%1\" não existe.").arg(sourceName));
    // The name-based clone may run on any thread; the copy belongs to the calling one.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(source, qtName);
    if (!db.open()) {
        const QString message = db.lastError().databaseText();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(qtName);
        throw DbError(message);
    }
    runSetup(db);
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        setSessionValue(db, it.key(), it.value());
    return db;
}

void Connections::close(const QString& qtName) {
    // Kept statements go while their connection can still release them.
    postgres::StatementCache::forget(qtName);
    {
        QSqlDatabase db = QSqlDatabase::database(qtName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(qtName);
}

void Connections::setAlias(const QString& alias, const QString& qtName) {
    QMutexLocker lock(&registryMutex());
    aliases().insert(alias.toLower(), qtName);
}

void Connections::removeAlias(const QString& alias) {
    QMutexLocker lock(&registryMutex());
    aliases().remove(alias.toLower());
}

QString Connections::resolve(const QString& name) {
    {
        QMutexLocker lock(&registryMutex());
        auto it = aliases().constFind(name.toLower());
        if (it != aliases().cend())
            return *it;
    }
    if (QSqlDatabase::contains(name))
        return name;
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

QSqlDatabase Connections::database(const QString& name) {
    const QString qtName = resolve(name);
    if (qtName.isEmpty())
        throw DbError(QStringLiteral("Conexão \"%1\" não existe.").arg(name));
    QSqlDatabase db = QSqlDatabase::database(qtName, false);
    if (!db.isOpen())
        throw DbError(QStringLiteral("Conexão \"%1\" não está aberta.").arg(name));
    return db;
}

Engine Connections::engine(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String("QPSQL") ? Engine::PostgreSQL : Engine::SQLite;
}

bool Connections::isBroken(const QSqlDatabase& db) {
    // The server driver closes a connection whose server went away.
    return db.isValid() && engine(db) == Engine::PostgreSQL &&
           (!db.isOpen() || postgres::connectionBroken(db));
}

ConnectionSettings Connections::settingsOf(const QSqlDatabase& db) {
    ConnectionSettings s;
    s.engine = engine(db);
    if (s.engine == Engine::SQLite) {
        s.sqliteFolder = sqlite::folderOf(db);
    } else {
        QStringList parts;
        if (!db.hostName().isEmpty())
            parts << QStringLiteral("host=") + db.hostName();
        if (db.port() > 0)
            parts << QStringLiteral("port=") + QString::number(db.port());
        parts << QStringLiteral("dbname=") + db.databaseName();
        parts << db.connectOptions().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        s.postgresConnection = parts.join(QLatin1Char(' '));
        s.user = db.userName();
    }
    return s;
}

const QStringList& Connections::sessionKeys() {
    static const QStringList keys{QStringLiteral("empresa"), QStringLiteral("usuario"), QStringLiteral("programa"),
                                  QStringLiteral("relogio")};
    return keys;
}

void Connections::setSessionValue(const QSqlDatabase& db, const QString& key, const QVariant& value) {
    QSqlQuery q(db);
    const bool unset = value.isNull() || !value.isValid() || value.toString().isEmpty();
    if (engine(db) == Engine::SQLite) {
        if (unset) {
            check(q, q.prepare(QStringLiteral("DELETE FROM temp.korva_sessao WHERE chave = ?")));
            q.addBindValue(key.toLower());
        } else {
            check(q, q.prepare(QStringLiteral("INSERT OR REPLACE INTO temp.korva_sessao (chave, valor) VALUES (?, ?)")));
            q.addBindValue(key.toLower());
            q.addBindValue(value.typeId() == QMetaType::QDateTime
                               ? QVariant(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                               : value);
        }
    } else {
        check(q, q.prepare(QStringLiteral("SELECT set_config(?, ?, false)")));
        q.addBindValue(QStringLiteral("korva.") + key.toLower());
        q.addBindValue(unset ? QString(QLatin1String("")) : value.typeId() == QMetaType::QDateTime
                                   ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                   : value.toString());
    }
    check(q, q.exec());
}

QVariant Connections::sessionValue(const QSqlDatabase& db, const QString& key) {
    QSqlQuery q(db);
    if (engine(db) == Engine::SQLite) {
        check(q, q.prepare(QStringLiteral("SELECT valor FROM temp.korva_sessao WHERE chave = ?")));
        q.addBindValue(key.toLower());
    } else {
        check(q, q.prepare(QStringLiteral("SELECT current_setting(?, true)")));
        q.addBindValue(QStringLiteral("korva.") + key.toLower());
    }
    check(q, q.exec());
    if (!q.next())
        return {};
    const QVariant v = q.value(0);
    // NULL before the first set, '' after a reset: both mean unset.
    if (v.isNull() || v.toString().isEmpty())
        return {};
    return v;
}

void Connections::addSetupHook(const QString& id, SetupHook hook) {
    QMutexLocker lock(&registryMutex());
    hooks()[id] = std::move(hook);
}

} // namespace korva::platform
