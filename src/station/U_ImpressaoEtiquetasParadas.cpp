// The station's production stops: the stop control started with the station, told of the line and the
// order, the operator's stop (F12), and the logoff from the stop screen.
#include "U_ControleParadaProducao.h"
#include "U_ImpressaoEtiquetas.h"

#include "devices/U_BalancaEstacao.h"
#include "devices/U_LeitorCodigoEstacao.h"

#include <widgets/UiSeam.h>

#include <QFrame>

namespace korva {

void TF_ImpressaoEtiquetas::IniciaControleParadas() {
    if (!F_ControleParadaProducao) {
        F_ControleParadaProducao = new TF_ControleParadaProducao(this);
        F_ControleParadaProducao->aoConfirmarLogoff = [this] { LogoffParada(); };
    }
    F_ControleParadaProducao->gerenciarParada(TF_ControleParadaProducao::TPrograma::SaidaProducao,
                                              linha(QStringLiteral("ID_LINHA_PRODUCAO")).toLongLong());
}

void TF_ImpressaoEtiquetas::InformaLinhaControleParadas() {
    if (F_ControleParadaProducao)
        F_ControleParadaProducao->atualizaLinhaProducao(
            linha(QStringLiteral("ID_LINHA_PRODUCAO")).toLongLong());
}

void TF_ImpressaoEtiquetas::InformaOrdemControleParadas() {
    if (F_ControleParadaProducao && pnlParar->isVisible())
        F_ControleParadaProducao->setIdTabelaPCP(ordemSelecionada().toLongLong());
}

void TF_ImpressaoEtiquetas::PararProducao() {
    if (!F_ControleParadaProducao)
        return;
    F_ControleParadaProducao->setIdTabelaPCP(ordemSelecionada().toLongLong());
    F_ControleParadaProducao->ativaParadaProducao();
}

bool TF_ImpressaoEtiquetas::ParadaEmAndamento() const {
    return F_ControleParadaProducao && F_ControleParadaProducao->paradaEmAndamento();
}

void TF_ImpressaoEtiquetas::LogoffParada() {
    // A label already asked for is printed and its box recorded before anything closes.
    TerminaGerador(true);
    estado.pesagemAtiva = false;
    if (leitor)
        leitor->fecharLeitor();
    if (balanca)
        balanca->liberarConexoes();
    platform::UiSeam::quitApplication();
}

} // namespace korva
