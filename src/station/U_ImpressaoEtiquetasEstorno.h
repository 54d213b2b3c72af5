#pragma once

#include "EstornoCaixa.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace korva {

class TF_ImpressaoEtiquetas;
class TF_ImpressaoEtiquetasDetalhe;

// A label reversal at the station: F11 ("<F11>&Estorno") reverses any label the operator identifies in
// the label identification dialog, with a reason; Alt+F11 ("<Alt+F11>&Est. Última") the workstation's
// newest box of the current order, with the company's reason and within its time limit. While it runs
// the station is in reversal mode (every other mode off, product entry locked, automatic weighing
// suspended, the reader closed); every way out leaves it in production mode again.
//
// The box the dialog showed is the box reversed; every check runs before the first change, and the
// changes themselves are all or nothing (EstornoCaixa). Pallet assembly meets the reversal at one point:
// a box taken off a closed pallet that holds other boxes asks the operator first, and a new label for that
// pallet is asked of TF_ImpressaoEtiquetas::ImprimeEtiquetaPallet.
class TEstornoEtiqueta {
    Q_DECLARE_TR_FUNCTIONS(TEstornoEtiqueta)
public:
    explicit TEstornoEtiqueta(TF_ImpressaoEtiquetas& estacao);
    ~TEstornoEtiqueta();

    void EstornoTotal();  // B_Estorno
    void EstornoUltima(); // b_EstornaUltimaEtiqueta

private:
    enum class Saida { Continua, Fecha, Interrompe };

    bool PermissaoConfigurada();
    void Prepara();
    void Restaura(); // closing steps 1 to 4
    void Finaliza(); // closing step 5
    void Encerra(Saida saida);
    // The checks of a box before anything changes; Continua when it may be reversed.
    Saida ConfereCaixa(const CaixaEstorno& caixa, bool total);
    // The closed pallet the box would leave: Continua (and the pallet to label again in idPallet) or
    // Interrompe when the operator says no.
    Saida ConferePallet(const CaixaEstorno& caixa, QVariant& idPallet);
    std::optional<EstornoCaixa::Resultado> Executa(const CaixaEstorno& caixa, const QVariant& idMotivo);
    bool EtiquetaPallet(const QVariant& idPallet, QString& erro);
    void AvisaPallet(bool impresso, const QVariant& idPallet, const QString& erro);
    void AtualizaTela();
    QVariant UltimaCaixa();

    TF_ImpressaoEtiquetas& m_f;
    std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> m_dialogo;
    bool m_preparado = false;
};

} // namespace korva
