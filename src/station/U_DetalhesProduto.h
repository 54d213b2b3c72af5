#pragma once

#include "EstadoEstacao.h"

#include <QString>
#include <QVariant>

namespace korva {

// Q_DetalhesProduto: a product of the station's producing area with the order item it is made for (its
// production lot, sales order and slaughter destination). The station's product entry opens it; the box
// confirmation and the scale readers read the row it leaves in the main form.
class TDetalhesProduto {
public:
    // The statement (parameters ORDEM_PRODUCAO, ID_ITEM_TABELA_PCP, CODIGO_PRODUTO, ORIGEM, CODIGO_EMPRESA).
    static QString sql();

    // Opens the details. ordem 0 and an empty item mean none; a product code that is not a number has no
    // row. DATA_VALIDADE is worked out from the row (label or slaughter date plus the validity days).
    static DetalheProduto abre(const QVariant& ordem, const QVariant& item, const QString& codigoProduto,
                               const QString& origem, int codigoEmpresa);
};

} // namespace korva
