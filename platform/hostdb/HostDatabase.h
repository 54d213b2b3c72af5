#pragma once

namespace korva::platform::hostdb {

// Makes every connection opened from now on a session of the host's database: its session-private tables
// and, on SQLite, the host functions that queries call. Idempotent; call it once before opening.
void initialise();

} // namespace korva::platform::hostdb
