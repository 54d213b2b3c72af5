/*
 * Runs the production routines that queries and the station call, on SQLite or on the server. The
 * query texts at the top are registered as SQLite functions by registerProductionSqliteFunctions,
 * and the C++ wrappers call those functions by name through a SELECT, so the same call resolves to
 * the registered function on SQLite and to the server's copy elsewhere. Procedures that write
 * several rows go through inTransaction, so their writes commit together or join the caller's open
 * transaction. Ids that arrive as doubles pass through key before binding. Print cancellation sets
 * two session values around a delete, and SQL run on the connection can read them through
 * valor_sessao.
 */
#include "ProductionRoutines.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <db/sqlite/SqliteFunctions.h>

#include <QRegularExpression>

#include <cmath>
#include <type_traits>

namespace korva::platform::hostdb {

namespace {

// The rules of the functions called inside queries, as SQLite runs them. The server's copies in
// functions_postgres.sql state the same rules; the tests hold both to the same cases.

const char* const kPesoBrutoProduto =
    "SELECT round(COALESCE(:peso_liquido, 0) + COALESCE(:volumes, 0) * "
    "(CASE WHEN COALESCE(:tara, 0) <> 0 THEN :tara ELSE COALESCE(e.peso, 0) END + "
    "COALESCE(p.embalagem_coletiva, 0)) "
    "+ COALESCE(:pecas, 0) * COALESCE(p.embalagem_individual, 0), 3) "
    "FROM korva_ven.produto p LEFT JOIN korva_ven.embalagem e ON e.id_embalagem = p.id_embalagem "
    "WHERE p.sequencial_produto = :produto";

// The user's shifts on the line: turno1 to turno4 name the rows 1 to 4 of korva_pcp.turno_producao.
const char* const kVisualizaOpTurno =
    "SELECT CASE "
    "WHEN NOT EXISTS (SELECT 1 FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = :ordem) THEN NULL "
    "WHEN COALESCE((SELECT l.utiliza_turno_producao FROM korva_pcp.linha_producao l "
    "               WHERE l.id_linha_producao = :linha), 0) <> 1 THEN 1 "
    "WHEN NOT EXISTS (SELECT 1 FROM korva_pcp.usuario_linha_producao u "
    "                 WHERE u.id_linha_producao = :linha AND upper(u.usuario) = upper(usuario_sessao()) "
    "                   AND COALESCE(u.tipo_usuario, 'O') <> 'G' "
    "                   AND (u.turno1 = 1 OR u.turno2 = 1 OR u.turno3 = 1 OR u.turno4 = 1)) THEN 1 "
    "WHEN EXISTS (SELECT 1 FROM korva_pcp.usuario_linha_producao u "
    "             JOIN (SELECT 1 AS turno UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) s "
    "               ON CASE s.turno WHEN 1 THEN u.turno1 WHEN 2 THEN u.turno2 WHEN 3 THEN u.turno3 "
    "                  ELSE u.turno4 END = 1 "
    "             LEFT JOIN korva_pcp.turno_producao t ON t.id_turno_producao = s.turno "
    "             WHERE u.id_linha_producao = :linha AND upper(u.usuario) = upper(usuario_sessao()) "
    "               AND (t.hora_inicio IS NULL OR t.hora_fim IS NULL "
    "                    OR (t.hora_inicio <= t.hora_fim AND h.agora >= t.hora_inicio AND h.agora < "
    "t.hora_fim) "
    "                    OR (t.hora_inicio > t.hora_fim AND (h.agora >= t.hora_inicio OR h.agora < "
    "t.hora_fim)))) "
    "THEN 1 "
    "ELSE 0 END "
    "FROM (SELECT to_char(sysdate(), 'HH24:MI') AS agora) h";

// The order's own situacao 'C' wins; otherwise the history row with the highest id decides: no row
// gives 'Não Iniciada', 'F' gives 'Finalizada' and any other value 'Iniciada'. An order id with no
// tabela_pcp row yields no row at all.
const char* const kSituacaoTabelaPcp =
    "SELECT CASE WHEN t.situacao = 'C' THEN 'Encerrada' "
    "            WHEN h.situacao IS NULL THEN 'Não Iniciada' "
    "            WHEN h.situacao = 'F' THEN 'Finalizada' "
    "            ELSE 'Iniciada' END "
    "FROM korva_pcp.tabela_pcp t "
    "LEFT JOIN korva_pcp.historico_horas_tabela_pcp h ON h.id_historico_horas_tabela_pcp = "
    "    (SELECT MAX(x.id_historico_horas_tabela_pcp) FROM korva_pcp.historico_horas_tabela_pcp x "
    "     WHERE x.id_tabela_pcp = t.id_tabela_pcp) "
    "WHERE t.id_tabela_pcp = :ordem";

// The situacao of the history row with the highest id, so the latest entry counts whatever its
// dates; an order with no history yields no row.
const char* const kSituacaoHistorico =
    "SELECT h.situacao FROM korva_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp = :ordem "
    "ORDER BY h.id_historico_horas_tabela_pcp DESC LIMIT 1";

// Yields 1 when some account names this one in codigo_conta_pai, else 0; an unknown account yields
// no row rather than 0.
const char* const kPossuiFilhos =
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil f "
    "                         WHERE f.codigo_conta_pai = c.codigo_conta_contabil) THEN 1 ELSE 0 END "
    "FROM korva_fis.conta_contabil c WHERE c.codigo_conta_contabil = :conta";

// Decodes the constants as UTF-8, which keeps the accented labels of kSituacaoTabelaPcp intact.
QString sql(const char* text) {
    return QString::fromUtf8(text);
}

// Keys travel as doubles in the station; bound as integers they compare exactly on both engines.
qlonglong key(double value) {
    // std::llround rounds to the nearest integer with halves away from zero, so 41.9999999 becomes
    // 42 and 2.5 becomes 3.
    return std::llround(value);
}

// Null, invalid or blank values become a null QVariant, which binds as SQL NULL. A value that
// converts to double is rounded like the overload above, so "12.0" becomes 12. Anything else
// passes through unchanged, so "abc" stays "abc".
QVariant key(const QVariant& value) {
    if (value.isNull() || !value.isValid() || value.toString().trimmed().isEmpty())
        return {};
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? QVariant(key(d)) : value;
}

// A package procedure's writes commit together: in the caller's transaction when one is open, else in
// one of their own.
template <typename Work> auto inTransaction(const QSqlDatabase& db, Work work) {
    // Inside the caller's transaction the work only runs; committing or rolling back stays with
    // the caller, so a later failure there also undoes these writes.
    if (Transaction::inTransaction(db))
        return work();
    // If work throws, tx.commit() is never reached, so the writes of a failed procedure are not
    // committed here.
    Transaction tx(db);
    // if constexpr is needed because a void result cannot be stored in a variable. Both branches
    // return the same type as the early return above, so auto deduces a single type.
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        tx.commit();
    } else {
        auto result = work();
        tx.commit();
        return result;
    }
}

// Binds every map entry by its name and returns the affected row count. Callers use that count to
// tell whether a conditional UPDATE matched: 0 means the WHERE found nothing.
int execute(const QSqlDatabase& db, const QString& text, const QVariantMap& params) {
    Query q(db);
    q.setSql(text);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    return q.numRowsAffected();
}

// Trimmed and case-insensitive: " resolvido " counts as success, but "Executada com erro" does
// not.
bool sucesso(const QString& situacao) {
    const QString s = situacao.trimmed();
    return s.compare(QLatin1String("Executada"), Qt::CaseInsensitive) == 0 ||
           s.compare(QLatin1String("Resolvido"), Qt::CaseInsensitive) == 0;
}

// Session keys shared by the setters and getters below and read by SQL through valor_sessao.
const QString kCancelando = QStringLiteral("v_cancelando_impressao");
const QString kMotivo = QStringLiteral("v_motivo_nao_impressao");

} // namespace

