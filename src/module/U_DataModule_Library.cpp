#include "U_DataModule_Library.h"

#include "core/ConfiguracaoInstalacao.h"

#include <db/Connections.h>
#include <hostdb/Routines.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace korva {

using namespace platform;

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new NamedConnection(QStringLiteral("Data_Base"), this);
    Database1->setObjectName(QStringLiteral("Database1"));
    siLangDispatcher_Main = new TLanguageDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    DataModuleCreate();
}

// The grid components' own texts come from Qt's translations, which follow the active language: there
// is no separate component translation file to load.
void TDataModule_Library::DataModuleCreate() {}

void TDataModule_Library::SetEmpresa(double codigoEmpresa) {
    hostdb::setEmpresa(Connections::database(QStringLiteral("Data_Base")), codigoEmpresa);
}

void TDataModule_Library::Database1AfterConnect() {
    const QSqlDatabase db = Connections::database(QStringLiteral("Data_Base"));
    // The server grants the application role to its members without a password of its own.
    hostdb::setRole(db, QStringLiteral("KORVA_USER"), QString());
    hostdb::setNlsParameters(db);
    bool ok = false;
    double empresa = Database1->param(QStringLiteral("DEFAULT COMPANY")).toDouble(&ok);
    if (!ok)
        empresa = 1;
    SetEmpresa(empresa);
}

void TDataModule_Library::abrirConexaoPropria(const ConnectionSettings& settings) {
    Database1->open(settings, [this] { Database1AfterConnect(); });
}

} // namespace korva
