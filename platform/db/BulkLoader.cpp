#include "BulkLoader.h"

#include "Connections.h"
#include "Errors.h"
#include "sqlite/SqliteHandle.h"

#include <QDateTime>
#include <QSqlDriver>
#include <libpq-fe.h>

namespace korva::platform {

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

bool isDateTime(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::QDateTime || t == QMetaType::QDate;
}

QString dateText(const QVariant& v) {
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay().toString(kDateTimeFormat)
                                          : v.toDateTime().toString(kDateTimeFormat);
}

PGconn* pgHandle(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || (qstrcmp(v.typeName(), "PGconn*") != 0 && qstrcmp(v.typeName(), "pg_conn*") != 0))
        throw DbError(QStringLiteral("Conexão PostgreSQL não está aberta: ") + db.connectionName());
    return *static_cast<PGconn* const*>(v.data());
}

} // namespace

class BulkLoader::Sink {
public:
    virtual ~Sink() = default;
    virtual void add(const QVariantList& row) = 0;
    virtual void finish() = 0;
};

namespace {

// COPY ... FROM STDIN in text format, sent in blocks of about 1 MB.
class CopySink final : public BulkLoader::Sink {
public:
    CopySink(const QSqlDatabase& db, const QString& table, const QStringList& columns)
        : m_conn(pgHandle(db)) {
        const QByteArray sql =
            QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QLatin1Char(','))).toUtf8();
        PGresult* r = PQexec(m_conn, sql.constData());
        const bool ok = PQresultStatus(r) == PGRES_COPY_IN;
        PQclear(r);
        if (!ok)
            throw DbError(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        m_buffer.reserve(kBlock + 4096);
    }
    ~CopySink() override {
        if (!m_done) // abandoned: end the COPY with an error so the connection is usable again
            PQputCopyEnd(m_conn, "abandoned");
        while (PGresult* r = PQgetResult(m_conn))
            PQclear(r);
    }
    void add(const QVariantList& row) override {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i)
                m_buffer += '\t';
            append(row.at(i));
        }
        m_buffer += '\n';
        if (m_buffer.size() >= kBlock)
            flush();
    }
    void finish() override {
        flush();
        m_done = true;
        if (PQputCopyEnd(m_conn, nullptr) != 1)
            throw DbError(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        QString error;
        while (PGresult* r = PQgetResult(m_conn)) {
            if (PQresultStatus(r) != PGRES_COMMAND_OK && error.isEmpty())
                error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
            PQclear(r);
        }
        if (!error.isEmpty())
            throw DbError(error);
    }

private:
    static constexpr qsizetype kBlock = 1 << 20;

    void append(const QVariant& v) {
        if (v.isNull()) {
            m_buffer += "\\N";
            return;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            m_buffer += QByteArray::number(v.toLongLong());
            return;
        case QMetaType::Double:
            m_buffer += QByteArray::number(v.toDouble(), 'g', 15);
            return;
        default:
            break;
        }
        const QByteArray text = isDateTime(v) ? dateText(v).toUtf8() : v.toString().toUtf8();
        for (const char c : text) {
            switch (c) {
            case '\\':
                m_buffer += "\\\\";
                break;
            case '\t':
                m_buffer += "\\t";
                break;
            case '\n':
                m_buffer += "\\n";
                break;
            case '\r':
                m_buffer += "\\r";
                break;
            default:
                m_buffer += c;
            }
        }
    }
    void flush() {
        if (m_buffer.isEmpty())
            return;
        if (PQputCopyData(m_conn, m_buffer.constData(), int(m_buffer.size())) != 1)
            throw DbError(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed());
        m_buffer.clear();
    }

    PGconn* m_conn;
    QByteArray m_buffer;
    bool m_done = false;
};

// One prepared INSERT, reset and bound again for every row.
class SqliteSink final : public BulkLoader::Sink {
public:
    SqliteSink(const QSqlDatabase& db, const QString& table, const QStringList& columns)
        : m_db(sqlite::handleOf(db)) {
        if (!m_db)
            throw DbError(QStringLiteral("Conexão SQLite não está aberta: ") + db.connectionName());
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                                   .toUtf8();
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &m_statement, nullptr) != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    ~SqliteSink() override { sqlite3_finalize(m_statement); }
    void add(const QVariantList& row) override {
        for (int i = 0; i < int(row.size()); ++i)
            bind(i + 1, row.at(i));
        const int rc = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        if (rc != SQLITE_DONE)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(m_db)), QString::number(rc));
    }
    void finish() override {}

private:
    void bind(int index, const QVariant& v) {
        if (v.isNull()) {
            sqlite3_bind_null(m_statement, index);
            return;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            sqlite3_bind_int64(m_statement, index, v.toLongLong());
            return;
        case QMetaType::Double:
            sqlite3_bind_double(m_statement, index, v.toDouble());
            return;
        default: {
            const QByteArray text = isDateTime(v) ? dateText(v).toUtf8() : v.toString().toUtf8();
            sqlite3_bind_text(m_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace

BulkLoader::BulkLoader(const QSqlDatabase& db, const QString& table, const QStringList& columns)
    : m_columns(int(columns.size())) {
    if (Connections::engine(db) == Engine::PostgreSQL)
        m_sink = std::make_unique<CopySink>(db, table, columns);
    else
        m_sink = std::make_unique<SqliteSink>(db, table, columns);
}

BulkLoader::~BulkLoader() = default;

void BulkLoader::add(const QVariantList& row) {
    if (row.size() != m_columns)
        throw DbError(
            QStringLiteral("Carga em massa: %1 valores para %2 colunas.").arg(row.size()).arg(m_columns));
    m_sink->add(row);
}

void BulkLoader::finish() {
    m_sink->finish();
}

} // namespace korva::platform
