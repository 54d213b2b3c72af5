/*
 * Implements the integration client. Each entry point reads the flags of the data's line, sets the
 * mode and the open contingency period, then runs one of six operations through executarOperacao.
 * executarOperacao finds the configured resource, builds the JSON body, sends it only when online,
 * interprets the answer and logs the attempt before raising any error. Offline entries are logged
 * while the period's row is held; if the period closed meanwhile, integrar decides again, up to
 * three passes. resolverIntegracao re-runs a logged call online with FResolve set, so the new
 * entry settles the old one.
 */
#include "U_BrivantaAPI.h"

#include "ErroIntegracao.h"
#include "RequisicaoHttp.h"
#include "U_DataModuleBrivantaAPI.h"

#include "core/ConfiguracaoInstalacao.h"

#include <db/Query.h>
#include <db/Transaction.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QThread>
#include <atomic>

namespace korva {

using platform::Query;
using platform::Transaction;

namespace {

const QString kNomeApi = QStringLiteral("BRIVANTAAPI");
const QString kExecutada = QStringLiteral("Executada");
const QString kResolvido = QStringLiteral("Resolvido");
const QString kFalha = QStringLiteral("Falha na Execução");
const QString kOffline = QStringLiteral("Offline");

// Shared by every client in the process: definirPrazoPadrao writes it and prazoPadrao reads it
// when a client is created.
std::atomic<qint64> g_prazoPadraoMs{0}; // 0: the installation's setting, else 120 s

// The operations, under the names the log records.
const char kEnviarRecebimento[] = "enviarRecebimento (Ordem Compra Gado)";
// Each name is what gravarLog stores as identificador and also what resolverIntegracao matches a
// log entry against, so renaming one leaves entries already logged under the old name without a
// re-run.
const char kExcluirRecebimento[] = "excluirRecebimento (Ordem Compra Gado)";
const char kEnviarEscala[] = "enviarEscalaAbate (Data Abate)";
const char kExcluirEscala[] = "excluirEscalaAbate (Data Abate)";
const char kEnviarPesagens[] = "enviarPesagensAbate (id_lote_abate)";
const char kExcluirPesagens[] = "excluirPesagensAbate (id_lote_abate)";

// The log key of the date operations; resolverIntegracao parses it back with the same format, so
// both must change together.
QString chaveData(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The contingency period an offline operation was to be logged in was closed meanwhile.
struct PeriodoEncerrado {};

// The busy cursor of a call made on the user-interface thread, for as long as it waits.
class CursorOcupado {
public:
    // Active only when a QApplication exists and the caller runs on its thread; a worker thread or
    // a console application gets no cursor change.
    CursorOcupado() {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        m_ativo = app && QThread::currentThread() == app->thread();
        if (m_ativo)
            QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    // Restores only what the constructor set, so nested override cursors stay balanced.
    ~CursorOcupado() {
        if (m_ativo)
            QApplication::restoreOverrideCursor();
    }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;

private:
    bool m_ativo = false;
};

} // namespace

// The deadline is read once here; a later change of the process default reaches this client only
// through setPrazo.
tBrivantaApi::tBrivantaApi(const QSqlDatabase& db)
    : FDataBase(db), m_dm(std::make_unique<TDMBrivantaAPI>(db)), m_prazo(prazoPadrao()) {
    // A plant whose service has a certificate of its own authority names that authority's certificates.
    const QString autoridades =
        configuracaoInstalacao()->value(QStringLiteral("integracao/certificados")).toString().trimmed();
    if (!autoridades.isEmpty()) {
        // The system's authorities are kept and the file's are added to them; with no setting,
        // m_ssl stays empty and the request uses the default configuration.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(QSslCertificate::fromPath(autoridades));
        m_ssl = ssl;
    }
    carregarConfiguracaoApi();
}

tBrivantaApi::~tBrivantaApi() = default;

void tBrivantaApi::definirPrazoPadrao(std::chrono::milliseconds prazo) {
    g_prazoPadraoMs = prazo.count();
}

std::chrono::milliseconds tBrivantaApi::prazoPadrao() {
    // A positive process default comes first, then a positive prazo_ms setting, then 120000 ms. A
    // setting of 0, a negative number or a non-numeric value falls through to 120 s.
    if (const qint64 ms = g_prazoPadraoMs.load(); ms > 0)
        return std::chrono::milliseconds(ms);
    bool ok = false;
    const qint64 configurado =
        configuracaoInstalacao()->value(QStringLiteral("integracao/prazo_ms")).toLongLong(&ok);
    return std::chrono::milliseconds(ok && configurado > 0 ? configurado : 120000);
}

void tBrivantaApi::carregarConfiguracaoApi() {
    Query q(FDataBase);
    q.setSql(QStringLiteral("SELECT a.url, a.usuario, a.senha FROM korva_mat.integracao_api a "
                            "WHERE a.nome = :nome"));
    q.bind(QStringLiteral("nome"), kNomeApi);
    q.exec();
    // Without the service's row, m_temApi stays false and buscarRecurso returns false instead of
    // raising, so every operation quietly does nothing.
    if (!q.next())
        return;
    m_temApi = true;
    FUsuario = q.value(QStringLiteral("usuario")).toString();
    FSenha = q.value(QStringLiteral("senha")).toString();
    // Rebuilt from exactly these credentials, so answers and messages are masked against what is
    // sent.
    m_sigilo = SigiloCredenciais(FUsuario, FSenha);
    m_endereco = EnderecoApi::ler(q.value(QStringLiteral("url")).toString());
}

bool tBrivantaApi::buscarRecurso(const QString& nomeRecurso) {
    Query q(FDataBase);
    q.setSql(QStringLiteral(
        "SELECT r.id_integracao_recurso, r.id_integracao_api, r.nome_recurso, r.stored_procedure\n"
        "  FROM korva_mat.integracao_recurso r\n"
        "  JOIN korva_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api\n"
        " WHERE upper(a.nome) = 'BRIVANTAAPI' AND r.nome_recurso = :nome_recurso"));
    q.bind(QStringLiteral("nome_recurso"), nomeRecurso);
    q.exec();
    // On a match, the resource's stored_procedure becomes FServico, the path that
    // executarRequisicao sends to.
    if (q.next()) {
        FServicoIdRecurso = q.value(QStringLiteral("id_integracao_recurso"));
        FServico = q.value(QStringLiteral("stored_procedure")).toString();
        FServicoHost = m_endereco.recurso(FServico).toString();
        return true;
    }
    // Cleared so a failed lookup does not leave the previous operation's resource in place.
    FServico.clear();
    FServicoIdRecurso.clear();
    // Only a configured service with a missing resource is an error; having no service at all
    // means the integration is unused.
    if (m_temApi)
        throw ErroIntegracao(
            QCoreApplication::translate("korva::tBrivantaApi",
                                        "Recurso %1 não parametrizado na BrivantaAPI! Por forvor verifique")
                .arg(nomeRecurso));
    return false;
}

QByteArray tBrivantaApi::executarRequisicao(const QJsonObject& corpo, const QByteArray& metodo) {
    PedidoHttp pedido;
    pedido.url = m_endereco.recurso(FServico);
    pedido.metodo = metodo;
    pedido.corpo = gerarJson(corpo).toUtf8();
    pedido.usuario = FUsuario;
    pedido.senha = FSenha;
    pedido.prazo = m_prazo;
    pedido.ssl = m_ssl;
    RespostaHttp r;
    {
        // Scoped to the request alone, so the cursor is restored before the answer is interpreted
        // or an error is raised.
        CursorOcupado cursor;
        r = executarHttp(pedido);
    }
    // Kept for interpretarRetorno, which copies it into the result.
    m_semResposta = r.semResposta;
    const QByteArray prefixo = QStringLiteral("Erro na requisição").toUtf8() + FServico.toUtf8();
    // Only a 2xx answer returns its bare body. Anything else returns a text that starts with the
    // prefix; that text fails the JSON parse and becomes the failure message. For example, status
    // 500 with an empty body gives the prefix followed by "HTTP 500", and status 0 gives the
    // prefix followed by the transport error.
    if (r.status >= 200 && r.status <= 299)
        return r.corpo;
    if (r.status != 0)
        return prefixo + (r.corpo.isEmpty() ? "HTTP " + QByteArray::number(r.status) : r.corpo);
    return prefixo + r.erro.toUtf8();
}

QString tBrivantaApi::gerarJson(const QJsonObject& objeto) {
    // Indented, so the logged jsonEnvio and the body sent are the same readable text.
    return QString::fromUtf8(QJsonDocument(objeto).toJson(QJsonDocument::Indented));
}

TResultado tBrivantaApi::interpretarRetorno(const TResultado& enviado, const QByteArray& resposta) const {
    TResultado r;
    r.jsonEnvio = enviado.jsonEnvio;
    if (FModoOperacao == tModoOperacao::toffline) {
        // Nothing was sent: the entry waits in the contingency period.
        r.result = true;
        r.situacaoIntegracao = kOffline;
        return r;
    }
    // Copied only on the online path; an offline result always reports false here.
    r.semResposta = m_semResposta;
    r.jsonRetorno = m_sigilo.ocultar(QString::fromUtf8(resposta));
    if (resposta.trimmed().isEmpty()) {
        // A call the service answered with nothing did not happen as far as anyone can tell.
        r.result = false;
        r.mensagemRetorno = QStringLiteral("O serviço de integração não enviou resposta");
    } else {
        QJsonParseError erro{};
        const QJsonDocument doc = QJsonDocument::fromJson(resposta, &erro);
        // A failed parse or a non-object yields an empty object, so the value is undefined and the
        // test below treats it as failure.
        const QJsonValue resultado = doc.object().value(QLatin1String("result"));
        if (erro.error != QJsonParseError::NoError || !doc.isObject() || resultado.isUndefined() ||
            resultado.isNull()) {
            r.result = false;
            r.mensagemRetorno = r.jsonRetorno;
        } else {
            // The number 1 and the string "1" both give "1" through the variant and count as
            // success; true, 0 or any other value counts as failure.
            r.result = resultado.toVariant().toString() == QLatin1String("1");
            // The message comes from status. A string is used as is, and an object or array as
            // compact JSON. A number or boolean is used through its variant text. When status is
            // absent or null, the message stays empty and a failure is then logged without being
            // raised.
            const QJsonValue status = doc.object().value(QLatin1String("status"));
            if (status.isString())
                r.mensagemRetorno = m_sigilo.ocultar(status.toString());
            else if (status.isObject() || status.isArray())
                r.mensagemRetorno = m_sigilo.ocultar(QString::fromUtf8(
                    status.isObject() ? QJsonDocument(status.toObject()).toJson(QJsonDocument::Compact)
                                      : QJsonDocument(status.toArray()).toJson(QJsonDocument::Compact)));
            else if (!status.isUndefined() && !status.isNull())
                r.mensagemRetorno = m_sigilo.ocultar(status.toVariant().toString());
        }
    }
    // FResolve separates a settled re-run from a first success; this text becomes the log entry's
    // situacao.
    r.situacaoIntegracao = r.result ? (FResolve ? kResolvido : kExecutada) : kFalha;
    return r;
}

void tBrivantaApi::gravarLog(const QString& chave, const QString& identificador, const TResultado& resultado,
                             const QVariant& idRecurso) {
    // An entry made outside any period is stamped with 0 rather than null.
    if (FidBrivantaAPIContingencia.isNull())
        FidBrivantaAPIContingencia = 0;
    platform::hostdb::IntegracaoLogEntrada entrada;
    entrada.idIntegracaoRecurso = idRecurso;
    entrada.identificador = identificador;
    entrada.chave = chave;
    entrada.situacao = resultado.situacaoIntegracao;
    entrada.jsonEnvio = resultado.jsonEnvio;
    entrada.jsonRetorno = resultado.jsonRetorno;
    entrada.mensagemRetorno = resultado.mensagemRetorno;
    // A re-run's entry takes the place of the one it re-ran, whatever its outcome: one operation never
    // counts twice among the pending ones.
    entrada.resolvePendencia = FResolve ? 1 : 0;
    entrada.idBrivantaApiContingencia = FidBrivantaAPIContingencia;
    // Online entries are written directly, without holding a period.
    if (FModoOperacao == tModoOperacao::tonline) {
        m_dm->InsereLog(entrada);
        return;
    }
    // An offline entry belongs to an open period: the period's row is held while the entry is written, so
    // a line going online either sees the entry among the pending ones or closed the period first.
    Transaction tx(FDataBase, Transaction::Mode::JoinOpen);
    Query trava(FDataBase);
    trava.setSql(QStringLiteral("UPDATE korva_pcp.brivantaapi_contingencia SET data_fim = NULL\n"
                                " WHERE id_brivantaapi_contingencia = :id AND data_fim IS NULL"));
    // The update changes nothing, but it matches only while the period is still open; otherwise it
    // affects zero rows.
    trava.bind(QStringLiteral("id"), FidBrivantaAPIContingencia);
    trava.exec();
    // Zero rows means another session closed the period. Throwing here, before the insert, keeps
    // the entry out of a closed period and sends integrar to decide again.
    if (trava.numRowsAffected() != 1)
        throw PeriodoEncerrado{};
    m_dm->InsereLog(entrada);
    // Committing ends the hold on the period's row taken by the update.
    tx.commit();
}

void tBrivantaApi::definirModoOperacao(const QVariant& modo) {
    // Any non-zero value means offline; null or a non-number converts to 0 and means online.
    FModoOperacao = modo.toInt() != 0 ? tModoOperacao::toffline : tModoOperacao::tonline;
}

void tBrivantaApi::buscarContingenciaAberta(const QVariant& idLinhaProducao) {
    TDMBrivantaAPI::abrir(m_dm->Q_BrivantaApi_Contingencia,
                          {{QStringLiteral("id_linha_producao"), idLinhaProducao}});
    // Only the first row is used; with no open period the id becomes null, which integrar refuses
    // in offline mode.
    FidBrivantaAPIContingencia =
        m_dm->Q_BrivantaApi_Contingencia.next() ? m_dm->Q_BrivantaApi_Contingencia.value(0) : QVariant();
}

void tBrivantaApi::executarOperacao(const Operacao& operacao, TResultado& resultado, const QString& chave,
                                    const std::function<QJsonObject()>& corpo) {
    // With no service configured, nothing is logged and resultado stays as the caller passed it.
    if (!buscarRecurso(QLatin1String(operacao.recurso)))
        return;
    const QVariant idRecurso = FServicoIdRecurso;
    // The body is built even when offline, so the entry records what the data looked like at the
    // time.
    const QJsonObject json = corpo();
    TResultado enviado;
    enviado.jsonEnvio = gerarJson(json);
    QByteArray resposta;
    // Reset so a flag from an earlier request never carries over into this result.
    m_semResposta = false;
    if (FModoOperacao == tModoOperacao::tonline)
        resposta = executarRequisicao(json, operacao.metodo);
    resultado = interpretarRetorno(enviado, resposta);
    // Logged before any error is raised, so a failed attempt is always kept among the pending
    // entries.
    gravarLog(chave, QLatin1String(operacao.identificador), resultado, idRecurso);
    // A failure with an empty message is logged but not raised; the caller sees it only in
    // resultado.result.
    if (!resultado.result && !resultado.mensagemRetorno.isEmpty())
        throw ErroIntegracao(resultado.mensagemRetorno);
}

void tBrivantaApi::enviarRecebimento(TResultado& resultado, qint64 id) {
    // The key is the numeric id, which resolverIntegracao parses back with toLongLong.
    executarOperacao({"Recebimento", kEnviarRecebimento, "PUT"}, resultado, QString::number(id), [&] {
        const QVariantMap p{{QStringLiteral("id_ordem_compra_gado"), id}};
        TDMBrivantaAPI& d = *m_dm;
        return QJsonObject{
            {QStringLiteral("cnpj"), TDMBrivantaAPI::json(d.Q_recebimento_cnpj, p)},
            {QStringLiteral("recebimento"), TDMBrivantaAPI::json(d.q_recebimento_gado, p)},
            {QStringLiteral("recebimento_item"), TDMBrivantaAPI::json(d.q_recebimento_gado_item, p)},
            {QStringLiteral("recebimento_curral"), TDMBrivantaAPI::json(d.q_recebimento_curral, p)},
            {QStringLiteral("recebimento_pesagens"), TDMBrivantaAPI::json(d.q_recebimento_balancao, p)},
            {QStringLiteral("recebimento_npr"), TDMBrivantaAPI::json(d.q_recebimento_nota_produtor, p)},
            {QStringLiteral("recebimento_npr_item"),
             TDMBrivantaAPI::json(d.q_recebimento_nota_produtor_item, p)}};
    });
}

void tBrivantaApi::excluirRecebimento(TResultado& resultado, qint64 id) {
    executarOperacao({"Recebimento", kExcluirRecebimento, "POST"}, resultado, QString::number(id), [&] {
        // With no matching order, the service receives a null id instead of the local one.
        const QJsonArray ordem =
            TDMBrivantaAPI::json(m_dm->Q_OrdemCompraGado, {{QStringLiteral("id_ordem_compra_gado"), id}});
        // The service knows the order by its own id.
        return QJsonObject{{QStringLiteral("id_ordem_compra_gado"),
                            ordem.isEmpty()
                                ? QJsonValue(QJsonValue::Null)
                                : ordem.at(0).toObject().value(QLatin1String("id_ordem_compra_integracao"))}};
    });
}

void tBrivantaApi::enviarEscalaAbate(TResultado& resultado, const QDate& data) {
    executarOperacao({"EscalaAbate", kEnviarEscala, "PUT"}, resultado, chaveData(data), [&] {
        const QVariantMap p = TDMBrivantaAPI::parametrosData(data);
        return QJsonObject{
            {QStringLiteral("lote_abate"), TDMBrivantaAPI::json(m_dm->q_lote_abate, p)},
            {QStringLiteral("lote_abate_curral"), TDMBrivantaAPI::json(m_dm->q_lote_abate_curral, p)}};
    });
}

void tBrivantaApi::excluirEscalaAbate(TResultado& resultado, const QDate& data) {
    executarOperacao({"EscalaAbate", kExcluirEscala, "POST"}, resultado, chaveData(data), [&] {
        // The date is sent with midnight as its time, in the service's text format.
        return QJsonObject{{QStringLiteral("data_abate"),
                            QDateTime(data, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}};
    });
}

void tBrivantaApi::enviarPesagensAbate(TResultado& resultado, qint64 id) {
    executarOperacao({"PesagemAbate", kEnviarPesagens, "PUT"}, resultado, QString::number(id), [&] {
        const QVariantMap p{{QStringLiteral("id_lote_abate"), id}};
        return QJsonObject{
            {QStringLiteral("cnpj"), TDMBrivantaAPI::json(m_dm->q_lote_abate_cnpj, p)},
            {QStringLiteral("lote_abate"), TDMBrivantaAPI::json(m_dm->q_carcaca_pesagem_lote, p)},
            {QStringLiteral("carcaca_pesagem"), TDMBrivantaAPI::json(m_dm->q_carcaca_pesagem, p)}};
    });
}

void tBrivantaApi::excluirPesagensAbate(TResultado& resultado, qint64 id) {
    executarOperacao({"PesagemAbate", kExcluirPesagens, "POST"}, resultado, QString::number(id), [&] {
        // The service takes the local lot id as is.
        return QJsonObject{{QStringLiteral("id_lote_abate"), id}};
    });
}

void tBrivantaApi::integrar(const std::function<std::optional<Flags>()>& lerFlags, bool ordemCompra,
                            const std::function<void()>& operacao) {
    // Each pass re-reads the flags, so a line that went back online between passes is sent to the
    // service instead of being logged offline. The third closed period in a row gives up with an
    // error.
    for (int tentativa = 1;; ++tentativa) {
        const std::optional<Flags> flags = lerFlags();
        // With no line found, or a line whose utiliza is not 1, the call ends quietly and
        // resultado stays untouched.
        if (!flags || flags->utiliza.toInt() != 1)
            return;
        if (ordemCompra && flags->idOrdemCompraIntegracao.isNull())
            throw ErroIntegracao(QCoreApplication::translate("korva::tBrivantaApi",
                                                             "Ordem de Compra Integração não Informada!"));
        // A direct call is never a re-run, even after a re-run left the flag set on this object.
        FResolve = false;
        definirModoOperacao(flags->modo);
        // Read again on every pass, since the previous pass's period may be the one that closed.
        buscarContingenciaAberta(flags->idLinha);
        // An offline entry outside a period would never be re-run: nothing is done and the user is told.
        if (FModoOperacao == tModoOperacao::toffline && FidBrivantaAPIContingencia.isNull())
            throw ErroIntegracao(
                QCoreApplication::translate(
                    "korva::tBrivantaApi",
                    "A linha de produção %1 está em modo Offline sem período de contingência aberto: "
                    "a operação não foi registrada. Abra a contingência da linha em "
                    "\"Gerenciar Integração\".")
                    .arg(flags->idLinha.toString()));
        try {
            // Any error other than a closed period reaches the caller unchanged.
            operacao();
            return;
        } catch (const PeriodoEncerrado&) {
            // The line went back online while the operation was being logged: decide again.
            if (tentativa == 3)
                throw ErroIntegracao(
                    QCoreApplication::translate("korva::tBrivantaApi",
                                                "O modo de operação da linha de produção %1 mudou durante a "
                                                "operação. Tente novamente.")
                        .arg(flags->idLinha.toString()));
        }
    }
}

void tBrivantaApi::integrarRecebimentoGado(tOperacao operacao, TResultado& resultado, qint64 id) {
    integrar(
        [&]() -> std::optional<Flags> {
            Query& q = m_dm->Q_LinhaProducaoOrdemCompra;
            TDMBrivantaAPI::abrir(q, {{QStringLiteral("id_ordem_compra_gado"), id}});
            if (!q.next())
                return std::nullopt;
            // The query's four columns map by position onto Flags: utiliza, modo, idLinha,
            // idOrdemCompraIntegracao.
            return Flags{q.value(0), q.value(1), q.value(2), q.value(3)};
        },
        true,
        [&] {
            if (operacao == tOperacao::tInsere)
                enviarRecebimento(resultado, id);
            else
                excluirRecebimento(resultado, id);
        });
}

std::optional<tBrivantaApi::Flags> tBrivantaApi::flagsDaData(const QDate& data) {
    Query& q = m_dm->Q_LinhaProducao;
    TDMBrivantaAPI::abrir(q, TDMBrivantaAPI::parametrosData(data));
    if (!q.next())
        return std::nullopt;
    // Date operations have no purchase order, so the fourth flag stays null; integrar checks it
    // only when ordemCompra is true.
    return Flags{q.value(0), q.value(1), q.value(2), {}};
}

void tBrivantaApi::integrarEscalaAbate(tOperacao operacao, TResultado& resultado, const QDate& data) {
    integrar(
        [&] { return flagsDaData(data); },
        false,
        [&] {
            if (operacao == tOperacao::tInsere)
                enviarEscalaAbate(resultado, data);
            else
                excluirEscalaAbate(resultado, data);
        });
}

// The flags come from the date, while the operation itself is keyed by idLote.
void tBrivantaApi::integrarPesagensAbate(tOperacao operacao, TResultado& resultado, const QDate& data,
                                         qint64 idLote) {
    integrar(
        [&] { return flagsDaData(data); },
        false,
        [&] {
            if (operacao == tOperacao::tInsere)
                enviarPesagensAbate(resultado, idLote);
            else
                excluirPesagensAbate(resultado, idLote);
        });
}

void tBrivantaApi::resolverIntegracao(TResultado& resultado, qint64 idLog) {
    Query& q = m_dm->q_log_integracao;
    TDMBrivantaAPI::abrir(q, {{QStringLiteral("id_integracao_log"), idLog}});
    // A missing log entry returns with resultado untouched and nothing logged.
    if (!q.next())
        return;
    const QString identificador = q.value(QStringLiteral("identificador")).toString();
    const QString nomeApi = q.value(QStringLiteral("nomeAPI")).toString();
    const QString chave = q.value(QStringLiteral("chave")).toString();
    // The re-run keeps the original entry's period, so its new entry is stamped the same way.
    FidBrivantaAPIContingencia = q.value(QStringLiteral("id_brivantaapi_contingencia"));
    // Closed before the operation runs other queries of the same data module.
    q.close();
    // Re-runs are always sent, whatever the line's mode is now; the line's flags are not read
    // here.
    FModoOperacao = tModoOperacao::tonline;
    FResolve = true;
    // Clears FResolve on every exit, including when the operation throws, so later calls on this
    // client are not logged as re-runs.
    struct Fim {
        bool& resolve;
        ~Fim() { resolve = false; }
    } fim{FResolve};
    // Entries of other services are skipped; the name is compared in upper case.
    if (nomeApi.toUpper() != kNomeApi)
        return;
    auto chaveInvalida = [] {
        return QCoreApplication::translate("korva::tBrivantaApi",
                                           "Chave \"%1\" inválida no log de integração %2");
    };
    // Parsed only inside the branch that needs it, so a bad key raises ErroIntegracao naming both
    // the key and the log entry.
    auto numero = [&]() {
        bool ok = false;
        const qint64 n = chave.toLongLong(&ok);
        if (!ok)
            throw ErroIntegracao(chaveInvalida().arg(chave).arg(idLog));
        return n;
    };
    auto data = [&]() {
        const QDate d = QDate::fromString(chave, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw ErroIntegracao(chaveInvalida().arg(chave).arg(idLog));
        return d;
    };
    // An unknown identificador does nothing: resultado stays untouched and nothing is logged.
    if (identificador == QLatin1String(kEnviarRecebimento))
        enviarRecebimento(resultado, numero());
    else if (identificador == QLatin1String(kExcluirRecebimento))
        excluirRecebimento(resultado, numero());
    else if (identificador == QLatin1String(kEnviarEscala))
        enviarEscalaAbate(resultado, data());
    else if (identificador == QLatin1String(kExcluirEscala))
        excluirEscalaAbate(resultado, data());
    else if (identificador == QLatin1String(kEnviarPesagens))
        enviarPesagensAbate(resultado, numero());
    else if (identificador == QLatin1String(kExcluirPesagens))
        excluirPesagensAbate(resultado, numero());
}

} // namespace korva