// Each argument is bound as given, without key, so rounding and NULL handling are left to the SQL
// function.
QVariant pesoBrutoProduto(const QSqlDatabase& db, const QVariant& sequencialProduto,
                          const QVariant& pesoLiquido, const QVariant& pecas, const QVariant& volumes,
                          const QVariant& tara) {
    return Query::scalar(
        db, QStringLiteral("SELECT peso_bruto_produto(:produto, :peso_liquido, :pecas, :volumes, :tara)"),
        {{QStringLiteral("produto"), sequencialProduto},
         {QStringLiteral("peso_liquido"), pesoLiquido},
         {QStringLiteral("pecas"), pecas},
         {QStringLiteral("volumes"), volumes},
         {QStringLiteral("tara"), tara}});
}

// origem is passed through to the function as the third argument, which both registered names
// accept.
QVariant visualizaOpTurno(const QSqlDatabase& db, const QVariant& idTabelaPcp,
                          const QVariant& idLinhaProducao, const QVariant& origem) {
    return Query::scalar(db, QStringLiteral("SELECT visualiza_op_turno(:ordem, :linha, :origem)"),
                         {{QStringLiteral("ordem"), idTabelaPcp},
                          {QStringLiteral("linha"), idLinhaProducao},
                          {QStringLiteral("origem"), origem}});
}

