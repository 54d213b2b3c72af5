/*
 * Reads one box with everything the reversal checks need, and carries out the reversal itself.
 * CaixaEstorno::Q_Produto runs the single-row query of sql() and folds its flag columns into plain
 * values; palletFechadoComOutras then combines the pallet columns that the same row brings.
 * EstornoCaixa::executa runs on the connection a default Query uses, inside one transaction. It
 * calls the host routine first and then reads the box's estorno flag again. Only a reversed box
 * then has its shelf slot, fabrication processes, automatic-production row and internal labels
 * detached before the single commit.
 */
#include "EstornoCaixa.h"

#include <db/Query.h>
#include <db/Transaction.h>
#include <hostdb/ProductionRoutines.h>

namespace korva {

using platform::Query;

// True only when all four conditions hold: the box has a pallet, its order item prints pallet
// labels, the pallet's situation is anything but 'I', and the qtde count is above one. Example: a
// closed pallet whose caixasPallet is 1 holds only this box, so the result is false.
bool CaixaEstorno::palletFechadoComOutras() const {
    return !idPallet.isNull() && itemImprimePallet && situacaoPallet != QLatin1String("I") &&
           caixasPallet > 1;
}

// Gives at most one row per box id. Only the product join is inner, so a box whose product row is
// gone is not found at all. The LEFT JOINs keep the box when its item, order, lot parameter,
// layouts, line or pallet are missing, and those columns then come back null. The ativo CASE takes
// the item layout's flag whenever the item has a layout, which matches the COALESCE that picks
// id_layout_exp. The qtde subquery compares with l.id_pallet, so a box without a pallet counts 0.
QString CaixaEstorno::sql() {
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ l.id_lote_entrada, l.numero_caixa, l.id_lote_anterior, l.id_tabela_pcp,\n"
        "       l.id_item_tabela_pcp, l.id_item_pedido_lote, l.id_pallet, l.segunda_via, l.reprocessamento,\n"
        "       COALESCE(i.id_layout_exp, m.id_layout_exp) AS id_layout_exp,\n"
        "       CASE WHEN li.id_layout_exp IS NOT NULL THEN li.ativo ELSE lm.ativo END AS ativo,\n"
        "       COALESCE(l.bloqueado, 0) AS bloqueado, COALESCE(p.utiliza_pre_pesagem, 0) AS "
        "utiliza_pre_pesagem,\n"
        "       COALESCE(t.origem, pl.origem) AS origem, COALESCE(l.estorno, 0) AS estorno,\n"
        "       COALESCE(l.expedido, 0) AS expedido,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM korva_pcp.producao_automatica pa\n"
        "                         WHERE pa.id_lote_entrada = l.id_lote_entrada) THEN 1 ELSE 0 END\n"
        "           AS possui_pre_etiqueta,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM korva_pcp.lote_entrada_estorno_pendente ep\n"
        "                         WHERE ep.id_lote_entrada = l.id_lote_entrada AND ep.situacao = 'P')\n"
        "            THEN 1 ELSE 0 END AS estorno_pendente,\n"
        "       i.id_layout_exp_secundario, i.id_idioma, p.codigo_produto,\n"
        "       i.qtd_minima_pecas AS qtde_min_pecas, i.qtd_maxima_pecas AS qtde_max_pecas,\n"
        "       COALESCE(lp.codigo_empresa, t.codigo_empresa) AS codigo_empresa,\n"
        "       COALESCE(i.imprime_etiqueta_pallet, 0) AS imprime_etiqueta_pallet, pal.situacao AS "
        "situacao_pallet,\n"
        "       (SELECT COUNT(*) FROM korva_pcp.lote_entrada le WHERE le.id_pallet = l.id_pallet) AS qtde\n"
        "  FROM korva_pcp.lote_entrada l\n"
        "  JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto\n"
        "  LEFT JOIN korva_mat.material m ON m.codigo_material = p.codigo_material\n"
        "  LEFT JOIN korva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp\n"
        "  LEFT JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp\n"
        "  LEFT JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote\n"
        "  LEFT JOIN korva_ven.layout_exp li ON li.id_layout_exp = i.id_layout_exp\n"
        "  LEFT JOIN korva_ven.layout_exp lm ON lm.id_layout_exp = m.id_layout_exp\n"
        "  LEFT JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao\n"
        "  LEFT JOIN korva_pcp.pallet pal ON pal.id_pallet = l.id_pallet\n"
        " WHERE l.id_lote_entrada = :id_lote_entrada");
}

