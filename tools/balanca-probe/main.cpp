// balanca-probe: the scale message parser outside the program, driven by standard input.

#include "Escapes.h"
#include "ProbeOptions.h"
#include "devices/U_RotinaBalanca.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

void escrever(const QString& linha) {
    const QByteArray bytes = linha.toLatin1();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

// Three decimals, "." as separator whatever the locale; a weight that rounds to zero is "0.000", never
// "-0.000".
QString formatarPeso(double peso) {
    const QString texto = QString::number(peso, 'f', 3);
    return texto == QLatin1String("-0.000") ? QStringLiteral("0.000") : texto;
}

void avisar(int numeroLinha, const QStringList& avisos) {
    for (const QString& aviso : avisos)
        std::fprintf(stderr, "balanca-probe: line %d: %s\n", numeroLinha, qPrintable(aviso));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TBalanca balanca;
    probe::Opcoes opcoes;
    QString erro;
    if (!probe::lerOpcoes(app.arguments(), balanca, opcoes, erro)) {
        std::fprintf(stderr, "balanca-probe: %s\n\n%s", qPrintable(erro), qPrintable(probe::textoDeUso()));
        return 2;
    }
    if (opcoes.ajuda) {
        std::fputs(qPrintable(probe::textoDeUso()), stdout);
        return 0;
    }

    std::string linha;
    int numeroLinha = 0;
    while (std::getline(std::cin, linha)) {
        ++numeroLinha;
        QStringList avisos;
        const QString mensagem = probe::desfazerEscapes(QByteArray::fromStdString(linha), &avisos);
        avisar(numeroLinha, avisos);
        if (opcoes.fluxo) {
            escrever(QStringLiteral("msg=") + probe::aplicarEscapes(balanca.geraStringLeitura(mensagem)));
        } else {
            balanca.processarString(mensagem);
            escrever(QStringLiteral("peso=%1 estavel=%2 processada=%3")
                         .arg(formatarPeso(balanca.Peso()))
                         .arg(balanca.PesoEstavel() ? 1 : 0)
                         .arg(balanca.StringProcessada() ? 1 : 0));
        }
    }
    std::fflush(stdout);
    return 0;
}
