/*
 * Returns, as plain strings, the SQL statements of the production stop control. Callers prepare
 * each one and bind the named parameters it contains. The read statements find a workstation's
 * open stop, its categories and reasons, the order the stop belongs to, and the company's stop
 * parameters. Two statements write: InsereParada opens a stop and AlteraParada closes it.
 */
#include "ControleParadaSQL.h"

namespace korva::ControleParadaSQL {

QString Q_ControleParadaProducao() {
    // A stop is open while data_hora_final is null. Rows are ordered by start time and then id, so
    // the oldest open stop comes first and ties are broken the same way each time.
    return QStringLiteral(
        "SELECT /*PRG# 4902*/ c.id_controle_parada_producao, c.id_linha_producao, c.id_tabela_pcp,\n"
        "       c.estacao_trabalho, c.data_hora_inicio, c.operador, c.origem_parada, c.data_hora_final,\n"
        "       c.id_categoria_parada_motivo, l.descricao AS descricao_linha_producao,\n"
        "       (SELECT MAX(b.nome_alias) FROM korva_pcp.parametro_balanca b\n"
        "         WHERE b.estacao = c.estacao_trabalho AND b.codigo_empresa = l.codigo_empresa)\n"
        "         AS descricao_estacao_trabalho\n"
        "  FROM korva_pcp.controle_parada_producao c\n"
        "  LEFT JOIN korva_pcp.linha_producao l ON l.id_linha_producao = c.id_linha_producao\n"
        " WHERE c.estacao_trabalho = :estacao_trabalho\n"
        "   AND c.data_hora_final IS NULL\n"
        " ORDER BY c.data_hora_inicio, c.id_controle_parada_producao");
}

QString InsereParada() {
    // Leaves data_hora_final and the reason null, so the new row is immediately found by
    // Q_ControleParadaProducao as open.
    return QStringLiteral(
        "INSERT /*PRG# 4902*/ INTO korva_pcp.controle_parada_producao (id_controle_parada_producao,\n"
        "       id_linha_producao, id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, "
        "origem_parada)\n"
        "VALUES (:id_controle_parada_producao, :id_linha_producao, :id_tabela_pcp, :estacao_trabalho,\n"
        "        :data_hora_inicio, :operador, :origem_parada)");
}

QString AlteraParada() {
    // Setting a non-null data_hora_final is what closes the stop. The key is bound under the old_
    // name, so the row is located by its id as it was read.
    return QStringLiteral("UPDATE /*PRG# 4902*/ korva_pcp.controle_parada_producao\n"
                          "   SET operador = :operador, data_hora_final = :data_hora_final,\n"
                          "       id_categoria_parada_motivo = :id_categoria_parada_motivo\n"
                          " WHERE id_controle_parada_producao = :old_id_controle_parada_producao");
}

QString Q_CategoriaParada() {
    return QStringLiteral("SELECT /*PRG# 4902*/ id_categoria_parada, descricao\n"
                          "  FROM korva_pcp.categoria_parada\n"
                          " ORDER BY descricao, id_categoria_parada");
}

QString Q_CategoriaParadaMotivo() {
    return QStringLiteral("SELECT /*PRG# 4902*/ id_categoria_parada_motivo, descricao, id_categoria_parada\n"
                          "  FROM korva_pcp.categoria_parada_motivo\n"
                          " WHERE id_categoria_parada = :id_categoria_parada\n"
                          " ORDER BY descricao, id_categoria_parada_motivo");
}

// Both searches start from the line's open orders (a few), and look for a box of this workstation in each
// through the index of an order's boxes by workstation: the box table holds the plant's whole history.
QString Q_PesquisaOPAtivaOrdem() {
    // The line is joined on the parameter rather than on the order's own line, so the description
    // comes from the given line. The query returns at most the single requested order.
    return QStringLiteral("SELECT /*PRG# 4902*/ t.codigo_empresa, l.id_linha_producao, t.id_tabela_pcp,\n"
                          "       l.descricao AS descricao_linha_producao\n"
                          "  FROM korva_pcp.tabela_pcp t\n"
                          "  JOIN korva_pcp.linha_producao l ON l.id_linha_producao = :id_linha_producao\n"
                          " WHERE t.id_tabela_pcp = :id_tabela_pcp\n"
                          "   AND t.data_encerramento IS NULL\n"
                          "   AND EXISTS (SELECT 1 FROM korva_pcp.lote_entrada le\n"
                          "                WHERE le.id_tabela_pcp = t.id_tabela_pcp\n"
                          "                  AND le.nome_terminal = :nome_terminal\n"
                          "                  AND le.id_linha_producao = :id_linha_producao)");
}

QString Q_PesquisaOPAtivaDia() {
    // The production-day bounds are half-open (>= dia_producao, < dia_seguinte). Among qualifying
    // orders, the one with the highest id wins through DESC and LIMIT 1.
    return QStringLiteral("SELECT /*PRG# 4902*/ t.codigo_empresa, l.id_linha_producao, t.id_tabela_pcp,\n"
                          "       l.descricao AS descricao_linha_producao\n"
                          "  FROM korva_pcp.tabela_pcp t\n"
                          "  JOIN korva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao\n"
                          " WHERE t.id_linha_producao = :id_linha_producao\n"
                          "   AND t.data_encerramento IS NULL\n"
                          "   AND EXISTS (SELECT 1 FROM korva_pcp.lote_entrada le\n"
                          "                WHERE le.id_tabela_pcp = t.id_tabela_pcp\n"
                          "                  AND le.nome_terminal = :nome_terminal\n"
                          "                  AND le.id_linha_producao = :id_linha_producao\n"
                          "                  AND le.data_producao >= :dia_producao\n"
                          "                  AND le.data_producao < :dia_seguinte)\n"
                          " ORDER BY t.id_tabela_pcp DESC\n"
                          " LIMIT 1");
}

QString ParametrosParada() {
    // to_char renders the day's start hour as 24-hour text, for example "06:00".
    return QStringLiteral("SELECT /*PRG# 4902*/ p.tempo_ocioso_ctrl_paradas,\n"
                          "       to_char(p.hora_inicio_dia, 'HH24:MI') AS hora_inicio_dia\n"
                          "  FROM korva_pcp.parametros p\n"
                          " WHERE p.codigo_empresa = :codigo_empresa");
}

QString EmpresaLinha() {
    return QStringLiteral("SELECT /*PRG# 4902*/ codigo_empresa FROM korva_pcp.linha_producao\n"
                          " WHERE id_linha_producao = :id_linha_producao");
}

QString AliasEstacao() {
    // Because MAX is an aggregate without grouping, one row always comes back, with a null alias
    // when the workstation has no settings for the company.
    return QStringLiteral("SELECT /*PRG# 4902*/ MAX(nome_alias) FROM korva_pcp.parametro_balanca\n"
                          " WHERE estacao = :estacao_trabalho AND codigo_empresa = :codigo_empresa");
}

} // namespace korva::ControleParadaSQL