// Returns whatever the function yields for the order, including the case where the order does not
// exist.
QVariant situacaoTabelaPcp(const QSqlDatabase& db, const QVariant& idTabelaPcp) {
    return Query::scalar(db, QStringLiteral("SELECT situacao_tabela_pcp(:ordem)"),
                         {{QStringLiteral("ordem"), idTabelaPcp}});
}

QVariant situacaoHistorico(const QSqlDatabase& db, const QVariant& idTabelaPcp) {
    return Query::scalar(db, QStringLiteral("SELECT situacao_historico(:ordem)"),
                         {{QStringLiteral("ordem"), idTabelaPcp}});
}

QVariant possuiFilhos(const QSqlDatabase& db, const QVariant& codigoContaContabil) {
    return Query::scalar(db, QStringLiteral("SELECT possui_filhos(:conta)"),
                         {{QStringLiteral("conta"), codigoContaContabil}});
}

// Text, as the server keeps session values: a trigger compares it with '1' on both engines.
QVariant valorSessao(const QSqlDatabase& db, const QString& chave) {
    // A null value stays null; any other value becomes text, so a flag stored as 1 comes back as
    // "1".
    const QVariant v = Connections::sessionValue(db, chave);
    return v.isNull() ? QVariant() : QVariant(v.toString());
}

