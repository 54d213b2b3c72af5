#include "Routines.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>

namespace korva::platform::hostdb {

namespace {

QVariant right(const QSqlDatabase& db, const char* column) {
    const QVariant user = Connections::sessionValue(db, QStringLiteral("usuario"));
    const QVariant program = Connections::sessionValue(db, QStringLiteral("programa"));
    if (user.isNull() || program.isNull())
        return {};
    return Query::scalar(db,
                         QStringLiteral("SELECT %1 FROM korva.permissao_programa WHERE usuario = :usuario AND programa = :programa")
                             .arg(QLatin1String(column)),
                         {{QStringLiteral("usuario"), user}, {QStringLiteral("programa"), program}});
}

} // namespace

void setEmpresa(const QSqlDatabase& db, double codigoEmpresa) {
    const QVariant found = Query::scalar(db, QStringLiteral("SELECT codigo_empresa FROM korva_fis.empresa WHERE codigo_empresa = :empresa"),
                                         {{QStringLiteral("empresa"), codigoEmpresa}});
    if (found.isNull())
        throw DbError(QStringLiteral("Empresa %1 não cadastrada.").arg(codigoEmpresa));
    Connections::setSessionValue(db, QStringLiteral("empresa"), qlonglong(codigoEmpresa));
}

QVariant getEmpresa(const QSqlDatabase& db) {
    const QVariant v = Connections::sessionValue(db, QStringLiteral("empresa"));
    return v.isNull() ? QVariant() : QVariant(v.toLongLong());
}

void setPrograma(const QSqlDatabase& db, const QString& programa) {
    Connections::setSessionValue(db, QStringLiteral("programa"), programa.toUpper());
}

QVariant getNoInsert(const QSqlDatabase& db) { return right(db, "no_insert"); }
QVariant getNoUpdate(const QSqlDatabase& db) { return right(db, "no_update"); }
QVariant getNoDelete(const QSqlDatabase& db) { return right(db, "no_delete"); }

// On the server the role is a group role of PostgreSQL that the user belongs to: membership is the check
// (SET ROLE has no password there). SQLite has no roles; the session's rights are its user's.
void setRole(const QSqlDatabase& db, const QString& role, const QString& password) {
    Q_UNUSED(password);
    if (Connections::engine(db) != Engine::PostgreSQL)
        return;
    const QString name = role.toLower();
    Query::execute(db, QStringLiteral("SET ROLE \"%1\"").arg(QString(name).replace(QLatin1Char('"'), QLatin1String("\"\""))));
}

// Every date and number this system exchanges with the database is bound or formatted explicitly, so the
// session needs no format settings: the routine only has to exist and succeed.
void setNlsParameters(const QSqlDatabase&) {}

int permissaoEmpresa(const QSqlDatabase& db, double codigoEmpresa) {
    const QVariant user = Connections::sessionValue(db, QStringLiteral("usuario"));
    if (user.isNull())
        return 0;
    const QVariant found = Query::scalar(
        db, QStringLiteral("SELECT 1 FROM korva.usuario_empresa WHERE usuario = :usuario AND codigo_empresa = :empresa"),
        {{QStringLiteral("usuario"), user}, {QStringLiteral("empresa"), codigoEmpresa}});
    return found.isNull() ? 0 : 1;
}

// The online accounting leaves what it could not post in a pending list per user; recording moves the
// user's pending rows into the inconsistency table that the screen lists, clearing forgets them.
void gravaInconsistencia(const QSqlDatabase& db) {
    const QVariant user = Connections::sessionValue(db, QStringLiteral("usuario"));
    Query::execute(db,
                   QStringLiteral("INSERT INTO korva_fis.inconsistencia_contabilizacao "
                                  "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                                  "SELECT codigo_empresa, data, chave, especie, documento, descricao_erro "
                                  "FROM korva_fis.inconsistencia_contabil_pendente WHERE usuario = :usuario"),
                   {{QStringLiteral("usuario"), user}});
}

void zeraInconsistencia(const QSqlDatabase& db) {
    const QVariant user = Connections::sessionValue(db, QStringLiteral("usuario"));
    Query::execute(db, QStringLiteral("DELETE FROM korva_fis.inconsistencia_contabil_pendente WHERE usuario = :usuario"),
                   {{QStringLiteral("usuario"), user}});
}

void setarDataUtilizacao(const QSqlDatabase& db, double idLayoutExp) {
    Query::execute(db,
                   QStringLiteral("UPDATE korva_ven.layout_exp SET data_utilizacao = sysdate() WHERE id_layout_exp = :id_layout_exp"),
                   {{QStringLiteral("id_layout_exp"), idLayoutExp}});
}

} // namespace korva::platform::hostdb
