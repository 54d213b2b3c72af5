#pragma once

#include "HostSettings.h"

#include <QString>

namespace korva::host {

// The host's side of a session: opens it after checking the user's password, writes the hand-over rows,
// loads the module and opens one of its screens.
class HostSession {
public:
    explicit HostSession(HostSettings settings);
    ~HostSession();

    // Opens the session; false (with a message on stderr) when the user or password is refused.
    bool open();
    // "linhas" or "estacao"; returns the application's exit code.
    int openScreen(const QString& screen, bool modal);
    // For scripts: once a modeless screen is open, print the open windows and quit after ms.
    void quitAfter(int ms) { m_quitAfterMs = ms; }
    // For demos: once a modeless screen shows a login, type the session's password into it and confirm,
    // as the operator would.
    void signIn(bool on) { m_signIn = on; }

    static constexpr const char* kConnection = "korva_host_session";

private:
    void writeHandOverRows();
    void typeLoginPassword();

    HostSettings m_settings;
    bool m_open = false;
    int m_quitAfterMs = -1;
    bool m_signIn = false;
};

} // namespace korva::host