std::optional<CaixaEstorno> CaixaEstorno::Q_Produto(qint64 idLoteEntrada) {
    Query q;
    q.setSql(sql());
    q.bind(QStringLiteral("id_lote_entrada"), idLoteEntrada);
    q.exec();
    // No matching row: the caller gets no value rather than a default-filled box.
    if (!q.next())
        return std::nullopt;
    const auto inteiro = [&q](const char* coluna) {
        return qRound(q.value(QLatin1String(coluna)).toDouble());
    };
    CaixaEstorno c;
    c.idLoteEntrada = q.value(QStringLiteral("id_lote_entrada")).toLongLong();
    c.numeroCaixa = q.value(QStringLiteral("numero_caixa")).toString().trimmed();
    // These are kept as QVariant so that a null layout, flag or id stays distinct from 0.
    c.idLayoutExp = q.value(QStringLiteral("id_layout_exp"));
    c.ativo = q.value(QStringLiteral("ativo"));
    // Some flags count only an exact 1 (bloqueado, utiliza_pre_pesagem, possui_pre_etiqueta,
    // imprime_etiqueta_pallet). The others count any non-zero value (estorno, estorno_pendente,
    // expedido).
    c.bloqueado = inteiro("bloqueado") == 1;
    c.utilizaPrePesagem = inteiro("utiliza_pre_pesagem") == 1;
    c.origem = q.value(QStringLiteral("origem")).toString().trimmed();
    c.estorno = inteiro("estorno") != 0;
    c.estornoPendente = inteiro("estorno_pendente") != 0;
    c.expedido = inteiro("expedido") != 0;
    c.possuiPreEtiqueta = inteiro("possui_pre_etiqueta") == 1;
    // The query prefers the line's company over the order's; with neither, the value reads 0.
    c.codigoEmpresa = inteiro("codigo_empresa");
    c.idTabelaPcp = q.value(QStringLiteral("id_tabela_pcp"));
    c.idItemTabelaPcp = q.value(QStringLiteral("id_item_tabela_pcp"));
    c.idPallet = q.value(QStringLiteral("id_pallet"));
    c.situacaoPallet = q.value(QStringLiteral("situacao_pallet")).toString().trimmed();
    // 0 when the box has no pallet, which also makes palletFechadoComOutras false.
    c.caixasPallet = inteiro("qtde");
    c.itemImprimePallet = inteiro("imprime_etiqueta_pallet") == 1;
    return c;
}

namespace EstornoCaixa {

// A reversal without a reason reaches here as an empty description, so the markers keep nothing
// between them.
QString mensagemProducaoAutomatica(const QString& descricaoMotivo) {
    return QStringLiteral("REGISTRO ESTORNADO - < ") + descricaoMotivo + QStringLiteral(" > ");
}

Resultado executa(qint64 idLoteEntrada, const QVariant& idMotivoEstorno) {
    // The transaction and every statement below use this one connection, so all the changes share
    // the transaction.
    const QSqlDatabase db = Query().database();
    // The bind map shared by the statements that take only the box id.
    const QVariantMap caixa{{QStringLiteral("id_lote_entrada"), idLoteEntrada}};
    platform::Transaction tx(db);
    // The host's routine first: it refuses a box reversed meanwhile by another station, and it decides
    // whether the box is reversed now or waits for approval.
    platform::hostdb::estornaLoteEntrada(db, double(idLoteEntrada), idMotivoEstorno);
    // The flag is read back inside the same transaction, so it sees what the routine just wrote.
    // This flag alone picks between the two outcomes.
    const bool estornado =
        Query::scalar(db,
                      QStringLiteral("SELECT /*PRG# 4902*/ COALESCE(estorno, 0) FROM korva_pcp.lote_entrada "
                                     "WHERE id_lote_entrada = :id_lote_entrada"),
                      caixa)
            .toInt() != 0;
    // Not reversed: the commit keeps what the routine recorded, and none of the station's rows are
    // touched.
    if (!estornado) {
        tx.commit();
        return Resultado::AguardandoAprovacao;
    }
    // Frees any shelf slot that still points at the box.
    Query::execute(db,
                   QStringLiteral(" UPDATE /*PRG# 4902*/ korva_pcp.item_prateleira "
                                  "    SET id_lote_entrada = null "
                                  "  WHERE id_lote_entrada =  :id_lote_entrada"),
                   caixa);
    platform::hostdb::apagarProcessosFabricacao(db, double(idLoteEntrada));
    // Whatever made the box from a pre-label, that row no longer has a box.
    const QVariant descricao =
        idMotivoEstorno.isNull()
            ? QVariant()
            : Query::scalar(
                  db,
                  QStringLiteral("SELECT /*PRG# 4902*/ descricao FROM korva_pcp.motivo_estorno_producao "
                                 "WHERE id_motivo_estorno = :id_motivo_estorno"),
                  {{QStringLiteral("id_motivo_estorno"), idMotivoEstorno}});
    // Detaches every automatic-production row of the box and stores the reversal text in
    // mensagem_erro. When no such row exists, the update changes nothing.
    Query::execute(db,
                   QStringLiteral(" UPDATE /*PRG# 4902*/ korva_pcp.producao_automatica "
                                  "    SET id_lote_entrada = null, mensagem_erro = :mensagem "
                                  "  WHERE id_lote_entrada = :id_lote_entrada"),
                   {{QStringLiteral("mensagem"), mensagemProducaoAutomatica(descricao.toString())},
                    {QStringLiteral("id_lote_entrada"), idLoteEntrada}});
    Query::execute(db,
                   QStringLiteral(" UPDATE /*PRG# 4902*/ korva_pcp.etiqueta_interna "
                                  "    SET id_lote_entrada = null "
                                  "  WHERE id_lote_entrada = :id_lote_entrada"),
                   caixa);
    // A single commit covers the host routine and all four station changes.
    tx.commit();
    return Resultado::Estornado;
}

} // namespace EstornoCaixa

} // namespace korva
