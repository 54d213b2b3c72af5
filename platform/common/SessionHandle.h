#pragma once

// What the host hands to DBSync: its open database session. The session is a Qt SQL connection of the
// host process, known by its connection name.
extern "C" {
struct KorvaSessionHandle {
    int version;                 // 1
    char connectionName[128];    // the host's Qt connection name
};
}
