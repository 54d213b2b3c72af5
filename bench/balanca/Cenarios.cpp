#include "Cenarios.h"

#include "devices/U_RotinaBalanca.h"

namespace bench {

namespace {

// A box coming to rest: a few swinging readings, then the same weight again and again.
QStringList pesagem(const QString& modelo, int largura, bool comInstavel) {
    QStringList mensagens;
    for (int caixa = 0; caixa < 8; ++caixa) {
        const int peso = 1000 + caixa * 1237;
        for (int i = 0; i < 8; ++i) {
            const bool estavel = !comInstavel || i >= 3;
            const int lido = estavel ? peso : peso + (i % 2 ? 15 : -15);
            mensagens << modelo.arg(estavel ? u'E' : u'I').arg(lido, largura, 10, QLatin1Char('0'));
        }
    }
    return mensagens;
}

QStringList colchetes() {
    QStringList mensagens;
    for (const QString& m : pesagem(QStringLiteral("%1%2"), 6, true)) {
        const double peso = m.mid(1).toInt() / 1000.0;
        mensagens
            << (m.at(0) == u'E' ? QStringLiteral("[%1]") : QStringLiteral("[U%1]")).arg(peso, 0, 'f', 3);
    }
    return mensagens;
}

QStringList sequencia() {
    QStringList mensagens;
    for (int caixa = 1; caixa <= 8; ++caixa) {
        for (int i = 0; i < 8; ++i)
            mensagens << QStringLiteral("%1 %2\r\n")
                             .arg(caixa, 4, 10, QLatin1Char('0'))
                             .arg(1000 + caixa * 1237, 6, 10, QLatin1Char('0'));
    }
    return mensagens;
}

// The generic stream of a network scale cut into 7-character chunks, as the socket delivers it.
QStringList fluxo() {
    QString bytes;
    for (const QString& m : pesagem(QStringLiteral("\x02%1%2\r"), 6, true))
        bytes += m;
    QStringList pedacos;
    for (qsizetype i = 0; i < bytes.size(); i += 7)
        pedacos << bytes.mid(i, 7);
    return pedacos;
}

void posicional(TBalanca& b) {
    b.setPosicaoCaracterEstabilizacao(2);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(3);
    b.setTamanhoPeso(6);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
}

} // namespace

std::vector<Cenario> cenarios() {
    return {
        {QStringLiteral("positional, stability character"), posicional,
         pesagem(QStringLiteral("\x02%1%2\r"), 6, true)},
        {QStringLiteral("positional, 3 equal readings"),
         [](TBalanca& b) {
             posicional(b);
             b.setUtilizaEstabilizacaoBalanca(0);
             b.setQuantidadeVerificacoesPeso(3);
         },
         pesagem(QStringLiteral("\x02%1%2\r"), 6, true)},
        {QStringLiteral("protocol 2 frames"),
         [](TBalanca& b) {
             b.setProtocoloCapturaPeso(2);
             b.setUtilizaEstabilizacaoBalanca(1);
         },
         colchetes()},
        {QStringLiteral("sending form 1"),
         [](TBalanca& b) {
             b.setFormaEnvioPeso(1);
             b.setPosicaoInicioIndicadorPesagem(1);
             b.setTamanhoPeso(6);
             b.setCasasDecimaisPeso(3);
             b.setQuantidadeVerificacoesPeso(1);
         },
         sequencia()},
        {QStringLiteral("TCP stream: framing + parsing"),
         [](TBalanca& b) {
             posicional(b);
             b.setPosicaoCaracterEstabilizacao(1);
             b.setPosicaoInicioPeso(2);
             b.setCaracterInicioString(2);
             b.setTamanhoBuffer(8);
         },
         fluxo(), true},
    };
}

long long executarCenario(const Cenario& cenario, TBalanca& balanca, int voltas) {
    long long mensagens = 0;
    for (int v = 0; v < voltas; ++v) {
        for (const QString& entrada : cenario.entradas) {
            if (!cenario.porFluxo) {
                balanca.processarString(entrada);
                ++mensagens;
                continue;
            }
            for (QString m = balanca.geraStringLeitura(entrada); !m.isEmpty();
                 m = balanca.geraStringLeitura({})) {
                balanca.processarString(m);
                ++mensagens;
            }
        }
    }
    return mensagens;
}

} // namespace bench
