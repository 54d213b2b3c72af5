#include "HostDatabase.h"

#include "Installer.h"
#include "ProductionRoutines.h"
#include "Routines.h"

#include <db/Connections.h>
#include <db/sqlite/SqliteFunctions.h>

namespace korva::platform::hostdb {

namespace {

void registerSqliteFunctions(QSqlDatabase& db) {
    using sqlite::registerFunction;
    const QString name = db.connectionName();
    auto conn = [name] { return QSqlDatabase::database(name, false); };
    registerFunction(db, QStringLiteral("get_no_insert"), 0, [conn](const QVariantList&) { return getNoInsert(conn()); });
    registerFunction(db, QStringLiteral("get_no_update"), 0, [conn](const QVariantList&) { return getNoUpdate(conn()); });
    registerFunction(db, QStringLiteral("get_no_delete"), 0, [conn](const QVariantList&) { return getNoDelete(conn()); });
    registerFunction(db, QStringLiteral("permissao_empresa"), 1, [conn](const QVariantList& a) -> QVariant {
        return permissaoEmpresa(conn(), a.value(0).toDouble());
    });
    registerFunction(
        db, QStringLiteral("mensagem_erro"), 1, [](const QVariantList& a) -> QVariant { return mensagemErro(a.value(0).toString()); },
        true);
    registerProductionSqliteFunctions(db);
}

} // namespace

void initialise() {
    Connections::addSetupHook(QStringLiteral("hostdb"), [](QSqlDatabase& db) {
        createSessionTables(db);
        if (Connections::engine(db) == Engine::SQLite)
            registerSqliteFunctions(db);
    });
}

} // namespace korva::platform::hostdb