void registerProductionSqliteFunctions(QSqlDatabase& db) {
    using sqlite::registerFunction;
    // The functions capture the connection name, not the QSqlDatabase. Each call looks the
    // connection up with open set to false, so the query runs on the same connection the function
    // was registered on, without opening it again.
    const QString name = db.connectionName();
    auto conn = [name] { return QSqlDatabase::database(name, false); };
    // Gross weight is peso_liquido + volumes × (tara, or the package's peso when tara is 0 or
    // null, + embalagem_coletiva) + pecas × embalagem_individual, rounded to 3 places. For
    // example, 10 + 2 × (0.5 + 0.2) + 4 × 0.01 = 11.44. A missing input counts as 0.
    registerFunction(db, QStringLiteral("peso_bruto_produto"), 5, [conn](const QVariantList& a) {
        return Query::scalar(conn(), sql(kPesoBrutoProduto),
                             {{QStringLiteral("produto"), a.value(0)},
                              {QStringLiteral("peso_liquido"), a.value(1)},
                              {QStringLiteral("pecas"), a.value(2)},
                              {QStringLiteral("volumes"), a.value(3)},
                              {QStringLiteral("tara"), a.value(4)}});
    });
    // Only the order and line are bound. The result is NULL for an unknown order, and 1 when the
    // line does not use shifts or the user has no non-'G' row with any shift set. Otherwise it is
    // 1 when one of the user's set shifts has no hours or the current HH:MI lies in [hora_inicio,
    // hora_fim), else 0. When start is after end the shift wraps midnight, so 22:00–06:00 covers
    // 23:30 and 05:59.
    const auto turno = [conn](const QVariantList& a) {
        return Query::scalar(conn(), sql(kVisualizaOpTurno),
                             {{QStringLiteral("ordem"), a.value(0)}, {QStringLiteral("linha"), a.value(1)}});
    };
    // The same function is registered under two names so queries may use either spelling.
    registerFunction(db, QStringLiteral("visualiza_op_turno"), 3, turno);
    registerFunction(db, QStringLiteral("visualizaopturno"), 3, turno);
    // kSituacaoTabelaPcp decides the label from the order and its latest history row.
    registerFunction(db, QStringLiteral("situacao_tabela_pcp"), 1, [conn](const QVariantList& a) {
        return Query::scalar(conn(), sql(kSituacaoTabelaPcp), {{QStringLiteral("ordem"), a.value(0)}});
    });
    registerFunction(db, QStringLiteral("situacao_historico"), 1, [conn](const QVariantList& a) {
        return Query::scalar(conn(), sql(kSituacaoHistorico), {{QStringLiteral("ordem"), a.value(0)}});
    });
    // Called with the account code; answers 1 or 0 as kPossuiFilhos computes.
    registerFunction(db, QStringLiteral("possui_filhos"), 1, [conn](const QVariantList& a) {
        return Query::scalar(conn(), sql(kPossuiFilhos), {{QStringLiteral("conta"), a.value(0)}});
    });
    // Lets SQL on this connection read session values, such as the print cancellation flag set
    // below.
    registerFunction(db, QStringLiteral("valor_sessao"), 1,
                     [conn](const QVariantList& a) { return valorSessao(conn(), a.value(0).toString()); });
}

// Closes only an order with situacao 'A' that has at least one item and whose items are all 'C';
// an item with a null situacao counts as open. Returns false without writing when the order is
// unknown, already closed, has no items or still has an open item.
bool encerraOrdemProducao(const QSqlDatabase& db, double idTabelaPcp) {
    const QVariantMap ordem{{QStringLiteral("ordem"), key(idTabelaPcp)}};
    return inTransaction(db, [&] {
        // One statement decides and closes, so two stations finishing the last items close it once.
        const int closed = execute(
            db,
            QStringLiteral(
                "UPDATE korva_pcp.tabela_pcp SET situacao = 'C', data_encerramento = sysdate() "
                "WHERE id_tabela_pcp = :ordem AND situacao = 'A' "
                "AND EXISTS (SELECT 1 FROM korva_pcp.item_tabela_pcp i "
                "            WHERE i.id_tabela_pcp = :ordem) "
                "AND NOT EXISTS (SELECT 1 FROM korva_pcp.item_tabela_pcp i "
                "                WHERE i.id_tabela_pcp = :ordem AND COALESCE(i.situacao, 'A') <> 'C')"),
            ordem);
        // Nothing was closed, so the history is left untouched.
        if (closed == 0)
            return false;
        // Ends every open history interval of the order, and runs only after the order itself was
        // closed.
        execute(db,
                QStringLiteral(
                    "UPDATE korva_pcp.historico_horas_tabela_pcp SET situacao = 'F', data_fim = sysdate() "
                    "WHERE id_tabela_pcp = :ordem AND data_fim IS NULL"),
                ordem);
        return true;
    });
}

// Runs in no transaction of its own; deleting zero rows is not an error.
void apagarProcessosFabricacao(const QSqlDatabase& db, double idLoteEntrada) {
    execute(db,
            QStringLiteral(
                "DELETE FROM korva_pcp.saida_producao_processos WHERE id_lote_entrada = :id_lote_entrada"),
            {{QStringLiteral("id_lote_entrada"), key(idLoteEntrada)}});
}

