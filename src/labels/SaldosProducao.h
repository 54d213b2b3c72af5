#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The balances the label checks read, each on the given connection. Query failures are thrown (DbError).

// Pieces an order item may still box under piece traceability (QUANTIDADE_PC_RESTANTE): the heads that
// entered the order less the pieces already boxed for this product, its group and its composition, each
// in heads through the item's traceability factor. 0 when the item is not of this product.
double quantidadePcRestante(const QSqlDatabase& db, const QVariant& idItemTabelaPcp,
                            const QString& codigoProduto);

// The largest raw-material return balance (SALDO_RETORNO, kg) over the production orders of an order:
// the weight entered in return piece types of the product less the returns already booked. None when
// the order has no production order.
std::optional<double> saldoRetorno(const QSqlDatabase& db, const QVariant& idTabelaPcp,
                                   double sequencialProduto);

// Received-goods balance of a traced received item (consultarSaldoRecepcao).
struct SaldoRecepcao {
    QVariant idRecepcao;
    QVariant dataRecepcao;
    QVariant idRastreio;
    double recepcionado = 0;
    double produzido = 0;
    double saldo = 0;
    QString unidade;
};
SaldoRecepcao consultarSaldoRecepcao(const QSqlDatabase& db, const QVariant& idRastreioOrigem);
