#pragma once

#include <QString>
#include <optional>

namespace bench {

// The installed valgrind's version, or nothing when it is absent.
std::optional<QString> versaoValgrind();

// Runs this program again under callgrind in the mode that only executes one scenario, collecting events
// inside executarCenario alone, and divides the instructions by the messages parsed there.
std::optional<double> instrucoesPorMensagem(const QString& programa, int cenario, int voltas);

} // namespace bench
