#pragma once

#include "AmbienteEstacao.h"
#include "ImpressoraTeste.h"

#include "labels/Etiqueta.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <widgets/UiSeam.h>

#include <QTcpServer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace korva::test {

// The station with the steps of the other parts of the weighing cycle answered by the test.
class EstacaoConfirmacao : public TF_ImpressaoEtiquetas {
public:
    using TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas;
    int internasLidas = 0;
    QList<TLoteAbate> lotes;
    int FechaPalletChamado = 0;
    bool exigeLotes = false;

    int EtiquetasInternasLidas() const override { return internasLidas; }
    QList<TLoteAbate> LotesAbateInformados() override { return lotes; }
    bool LotesAbateExigidos() override { return exigeLotes; }
    void FechaPallet() override { ++FechaPalletChamado; }
};

// A deboning line (10, factory code 001) with its active order 100, an item (60) of product 1010 in lot 7,
// a ZPL layout that prints the box number as Code 128, print dates allowed 3 days around today, the
// workstation's printer port LPT1 mapped to the test's TCP printer, and the station open on the line with
// a product entered and a stable weight of 20.000 kg net shown (the state the product entry leaves).
class CenarioConfirmacao {
public:
    // `preparo` adds what a case needs to the plant before the station opens.
    explicit CenarioConfirmacao(const std::function<void(AmbienteEstacao&)>& preparo = {});
    ~CenarioConfirmacao();

    AmbienteEstacao& ambiente() { return *m_amb; }
    ImpressoraTeste& impressora() { return *m_impressora; }
    EstacaoConfirmacao& form() { return *m_form; }
    platform::UiSeam::Script& script() { return m_script; }

    // Shows a weighing on the screen, as a scale reader does when the weight is stable.
    void pesagem(double bruto, double tara, double liquido);
    // Waits for the label request of the last confirmation to end; false when none ran or it did not end.
    bool aguardaGerador();
    int caixas() const;
    // Messages shown to the operator (sounds left out) with the font size of standard messages.
    struct Mensagem {
        QString tipo;
        QString texto;
        int tamanho = 0;
        bool som = false;
    };
    QList<Mensagem> mensagens() const;
    void mapearLpt1(const QString& destino);

private:
    QTemporaryDir m_tmp;
    std::unique_ptr<AmbienteEstacao> m_amb;
    std::unique_ptr<ImpressoraTeste> m_impressora;
    QTcpServer m_balanca;
    platform::UiSeam::Script m_script;
    std::unique_ptr<platform::UiSeam::ScriptGuard> m_guarda;
    QList<int> m_tamanhos;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> m_login;
    std::unique_ptr<EstacaoConfirmacao> m_form;
};

} // namespace korva::test
