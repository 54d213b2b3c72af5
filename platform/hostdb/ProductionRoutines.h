#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The host's production routines: the functions that the station's SQL calls inside queries (here as C++
// for SQLite and for direct calls; the same rules in PL/pgSQL on the server) and the package procedures
// that the station runs as anonymous blocks, each running its statements on the caller's connection.
// Ids are numbers as the station carries them (doubles); a null QVariant is the database's NULL.
namespace korva::platform::hostdb {

// ---- Functions called inside queries (same names, unqualified, on both engines) ----

// korva_ven.peso_bruto_produto(product, net weight, pieces, packages, tare): the gross weight of a box of
// the product: net weight + per package (the tare when given and not 0, else the packaging's weight, plus
// the product's collective wrapping) + per piece the product's individual wrapping, in kg with three
// decimals. The station passes net weight 0 and one package, so it reads the weight of the packaging.
// Null for an unknown product.
QVariant pesoBrutoProduto(const QSqlDatabase& db, const QVariant& sequencialProduto,
                          const QVariant& pesoLiquido, const QVariant& pecas, const QVariant& volumes,
                          const QVariant& tara);

// KORVA_PCP.pkg_linha_producao.visualizaOpTurno(order, line, caller): 1 when the session's user may see
// the order now, 0 when not, null for an unknown order. On a line that uses production shifts
// (utiliza_turno_producao = 1) an operator who has shifts on the line sees its orders only during one of
// them (korva_pcp.turno_producao hours 'HH:MM'; an end before the start runs past midnight; a shift
// without hours always counts); managers ('G') and users without shifts see them at any time. The caller
// letter ('I', the label station) does not change the answer.
QVariant visualizaOpTurno(const QSqlDatabase& db, const QVariant& idTabelaPcp,
                          const QVariant& idLinhaProducao, const QVariant& origem);

// KORVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.situacao_tabela_pcp(order), from the order and its latest
// production-control period (korva_pcp.historico_horas_tabela_pcp, highest id): 'Encerrada' for a closed
// order ('C'), 'Não Iniciada' when it has no period, 'Finalizada' when the latest period is finished
// ('F'), otherwise 'Iniciada' (running or paused). Null for an unknown order.
QVariant situacaoTabelaPcp(const QSqlDatabase& db, const QVariant& idTabelaPcp);

// ...situacao_historico(order): the situacao of the order's latest period: 'A' running, 'S' resumed,
// 'P' paused, 'F' finished; null when the order has none.
QVariant situacaoHistorico(const QSqlDatabase& db, const QVariant& idTabelaPcp);

// KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(account): 1 when another account names this one as its
// parent (codigo_conta_pai), else 0; null for an unknown account.
QVariant possuiFilhos(const QSqlDatabase& db, const QVariant& codigoContaContabil);

// The session value of a key (korva.valor_sessao on the server): what the host's triggers read.
QVariant valorSessao(const QSqlDatabase& db, const QString& chave);

// Registers the functions above on a SQLite connection (the server has them from the installer).
void registerProductionSqliteFunctions(QSqlDatabase& db);

// ---- Package procedures ----

// KORVA_PCP.pkg_tabela_pcp.encerra_ordem_producao: closes an active order ('A') that has items and whose
// items are all closed ('C'): the order becomes 'C' with its closing date, and its running
// production-control period ends ('F'). Returns whether it closed the order; any other order is left as
// it is.
bool encerraOrdemProducao(const QSqlDatabase& db, double idTabelaPcp);

// KORVA_PCP.PKG_LOTE_ENTRADA.APAGAR_PROCESSOS_FABRICACAO: deletes the process outputs
// (korva_pcp.saida_producao_processos) that were labelled as this box.
void apagarProcessosFabricacao(const QSqlDatabase& db, double idLoteEntrada);

// What korva_pcp.pkg_lote_entrada.estorna_lote_entrada did with a box.
enum class EstornoLoteEntrada { Estornado, AguardandoAprovacao };

// korva_pcp.pkg_lote_entrada.estorna_lote_entrada: reverses a box. The row stays, marked estorno = 1 with
// the reason; it no longer counts as production (producao 0) and leaves its pallet (id_pallet null), and
// the reversal is recorded in korva_pcp.lote_entrada_estornado (reason id and text, user, workstation,
// time, former pallet). While the plant's approval workflow is on (utiliza_wf_producao of
// korva.config_korva set and not 0) the box is not reversed: the request waits in
// korva_pcp.lote_entrada_estorno_pendente and the box keeps its reason in id_motivo_estorno, live and whole.
// Refuses an unknown box, a box already reversed or already waiting for approval and an unknown reason;
// the reason may be null.
EstornoLoteEntrada estornaLoteEntrada(const QSqlDatabase& db, double idLoteEntrada,
                                      const QVariant& idMotivoEstorno);

// Whether the plant's approval workflow decides on reversals (utiliza_wf_producao set and not 0).
bool utilizaWorkflowProducao(const QSqlDatabase& db);

// korva_pcp.pkg_pallet.alocar_pallet: stores a pallet at a storage address: its address, the address's
// warehouse and the chamber (the given one, else the address's). Refuses an unknown pallet or address.
void alocarPallet(const QSqlDatabase& db, double idPallet, const QVariant& idEndereco,
                  const QVariant& idCamara);

// korva_pcp.pkg_parametro_balanca_item.setar_porta_serial_balanca: stores the port a scale was found on.
// Refuses an unknown scale item and an empty port.
void setarPortaSerialBalanca(const QSqlDatabase& db, double idParametroBalancaItem, const QString& porta);

// The nine values of korva_mat.pkg_integracao_log.inserir_log, in the package's order.
struct IntegracaoLogEntrada {
    QVariant idIntegracaoRecurso;
    QString identificador;
    QString chave;
    QString situacao;
    QString jsonEnvio;
    QString jsonRetorno;
    QString mensagemRetorno;
    int resolvePendencia = 0;
    QVariant idBrivantaApiContingencia;
};

// korva_mat.pkg_integracao_log.inserir_log: writes one log entry (key from sq_integracao_log, time as date
// and as 'DD/MM/YYYY HH24:MI:SS' text; a key of digits goes to chave, any other to chave_caracter; no
// contingency period is 0) and returns its id. A successful entry ('Executada', 'Resolvido') or one asked
// to settle (resolvePendencia 1) settles the earlier pending entries ('Offline', 'Falha...') of the same
// resource, identifier and key: resolve_integracao 1, settled by the new entry (id_resolve_integracao), and
// 'Resolvido' when the new entry succeeded, else 'Substituído' (the new entry, still pending, takes their
// place: the operation was not carried out).
qint64 inserirLog(const QSqlDatabase& db, const IntegracaoLogEntrada& entrada);

// korva_pcp.pkg_lote_entrada.v_cancelando_impressao and v_motivo_nao_impressao: per-session variables that
// the box row's delete trigger reads while a box is undone.
void setCancelandoImpressao(const QSqlDatabase& db, bool cancelando);
bool cancelandoImpressao(const QSqlDatabase& db);
void setMotivoNaoImpressao(const QSqlDatabase& db, const QString& motivo);
QString motivoNaoImpressao(const QSqlDatabase& db);

// The label generator's block that undoes a box it could not complete: sets the two variables (1 and the
// reason), deletes the box row (the delete trigger records it with the reason), sets
// v_cancelando_impressao back to 0, also after an error, which it re-raises.
void cancelarImpressaoLoteEntrada(const QSqlDatabase& db, double idLoteEntrada, const QString& motivo);

} // namespace korva::platform::hostdb