// Reads the first config row by id_config. A null value, a missing row or text that is not an
// integer (toInt gives 0) counts as off, while " 1 " counts as on.
bool utilizaWorkflowProducao(const QSqlDatabase& db) {
    const QVariant valor =
        Query::scalar(db, QStringLiteral("SELECT utiliza_wf_producao FROM korva.config_korva "
                                         "ORDER BY id_config LIMIT 1"));
    return !valor.isNull() && valor.toString().trimmed().toInt() != 0;
}

// Checks run in order: the record must exist, must not be reversed already, must have no pending
// request and must have a known reason. Only then does it write, either a pending request or the
// reversal itself.
EstornoLoteEntrada estornaLoteEntrada(const QSqlDatabase& db, double idLoteEntrada,
                                      const QVariant& idMotivoEstorno) {
    const qlonglong id = key(idLoteEntrada);
    const QVariant motivo = key(idMotivoEstorno);
    return inTransaction(db, [&] {
        const QVariant estorno =
            Query::scalar(db,
                          QStringLiteral("SELECT COALESCE(estorno, 0) FROM korva_pcp.lote_entrada WHERE "
                                         "id_lote_entrada = :id_lote_entrada"),
                          {{QStringLiteral("id_lote_entrada"), id}});
        // No row makes the scalar invalid, which means the record does not exist; a reversed
        // record reads 1 through the COALESCE.
        if (!estorno.isValid())
            throw DbError(QStringLiteral("Registro de produção %1 não encontrado.").arg(id));
        if (estorno.toInt() != 0)
            throw DbError(QStringLiteral("O registro de produção %1 já foi estornado.").arg(id));
        const QVariant pendente =
            Query::scalar(db,
                          QStringLiteral("SELECT 1 FROM korva_pcp.lote_entrada_estorno_pendente "
                                         "WHERE id_lote_entrada = :id_lote_entrada AND situacao = 'P'"),
                          {{QStringLiteral("id_lote_entrada"), id}});
        // A request with situacao 'P' blocks a second one, whether or not the workflow is on now.
        if (pendente.isValid())
            throw DbError(
                QStringLiteral("O estorno do registro de produção %1 já aguarda aprovação.").arg(id));
        QVariant descricao;
        // A null reason is allowed and stores NULL; a reason id given but not registered is
        // refused.
        if (!motivo.isNull()) {
            descricao =
                Query::scalar(db,
                              QStringLiteral("SELECT descricao FROM korva_pcp.motivo_estorno_producao WHERE "
                                             "id_motivo_estorno = :motivo"),
                              {{QStringLiteral("motivo"), motivo}});
            if (!descricao.isValid())
                throw DbError(QStringLiteral("Motivo de estorno %1 não cadastrado.").arg(motivo.toString()));
        }
        // A null station falls back to the record's nome_terminal through the COALESCE in both
        // inserts.
        const QVariant estacao = Connections::sessionValue(db, QStringLiteral("estacao"));
        // With the workflow on, the request is inserted and only the reason is stored on the
        // record; estorno, producao and id_pallet stay as they were.
        if (utilizaWorkflowProducao(db)) {
            // The workflow decides: the request waits and the box stays as it is, reason aside.
            execute(
                db,
                QStringLiteral("INSERT INTO korva_pcp.lote_entrada_estorno_pendente (id_lote_entrada, "
                               "id_motivo_estorno, usuario, estacao, data_solicitacao) "
                               "SELECT l.id_lote_entrada, CAST(:motivo AS INTEGER), usuario_sessao(), "
                               "COALESCE(CAST(:estacao AS TEXT), l.nome_terminal), sysdate() "
                               "FROM korva_pcp.lote_entrada l WHERE l.id_lote_entrada = :id_lote_entrada"),
                {{QStringLiteral("motivo"), motivo},
                 {QStringLiteral("estacao"), estacao},
                 {QStringLiteral("id_lote_entrada"), id}});
            execute(db,
                    QStringLiteral("UPDATE korva_pcp.lote_entrada SET id_motivo_estorno = :motivo "
                                   "WHERE id_lote_entrada = :id_lote_entrada"),
                    {{QStringLiteral("motivo"), motivo}, {QStringLiteral("id_lote_entrada"), id}});
            return EstornoLoteEntrada::AguardandoAprovacao;
        }
        // The trace first: it keeps the pallet the box is about to leave.
        execute(db,
                QStringLiteral(
                    "INSERT INTO korva_pcp.lote_entrada_estornado (id_lote_entrada, numero_caixa, "
                    "sequencial_produto, "
                    "id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, peso, tara_total, quantidade, "
                    "data_producao, "
                    "data_etiqueta, id_pallet, id_motivo_estorno, motivo, usuario, estacao, data_estorno) "
                    "SELECT l.id_lote_entrada, l.numero_caixa, l.sequencial_produto, l.id_tabela_pcp, "
                    "l.id_item_tabela_pcp, l.id_linha_producao, l.peso, l.tara_total, l.quantidade, "
                    "l.data_producao, "
                    "l.data_etiqueta, l.id_pallet, CAST(:motivo AS INTEGER), CAST(:descricao AS TEXT), "
                    "usuario_sessao(), "
                    "COALESCE(CAST(:estacao AS TEXT), l.nome_terminal), sysdate() "
                    "FROM korva_pcp.lote_entrada l WHERE l.id_lote_entrada = :id_lote_entrada"),
                {{QStringLiteral("motivo"), motivo},
                 {QStringLiteral("descricao"), descricao},
                 {QStringLiteral("estacao"), estacao},
                 {QStringLiteral("id_lote_entrada"), id}});
        // The guard on estorno makes the reversal happen once: if another station reversed it
        // after the check above, no row matches.
        const int reversed = execute(
            db,
            QStringLiteral("UPDATE korva_pcp.lote_entrada SET estorno = 1, id_motivo_estorno = :motivo, "
                           "producao = 0, id_pallet = NULL "
                           "WHERE id_lote_entrada = :id_lote_entrada AND COALESCE(estorno, 0) = 0"),
            {{QStringLiteral("motivo"), motivo}, {QStringLiteral("id_lote_entrada"), id}});
        // Throwing here undoes the trace row inserted above, whether the transaction is this
        // function's own or the caller's.
        if (reversed == 0) // another station reversed it in between
            throw DbError(QStringLiteral("O registro de produção %1 já foi estornado.").arg(id));
        return EstornoLoteEntrada::Estornado;
    });
}

