#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// Parser of the generic scale routine: turns the raw text messages of a weighing scale into a weight and
// a "stable" flag, and cuts fixed-length messages out of the byte stream of a network scale.
//
// A plain object: no device, no timer, no database. Everything it knows comes through its properties and
// the message text. Positions are 1-based character positions, as the workstation settings store them.
// Weights are read with "." as decimal separator whatever the process locale, and compared exactly.
class TBalanca {
public:
    // Configuration, written by the caller whenever a scale is selected.
    qint16 PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(qint16 valor) { FPosicaoCaracterEstabilizacao = valor; }
    QString CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString& valor) { FCaracterPesoEstavel = valor; }
    qint16 PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(qint16 valor) { FPosicaoInicioPeso = valor; }
    qint16 TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(qint16 valor) { FTamanhoPeso = valor; }
    qint16 CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(qint16 valor) { FCasasDecimaisPeso = valor; }
    qint16 UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(qint16 valor) { FUtilizaEstabilizacaoBalanca = valor; }
    qint16 QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(qint16 valor) { FQuantidadeVerificacoesPeso = valor; }
    bool UtilizaProtocoloPrt1() const { return FUtilizaProtocoloPrt1; }
    void setUtilizaProtocoloPrt1(bool valor) { FUtilizaProtocoloPrt1 = valor; }
    qint16 ProtocoloCapturaPeso() const { return FProtocoloCapturaPeso; }
    void setProtocoloCapturaPeso(qint16 valor) { FProtocoloCapturaPeso = valor; }
    qint32 CaracterInicioString() const { return FCaracterInicioString; }
    void setCaracterInicioString(qint32 valor) { FCaracterInicioString = valor; }
    qint16 TamanhoBuffer() const { return FTamanhoBuffer; }
    void setTamanhoBuffer(qint16 valor) { FTamanhoBuffer = valor; }
    qint16 FormaEnvioPeso() const { return FFormaEnvioPeso; }
    void setFormaEnvioPeso(qint16 valor) { FFormaEnvioPeso = valor; }
    qint16 PosicaoInicioIndicadorPesagem() const { return FPosicaoInicioIndicadorPesagem; }
    void setPosicaoInicioIndicadorPesagem(qint16 valor) { FPosicaoInicioIndicadorPesagem = valor; }
    qint16 TamanhoIndicadorPesagem() const { return FTamanhoIndicadorPesagem; }
    void setTamanhoIndicadorPesagem(qint16 valor) { FTamanhoIndicadorPesagem = valor; }
    // Written by the caller when a chunk arrives; the parser itself never reads it.
    QDateTime UltimaLeituraBalanca() const { return FUltimaLeituraBalanca; }
    void setUltimaLeituraBalanca(const QDateTime& valor) { FUltimaLeituraBalanca = valor; }

    // Results of the last message.
    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool StringProcessada() const { return FStringProcessada; }
    // The weight of the last message was read from that message; false when the message was unusable and
    // the previous weight is reported again.
    bool PesoLido() const { return FPesoLido; }

    // Takes one complete message and updates Peso, PesoEstavel and StringProcessada. Never throws: an
    // unusable message reports the previous weight and stability.
    void processarString(const QVariant& stringBalanca);

    // Appends a received chunk to the stream accumulator and returns the next complete message, or empty
    // text while none is complete. At most one message per call; the rest waits for the next chunk.
    QString geraStringLeitura(const QString& str);
    // Drops what the stream accumulator holds (the scale's buffer was cleared, or its connection lost).
    void limparAcumulador() { FStringSerial.clear(); }

private:
    void lerMensagem(QString texto);
    QString lerCaracterEstabilizacao(const QString& texto) const;
    double fatorCasasDecimais() const;
    double extrairPesoPosicional(const QString& texto);
    double extrairIndicadorPesagem(const QString& texto);
    double extrairPesoColchetes(const QString& texto);
    bool quadroProtocolo2Valido(const QString& texto) const;
    void decidirEstabilidadePosicional(const QString& texto);
    void confirmarLeitura();
    void rejeitarMensagem();
    QString extrairMensagemDoAcumulador(int tamanho);

    qint16 FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    qint16 FPosicaoInicioPeso = 0;
    qint16 FTamanhoPeso = 0;
    qint16 FCasasDecimaisPeso = 0;
    qint16 FUtilizaEstabilizacaoBalanca = 0;
    qint16 FQuantidadeVerificacoesPeso = 0;
    bool FUtilizaProtocoloPrt1 = false;
    qint16 FProtocoloCapturaPeso = 0;
    qint32 FCaracterInicioString = 0;
    qint16 FTamanhoBuffer = 0;
    qint16 FFormaEnvioPeso = 0;
    qint16 FPosicaoInicioIndicadorPesagem = 0;
    qint16 FTamanhoIndicadorPesagem = 0;
    QDateTime FUltimaLeituraBalanca;

    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoLido = false;

    // What the last message reported: a refused message reports it again.
    double FPesoInformado = 0;
    bool FPesoEstavelInformado = false;

    double FPesoAnterior = 0;
    bool FPesoEstavelAnterior = false;
    double FPesoAnteriorChecagem = 0;
    qint32 QuantidadeVezesPesoVerificado = 0;
    qint32 QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;
    QString FStringSerial;
};
