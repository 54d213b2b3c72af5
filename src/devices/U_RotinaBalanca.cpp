#include "devices/U_RotinaBalanca.h"

#include "devices/Rotinas.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Stream framing without a configured message length cuts messages of this many characters.
constexpr int TamanhoMensagemPadrao = 25;
// The stream accumulator never keeps more than this many characters once a search has run.
constexpr int TamanhoMaximoAcumulador = 200;

QString semQuebrasDeLinha(QString texto) {
    texto.remove(u'\r');
    texto.remove(u'\n');
    return texto;
}

QString removerPrimeiro(QString texto, QChar caracter) {
    const qsizetype posicao = texto.indexOf(caracter);
    if (posicao >= 0)
        texto.remove(posicao, 1);
    return texto;
}

// Removes the first "," and then the first "." of a numeric field and tells whether what is left holds
// only digits and blanks, plus at most one further ".".
bool validarCampoNumerico(QString& campo) {
    campo = removerPrimeiro(campo, u',');
    campo = removerPrimeiro(campo, u'.');
    return Rotinas::somenteDigitos(campo) == removerPrimeiro(campo, u'.').remove(u' ');
}

// Repetition counters stop at the top of their range instead of overflowing after years of readings.
void incrementar(qint32& contador) {
    if (contador < std::numeric_limits<qint32>::max())
        ++contador;
}

bool ehDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

void TBalanca::processarString(const QVariant& stringBalanca) {
    lerMensagem(stringBalanca.toString());
    FPesoInformado = FPeso;
    FPesoEstavelInformado = FPesoEstavel;
}

void TBalanca::lerMensagem(QString texto) {
    FStringProcessada = false;
    FPesoLido = false;

    if (FTamanhoBuffer > 0) {
        if (texto.size() < FTamanhoBuffer) {
            rejeitarMensagem();
            return;
        }
        texto.truncate(FTamanhoBuffer);
    }

    if (FFormaEnvioPeso == 1) {
        const double indicador = extrairIndicadorPesagem(texto);
        if (indicador != vSeqPesagemAnterior) {
            // A new weighing has begun: report zero once so that the caller arms its next weighing; the
            // next message with the same indicator carries the real weight.
            FPesoAnterior = FPeso;
            FPesoEstavel = true;
            FPeso = 0;
            FPesoLido = true;
            QuantidadeVezesPesoVerificado = 0;
            FStringProcessada = true;
            vSeqPesagemAnterior = indicador;
            return;
        }
    }

    const bool protocolo2 = FProtocoloCapturaPeso == 2;
    if (protocolo2) {
        if (!quadroProtocolo2Valido(texto)) {
            rejeitarMensagem();
            return;
        }
        FStringProcessada = true;
    }

    try {
        if (protocolo2) {
            FPeso = extrairPesoColchetes(texto);
        } else {
            FPeso = extrairPesoPosicional(texto);
            decidirEstabilidadePosicional(texto);
        }
        confirmarLeitura();
    } catch (const std::exception&) {
        rejeitarMensagem();
    }
}

// Brackets once each, at most one ".", and at most one "U", which must stand first once the brackets are
// gone.
bool TBalanca::quadroProtocolo2Valido(const QString& texto) const {
    QString quadro = removerPrimeiro(removerPrimeiro(texto, u'['), u']');
    if (quadro.contains(u'[') || quadro.contains(u']'))
        return false;
    quadro = removerPrimeiro(quadro, u'.');
    if (quadro.contains(u'.'))
        return false;
    if (quadro.indexOf(u'U', 1) >= 0)
        return false;
    quadro = removerPrimeiro(quadro, u'U');
    return !quadro.contains(u'U');
}

void TBalanca::decidirEstabilidadePosicional(const QString& texto) {
    if (FPeso == FPesoAnterior)
        incrementar(QuantidadeVezesPesoVerificado);
    else
        QuantidadeVezesPesoVerificado = 0;

    if (FFormaEnvioPeso == 1)
        FPesoEstavel = true;
    else if (FUtilizaEstabilizacaoBalanca == 1 && lerCaracterEstabilizacao(texto) == FCaracterPesoEstavel)
        FPesoEstavel = true;
    else if (FUtilizaEstabilizacaoBalanca != 0)
        FPesoEstavel = false;
    else
        FPesoEstavel = QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;

    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;
    // In the polled protocol the scale answers only when asked, so every reading is final.
    if (FUtilizaProtocoloPrt1)
        FPesoEstavel = true;

    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
}

// Protocol 2 changes the weight only after the same value has arrived three times in a row.
void TBalanca::confirmarLeitura() {
    if (FProtocoloCapturaPeso != 2) {
        FStringProcessada = true;
        return;
    }
    if (FPeso == FPesoAnteriorChecagem)
        incrementar(QuantidadeChecagemPeso);
    else
        QuantidadeChecagemPeso = 0;
    FPesoAnteriorChecagem = FPeso;
    if (QuantidadeChecagemPeso >= 2) {
        FStringProcessada = true;
    } else {
        FPeso = FPesoAnterior;
        FPesoEstavelAnterior = FPesoEstavel;
        FStringProcessada = false;
        FPesoLido = false;
    }
}