// Runs in no transaction of its own; both the lookup and the update run on the caller's connection
// as they stand.
void alocarPallet(const QSqlDatabase& db, double idPallet, const QVariant& idEndereco,
                  const QVariant& idCamara) {
    const qlonglong pallet = key(idPallet);
    const QVariant endereco = key(idEndereco);
    // A null or blank address is refused before any query runs.
    if (endereco.isNull())
        throw DbError(QStringLiteral("Endereço de armazenagem não informado para o pallet %1.").arg(pallet));
    Query address(db);
    address.setSql(
        QStringLiteral("SELECT codigo_almoxarifado, id_camara FROM korva_mat.endereco_almoxarifado "
                       "WHERE id_endereco_almoxarifado = :endereco"));
    address.bind(QStringLiteral("endereco"), endereco);
    address.exec();
    // The address row supplies both the storage code and the default chamber.
    if (!address.next())
        throw DbError(QStringLiteral("Endereço de armazenagem %1 não cadastrado.").arg(endereco.toString()));
    // A chamber given by the caller wins; a null or blank one falls back to the address's
    // id_camara.
    const QVariant camara =
        key(idCamara).isNull() ? address.value(QStringLiteral("id_camara")) : key(idCamara);
    const int stored =
        execute(db,
                QStringLiteral(
                    "UPDATE korva_pcp.pallet SET id_endereco_almoxarifado = :endereco, "
                    "codigo_almoxarifado = :almoxarifado, id_camara = :camara WHERE id_pallet = :id_pallet"),
                {{QStringLiteral("endereco"), endereco},
                 {QStringLiteral("almoxarifado"), address.value(QStringLiteral("codigo_almoxarifado"))},
                 {QStringLiteral("camara"), camara},
                 {QStringLiteral("id_pallet"), pallet}});
    // No pallet row matched the id; the address checks above have already passed.
    if (stored == 0)
        throw DbError(QStringLiteral("Pallet %1 não encontrado.").arg(pallet));
}

