#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace korva {

// A box as a reversal reads it (the station's Q_Produto for the box's id): what the checks before the
// reversal look at, and the pallet the box itself is on.
struct CaixaEstorno {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    QVariant idLayoutExp; // the order item's layout, else the material's
    QVariant ativo;       // that layout's ativo; 0 blocks the reversal
    bool bloqueado = false;
    bool utilizaPrePesagem = false;
    QString origem; // producing area of the label: the order's, else the lot's
    bool estorno = false;
    bool estornoPendente = false; // a reversal waits for the approval workflow
    bool expedido = false;
    bool possuiPreEtiqueta = false; // an automatic-production row points to the box
    int codigoEmpresa = 0;          // the company of the box's line (else of its order)
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    // The box's own pallet and whether the box's own order item labels pallets.
    QVariant idPallet;
    QString situacaoPallet; // 'I' open
    int caixasPallet = 0;   // boxes on that pallet, this one included
    bool itemImprimePallet = false;

    // A closed pallet that holds other boxes too: its label changes with the reversal.
    bool palletFechadoComOutras() const;

    // Q_Produto: the box of that id; none when it does not exist.
    static std::optional<CaixaEstorno> Q_Produto(qint64 idLoteEntrada);
    static QString sql();
};

// The database side of a reversal, all or nothing: in one transaction, the host's reversal routine
// (korva_pcp.pkg_lote_entrada.estorna_lote_entrada) and, once it has reversed the box, the station's own
// changes: the shelf slot freed, the fabrication processes removed, the automatic-production (pre-label)
// row and the internal labels released. When the routine only records the reversal for the approval
// workflow, the box stays whole. A refusal or an error on the way leaves every row as it was.
namespace EstornoCaixa {

enum class Resultado { Estornado, AguardandoAprovacao };

Resultado executa(qint64 idLoteEntrada, const QVariant& idMotivoEstorno);

// The text the automatic-production row keeps of a reversal.
QString mensagemProducaoAutomatica(const QString& descricaoMotivo);

} // namespace EstornoCaixa

} // namespace korva
