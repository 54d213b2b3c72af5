#include "SqliteFunctions.h"

#include "SqliteHandle.h"
#include "SqliteSetup.h"
#include "db/Connections.h"
#include "db/Errors.h"
#include "db/OracleFormat.h"
#include "db/Query.h"

#include <QDateTime>
#include <QRegularExpression>
#include <memory>

namespace korva::platform::sqlite {

namespace {

struct FunctionBox {
    SqlFunction function;
};

QVariant fromValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return {};
    }
}

void setResult(sqlite3_context* ctx, const QVariant& r) {
    if (r.isNull() || !r.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (r.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_result_int64(ctx, r.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(ctx, r.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = r.toByteArray();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime:
        r.toDateTime().isValid() ? setResult(ctx, dateTimeText(r.toDateTime())) : sqlite3_result_null(ctx);
        return;
    default: {
        const QString s = r.toString();
        if (s.isEmpty()) { // the host's database treats empty text as NULL
            sqlite3_result_null(ctx);
            return;
        }
        const QByteArray u = s.toUtf8();
        sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

void call(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* box = static_cast<FunctionBox*>(sqlite3_user_data(ctx));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args << fromValue(argv[i]);
    try {
        setResult(ctx, box->function(args));
    } catch (const DbError& e) {
        sqlite3_result_error(ctx, e.message().toUtf8().constData(), -1);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

void destroy(void* p) { delete static_cast<FunctionBox*>(p); }

bool isDateText(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    return s.size() == 19 && re.match(s).hasMatch();
}

QVariant toChar(const QVariantList& a) {
    const QVariant v = a.value(0);
    // As on the host's database, a NULL value or a NULL format gives NULL.
    if (v.isNull() || !v.isValid() || (a.size() > 1 && a.value(1).isNull()))
        return {};
    const QString format = a.value(1).toString();
    const QString nls = a.value(2).toString();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (isDateText(s))
            return oracle::toCharDate(QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss")), format);
        bool ok = false;
        const double d = s.trimmed().toDouble(&ok);
        if (ok && !format.isEmpty())
            return oracle::toCharNumber(d, format, nls);
        if (!format.isEmpty())
            throw DbError(QStringLiteral("ORA-01722: invalid number"));
        return s;
    }
    if (v.typeId() == QMetaType::QByteArray)
        throw DbError(QStringLiteral("ORA-00932: inconsistent datatypes"));
    return oracle::toCharNumber(v.toDouble(), format, nls);
}

QVariant pad(const QVariantList& a, bool right) {
    if (a.value(0).isNull() || a.value(1).isNull())
        return {};
    const QString text = a.value(0).toString();
    const int length = int(a.value(1).toDouble());
    const QString with = a.size() > 2 ? a.value(2).toString() : QStringLiteral(" ");
    const QString r = right ? oracle::rpad(text, length, with) : oracle::lpad(text, length, with);
    return r.isNull() ? QVariant() : QVariant(r);
}

} // namespace

void registerFunction(QSqlDatabase& db, const QString& name, int nArgs, SqlFunction function, bool deterministic) {
    sqlite3* h = handleOf(db);
    if (!h)
        throw DbError(QStringLiteral("Conexão SQLite não está aberta: ") + db.connectionName());
    auto* box = new FunctionBox{std::move(function)};
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    const int rc = sqlite3_create_function_v2(h, name.toUtf8().constData(), nArgs, flags, box, call, nullptr,
                                              nullptr, destroy);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("Falha ao registrar a função SQL %1: %2")
                          .arg(name, QString::fromUtf8(sqlite3_errmsg(h))));
}

void registerBuiltinFunctions(QSqlDatabase& db) {
    const QString folder = folderOf(db);
    sqlite3* h = handleOf(db);
    // Session facts are read straight from the connection's own session table, on whatever thread
    // the connection is used.
    auto session = [h](const char* key) -> QVariant {
        Statement st;
        if (sqlite3_prepare_v2(h, "SELECT valor FROM temp.korva_sessao WHERE chave = ?", -1, &st.s, nullptr) !=
            SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
        sqlite3_bind_text(st.s, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st.s) != SQLITE_ROW)
            return {};
        return fromValue(sqlite3_column_value(st.s, 0));
    };
    registerFunction(db, QStringLiteral("sysdate"), 0, [session](const QVariantList&) -> QVariant {
        const QVariant pinned = session("relogio");
        if (!pinned.isNull())
            return pinned;
        return dateTimeText(QDateTime::currentDateTime());
    });
    registerFunction(db, QStringLiteral("usuario_sessao"), 0,
                     [session](const QVariantList&) { return session("usuario"); });
    registerFunction(db, QStringLiteral("empresa_atual"), 0, [session](const QVariantList&) -> QVariant {
        const QVariant v = session("empresa");
        return v.isNull() ? QVariant() : QVariant(v.toLongLong());
    });
    registerFunction(db, QStringLiteral("nextval"), 1, [folder](const QVariantList& a) -> QVariant {
        return nextSequenceValue(folder, a.value(0).toString());
    });
    registerFunction(db, QStringLiteral("to_char"), -1, toChar, true);
    registerFunction(db, QStringLiteral("rpad"), -1, [](const QVariantList& a) { return pad(a, true); }, true);
    registerFunction(db, QStringLiteral("lpad"), -1, [](const QVariantList& a) { return pad(a, false); }, true);
    registerFunction(
        db, QStringLiteral("so_numero"), 1,
        [](const QVariantList& a) -> QVariant { return a.value(0).isNull() ? QVariant() : QVariant(oracle::soNumero(a.value(0).toString())); },
        true);
}

} // namespace korva::platform::sqlite