// A refused message reports exactly what the message before it reported, so the caller sees no change.
// (The parser's own history, FPesoAnterior, may lie one message further back: in protocol 2 it is the
// weight reported before the last message.)
void TBalanca::rejeitarMensagem() {
    FPesoLido = false;
    FPeso = FPesoInformado;
    FPesoEstavel = FPesoEstavelInformado;
}

// The stability character is read from the message as received, line breaks included.
QString TBalanca::lerCaracterEstabilizacao(const QString& texto) const {
    return Rotinas::copiar(texto, FPosicaoCaracterEstabilizacao, 1);
}

double TBalanca::fatorCasasDecimais() const {
    const double fator = std::pow(10.0, FCasasDecimaisPeso);
    if (!std::isfinite(fator) || fator == 0)
        throw std::range_error("decimal places out of range");
    return fator;
}

// The weight field is located after the line breaks are removed; an unusable field gives the previous
// weight.
double TBalanca::extrairPesoPosicional(const QString& texto) {
    QString campo = Rotinas::copiar(semQuebrasDeLinha(texto), FPosicaoInicioPeso, FTamanhoPeso);
    double valor = 0;
    if (!validarCampoNumerico(campo) || !Rotinas::converterNumero(campo, valor))
        return FPesoAnterior;
    const double peso = valor / fatorCasasDecimais();
    if (!std::isfinite(peso))
        throw std::range_error("weight out of range");
    FPesoLido = true;
    return peso;
}

// The indicator runs from its position up to and including the first blank; the weight field starts right
// after that blank, for this and every later message.
double TBalanca::extrairIndicadorPesagem(const QString& texto) {
    const QString semQuebras = semQuebrasDeLinha(texto);
    const QString cauda = Rotinas::copiar(semQuebras, FPosicaoInicioIndicadorPesagem, semQuebras.size());
    FTamanhoIndicadorPesagem = qint16(cauda.indexOf(u' ') + 1);
    FPosicaoInicioPeso = qint16(FPosicaoInicioIndicadorPesagem + FTamanhoIndicadorPesagem);

    QString indicador = Rotinas::copiar(semQuebras, FPosicaoInicioIndicadorPesagem, FTamanhoIndicadorPesagem);
    double valor = 0;
    if (indicador.isEmpty() || !validarCampoNumerico(indicador) || !Rotinas::converterNumero(indicador, valor))
        return vSeqPesagemAnterior;
    return valor;
}

// "[1.234]" is stable, "[U1.234]" unstable; the repetition settings can still hold a stable value back.
double TBalanca::extrairPesoColchetes(const QString& texto) {
    QString quadro = removerPrimeiro(removerPrimeiro(semQuebrasDeLinha(texto), u'['), u']');
    FPesoEstavel = !quadro.isEmpty() && (quadro.at(0) == u'-' || ehDigito(quadro.at(0)));
    if (!quadro.isEmpty() && quadro.at(0) == u'U')
        quadro.remove(0, 1);

    double valor = 0;
    if (!Rotinas::converterNumero(quadro, valor))
        return FPesoAnterior;
    FPesoLido = true;

    if (valor == FPesoAnterior)
        incrementar(QuantidadeVezesPesoVerificado);
    else
        QuantidadeVezesPesoVerificado = 0;
    if (FUtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < FQuantidadeVerificacoesPeso)
        FPesoEstavel = false;
    if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
        FPesoEstavel = false;

    FPesoAnterior = FPeso;
    return valor;
}

QString TBalanca::geraStringLeitura(const QString& str) {
    try {
        const int tamanho = FTamanhoBuffer != 0 ? FTamanhoBuffer : TamanhoMensagemPadrao;
        FStringSerial += str;
        if (FStringSerial.size() < tamanho)
            return {};
        const QString mensagem = extrairMensagemDoAcumulador(tamanho);
        if (FStringSerial.size() > TamanhoMaximoAcumulador)
            FStringSerial.remove(0, FStringSerial.size() - TamanhoMaximoAcumulador);
        return mensagem;
    } catch (const std::exception&) {
        FStringSerial.clear();
        return {};
    }
}

// The message is the tamanho characters after the first start character (which is not part of it). While
// it is incomplete, whatever came before the start character is dropped and the rest waits.
QString TBalanca::extrairMensagemDoAcumulador(int tamanho) {
    qsizetype inicio = -1;
    for (qsizetype i = 0; i < FStringSerial.size(); ++i) {
        if (FStringSerial.at(i).unicode() == FCaracterInicioString) {
            inicio = i;
            break;
        }
    }
    if (inicio < 0)
        return {};

    const qsizetype posicao = inicio + 1;
    const QString mensagem = Rotinas::copiar(FStringSerial, posicao + 1, tamanho);
    if (mensagem.size() == tamanho) {
        FStringSerial.remove(0, posicao + tamanho);
        return mensagem;
    }
    FStringSerial.remove(0, posicao - 1);
    return {};
}
