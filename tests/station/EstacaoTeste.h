#pragma once

#include "station/U_ImpressaoEtiquetas.h"

#include <QStringList>

namespace korva::test {

// The station main form with its operations recorded instead of run: a test sees which operation a key
// or a button asked for.
class EstacaoTeste : public TF_ImpressaoEtiquetas {
public:
    using TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas;
    QStringList operacoes;

    void SelecionaRecipiente() override { operacoes << QStringLiteral("Tara"); }
    void ProducaoIniciar() override { operacoes << QStringLiteral("Producao"); }
    void ConfirmaImpressaoEtiqueta() override { operacoes << QStringLiteral("Confirma"); }
    void ImprimeEtiqueta(int quantidade) override {
        operacoes << QStringLiteral("Imprime %1").arg(quantidade);
    }
    void UltimaEtiqueta() override { operacoes << QStringLiteral("UltimaEtiqueta"); }
    void SegundaVia() override { operacoes << QStringLiteral("SegundaVia"); }
    void Estorno() override { operacoes << QStringLiteral("Estorno"); }
    void EstornaUltimaEtiqueta() override { operacoes << QStringLiteral("EstornaUltima"); }
    void AlteraLote() override { operacoes << QStringLiteral("Lote"); }
    void FechaPallet() override { operacoes << QStringLiteral("FechaPallet"); }
    void ReabrePallet() override { operacoes << QStringLiteral("ReabrePallet"); }
    void LerPreEtiqueta() override { operacoes << QStringLiteral("PreEtiqueta"); }
    void PararProducao() override { operacoes << QStringLiteral("Parar"); }
};

} // namespace korva::test
