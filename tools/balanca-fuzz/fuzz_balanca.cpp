// libFuzzer target of the scale message parser: a configuration drawn from the input, then a series of
// messages and stream chunks. Besides the sanitizers it checks that weights stay finite, that framed
// messages have the configured length, and that a second parser fed the same input agrees in every
// result (equal texts, equal values).

#include "devices/U_RotinaBalanca.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Mostly the small values real settings hold, sometimes anything a 16-bit column can store.
qint16 valor16(FuzzedDataProvider& dados) {
    return dados.ConsumeBool() ? dados.ConsumeIntegralInRange<qint16>(-2, 40)
                               : dados.ConsumeIntegral<qint16>();
}

void configurar(TBalanca& balanca, FuzzedDataProvider& dados) {
    balanca.setPosicaoCaracterEstabilizacao(valor16(dados));
    const std::string estavel = dados.ConsumeRandomLengthString(2);
    balanca.setCaracterPesoEstavel(QString::fromLatin1(estavel.data(), qsizetype(estavel.size())));
    balanca.setPosicaoInicioPeso(valor16(dados));
    balanca.setTamanhoPeso(valor16(dados));
    balanca.setCasasDecimaisPeso(valor16(dados));
    balanca.setUtilizaEstabilizacaoBalanca(dados.ConsumeIntegralInRange<qint16>(-1, 2));
    balanca.setQuantidadeVerificacoesPeso(valor16(dados));
    balanca.setUtilizaProtocoloPrt1(dados.ConsumeBool());
    balanca.setProtocoloCapturaPeso(dados.ConsumeIntegralInRange<qint16>(0, 3));
    balanca.setCaracterInicioString(dados.ConsumeBool() ? dados.ConsumeIntegral<quint8>()
                                                        : dados.ConsumeIntegral<qint32>());
    balanca.setTamanhoBuffer(valor16(dados));
    balanca.setFormaEnvioPeso(dados.ConsumeIntegralInRange<qint16>(0, 2));
    balanca.setPosicaoInicioIndicadorPesagem(valor16(dados));
}

[[noreturn]] void falhar(const char* motivo) {
    std::fprintf(stderr, "fuzz_balanca: %s\n", motivo);
    std::abort();
}

void conferir(const TBalanca& a, const TBalanca& b) {
    if (!std::isfinite(a.Peso()))
        falhar("weight is not finite");
    if (a.Peso() != b.Peso() || a.PesoEstavel() != b.PesoEstavel() ||
        a.StringProcessada() != b.StringProcessada())
        falhar("two parsers fed the same input disagree");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider dados(data, size);
    TBalanca balanca;
    configurar(balanca, dados);
    TBalanca gemeo = balanca;
    const int tamanho = balanca.TamanhoBuffer() != 0 ? balanca.TamanhoBuffer() : 25;

    while (dados.remaining_bytes() > 0) {
        const bool fluxo = dados.ConsumeBool();
        const std::string bytes = dados.ConsumeRandomLengthString(400);
        const QString texto = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
        if (fluxo) {
            const QString mensagem = balanca.geraStringLeitura(texto);
            if (mensagem != gemeo.geraStringLeitura(texto))
                falhar("two framers fed the same chunks disagree");
            if (!mensagem.isEmpty() && mensagem.size() != tamanho)
                falhar("framed message of the wrong length");
            if (!mensagem.isEmpty()) {
                balanca.processarString(mensagem);
                gemeo.processarString(mensagem);
            }
        } else {
            balanca.processarString(texto);
            gemeo.processarString(texto);
        }
        conferir(balanca, gemeo);
    }
    return 0;
}
