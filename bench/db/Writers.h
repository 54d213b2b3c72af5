#pragma once

#include <db/ConnectionSettings.h>

#include <QString>

namespace bench {

// What one box costs a station: a number from KORVA_PCP.SQ_NUMERO_CAIXA and the box row, in one
// transaction; with the balance, also the update of one row that every station shares (the order's
// produced quantity), which makes the writers wait for each other.
enum class Workload { Box, BoxAndBalance };

struct RunResult {
    int writers = 0;
    qlonglong boxes = 0;
    double seconds = 0;
    QString error; // the first writer's failure, if any
};

// Starts the writers together, each on its own thread and connection, lets them record boxes for about
// `seconds` and counts what they committed.
RunResult runWriters(const korva::platform::ConnectionSettings& settings, int writers, double seconds,
                     Workload workload);

} // namespace bench
