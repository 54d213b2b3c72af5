#pragma once

namespace korva::host {

// The supervisor's stop summary ("Resumo de Paradas") on the host's open session. The module hands the
// host only its four entry points, so the host links the summary screen in and lends it the session as
// "Data_Base". Modal: returns when the screen closes; else runs the application's loop, quitting after
// quitAfterMs when that is not negative (scripts).
int abreResumoParadas(const char* conexao, bool modal, int quitAfterMs);

} // namespace korva::host
