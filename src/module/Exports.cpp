// The module's four entry points: the only symbols the host sees.
#include "Module.h"
#include "lines/U_LinhaProducao.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <common/SessionHandle.h>

#include <QApplication>

#define KORVA_EXPORT __attribute__((visibility("default")))

namespace {
// Loading the library creates the module-wide objects (once the host's application exists).
struct CargaModulo {
    CargaModulo() {
        if (QApplication::instance())
            korva::inicializarModulo();
    }
} cargaModulo;
} // namespace

extern "C" {

KORVA_EXPORT void DBSync(void* /*application*/, void* sessionHandle, void* /*screen*/) {
    korva::inicializarModulo();
    const auto* handle = static_cast<const KorvaSessionHandle*>(sessionHandle);
    korva::sincronizarSessao(handle ? QString::fromUtf8(handle->connectionName) : QString());
}

KORVA_EXPORT void Ex_F_LinhaProducao(void* /*application*/, bool modal) {
    auto* form = new korva::TF_LinhaProducao;
    korva::F_LinhaProducao = form;
    korva::ExibeTela(form, modal);
}

KORVA_EXPORT void Ex_F_ImpressaoEtiquetasLogin(void* /*application*/, bool modal) {
    auto* form = new korva::TF_ImpressaoEtiquetasLogin;
    korva::F_ImpressaoEtiquetasLogin = form;
    korva::ExibeTela(form, modal);
}

KORVA_EXPORT void LibExit() { korva::finalizarModulo(); }

} // extern "C"
