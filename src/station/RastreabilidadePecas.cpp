/*
 * Shows four piece-traceability figures of an order item in a group box. The constructor builds a
 * caption and a bold value label for each figure and wires them to a cached query. abre binds the
 * item and product and reopens that query, and mostra writes each result column into its label.
 * Closing the query resets every label to 0, and an empty result also shows 0, so the labels never
 * keep the previous item's figures.
 */
#include "RastreabilidadePecas.h"

#include <db/CachedDataSet.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

namespace korva {

using platform::CachedDataSet;

namespace {

// Result columns in label order: mostra reads column i into m_figuras[i], so this order must match
// the captions and object names in the constructor.
const char* const kColunas[4] = {"quantidade_pc_saida_produto", "quantidade_pc_saida_grupo",
                                 "quantidade_pc_entrada_conv", "quantidade_pc_restante"};

// Whole pieces as they are; a share of a head with its two decimals.
QString pecas(double valor) {
    // Values within 0.005 of a whole number print as integers: 2.996 shows "3", while 2.5 shows
    // "2.50".
    if (std::abs(valor - std::round(valor)) < 0.005)
        return QString::number(qint64(std::round(valor)));
    return QString::number(valor, 'f', 2);
}

} // namespace

// The restante column is entrada minus produzidas, grupo and composicao. produzidas and composicao
// round up through ROUND(x + 0.49999, 0): 7 pieces with factor 2 give 3.5 and then 4, while 6
// pieces give exactly 3. Carcasses count by model: 'N' counts classes EX and NR, while 'S' and 'B'
// count only EX. Because modelos is a UNION ALL, a carcass counts once for each matching model
// row. When no item matches both the id and the product code, the query returns no row.
QString RastreabilidadePecas::sql() {
    // Pieces are counted in heads: each box's pieces divided by its item's traceability factor (none or
    // 0 counts as 1), the product's and its composition's rounded up, the group's to two decimals. The
    // heads that entered are the order's deboning weighings, and on the offal side the classified
    // carcasses of the item's slaughter lots slaughtered on the order's day that the destination's
    // traceability model accepts (the domestic default destinations for an item without a sales order).
    return QStringLiteral(
        "WITH /*PRG# 4902*/ item AS (\n"
        "  SELECT i.id_item_tabela_pcp, i.id_tabela_pcp, i.sequencial_produto, i.id_ordem_venda,\n"
        "         CASE WHEN COALESCE(i.fator_rastreabilidade_desossa, 0) = 0 THEN 1\n"
        "              ELSE i.fator_rastreabilidade_desossa END AS fator,\n"
        "         p.id_grupo_pcp, t.data_programacao, t.codigo_empresa, da.modelo_rastreabilidade\n"
        "    FROM korva_pcp.item_tabela_pcp i\n"
        "    JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
        "    JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp\n"
        "    LEFT JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda\n"
        "    LEFT JOIN korva_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate\n"
        "   WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp AND p.codigo_produto = :codigo_produto),\n"
        "caixas AS (\n"
        "  SELECT l.sequencial_produto, l.id_item_tabela_pcp, SUM(l.quantidade) * 1.0 AS pecas\n"
        "    FROM korva_pcp.lote_entrada l\n"
        "   WHERE l.id_tabela_pcp = (SELECT i.id_tabela_pcp FROM korva_pcp.item_tabela_pcp i\n"
        "                             WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp)\n"
        "   GROUP BY l.sequencial_produto, l.id_item_tabela_pcp),\n"
        "pecas AS (\n"
        "  SELECT c.sequencial_produto, SUM(c.pecas) AS pecas FROM caixas c GROUP BY c.sequencial_produto),\n"
        "grupo AS (\n"
        "  SELECT SUM(c.pecas / CASE WHEN COALESCE(i2.fator_rastreabilidade_desossa, 0) = 0 THEN 1\n"
        "                            ELSE i2.fator_rastreabilidade_desossa END) AS pecas\n"
        "    FROM item\n"
        "    JOIN caixas c ON c.sequencial_produto <> item.sequencial_produto\n"
        "    JOIN korva_ven.produto p2 ON p2.sequencial_produto = c.sequencial_produto\n"
        "         AND p2.id_grupo_pcp = item.id_grupo_pcp\n"
        "    JOIN korva_pcp.item_tabela_pcp i2 ON i2.id_item_tabela_pcp = c.id_item_tabela_pcp\n"
        "         AND i2.sequencial_produto = c.sequencial_produto),\n"
        "composicao AS (\n"
        "  SELECT COALESCE((SELECT MAX(pc.pecas) FROM pecas pc\n"
        "                     JOIN korva_ven.produto pg ON pg.sequencial_produto = pc.sequencial_produto\n"
        "                    WHERE pg.id_grupo_pcp IN (SELECT f.id_grupo\n"
        "                            FROM korva_pcp.familia_composicao_produto f\n"
        "                           WHERE f.sequencial_produto = item.sequencial_produto)), 0)\n"
        "         + COALESCE((SELECT SUM(pc.pecas) FROM pecas pc\n"
        "                      WHERE pc.sequencial_produto IN (SELECT f.sequencial_produto\n"
        "                            FROM korva_pcp.familia_composicao_produto f\n"
        "                           WHERE f.id_grupo = item.id_grupo_pcp)), 0) AS pecas\n"
        "    FROM item),\n"
        "carcacas AS (\n"
        "  SELECT UPPER(TRIM(ra.classificacao)) AS classe\n"
        "    FROM item\n"
        "    JOIN korva_pec.ordem_compra_gado ocg ON ocg.data_abate = item.data_programacao\n"
        "         AND ocg.codigo_empresa = item.codigo_empresa\n"
        "    JOIN korva_pec.lote_abate la ON la.id_ordem_compra_gado = ocg.id_ordem_compra_gado\n"
        "    JOIN korva_pec.carcaca_pesagem c ON c.id_lote_abate = la.id_lote_abate\n"
        "    JOIN korva_pec.registro_abate ra ON ra.id_carcaca_pesagem = c.id_carcaca_pesagem\n"
        "   WHERE la.id_lote_abate IN (SELECT opl.id_lote_abate FROM korva_pcp.ordem_producao op\n"
        "           JOIN korva_pcp.ordem_producao_lote opl ON opl.id_ordem_producao = op.id_ordem_producao\n"
        "           JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = op.id_linha_producao\n"
        "          WHERE op.id_item_tabela_pcp = item.id_item_tabela_pcp AND lp.tipo_processo = 'M')),\n"
        "modelos AS (\n"
        "  SELECT UPPER(TRIM(item.modelo_rastreabilidade)) AS modelo FROM item\n"
        "  UNION ALL\n"
        "  SELECT UPPER(TRIM(d.modelo_rastreabilidade)) FROM item\n"
        "    JOIN korva_pec.destino_abate d ON d.mercado_interno = 1 AND d.tipo_destino = 'D'\n"
        "   WHERE item.id_ordem_venda IS NULL),\n"
        "figuras AS (\n"
        "  SELECT ROUND(COALESCE((SELECT pc.pecas FROM pecas pc\n"
        "                          WHERE pc.sequencial_produto = item.sequencial_produto), 0)\n"
        "               / item.fator + 0.49999, 0) AS produzidas,\n"
        "         ROUND(COALESCE((SELECT g.pecas FROM grupo g), 0), 2) AS grupo,\n"
        "         ROUND((SELECT k.pecas FROM composicao k) / item.fator + 0.49999, 0) AS composicao,\n"
        "         (SELECT COUNT(*) FROM korva_pec.pesagem_desossa pd\n"
        "            JOIN korva_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao\n"
        "            JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = op.id_linha_producao\n"
        "           WHERE op.id_tabela_pcp = item.id_tabela_pcp AND lp.tipo_processo = 'D')\n"
        "         + (SELECT COUNT(*) FROM carcacas c\n"
        "              JOIN modelos m ON (m.modelo = 'N' AND c.classe IN ('EX', 'NR'))\n"
        "                             OR (m.modelo IN ('S', 'B') AND c.classe = 'EX')) AS entrada\n"
        "    FROM item)\n"
        "SELECT x.produzidas AS quantidade_pc_saida_produto,\n"
        "       ROUND(x.grupo + x.composicao, 2) AS quantidade_pc_saida_grupo,\n"
        "       x.entrada AS quantidade_pc_entrada_conv,\n"
        "       ROUND(x.entrada - (x.produzidas + x.grupo + x.composicao), 2) AS quantidade_pc_restante\n"
        "  FROM figuras x");
}

// The group box is the QObject parent, so this object and its labels are destroyed with the box.
// The SQL is set once here, and only its parameters change afterwards.
RastreabilidadePecas::RastreabilidadePecas(QGroupBox& quadro)
    : QObject(&quadro), m_dados(new CachedDataSet(this)) {
    m_dados->setObjectName(QStringLiteral("Q_Rastreabilidade"));
    m_dados->setSql(sql());
    auto* g = new QGridLayout(&quadro);
    g->setContentsMargins(6, 2, 6, 2);
    const QString titulos[4] = {tr("Produzidas"), tr("Produzidas Grupo"), tr("Peças Totais"), tr("Restante")};
    static const char* const nomes[4] = {"lblPcProduzidas", "lblPcProduzidasGrupo", "lblPcTotais",
                                         "lblPcRestante"};
    // Each figure takes two grid columns, with the caption at 2i and the value at 2i+1. Only the
    // value columns stretch, so captions keep their natural width.
    for (int i = 0; i < 4; ++i) {
        auto* titulo = new QLabel(titulos[i], &quadro);
        m_figuras[i] = new QLabel(QStringLiteral("0"), &quadro);
        m_figuras[i]->setObjectName(QLatin1String(nomes[i]));
        m_figuras[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The value label's font is copied, made bold and set back, so the inherited family and
        // size stay.
        QFont f = m_figuras[i]->font();
        f.setBold(true);
        m_figuras[i]->setFont(f);
        g->addWidget(titulo, 0, i * 2);
        g->addWidget(m_figuras[i], 0, i * 2 + 1);
        g->setColumnStretch(i * 2 + 1, 1);
    }
    // Every opening, including each reopen after a box, refreshes the labels. The lambda resets
    // them to 0 as soon as the query closes.
    connect(m_dados, &CachedDataSet::opened, this, &RastreabilidadePecas::mostra);
    connect(m_dados, &CachedDataSet::activeChanged, this, [this](bool ativo) {
        if (!ativo)
            for (QLabel* l : m_figuras)
                l->setText(QStringLiteral("0"));
    });
}

void RastreabilidadePecas::abre(const QVariant& idItemTabelaPcp, const QString& codigoProduto) {
    // An unparsable product code becomes -1, and a null item id becomes -1: " 123 " parses to 123,
    // while "A12" gives -1.
    bool numero = false;
    const qint64 produto = codigoProduto.trimmed().toLongLong(&numero);
    // Closing before rebinding also zeroes the labels through activeChanged until the new result
    // arrives.
    m_dados->close();
    m_dados->setParam(QStringLiteral("id_item_tabela_pcp"),
                      idItemTabelaPcp.isNull() ? QVariant(-1) : idItemTabelaPcp);
    m_dados->setParam(QStringLiteral("codigo_produto"), numero ? produto : -1);
    m_dados->open();
}

QString RastreabilidadePecas::figura(int indice) const {
    // Indices outside 0 to 3 give an empty string instead of indexing the array.
    return indice >= 0 && indice < 4 ? m_figuras[indice]->text() : QString();
}

void RastreabilidadePecas::mostra() {
    // An empty result set shows 0 in every label instead of reading values from a row that does
    // not exist.
    for (int i = 0; i < 4; ++i)
        m_figuras[i]->setText(m_dados->isEmpty()
                                  ? QStringLiteral("0")
                                  : pecas(m_dados->value(QLatin1String(kColunas[i])).toDouble()));
}

} // namespace korva