// The port is trimmed for the check and for storage, so " COM3 " is stored as "COM3".
void setarPortaSerialBalanca(const QSqlDatabase& db, double idParametroBalancaItem, const QString& porta) {
    const qlonglong item = key(idParametroBalancaItem);
    if (porta.trimmed().isEmpty())
        throw DbError(QStringLiteral("Porta serial não informada para a balança %1.").arg(item));
    const int stored = execute(
        db,
        QStringLiteral("UPDATE korva_pcp.parametro_balanca_item SET porta = :porta "
                       "WHERE id_parametro_balanca_item = :id_parametro_balanca_item"),
        {{QStringLiteral("porta"), porta.trimmed()}, {QStringLiteral("id_parametro_balanca_item"), item}});
    // Zero rows means no row has that id.
    if (stored == 0)
        throw DbError(QStringLiteral("Balança %1 não cadastrada nos parâmetros da estação.").arg(item));
}

qint64 inserirLog(const QSqlDatabase& db, const IntegracaoLogEntrada& entrada) {
    // A key of digits that fits the numeric column is a number (an id); anything else (a date) is text.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    // "123" goes to chave as 123 with chave_caracter null. "1234567890" (ten digits) or
    // "01/02/2024 10:00" goes to chave_caracter as text. "000123" matches and is stored as 123.
    const QString chaveTexto = entrada.chave.trimmed();
    const bool numerica = digits.match(chaveTexto).hasMatch();
    const QVariant chave = numerica ? QVariant(chaveTexto.toLongLong()) : QVariant();
    const QVariant chaveCaracter = numerica ? QVariant() : QVariant(chaveTexto);
    const QVariant recurso = key(entrada.idIntegracaoRecurso);
    // With no contingency the column gets 0, not NULL.
    const QVariant contingencia = key(entrada.idBrivantaApiContingencia).isNull()
                                      ? QVariant(0)
                                      : key(entrada.idBrivantaApiContingencia);
    return inTransaction(db, [&] {
        // The id is taken from the sequence before the insert, so the same value can be returned
        // and used by the settle update to point at this entry.
        const qint64 id =
            Query::scalar(db, QStringLiteral("SELECT nextval('korva_mat.sq_integracao_log')")).toLongLong();
        // resolve_integracao starts at 0 and timestamp_log is the current time formatted as text.
        execute(db,
                QStringLiteral(
                    "INSERT INTO korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, "
                    "timestamp_log, "
                    "data_log, identificador, chave, chave_caracter, situacao, json_envio, json_retorno, "
                    "mensagem_retorno, resolve_integracao, id_brivantaapi_contingencia) "
                    "VALUES (:id, :recurso, to_char(sysdate(), 'DD/MM/YYYY HH24:MI:SS'), sysdate(), "
                    ":identificador, "
                    ":chave, :chave_caracter, :situacao, :json_envio, :json_retorno, :mensagem_retorno, 0, "
                    ":contingencia)"),
                {{QStringLiteral("id"), id},
                 {QStringLiteral("recurso"), recurso},
                 {QStringLiteral("identificador"), entrada.identificador},
                 {QStringLiteral("chave"), chave},
                 {QStringLiteral("chave_caracter"), chaveCaracter},
                 {QStringLiteral("situacao"), entrada.situacao},
                 {QStringLiteral("json_envio"), entrada.jsonEnvio},
                 {QStringLiteral("json_retorno"), entrada.jsonRetorno},
                 {QStringLiteral("mensagem_retorno"), entrada.mensagemRetorno},
                 {QStringLiteral("contingencia"), contingencia}});
        // The pending list of a contingency period is read by situacao: a settled entry must leave it.
        if (sucesso(entrada.situacao) || entrada.resolvePendencia == 1)
            execute(db,
                    QStringLiteral(
                        "UPDATE korva_mat.integracao_log SET situacao = :liquidada, resolve_integracao = 1, "
                        "id_resolve_integracao = :id "
                        "WHERE id_integracao_log <> :id AND COALESCE(resolve_integracao, 0) = 0 "
                        "AND id_integracao_recurso IS NOT DISTINCT FROM :recurso "
                        "AND identificador IS NOT DISTINCT FROM :identificador "
                        "AND chave IS NOT DISTINCT FROM :chave AND chave_caracter IS NOT DISTINCT FROM "
                        ":chave_caracter "
                        "AND (upper(situacao) LIKE '%OFFLINE%' OR upper(situacao) LIKE '%FALHA%')"),
                    {{QStringLiteral("id"), id},
                     // An entry replaced by one that failed too was not carried out: it must not read as
                     // settled.
                     {QStringLiteral("liquidada"), sucesso(entrada.situacao) ? QStringLiteral("Resolvido")
                                                                             : QStringLiteral("Substituído")},
                     {QStringLiteral("recurso"), recurso},
                     {QStringLiteral("identificador"), entrada.identificador},
                     {QStringLiteral("chave"), chave},
                     {QStringLiteral("chave_caracter"), chaveCaracter}});
        // The settle update above marks earlier unresolved entries that share resource,
        // identificador and key and whose situacao contains OFFLINE or FALHA. IS NOT DISTINCT FROM
        // lets null keys match each other. The new entry itself is excluded by id.
        return id;
    });
}

