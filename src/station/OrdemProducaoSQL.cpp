/*
 * Builds the SQL text for the station's order, lot and production queries. Each function returns a
 * statement with named placeholders that the caller binds and runs through platform::Query.
 * Several statements treat 0 in a parameter as "any". The only code here that reads results is
 * linhas(), which turns an already executed query into maps keyed by lower-cased column names.
 * kControleProducao is a shared fragment appended to statements that alias tabela_pcp as t and
 * parametros as par.
 */
#include "OrdemProducaoSQL.h"

#include <db/Query.h>

#include <QSqlRecord>

namespace korva::OrdemProducaoSQL {

namespace {

// Orders started by the production control, where the company asks for it.
const char* kControleProducao =
    "   AND (COALESCE(par.utiliza_controle_producao, 0) <> 1\n"
    "        OR (KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada'\n"
    "            AND KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_historico(t.id_tabela_pcp) IN ('A', "
    "'S')))\n";

// One branch of the default order search. %1 becomes the branch's fixed ordem value, and %2 is
// pasted into the SQL as raw text, so only fixed conditions should be passed. A :codigo_produto or
// :id_processo of 0 matches any product or process, and an item without a process counts as
// process 0. The production-control fragment is appended last, after the date condition.
QString ramoOrdemDefault(int ordem, const char* condicaoData) {
    return QStringLiteral("SELECT t.id_tabela_pcp, i.id_item_tabela_pcp,\n"
                          "       CASE WHEN t.data_programacao IS NULL THEN 1 ELSE 0 END AS generica,\n"
                          "       t.id_linha_producao, i.data_etiqueta, t.prioridade, i.prioridade_producao, "
                          "%1 AS ordem\n"
                          "  FROM korva_pcp.item_tabela_pcp i\n"
                          "  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp\n"
                          "  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
                          "  LEFT JOIN korva_pcp.parametros par ON par.codigo_empresa = t.codigo_empresa\n"
                          " WHERE (p.codigo_produto = :codigo_produto OR :codigo_produto = 0)\n"
                          "   AND i.situacao NOT IN ('C', 'P') AND i.situacao = 'A'\n"
                          "   AND t.situacao = 'A'\n"
                          "   AND t.codigo_empresa = :codigo_empresa\n"
                          "   AND t.id_linha_producao = :id_linha_producao\n"
                          "   AND (COALESCE(i.id_processo, 0) = :id_processo OR :id_processo = 0)\n"
                          "   AND %2\n")
               .arg(ordem)
               .arg(QLatin1String(condicaoData)) +
           QLatin1String(kControleProducao);
}

} // namespace

// Joins two branches with UNION ALL. Branch 1 holds orders scheduled exactly for :data, and branch
// 2 holds those scheduled on or before :hoje. An order that satisfies both appears twice, but it
// sorts first through its ordem 1 row. Within a branch, a NULL priority is replaced by 999999999,
// so it sorts after any smaller set priority, and the table and item ids break ties.
QString Q_OrdemProducaoDefault() {
    return QStringLiteral("SELECT /*PRG# 4902*/ x.*\n  FROM (\n") +
           ramoOrdemDefault(1, "t.data_programacao = :data") + QStringLiteral("UNION ALL\n") +
           ramoOrdemDefault(2, "t.data_programacao <= :hoje") +
           QStringLiteral("       ) x\n"
                          " ORDER BY x.ordem, COALESCE(x.prioridade, 999999999),\n"
                          "          COALESCE(x.prioridade_producao, 999999999), x.id_tabela_pcp, "
                          "x.id_item_tabela_pcp");
}

// Lists the active items of one product on the line. An item with no label date is reported, and
// sorted, with :hoje as its data_label. A NULL from visualizaOpTurno counts as visible. The
// production-control fragment is appended before the ORDER BY, so the sort applies to the whole
// statement.
QString Q_Prioridade_OP() {
    return QStringLiteral(
               "SELECT /*PRG# 4902*/ t.id_tabela_pcp, t.prioridade, COALESCE(i.data_etiqueta, :hoje) AS "
               "data_label,\n"
               "       i.id_item_tabela_pcp, CASE WHEN t.data_programacao IS NULL THEN 1 ELSE 0 END AS "
               "generica,\n"
               "       i.data_etiqueta, t.descricao\n"
               "  FROM korva_pcp.item_tabela_pcp i\n"
               "  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp\n"
               "  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
               "  LEFT JOIN korva_pcp.parametros par ON par.codigo_empresa = t.codigo_empresa\n"
               " WHERE p.codigo_produto = :codigo_produto\n"
               "   AND i.situacao = 'A'\n"
               "   AND t.situacao = 'A'\n"
               "   AND t.id_linha_producao = :id_linha_producao\n"
               "   AND (COALESCE(i.id_processo, 0) = :id_processo OR :id_processo = 0)\n"
               "   AND COALESCE(KORVA_PCP.pkg_linha_producao.visualizaOpTurno(t.id_tabela_pcp, "
               "t.id_linha_producao, 'I'), 1) = 1\n") +
           QLatin1String(kControleProducao) +
           QStringLiteral(
               " ORDER BY COALESCE(t.prioridade, 999999999), COALESCE(i.prioridade_producao, "
               "999999999),\n"
               "          COALESCE(i.data_etiqueta, :hoje), t.id_tabela_pcp, i.id_item_tabela_pcp");
}

// The order ids are read from KORVA.CLAUSULA_IN under a fixed key, so that table must hold the
// wanted ids before this runs; with none there, no rows come back. The unit is 'Cx' only for 'C'
// and 'Kg' for any other value, including NULL. The slaughter destination is reached through the
// order's sale, or the item's sale when the order has none. Only orders that are generic or
// scheduled no later than :hoje pass.
QString Q_OrdemProducao() {
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ t.id_tabela_pcp,\n"
        "       CAST(t.id_tabela_pcp AS VARCHAR(20)) || ' - ' || COALESCE(t.descricao, '') AS descricao,\n"
        "       t.operacao, t.prioridade, i.id_item_tabela_pcp, i.situacao, p.codigo_produto,\n"
        "       i.sequencial_produto, i.prioridade_producao, m.codigo_almoxarifado, "
        "i.imprime_etiqueta_pallet,\n"
        "       i.id_layout_etiqueta_pallet, i.quantidade_produzida_pallet,\n"
        "       CASE WHEN i.unidade_produzida_pallet = 'C' THEN 'Cx' ELSE 'Kg' END AS "
        "unidade_produzida_pallet,\n"
        "       COALESCE(i.enderecar_automaticamente, 0) AS enderecar_automaticamente,\n"
        "       i.id_endereco_almoxarifado, i.pallet_distinto, d.exige_etiqueta_interna\n"
        "  FROM korva_pcp.tabela_pcp t\n"
        "  JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp\n"
        "  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
        "  LEFT JOIN korva_mat.material m ON m.codigo_material = p.codigo_material\n"
        "  LEFT JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = COALESCE(t.id_ordem_venda, "
        "i.id_ordem_venda)\n"
        "  LEFT JOIN korva_pec.destino_abate d ON d.id_destino_abate = ov.id_destino_abate\n"
        " WHERE t.id_tabela_pcp IN (SELECT c.numero FROM KORVA.CLAUSULA_IN c WHERE c.chave = 9)\n"
        "   AND p.codigo_produto = :codigo_produto\n"
        "   AND i.situacao <> 'C'\n"
        "   AND (COALESCE(i.id_processo, 0) = :id_processo OR :id_processo = 0)\n"
        "   AND (t.data_programacao IS NULL OR t.data_programacao <= :hoje)\n"
        "   AND COALESCE(KORVA_PCP.pkg_linha_producao.visualizaOpTurno(t.id_tabela_pcp, t.id_linha_producao, "
        "'I'), 1) = 1\n"
        " ORDER BY COALESCE(t.prioridade, 999999999), COALESCE(i.prioridade_producao, 999999999),\n"
        "          t.id_tabela_pcp, i.id_item_tabela_pcp");
}

