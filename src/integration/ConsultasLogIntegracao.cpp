#include "ConsultasLogIntegracao.h"

#include <db/CachedDataSet.h>

namespace korva::ConsultasLogIntegracao {

namespace {

const char kColunas[] =
    "SELECT l.id_integracao_log, l.id_integracao_recurso, l.timestamp_log, l.identificador,\n"
    "       COALESCE(l.chave_caracter, CAST(l.chave AS TEXT)) AS chave, l.situacao, l.json_envio,\n"
    "       l.json_retorno, l.mensagem_retorno, 0 AS selecionado, l.resolve_integracao,\n"
    "       l.id_resolve_integracao, r.stored_procedure || '_RESOLVE' AS stored_procedure_resolve,\n"
    "       l.id_brivantaapi_contingencia, r.nome_recurso\n"
    "  FROM korva_mat.integracao_log l\n"
    "  JOIN korva_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso\n";

const char kPendente[] = "   AND (upper(l.situacao) LIKE '%OFFLINE%' OR upper(l.situacao) LIKE '%FALHA%')\n";

// The log has no line: an entry belongs to the line of the purchase order, slaughter lot or slaughter
// date it carries.
const char kDaLinha[] =
    "   AND ((r.nome_recurso = 'Recebimento' AND l.chave IN (\n"
    "            SELECT oc.id_ordem_compra_gado FROM korva_pec.ordem_compra_gado oc\n"
    "             WHERE oc.id_linha_producao = :id_linha_producao))\n"
    "     OR (r.nome_recurso = 'PesagemAbate' AND l.chave IN (\n"
    "            SELECT la.id_lote_abate FROM korva_pec.lote_abate la\n"
    "              JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "             WHERE oc.id_linha_producao = :id_linha_producao))\n"
    "     OR (r.nome_recurso = 'EscalaAbate' AND l.chave_caracter IN (\n"
    "            SELECT to_char(la.data, 'DD/MM/YYYY') FROM korva_pec.lote_abate la\n"
    "              JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "             WHERE oc.id_linha_producao = :id_linha_producao)))\n";

const char kOrdem[] = " ORDER BY l.data_log, l.id_integracao_log";

} // namespace

QString logsContingencia() {
    return QString::fromUtf8(kColunas) +
           QStringLiteral(" WHERE l.id_brivantaapi_contingencia = :id_brivantaapi_contingencia\n") +
           QString::fromUtf8(kPendente) + QString::fromUtf8(kOrdem);
}

QString falhasOnlineLinha() {
    return QString::fromUtf8(kColunas) + QStringLiteral(" WHERE l.id_brivantaapi_contingencia = 0\n") +
           QStringLiteral("   AND upper(l.situacao) LIKE '%FALHA%'\n") + QString::fromUtf8(kDaLinha) +
           QString::fromUtf8(kOrdem);
}

QString logsPeriodo() {
    return QString::fromUtf8(kColunas) +
           QStringLiteral(" WHERE l.id_brivantaapi_contingencia = :id_brivantaapi_contingencia\n") +
           QString::fromUtf8(kOrdem);
}

QString logsOnlineLinha() {
    return QString::fromUtf8(kColunas) +
           QStringLiteral(" WHERE l.id_brivantaapi_contingencia = 0 AND l.data_log >= :desde\n") +
           QString::fromUtf8(kDaLinha) + QString::fromUtf8(kOrdem);
}

QList<EntradaPendente> pendentes(platform::CachedDataSet& logs) {
    QList<EntradaPendente> lista;
    const int id = logs.fieldIndex(QStringLiteral("id_integracao_log"));
    const int recurso = logs.fieldIndex(QStringLiteral("id_integracao_recurso"));
    const int identificador = logs.fieldIndex(QStringLiteral("identificador"));
    const int chave = logs.fieldIndex(QStringLiteral("chave"));
    const int json = logs.fieldIndex(QStringLiteral("json_envio"));
    const int contingencia = logs.fieldIndex(QStringLiteral("id_brivantaapi_contingencia"));
    for (int i = 0; i < logs.recordCount(); ++i)
        lista.append({logs.valueAt(i, id).toLongLong(), logs.valueAt(i, recurso),
                      logs.valueAt(i, identificador).toString(), logs.valueAt(i, chave).toString(),
                      logs.valueAt(i, json).toString(), logs.valueAt(i, contingencia)});
    return lista;
}

} // namespace korva::ConsultasLogIntegracao
