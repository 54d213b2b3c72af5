#pragma once

#include <QDateTime>
#include <QPointer>
#include <functional>

class QDialog;

namespace korva {

class TDataModule_Library;
class TF_Erro;
class TF_LinhaProducao;
class TF_ImpressaoEtiquetasLogin;

// Module-wide objects, alive from load to LibExit.
extern TF_Erro* F_Erro;
extern TDataModule_Library* DataModule_Library;
// The latest screen opened by each entry (overwritten by every call).
extern QPointer<TF_LinhaProducao> F_LinhaProducao;
extern QPointer<TF_ImpressaoEtiquetasLogin> F_ImpressaoEtiquetasLogin;

// Load: creates the shared lookup dialogs, the error form and the data module; sets the date format.
void inicializarModulo();
bool moduloInicializado();
// DBSync: takes the host's session over (the Qt connection the host opened), its hand-over parameters
// and its language; routes every error of the module's event loop to the error form.
void sincronizarSessao(const QString& conexaoHost);
// Opens a screen: modeless returns at once; modal checks the server clock first and frees the form after.
void ExibeTela(QDialog* form, bool modal);
// LibExit: frees the shared objects in order (lookup dialogs, error form, data module).
void finalizarModulo();

// The workstation's clock; tests pin it (an empty function restores the real clock).
QDateTime relogioLocal();
void definirRelogioLocal(std::function<QDateTime()> relogio);

// Modeless screens live until the module is unloaded.
void adotarTela(QDialog* form);

} // namespace korva
