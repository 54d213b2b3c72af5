#pragma once

#include <db/Query.h>
#include <hostdb/ProductionRoutines.h>

#include <QDate>
#include <QJsonArray>
#include <QSqlDatabase>

namespace korva {

// The queries the integration client builds its JSON bodies from, reads the line flags and the open
// contingency period with, and the log call. Their column lists are the integration's wire format: each
// JSON member is a column in lower case. All run on the client's connection; none writes but the log.
class TDMBrivantaAPI {
public:
    explicit TDMBrivantaAPI(const QSqlDatabase& db);

    // Reception of a purchase order (:id_ordem_compra_gado, the local order id).
    platform::Query Q_recebimento_cnpj;
    platform::Query q_recebimento_gado;
    platform::Query q_recebimento_gado_item;
    platform::Query q_recebimento_curral;
    platform::Query q_recebimento_balancao;
    platform::Query q_recebimento_nota_produtor;
    platform::Query q_recebimento_nota_produtor_item;
    platform::Query Q_OrdemCompraGado;

    // Slaughter schedule of a day (:data_abate up to :data_abate_fim, the day's bounds).
    platform::Query q_lote_abate;
    platform::Query q_lote_abate_curral;

    // Carcass weighings of a slaughter lot (:id_lote_abate).
    platform::Query q_lote_abate_cnpj;
    platform::Query q_carcaca_pesagem_lote;
    platform::Query q_carcaca_pesagem;

    // Line flags and contingency.
    platform::Query Q_LinhaProducaoOrdemCompra; // :id_ordem_compra_gado
    // The flags of one line for a slaughter date: of the lines whose purchase orders have an integration
    // id and a slaughter lot that day, one that uses the integration and, among those, one in
    // contingency, so that mode and period always belong to the same line.
    platform::Query Q_LinhaProducao;
    platform::Query Q_BrivantaApi_Contingencia; // :id_linha_producao
    platform::Query q_log_integracao;           // :id_integracao_log

    // Closes the query, gives it its parameters and runs it again.
    static void abrir(platform::Query& query, const QVariantMap& parametros);
    // The parameters of a day: its first moment and the next day's.
    static QVariantMap parametrosData(const QDate& dataAbate);
    // Runs the query and returns its rows as JSON.
    static QJsonArray json(platform::Query& query, const QVariantMap& parametros);

    // Q_InsereLog: korva_mat.pkg_integracao_log.inserir_log with the nine values, in its order.
    qint64 InsereLog(const platform::hostdb::IntegracaoLogEntrada& entrada);

private:
    QSqlDatabase m_db;
};

} // namespace korva