// Returns at most one row. Every joined row carries the same order's situacao, so the ORDER BY
// only decides which row is kept, not the value.
QString SituacaoOrdem() {
    return QStringLiteral("SELECT /*PRG# 4902*/ t.situacao\n"
                          "  FROM korva_pcp.tabela_pcp t\n"
                          "  JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp\n"
                          "  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
                          " WHERE t.id_tabela_pcp = :id_tabela_pcp\n"
                          "   AND p.codigo_produto = :codigo_produto\n"
                          " ORDER BY COALESCE(i.prioridade_producao, 999999999)\n"
                          " LIMIT 1");
}

// Maps an EAN code to the product code; an unknown code returns no row.
QString Q_CodigoBarra() {
    return QStringLiteral("SELECT /*PRG# 4902*/ p.codigo_produto\n"
                          "  FROM korva_ven.produto p\n"
                          "  JOIN korva_ven.produto_ean e ON e.sequencial_produto = p.sequencial_produto\n"
                          " WHERE e.codigo_ean = :codigo_barra");
}

// The quoted aliases serve as display headings, while id_parametro_lote keeps its own name. Only
// lots linked to the user are listed, and :username is matched with LIKE, so a pattern can be
// bound.
QString Q_BuscaLote() {
    return QStringLiteral("SELECT /*PRG# 4902*/ pl.numero_lote AS \"Número do Lote\", pl.descricao AS "
                          "\"Descrição\",\n"
                          "       pl.operacao AS \"Operação\", pl.id_parametro_lote\n"
                          "  FROM korva_pcp.parametro_lote pl\n"
                          " WHERE pl.codigo_empresa = :codigo_empresa\n"
                          "   AND pl.origem = :origem\n"
                          "   AND pl.operacao = :operacao\n"
                          "   AND EXISTS (SELECT 1 FROM korva_pcp.parametro_lote_usuario u\n"
                          "                WHERE u.id_parametro_lote = pl.id_parametro_lote\n"
                          "                  AND u.usuario LIKE :username)\n"
                          " ORDER BY pl.numero_lote");
}

