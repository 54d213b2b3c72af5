#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace korva::platform {
class Query;
}

// The station's statements for orders, lots and processes. Every value is a bound parameter.
namespace korva::OrdemProducaoSQL {

// Order candidates of a product on the line (Q_OrdemProducaoDefault): orders programmed for the production
// day first, then any order programmed up to today.
QString Q_OrdemProducaoDefault();
// Active order items of a product visible in the current shift, by priority (Q_Prioridade_OP).
QString Q_Prioridade_OP();
// The order selector's list: the orders of scratch list key 9 with their item for the product.
QString Q_OrdemProducao();
// The situation of an order with an item for the product (first item by production priority).
QString SituacaoOrdem();
// The product of an EAN code (Q_CodigoBarra).
QString Q_CodigoBarra();
// Production lots the user may use: of the area and operation (Q_BuscaLote), or the lot of the order
// item (Q_BuscaLoteOP).
QString Q_BuscaLote();
QString Q_BuscaLoteOP();
QString Q_ParametroLote();
QString Q_ValidaLote();
// The user's right to change the lot.
QString PermissaoAlterarLote();
// Writes the lot on the order item of a product ("Alterar Definitivo").
QString GravaLoteItem();
// Whether the order's boxes carry slaughter lots: the order's flag and its destination's demand.
QString LoteAbateOrdem();
// The order's slaughter lots, all (sequencia 0) or of one daily sequence (Q_LoteAbateOrdemProducao).
QString Q_LoteAbateOrdemProducao();
// The slaughter lots of the newest box of a product in an order (Q_UltimoLoteInformado).
QString Q_UltimoLoteInformado();
// The slaughter lots of one box (Q_ResumoLote).
QString Q_ResumoLote();
// The products of the line's started orders for a process with their produced share (Q_SaldoProducao),
// with the ordering sections DESCRICAO, CODIGO_PRODUTO and MAIS_PRODUZIDO (all off).
QString Q_SaldoProducao();
// The company's day-start hour and the server's time.
QString HoraInicioDia();

// Every row of an executed select, keyed by the lower-case column names.
QList<QVariantMap> linhas(platform::Query& query);

} // namespace korva::OrdemProducaoSQL
