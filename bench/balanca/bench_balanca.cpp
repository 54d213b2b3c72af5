// Speed of the scale message parser in the ways the station uses it.

#include "Callgrind.h"
#include "Cenarios.h"
#include "devices/U_RotinaBalanca.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Messages per second over at least half a second of parsing.
double mensagensPorSegundo(const bench::Cenario& cenario) {
    TBalanca balanca;
    cenario.configurar(balanca);
    bench::executarCenario(cenario, balanca, 10); // warm up
    long long mensagens = 0;
    int voltas = 100;
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.nsecsElapsed() < 500'000'000) {
        mensagens += bench::executarCenario(cenario, balanca, voltas);
        voltas *= 2;
    }
    return double(mensagens) / (double(relogio.nsecsElapsed()) / 1e9);
}

// Child mode under callgrind: parse one scenario and print how many messages were parsed.
int executarSob(int indice, int voltas) {
    const auto lista = bench::cenarios();
    if (indice < 0 || indice >= int(lista.size()))
        return 2;
    TBalanca balanca;
    lista[size_t(indice)].configurar(balanca);
    std::printf("%lld\n", bench::executarCenario(lista[size_t(indice)], balanca, voltas));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--instrucoes"))
        return executarSob(args[2].toInt(), args[3].toInt());

    const std::optional<QString> valgrind = bench::versaoValgrind();
    std::printf("Scale message parser (TBalanca)\n");
    std::printf("%-36s %14s %22s\n", "scenario", "messages/s", "instructions/message");
    const auto lista = bench::cenarios();
    for (size_t i = 0; i < lista.size(); ++i) {
        const double taxa = mensagensPorSegundo(lista[i]);
        std::optional<double> instrucoes;
        if (valgrind)
            instrucoes = bench::instrucoesPorMensagem(app.applicationFilePath(), int(i), 50);
        const QByteArray coluna = instrucoes ? QByteArray::number(*instrucoes, 'f', 0) : QByteArray("-");
        std::printf("%-36s %14.0f %22s\n", qPrintable(lista[i].nome), taxa, coluna.constData());
        std::fflush(stdout);
    }
    if (valgrind)
        std::printf("instructions/message: callgrind (%s), instructions inside the parsing loop / messages\n",
                    qPrintable(*valgrind));
    else
        std::printf("instructions/message: not measured (valgrind not found)\n");
    return 0;
}
