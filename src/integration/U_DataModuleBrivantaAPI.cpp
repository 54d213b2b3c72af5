/*
 * Holds, for one database connection, the queries the integration reads: a purchase order's
 * reception, a day's slaughter lots and pens, a lot's carcass weighings, a line's flags and open
 * contingency period, and one log entry. The constructor only gives each query its SQL. Callers
 * pick a member and pass a parameter map to abrir to run it, or to json to also get its rows as a
 * JSON array. parametrosData builds the day bounds that the three day queries share through one
 * SQL fragment, and InsereLog hands a log entry to the host routine on the stored connection.
 */
#include "U_DataModuleBrivantaAPI.h"

#include "DatasetJson.h"

namespace korva {

using platform::Query;

namespace {

// Ties a query to db and sets its SQL from a UTF-8 literal; no exec happens here, so building the
// module runs no statement until abrir is called on a member.
Query consulta(const QSqlDatabase& db, const char* sql) {
    Query q(db);
    q.setSql(QString::fromUtf8(sql));
    return q;
}

// The purchase orders of a day's lots that are known to the service.
#define KORVA_LOTES_DO_DIA                                                                                   \
    "  FROM korva_pec.lote_abate l\n"                                                                        \
    "  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.id_ordem_compra_gado\n"            \
    " WHERE l.data >= :data_abate AND l.data < :data_abate_fim\n"                                            \
    "   AND oc.id_ordem_compra_integracao IS NOT NULL\n"

} // namespace

TDMBrivantaAPI::TDMBrivantaAPI(const QSqlDatabase& db)
    : Q_recebimento_cnpj(consulta(db, "SELECT substr(korva.so_numero(e.cgc), 1, 20) AS cnpj\n"
                                      "  FROM korva_pec.ordem_compra_gado o\n"
                                      "  JOIN korva_fis.empresa e ON e.codigo_empresa = o.codigo_empresa\n"
                                      " WHERE o.id_ordem_compra_gado = :id_ordem_compra_gado")),
      q_recebimento_gado(consulta(
          db,
          "SELECT r.id_recebimento_gado, r.data_emissao, r.conferente, r.id_propriedade_rural,\n"
          "       r.id_ordem_compra_gado, r.id_entidade_proprietario, r.observacao, r.id_pesagem_gado,\n"
          "       r.meio_transporte, r.pecuarista_principal, r.km_recebimento, r.km_negociado,\n"
          "       r.data_embarque, r.data_chegada, r.placa_caminhao, r.valor_frete, r.km_negociado_terra,\n"
          "       r.tempo_viagem, r.cabecas_negociada, r.uf_placa, r.usuario_fechamento, r.data_fechamento,\n"
          "       oc.id_ordem_compra_integracao, oc.data_abate\n"
          "  FROM korva_pec.recebimento_gado r\n"
          "  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = r.id_ordem_compra_gado\n"
          " WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado\n"
          " ORDER BY r.id_recebimento_gado")),
      q_recebimento_gado_item(consulta(
          db, "SELECT i.id_item_recebimento_gado, i.id_especie_gado, i.id_recebimento_gado, i.quantidade,\n"
              "       i.id_raca\n"
              "  FROM korva_pec.item_recebimento_gado i\n"
              "  JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado\n"
              " WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado\n"
              " ORDER BY i.id_item_recebimento_gado")),
      q_recebimento_curral(consulta(
          db,
          "SELECT lc.id_lote_abate_curral, lc.id_lote_abate, lc.quantidade, lc.numero_curral, "
          "lc.observacao,\n"
          "       lc.id_item_recebimento_gado, lc.situacao, lc.quantidade_morto, lc.quantidade_rejeitado,\n"
          "       lc.rastreado, lc.quantidade_emergencia\n"
          "  FROM korva_pec.lote_abate_curral lc\n"
          "  JOIN korva_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = "
          "lc.id_item_recebimento_gado\n"
          "  JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado\n"
          " WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado\n"
          " ORDER BY lc.id_lote_abate_curral")),
      q_recebimento_balancao(consulta(
          db, "SELECT p.*\n"
              "  FROM korva_pec.pesagem_gado p\n"
              " WHERE p.id_pesagem_gado IN (SELECT r.id_pesagem_gado FROM korva_pec.recebimento_gado r\n"
              "                              WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado)\n"
              " ORDER BY p.id_pesagem_gado")),
      q_recebimento_nota_produtor(consulta(db, "SELECT n.*\n"
                                               "  FROM korva_pec.nota_fiscal_produtor n\n"
                                               " WHERE n.id_ordem_compra_gado = :id_ordem_compra_gado\n"
                                               " ORDER BY n.id_nota_fiscal_produtor")),
      q_recebimento_nota_produtor_item(consulta(
          db,
          "SELECT i.*\n"
          "  FROM korva_pec.item_nota_fiscal_produtor i\n"
          "  JOIN korva_pec.nota_fiscal_produtor n ON n.id_nota_fiscal_produtor = i.id_nota_fiscal_produtor\n"
          " WHERE n.id_ordem_compra_gado = :id_ordem_compra_gado\n"
          " ORDER BY i.id_item_nota_fiscal_produtor")),
      Q_OrdemCompraGado(consulta(db, "SELECT o.id_ordem_compra_integracao\n"
                                     "  FROM korva_pec.ordem_compra_gado o\n"
                                     " WHERE o.id_ordem_compra_gado = :id_ordem_compra_gado")),
      q_lote_abate(consulta(db,
                            "SELECT oc.id_ordem_compra_integracao, l.id_lote_abate, l.data, l.sequencia,\n"
                            "       l.numero_lote, l.id_ordem_compra_gado, l.integral, l.situacao_lote,\n"
                            "       l.rastreado, l.habilitado_ue, l.qtde_graxa_boi, l.qtde_graxa_vaca,\n"
                            "       l.data_fechamento, l.usuario_fechamento\n" KORVA_LOTES_DO_DIA
                            " ORDER BY l.data, l.sequencia, l.id_lote_abate")),
      q_lote_abate_curral(consulta(
          db,
          "SELECT lc.id_lote_abate_curral, lc.id_lote_abate, lc.id_item_recebimento_gado, lc.numero_curral,\n"
          "       lc.quantidade, lc.quantidade_morto, lc.quantidade_rejeitado, lc.quantidade_emergencia,\n"
          "       lc.situacao\n"
          "  FROM korva_pec.lote_abate_curral lc\n"
          " WHERE lc.id_lote_abate IN (SELECT l.id_lote_abate\n" KORVA_LOTES_DO_DIA ")\n"
          " ORDER BY lc.id_lote_abate, lc.id_lote_abate_curral")),
      q_lote_abate_cnpj(consulta(
          db, "SELECT substr(korva.so_numero(e.cgc), 1, 20) AS cnpj\n"
              "  FROM korva_pec.lote_abate l\n"
              "  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado\n"
              "  JOIN korva_fis.empresa e ON e.codigo_empresa = o.codigo_empresa\n"
              " WHERE l.id_lote_abate = :id_lote_abate")),
      q_carcaca_pesagem_lote(consulta(
          db, "SELECT oc.id_ordem_compra_integracao, l.id_lote_abate, l.data_encerramento,\n"
              "       l.usuario_encerramento\n"
              "  FROM korva_pec.lote_abate l\n"
              "  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.id_ordem_compra_gado\n"
              " WHERE l.id_lote_abate = :id_lote_abate AND oc.id_ordem_compra_integracao IS NOT NULL")),
      q_carcaca_pesagem(consulta(
          db, "SELECT c.id_carcaca_pesagem, c.id_classificacao_pesagem, c.carcaca1, c.carcaca2, c.peso1, "
              "c.peso2,\n"
              "       c.id_qualidade_carcaca, c.id_tipificacao_gado, c.id_lote_abate, c.id_especie_gado,\n"
              "       c.id_tipificacao_carcaca, c.id_endereco_almoxarifado, c.origem, c.modificado, c.tara,\n"
              "       c.id_ocorrencia_abate, c.nome_terminal\n"
              "  FROM korva_pec.carcaca_pesagem c\n"
              " WHERE c.id_lote_abate = :id_lote_abate\n"
              " ORDER BY c.id_carcaca_pesagem")),
      Q_LinhaProducaoOrdemCompra(consulta(
          db, "SELECT lp.utiliza_integ_api_brivanta, lp.modo_operacao_integracao, lp.id_linha_producao,\n"
              "       oc.id_ordem_compra_integracao\n"
              "  FROM korva_pec.ordem_compra_gado oc\n"
              "  JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = oc.id_linha_producao\n"
              " WHERE oc.id_ordem_compra_gado = :id_ordem_compra_gado")),
      Q_LinhaProducao(consulta(
          db, "SELECT lp.utiliza_integ_api_brivanta, lp.modo_operacao_integracao, lp.id_linha_producao\n"
              "  FROM korva_pcp.linha_producao lp\n"
              " WHERE lp.id_linha_producao IN (SELECT oc.id_linha_producao\n" KORVA_LOTES_DO_DIA ")\n"
              " ORDER BY CASE WHEN lp.utiliza_integ_api_brivanta = 1 THEN 0 ELSE 1 END,\n"
              "          CASE WHEN COALESCE(lp.modo_operacao_integracao, 0) <> 0 THEN 0 ELSE 1 END,\n"
              "          lp.id_linha_producao DESC\n"
              " LIMIT 1")),
      Q_BrivantaApi_Contingencia(
          consulta(db, "SELECT MAX(c.id_brivantaapi_contingencia) AS id_brivantaapi_contingencia\n"
                       "  FROM korva_pcp.brivantaapi_contingencia c\n"
                       " WHERE c.id_linha_producao = :id_linha_producao AND c.data_fim IS NULL")),
      q_log_integracao(consulta(
          db,
          "SELECT l.identificador, a.nome AS nomeAPI,\n"
          "       COALESCE(l.chave_caracter, CAST(l.chave AS TEXT)) AS chave, l.id_brivantaapi_contingencia\n"
          "  FROM korva_mat.integracao_log l\n"
          "  JOIN korva_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso\n"
          "  JOIN korva_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api\n"
          " WHERE l.id_integracao_log = :id_integracao_log")),
      m_db(db) {}

#undef KORVA_LOTES_DO_DIA

// Every run starts from a clean query: close ends a result left open by the previous caller, and
// clearBindings drops its values, so a name missing from this map is never run with an old value.
// An empty map runs the query with no bindings at all.
void TDMBrivantaAPI::abrir(Query& query, const QVariantMap& parametros) {
    query.close();
    query.clearBindings();
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        query.bind(it.key(), it.value());
    query.exec();
}

// For a day D this gives D at 00:00 and D+1 at 00:00, so with the queries' >= and < a lot at
// 23:59:59 on D is included and one at midnight of D+1 belongs to the next day. addDays carries
// across month and year ends, and the lots' time of day never has to be trimmed.
QVariantMap TDMBrivantaAPI::parametrosData(const QDate& dataAbate) {
    return {{QStringLiteral("data_abate"), QDateTime(dataAbate, QTime(0, 0))},
            {QStringLiteral("data_abate_fim"), QDateTime(dataAbate.addDays(1), QTime(0, 0))}};
}

// Reruns the query on every call, so the array shows the database at that moment; datasetParaJson
// converts the fresh result that abrir has just produced.
QJsonArray TDMBrivantaAPI::json(Query& query, const QVariantMap& parametros) {
    abrir(query, parametros);
    return datasetParaJson(query);
}

// The only member that uses m_db after construction; the value from inserirLog is returned
// unchanged.
qint64 TDMBrivantaAPI::InsereLog(const platform::hostdb::IntegracaoLogEntrada& entrada) {
    return platform::hostdb::inserirLog(m_db, entrada);
}

} // namespace korva
