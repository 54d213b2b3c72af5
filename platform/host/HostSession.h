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

    static constexpr const char* kConnection = "korva_host_session";

private:
    void writeHandOverRows();

    HostSettings m_settings;
    bool m_open = false;
};

} // namespace korva::host