void setCancelandoImpressao(const QSqlDatabase& db, bool cancelando) {
    // Stored as 1 or 0 so a check for 1 reads it the same way on both engines.
    Connections::setSessionValue(db, kCancelando, cancelando ? 1 : 0);
}

bool cancelandoImpressao(const QSqlDatabase& db) {
    // Only a value converting to 1 counts; a null or unset value gives 0, so false.
    return Connections::sessionValue(db, kCancelando).toInt() == 1;
}

void setMotivoNaoImpressao(const QSqlDatabase& db, const QString& motivo) {
    Connections::setSessionValue(db, kMotivo, motivo);
}

QString motivoNaoImpressao(const QSqlDatabase& db) {
    // An unset reason reads as an empty string.
    return Connections::sessionValue(db, kMotivo).toString();
}

// The flag and reason are set before the delete so that SQL running during it can read them; only
// the flag is cleared afterwards, and the reason stays set.
void cancelarImpressaoLoteEntrada(const QSqlDatabase& db, double idLoteEntrada, const QString& motivo) {
    setCancelandoImpressao(db, true);
    setMotivoNaoImpressao(db, motivo);
    // Any failure of the delete is caught so the flag can be cleared before the error leaves.
    try {
        execute(db,
                QStringLiteral("DELETE FROM korva_pcp.lote_entrada WHERE id_lote_entrada = :id_lote_entrada"),
                {{QStringLiteral("id_lote_entrada"), key(idLoteEntrada)}});
    } catch (...) {
        // A DbError from clearing the flag is swallowed so the delete's own error is the one
        // rethrown.
        try {
            setCancelandoImpressao(db, false);
        } catch (const DbError&) {
            // A transaction the error aborted restores the variable when it is rolled back.
        }
        throw;
    }
    // Cleared again on success, so later deletes on this connection do not read as a print
    // cancellation.
    setCancelandoImpressao(db, false);
}

} // namespace korva::platform::hostdb