// The lot recorded on one order item, with the same company, origin and user filters as
// Q_BuscaLote but without the operation filter.
QString Q_BuscaLoteOP() {
    return QStringLiteral("SELECT /*PRG# 4902*/ pl.numero_lote AS \"Número do Lote\", pl.descricao AS "
                          "\"Descrição\",\n"
                          "       pl.operacao AS \"Operação\"\n"
                          "  FROM korva_pcp.item_tabela_pcp i\n"
                          "  JOIN korva_pcp.parametro_lote pl ON pl.id_parametro_lote = i.id_parametro_lote\n"
                          " WHERE i.id_tabela_pcp = :id_tabela_pcp\n"
                          "   AND i.id_item_tabela_pcp = :id_item_tabela_pcp\n"
                          "   AND pl.codigo_empresa = :codigo_empresa\n"
                          "   AND pl.origem = :origem\n"
                          "   AND EXISTS (SELECT 1 FROM korva_pcp.parametro_lote_usuario u\n"
                          "                WHERE u.id_parametro_lote = pl.id_parametro_lote\n"
                          "                  AND u.usuario LIKE :username)");
}

// The alias makes the lot's operation arrive under the key operacao_lote in linhas().
QString Q_ParametroLote() {
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ pl.id_parametro_lote, pl.descricao, pl.valida_peso, pl.operacao AS "
        "operacao_lote,\n"
        "       pl.amostra, pl.valida_qtde_peca, pl.sobra_producao, pl.retorno_materia_prima\n"
        "  FROM korva_pcp.parametro_lote pl\n"
        " WHERE pl.codigo_empresa = :codigo_empresa\n"
        "   AND pl.numero_lote = :numero_lote");
}

// A row comes back only when the user is linked to the lot. Unlike the lot searches, this uses an
// exact match on the user name.
QString Q_ValidaLote() {
    return QStringLiteral("SELECT /*PRG# 4902*/ u.id_parametro_lote\n"
                          "  FROM korva_pcp.parametro_lote_usuario u\n"
                          " WHERE u.usuario = :usuario\n"
                          "   AND u.id_parametro_lote = :id_parametro_lote");
}

// The user name is compared without regard to case on both sides.
QString PermissaoAlterarLote() {
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ f.permite_alterar_lote_imp_eqta, f.solicita_senha_altera_lote\n"
        "  FROM korva_rh.funcionario f\n"
        " WHERE UPPER(f.username) = UPPER(:username)");
}

// Updates every item of the order that has this product's sequential, not one item alone.
QString GravaLoteItem() {
    return QStringLiteral("UPDATE /*PRG# 4902*/ korva_pcp.item_tabela_pcp\n"
                          "   SET id_parametro_lote = :id_parametro_lote\n"
                          " WHERE id_tabela_pcp = :id_tabela_pcp\n"
                          "   AND sequencial_produto = :sequencial_produto");
}

