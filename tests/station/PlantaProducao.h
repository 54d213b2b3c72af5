#pragma once

#include "AmbienteEstacao.h"

#include <QDate>
#include <QVariant>

namespace korva::test {

// Production data over the station's small plant (AmbienteEstacao): the clock pinned at
// 2026-12-15 10:00, product lines, products with GTINs, production lots the operator may use, slaughter
// lots, and on the deboning line 10 the started order 100 programmed for today with two items. Tests add
// what their case needs with the builders below.
//
//   products (sequencial = codigo - 1000 for 1xxx): 1001 "PICANHA" 20 kg gross, 1002 "FRALDINHA"
//   18 kg, 1003 "MAMINHA" 10 kg (on no order); 3001 "TRASEIRO" (carcass rail, sequencial 31)
//   order 100 (line 10, today, priority 5): item 1000 product 1001 (priority 1), item 1001 product 1002
//   (priority 2); no slaughter lots
//   production lots: 101 "DESOSSA" (P, PR), 103 "RECLASSIFICACAO" (P, RC), both for the operator
//   slaughter lots (id, daily sequence, lot number): (501, 1, 348), (502, 2, 349), (503, 1, 350)
class PlantaProducao {
public:
    static constexpr const char* kRelogio = "2026-12-15 10:00:00";

    explicit PlantaProducao(AmbienteEstacao& amb);

    static QDate hoje() { return QDate(2026, 12, 15); }

    // The pinned server clock ("yyyy-MM-dd HH:mm:ss").
    void relogio(const QString& quando);

    // A product of a product line with origin 'P' (or another); returns its sequencial_produto. Its GTIN is
    // "7894900" + the code padded to 5 digits + "0".
    int produto(int sequencial, int codigo, const QString& descricao, double pesoBruto,
                const QString& origem = QStringLiteral("P"));
    static QString gtin(int codigo);

    // An order of a line (programmed on the given day, or generic when the date is null), started by the
    // production control ('A') unless told otherwise.
    void ordem(int id, int idLinha, const QVariant& programacao, const QVariant& prioridade,
               const QString& situacao = QStringLiteral("A"), const QString& historico = QStringLiteral("A"));
    // An item of an order for a product.
    void item(int id, int idOrdem, int sequencialProduto, const QVariant& prioridade,
              const QString& situacao = QStringLiteral("A"), const QVariant& idProcesso = {},
              double quantidade = 0, const QString& tipoUnidade = QStringLiteral("U"));
    // A production lot of company 1, usable by the operator when asked.
    void loteProducao(int id, int numero, const QString& descricao, const QString& origem,
                      const QString& operacao, bool doOperador = true);
    // A slaughter lot and its link to an order (through a slaughter-side production order).
    void loteAbate(int id, int sequencia, int numero);
    void loteAbateDaOrdem(int idOrdem, int idLoteAbate);
    // A produced box of an order item, with its slaughter lots (id_lote_abate, pieces).
    void caixa(qint64 id, int idOrdem, int idItem, int sequencialProduto, double peso,
               const QList<std::pair<int, int>>& lotesAbate = {});
    // Line 10's settings.
    void linha(const QString& coluna, const QVariant& valor);

    AmbienteEstacao& amb() { return m_amb; }

private:
    AmbienteEstacao& m_amb;
    int m_proximoId = 1;
};

} // namespace korva::test
