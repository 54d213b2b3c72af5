#include "SqliteSetup.h"

#include "SqliteFunctions.h"
#include "SqliteHandle.h"
#include "db/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <fcntl.h>
#include <unistd.h>

namespace korva::platform::sqlite {

namespace {

void run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw DbError(q.lastError().databaseText(), q.lastError().nativeErrorCode());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw DbError(q.lastError().databaseText(), q.lastError().nativeErrorCode());
}

QString sequenceFile(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("sequencias.db"));
}

// One private handle per thread and folder: drawing a number is one short write transaction of its own.
class SequenceHandles {
public:
    ~SequenceHandles() {
        for (sqlite3* h : std::as_const(m_handles))
            sqlite3_close_v2(h);
    }
    sqlite3* get(const QString& folder) {
        auto it = m_handles.find(folder);
        if (it != m_handles.end())
            return *it;
        sqlite3* h = nullptr;
        const int rc =
            sqlite3_open_v2(sequenceFile(folder).toUtf8().constData(), &h,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const QString msg = QString::fromUtf8(sqlite3_errmsg(h));
            sqlite3_close_v2(h);
            throw DbError(msg);
        }
        sqlite3_busy_timeout(h, 30000);
        exec(h, "CREATE TABLE IF NOT EXISTS sequencia (nome TEXT PRIMARY KEY, valor INTEGER NOT NULL, "
                "incremento INTEGER NOT NULL DEFAULT 1)");
        m_handles.insert(folder, h);
        return h;
    }
    static void exec(sqlite3* h, const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(h, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(h));
            sqlite3_free(err);
            throw DbError(msg);
        }
    }

private:
    QHash<QString, sqlite3*> m_handles;
};

SequenceHandles& sequenceHandles() {
    thread_local SequenceHandles handles;
    return handles;
}

struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

} // namespace

const QStringList& schemaNames() {
    static const QStringList names{
        QStringLiteral("korva"),     QStringLiteral("korva_pcp"), QStringLiteral("korva_pec"),
        QStringLiteral("korva_mat"), QStringLiteral("korva_ven"), QStringLiteral("korva_fis"),
        QStringLiteral("korva_rh"),  QStringLiteral("korva_ger"), QStringLiteral("korva_fin")};
    return names;
}

QString folderOf(const QSqlDatabase& db) {
    return QFileInfo(db.databaseName()).absolutePath();
}

void setupConnection(QSqlDatabase& db) {
    const QDir folder(folderOf(db));
    for (const QString& schema : schemaNames())
        run(db, QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema),
            {folder.filePath(schema + QLatin1String(".db"))});
    run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    run(db, QStringLiteral("PRAGMA case_sensitive_like = ON"));
    run(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS korva_sessao (chave TEXT PRIMARY KEY, valor)"));
    registerBuiltinFunctions(db);
}

void preparePrivateFolder(const QString& folder) {
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            throw DbError(QStringLiteral("Não foi possível criar a pasta do banco de dados %1.").arg(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList files{QStringLiteral("main.db"), QStringLiteral("sequencias.db")};
    for (const QString& schema : schemaNames())
        files << schema + QLatin1String(".db");
    const QDir dir(folder);
    for (const QString& file : files) {
        // O_EXCL: a file that exists keeps its mode; an empty file is a valid empty database.
        const int fd = ::open(QFile::encodeName(dir.filePath(file)).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }
}

void createSequence(const QString& folder, const QString& name, qint64 start, qint64 increment) {
    sqlite3* h = sequenceHandles().get(folder);
    Statement st;
    sqlite3_prepare_v2(h, "INSERT OR IGNORE INTO sequencia (nome, valor, incremento) VALUES (?, ?, ?)", -1,
                       &st.s, nullptr);
    const QByteArray key = name.trimmed().toLower().toUtf8();
    sqlite3_bind_text(st.s, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.s, 2, start - increment);
    sqlite3_bind_int64(st.s, 3, increment);
    if (sqlite3_step(st.s) != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
}

qint64 nextSequenceValue(const QString& folder, const QString& name) {
    return reserveSequenceValues(folder, name, 1);
}

qint64 reserveSequenceValues(const QString& folder, const QString& name, qint64 count) {
    sqlite3* h = sequenceHandles().get(folder);
    SequenceHandles::exec(h, "BEGIN IMMEDIATE");
    Statement st;
    sqlite3_prepare_v2(
        h, "UPDATE sequencia SET valor = valor + incremento * ? WHERE nome = ? RETURNING valor, incremento",
        -1, &st.s, nullptr);
    const QByteArray key = name.trimmed().toLower().toUtf8();
    sqlite3_bind_int64(st.s, 1, count);
    sqlite3_bind_text(st.s, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW) {
        const QString msg = rc == SQLITE_DONE
                                ? QStringLiteral("ORA-02289: sequence %1 does not exist").arg(name)
                                : QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st.s);
        st.s = nullptr;
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        throw DbError(msg);
    }
    const qint64 last = sqlite3_column_int64(st.s, 0);
    const qint64 increment = sqlite3_column_int64(st.s, 1);
    sqlite3_finalize(st.s);
    st.s = nullptr;
    SequenceHandles::exec(h, "COMMIT");
    return last - increment * (count - 1);
}

} // namespace korva::platform::sqlite