// Both values fall back to 0. The testeira comes from the destination of the sale, or, when there
// is none, from the largest value among destinations with mercado_interno 1 and tipo_destino 'D'.
QString LoteAbateOrdem() {
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ COALESCE(t.lote_abate_etiqueta, 0) AS lote_abate_etiqueta,\n"
        "       COALESCE(dv.lote_abate_testeira,\n"
        "                (SELECT MAX(dd.lote_abate_testeira) FROM korva_pec.destino_abate dd\n"
        "                  WHERE dd.mercado_interno = 1 AND dd.tipo_destino = 'D'), 0) AS "
        "lote_abate_testeira\n"
        "  FROM korva_pcp.tabela_pcp t\n"
        "  LEFT JOIN korva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = :id_item_tabela_pcp\n"
        "  LEFT JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = COALESCE(t.id_ordem_venda, "
        "i.id_ordem_venda)\n"
        "  LEFT JOIN korva_pec.destino_abate dv ON dv.id_destino_abate = ov.id_destino_abate\n"
        " WHERE t.id_tabela_pcp = :id_tabela_pcp");
}

// A :sequencia of 0 lists the lots of every sequence. The GROUP BY removes repeated lot pairs from
// several production orders, and the highest lot number comes first.
QString Q_LoteAbateOrdemProducao() {
    return QStringLiteral("SELECT /*PRG# 4902*/ lo.numero_lote, opl.id_lote_abate\n"
                          "  FROM korva_pcp.ordem_producao op\n"
                          "  JOIN korva_pcp.ordem_producao_lote opl ON opl.id_ordem_producao = "
                          "op.id_ordem_producao\n"
                          "  JOIN korva_pec.lote_abate lo ON lo.id_lote_abate = opl.id_lote_abate\n"
                          " WHERE op.id_tabela_pcp = :id_tabela_pcp\n"
                          "   AND (lo.sequencia = :sequencia OR :sequencia = 0)\n"
                          " GROUP BY lo.numero_lote, opl.id_lote_abate\n"
                          " ORDER BY lo.numero_lote DESC");
}

// The lots typed for the newest box entry (highest id_lote_entrada) of this order and product,
// listed in the order they were entered. With no entry yet, the subquery yields NULL and no rows
// match.
QString Q_UltimoLoteInformado() {
    return QStringLiteral("SELECT /*PRG# 4902*/ lo.numero_lote, la.id_lote_abate, lo.sequencia, "
                          "la.quantidade_peca\n"
                          "  FROM korva_pcp.lote_entrada_lote_abate la\n"
                          "  JOIN korva_pec.lote_abate lo ON lo.id_lote_abate = la.id_lote_abate\n"
                          " WHERE la.id_lote_entrada = (SELECT MAX(l.id_lote_entrada)\n"
                          "                               FROM korva_pcp.lote_entrada l\n"
                          "                               JOIN korva_ven.produto p ON p.sequencial_produto = "
                          "l.sequencial_produto\n"
                          "                              WHERE l.id_tabela_pcp = :id_tabela_pcp\n"
                          "                                AND p.codigo_produto = :codigo_produto)\n"
                          " ORDER BY la.id_lote_entrada_lote_abate");
}

// The lots of one given entry, in the order they were entered, with their pieces.
QString Q_ResumoLote() {
    return QStringLiteral("SELECT /*PRG# 4902*/ lo.sequencia, lo.numero_lote, la.quantidade_peca\n"
                          "  FROM korva_pcp.lote_entrada_lote_abate la\n"
                          "  JOIN korva_pec.lote_abate lo ON lo.id_lote_abate = la.id_lote_abate\n"
                          " WHERE la.id_lote_entrada = :id_lote_entrada\n"
                          " ORDER BY la.id_lote_entrada_lote_abate");
}

