#pragma once

#include <cmath>

// A weight in kg rounded half away from zero to three decimals: every weight is rounded before it is
// compared or summed, so binary leftovers (0.0000001 kg) never decide anything.
inline double arredondarPeso(double kg) {
    // The nudge keeps 2.0005 (stored as 2.000499999…) rounding up, as it was typed.
    const double escalado = kg * 1000.0;
    return std::round(escalado + (escalado >= 0 ? 1e-7 : -1e-7)) / 1000.0;
}
