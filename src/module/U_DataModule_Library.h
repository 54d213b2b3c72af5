#pragma once

#include "LanguageDispatcher.h"

#include <db/NamedConnection.h>

#include <QObject>
#include <QSettings>
#include <memory>

namespace korva {

// The shared data module: the one named connection "Data_Base" and the language selector.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);

    platform::NamedConnection* Database1 = nullptr;
    TLanguageDispatcher* siLangDispatcher_Main = nullptr;

    // Makes the company the session's current one.
    void SetEmpresa(double codigoEmpresa);
    // Runs after the module opened Database1 itself (not when a host session is attached).
    void Database1AfterConnect();
    // Opens Database1 by itself, from the installation's settings.
    void abrirConexaoPropria(const platform::ConnectionSettings& settings);

private:
    void DataModuleCreate();
};

} // namespace korva
