#pragma once

namespace korva {

// The rights the host grants the session's user for the session's program: each is true when the right
// is denied (the host's package returned 1; a missing answer grants it).
struct TDireitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// One statement on "Data_Base"; a database error propagates.
TDireitos LeDireitos();

} // namespace korva
