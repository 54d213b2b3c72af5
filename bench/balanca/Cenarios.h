#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TBalanca;

namespace bench {

// One way the station uses the parser: a configured parser and the text it receives.
struct Cenario {
    QString nome;
    std::function<void(TBalanca&)> configurar;
    QStringList entradas;  // messages, or stream chunks when porFluxo
    bool porFluxo = false; // chunks go through geraStringLeitura first, each framed message is then parsed
};

std::vector<Cenario> cenarios();

// Feeds the inputs `voltas` times to the parser and returns how many messages it parsed.
long long executarCenario(const Cenario& cenario, TBalanca& balanca, int voltas);

} // namespace bench
