#pragma once

#include <QString>
#include <QStringList>

class TBalanca;

namespace probe {

struct Opcoes {
    bool fluxo = false; // --stream: each input line is a received chunk for geraStringLeitura
    bool ajuda = false;
};

// Configures balanca from the command line (program name first), one flag per configuration property,
// named exactly after it. Flags left out keep the constructor's zeros. False, with the reason in erro, on
// an unknown flag or a value that is not a whole number in the property's range.
bool lerOpcoes(const QStringList& argumentos, TBalanca& balanca, Opcoes& opcoes, QString& erro);

QString textoDeUso();

} // namespace probe
