#pragma once

#include "ReexecucaoPendencias.h"

#include <QList>
#include <QString>

namespace korva::platform {
class CachedDataSet;
}

// The integration log as the screens read it: the pending entries of a contingency period, the failed
// online calls of a line and every entry of a line in a period. Every select returns the same columns:
// id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave (the text key, else the
// number), situacao, json_envio, json_retorno, mensagem_retorno, selecionado, resolve_integracao,
// id_resolve_integracao, stored_procedure_resolve, id_brivantaapi_contingencia and nome_recurso, in the
// order the entries were logged.
namespace korva::ConsultasLogIntegracao {

// QLogsContingencia: the pending ("Offline" or failed) entries of the period :id_brivantaapi_contingencia.
QString logsContingencia();
// The failed online calls whose data belongs to the line :id_linha_producao (its purchase orders, their
// lots and slaughter dates), still pending.
QString falhasOnlineLinha();
// Every entry of the period :id_brivantaapi_contingencia.
QString logsPeriodo();
// Every online entry since :desde whose data belongs to the line :id_linha_producao.
QString logsOnlineLinha();

// The rows of an open dataset of these selects, as entries to re-run.
QList<EntradaPendente> pendentes(platform::CachedDataSet& logs);

} // namespace korva::ConsultasLogIntegracao
