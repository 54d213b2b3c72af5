#pragma once

#include "ConnectionSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>

namespace korva::platform {

// Opens database connections and runs on each one the same setup (attached schema files, SQL functions,
// pragmas, session-private tables). Session state (company, user, program, pinned clock) lives inside the
// database session itself, as the host's stored packages keep it, so every copy of this code that shares
// a connection sees the same state.
class Connections {
public:
    // Opens a new Qt connection under qtName and runs the setup. Throws DbError.
    static QSqlDatabase open(const QString& qtName, const ConnectionSettings& settings);
    // A second connection to the same database with the same session state (a worker thread's own
    // connection, a login check). Must be called on the thread that will use the new connection.
    static QSqlDatabase openLike(const QString& sourceName, const QString& qtName);
    // The same from a worker thread: the session state is read on the source's own thread beforehand
    // (sessionState) and handed over, because a connection may only be used by the thread that owns it.
    static QSqlDatabase openLike(const QString& sourceName, const QString& qtName, const QVariantMap& state);
    static QVariantMap sessionState(const QSqlDatabase& db);
    static void close(const QString& qtName);

    // Connection names compare without regard to case; an alias ("Data_Base") maps to a Qt connection.
    static void setAlias(const QString& alias, const QString& qtName);
    static void removeAlias(const QString& alias);
    // Resolves an alias or a Qt connection name; throws DbError when there is no such open connection.
    static QSqlDatabase database(const QString& name);
    static QString resolve(const QString& name);

    static Engine engine(const QSqlDatabase& db);
    // True when a server connection has lost its server (it must be opened again); never on SQLite.
    static bool isBroken(const QSqlDatabase& db);
    // Where an open connection's database lives (engine, folder or server, user), read off the connection
    // itself; the password is not included.
    static ConnectionSettings settingsOf(const QSqlDatabase& db);

    // Session state: "empresa", "usuario", "programa", "relogio" (pinned clock, yyyy-MM-dd HH:mm:ss).
    static void setSessionValue(const QSqlDatabase& db, const QString& key, const QVariant& value);
    static QVariant sessionValue(const QSqlDatabase& db, const QString& key);

    // Extra per-connection setup (for example the host's SQL functions), run after the built-in setup on
    // every connection opened from now on.
    using SetupHook = std::function<void(QSqlDatabase&)>;
    static void addSetupHook(const QString& id, SetupHook hook);

    static const QStringList& sessionKeys();
};

} // namespace korva::platform
