/*
 * Builds the SQL texts behind the GRF graphic-package screens; each function only returns a
 * string, and the caller binds and runs it. The statements driven by lists read their ids from
 * korva.clausula_in through CAST(numero AS INTEGER). The caller must therefore write those rows
 * under the matching key before running the statement. The other statements take named parameters.
 * The last statement is an insert that logs one file sent to a printer port.
 */
#include "GRFSQL.h"

namespace korva::GRFSQL {

QString Q_GRF() {
    // The inner joins drop items whose order or product is missing. Material and company
    // parameters are optional; when one is absent, the layout falls back to null or
    // layout_pallet_homogeneo comes back null.
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ i.id_item_tabela_pcp, i.id_tabela_pcp,\n"
        "       COALESCE(i.id_layout_exp, m.id_layout_exp) AS id_layout_exp, i.id_layout_exp_secundario,\n"
        "       i.id_layout_exp_reprocesso, i.id_layout_etiqueta_pallet, pa.layout_pallet_homogeneo,\n"
        "       i.sequencial_produto, t.codigo_empresa\n"
        "  FROM korva_pcp.item_tabela_pcp i\n"
        "  JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp\n"
        "  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
        "  LEFT JOIN korva_mat.material m ON m.codigo_material = p.codigo_material\n"
        "  LEFT JOIN korva_pcp.parametros pa ON pa.codigo_empresa = t.codigo_empresa\n"
        " WHERE i.id_tabela_pcp IN (SELECT CAST(ci.numero AS INTEGER) FROM korva.clausula_in ci WHERE "
        "ci.chave = 88)\n"
        " ORDER BY i.id_item_tabela_pcp");
}

// The four UNION branches collect the main, secondary, reprocessing and pallet layouts of the
// order's items. Null ids from empty columns never match IN. Only layouts with at least one row in
// layout_exp_grf come back, and each comes back once.
QString Q_CarregaGRF() {
    return QStringLiteral("SELECT /*PRG# 4902*/ DISTINCT g.id_layout_exp\n"
                          "  FROM korva_ven.layout_exp_grf g\n"
                          " WHERE g.id_layout_exp IN (\n"
                          "       SELECT COALESCE(i.id_layout_exp, m.id_layout_exp)\n"
                          "         FROM korva_pcp.item_tabela_pcp i\n"
                          "         JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto\n"
                          "         LEFT JOIN korva_mat.material m ON m.codigo_material = p.codigo_material\n"
                          "        WHERE i.id_tabela_pcp = :id_tabela_pcp\n"
                          "       UNION SELECT i.id_layout_exp_secundario FROM korva_pcp.item_tabela_pcp i\n"
                          "        WHERE i.id_tabela_pcp = :id_tabela_pcp\n"
                          "       UNION SELECT i.id_layout_exp_reprocesso FROM korva_pcp.item_tabela_pcp i\n"
                          "        WHERE i.id_tabela_pcp = :id_tabela_pcp\n"
                          "       UNION SELECT i.id_layout_etiqueta_pallet FROM korva_pcp.item_tabela_pcp i\n"
                          "        WHERE i.id_tabela_pcp = :id_tabela_pcp)\n"
                          " ORDER BY g.id_layout_exp");
}

QString Q_Grf() {
    // No filter: the whole package list.
    return QStringLiteral("SELECT /*PRG# 4902*/ 0 AS selecionado, p.id_pacote_grf, p.descricao\n"
                          "  FROM korva_pcp.pacote_grf p\n"
                          " ORDER BY p.id_pacote_grf");
}

QString Q_ExpGRF() {
    // DISTINCT because several layouts can share one package.
    return QStringLiteral("SELECT /*PRG# 4902*/ DISTINCT g.id_pacote_grf\n"
                          "  FROM korva_ven.layout_exp_grf g\n"
                          " WHERE g.id_layout_exp IN (SELECT CAST(ci.numero AS INTEGER) FROM "
                          "korva.clausula_in ci WHERE ci.chave = 99)\n"
                          " ORDER BY g.id_pacote_grf");
}

QString Q_Layout() {
    return QStringLiteral("SELECT /*PRG# 4902*/ l.id_layout_exp, l.descricao\n"
                          "  FROM korva_ven.layout_exp l\n"
                          " WHERE l.id_layout_exp IN (SELECT CAST(ci.numero AS INTEGER) FROM "
                          "korva.clausula_in ci WHERE ci.chave = 99)\n"
                          " ORDER BY l.id_layout_exp");
}

QString Q_GrfItem() {
    // The inner join leaves out any file whose package row is missing.
    return QStringLiteral("SELECT /*PRG# 4902*/ 1 AS selecionado, a.id_arquivos_grf, a.nome_arquivo,\n"
                          "       p.descricao AS descricao_pacote\n"
                          "  FROM korva_pcp.arquivos_grf a\n"
                          "  JOIN korva_pcp.pacote_grf p ON p.id_pacote_grf = a.id_pacote_grf\n"
                          " WHERE a.id_pacote_grf IN (SELECT CAST(ci.numero AS INTEGER) FROM "
                          "korva.clausula_in ci WHERE ci.chave = 1)\n"
                          " ORDER BY a.id_pacote_grf, a.id_arquivos_grf");
}

QString ArquivoGRF() {
    // One row for the file id, with the file body in the arquivo column.
    return QStringLiteral("SELECT /*PRG# 4902*/ arquivo FROM korva_pcp.arquivos_grf\n"
                          " WHERE id_arquivos_grf = :id_arquivos_grf");
}

QString InsereImpressaoGRF() {
    // The server supplies the id, from the sequence, and the date, from sysdate(); every other
    // value is bound by the caller.
    return QStringLiteral(
        "INSERT /*PRG# 4902*/ INTO korva_pcp.arquivos_grf_impressao (id_arquivos_grf_impressao,\n"
        "       id_arquivos_grf, descricao_pacote, nome_arquivo, data_impressao, usuario_impressao,\n"
        "       estacao_trabalho, porta_impressao)\n"
        "VALUES (nextval('korva_pcp.sq_arquivos_grf_impressao'), :id_arquivos_grf, :descricao_pacote,\n"
        "        :nome_arquivo, sysdate(), :usuario_impressao, :estacao_trabalho, :porta_impressao)");
}

} // namespace korva::GRFSQL