// Percent done is 100 for a cancelled item ('C'). Otherwise it is produced / planned × 100,
// rounded to 2 places, with a planned weight of 0 replaced by 1 to avoid dividing by zero. For
// example, 250 kg of 1000 kg gives 25.00. A :minha_estacao of 0 turns off the station filter. As
// written, the ORDER BY choices sit inside SQL comments, so the rows come back unordered unless
// the text is changed before it runs.
QString Q_SaldoProducao() {
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ s.*,\n"
        "       CASE WHEN s.situacao = 'C' THEN 100\n"
        "            ELSE ROUND(s.peso_produzido / CASE WHEN s.peso_produzir = 0 THEN 1 ELSE s.peso_produzir "
        "END * 100, 2)\n"
        "       END AS percentual_produzido,\n"
        "       to_char(s.peso_produzido, 'FM999G990D0') || ' / ' || to_char(s.peso_produzir, "
        "'FM999G990D0') || ' KG'\n"
        "           AS descricao_percentual\n"
        "  FROM (SELECT p.codigo_produto, p.descricao, p.codigo_unidade_medida AS unidade,\n"
        "               COALESCE(i.quantidade_produzir, 0) AS quantidade_produzir,\n"
        "               COALESCE((SELECT ROUND(SUM(l.peso), 3) FROM korva_pcp.lote_entrada l\n"
        "                          WHERE l.id_item_tabela_pcp = i.id_item_tabela_pcp AND l.producao = 1), "
        "0)\n"
        "                   AS peso_produzido,\n"
        "               (SELECT COUNT(*) FROM korva_pcp.lote_entrada l\n"
        "                 WHERE l.id_item_tabela_pcp = i.id_item_tabela_pcp AND l.producao = 1) AS caixas,\n"
        "               CASE WHEN i.tipo_unidade_medida = 'P' THEN COALESCE(i.quantidade_produzir, 0)\n"
        "                    ELSE ROUND(COALESCE(i.quantidade_produzir, 0) * COALESCE(p.peso_bruto, 0)) END\n"
        "                   AS peso_produzir,\n"
        "               CASE WHEN COALESCE(p.peso_bruto, 0) = 0 THEN 0\n"
        "                    WHEN COALESCE(i.tipo_unidade_medida, 'U') = 'U' THEN "
        "COALESCE(i.quantidade_produzir, "
        "0)\n"
        "                    ELSE ROUND(COALESCE(i.quantidade_produzir, 0) / p.peso_bruto) END AS "
        "pecas_produzir,\n"
        "               t.id_tabela_pcp, i.situacao\n"
        "          FROM korva_pcp.tabela_pcp t\n"
        "          JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp\n"
        "          JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
        "         WHERE t.situacao = 'A'\n"
        "           AND t.id_linha_producao = :id_linha_producao\n"
        "           AND (t.id_tabela_pcp = :id_tabela_pcp OR :id_tabela_pcp = 0)\n"
        "           AND (COALESCE(i.id_processo, 0) = :id_processo OR :id_processo = 0)\n"
        "           AND KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_tabela_pcp(t.id_tabela_pcp) = "
        "'Iniciada'\n"
        "           AND KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_historico(t.id_tabela_pcp) IN "
        "('A', "
        "'S')\n"
        "           AND (:minha_estacao = 0 OR EXISTS (\n"
        "                SELECT 1 FROM korva_pcp.linha_proc_terminal_produto tp\n"
        "                  JOIN korva_pcp.linha_producao_proc_terminal pt\n"
        "                    ON pt.id_linha_producao_proc_term = tp.id_linha_producao_proc_term\n"
        "                  JOIN korva_pcp.parametro_balanca pb ON pb.id_parametro_balanca = "
        "pt.id_parametro_balanca\n"
        "                 WHERE tp.sequencial_produto = i.sequencial_produto\n"
        "                   AND pt.tipo = 'S'\n"
        "                   AND pb.estacao = :nome_computador))\n"
        "       ) s\n"
        "/* Clausula ORDER BY */\n"
        "/*DESCRICAO(R) ORDER BY s.descricao, s.codigo_produto DESCRICAO(R)*/\n"
        "/*CODIGO_PRODUTO(R) ORDER BY s.codigo_produto, s.id_tabela_pcp CODIGO_PRODUTO(R)*/\n"
        "/*MAIS_PRODUZIDO(R) ORDER BY s.peso_produzido DESC, s.codigo_produto MAIS_PRODUZIDO(R)*/");
}

QString HoraInicioDia() {
    return QStringLiteral("SELECT /*PRG# 4902*/ to_char(p.hora_inicio_dia, 'HH24:MI') AS hora_inicio_dia\n"
                          "  FROM korva_pcp.parametros p\n"
                          " WHERE p.codigo_empresa = :codigo_empresa");
}

// The field names are read once, before stepping, and each row becomes a map keyed by the
// lower-cased column name. Two columns whose names differ only in case share one key, and the
// later one wins. A query with no rows gives an empty list.
QList<QVariantMap> linhas(platform::Query& query) {
    QList<QVariantMap> resultado;
    const QSqlRecord registro = query.record();
    while (query.next()) {
        QVariantMap r;
        for (int i = 0; i < registro.count(); ++i)
            r.insert(registro.fieldName(i).toLower(), query.value(i));
        resultado << r;
    }
    return resultado;
}

} // namespace korva::OrdemProducaoSQL
