#pragma once

#include "EnderecoApi.h"
#include "SigiloCredenciais.h"

#include <QDate>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSslConfiguration>
#include <QString>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace korva {

class TDMBrivantaAPI;

enum class tModoOperacao { tonline, toffline };
enum class tOperacao { tInsere, tDelete };

// The result of one integration call.
struct TResultado {
    bool result = false;
    QString jsonEnvio;
    QString jsonRetorno;
    QString mensagemRetorno;
    QString situacaoIntegracao; // "Executada", "Resolvido", "Falha na Execução" or "Offline"
    // No answer came from the service at all (connection refused or dropped, certificate refused,
    // deadline passed): the next calls would meet the same.
    bool semResposta = false;
};

// The client of the plant's external production service. It reads the service's address and credentials
// from the database, builds each JSON body from the integration queries, sends it and interprets the
// answer, and logs every attempt. A line in contingency (offline) sends nothing: its operations are logged
// in the line's open contingency period, to be re-run when the line goes back online.
//
// Calls are synchronous on the calling thread, bounded by a total deadline per call (120 s unless the
// installation's settings, [integracao] prazo_ms, or a test say otherwise). Screens run them on a worker
// thread; on the user-interface thread the user's input waits (with a busy cursor) while events flow.
// https certificates are verified against the system's authorities and those of the file the settings
// name ([integracao] certificados); certificate errors are never ignored.
class tBrivantaApi {
public:
    // Reads the service's configuration; a configured address without a port is refused here.
    explicit tBrivantaApi(const QSqlDatabase& db);
    ~tBrivantaApi();
    tBrivantaApi(const tBrivantaApi&) = delete;
    tBrivantaApi& operator=(const tBrivantaApi&) = delete;

    // The entry points: each does nothing unless the data's line uses the integration.
    void integrarRecebimentoGado(tOperacao operacao, TResultado& resultado, qint64 id_ordem_compra_gado);
    void integrarEscalaAbate(tOperacao operacao, TResultado& resultado, const QDate& data_abate);
    void integrarPesagensAbate(tOperacao operacao, TResultado& resultado, const QDate& data_abate,
                               qint64 id_lote_abate);

    // Re-runs a logged call online, as the operation its log entry names; the new entry takes over the
    // old one's pending state (settled on success, pending in its place on failure).
    void resolverIntegracao(TResultado& resultado, qint64 id_integracao_log);

    // The six operations, each under the name the log records. A failure with a message raises
    // ErroIntegracao with it, after the attempt was logged.
    void enviarRecebimento(TResultado& resultado, qint64 id_ordem_compra_gado);
    void excluirRecebimento(TResultado& resultado, qint64 id_ordem_compra_gado);
    void enviarEscalaAbate(TResultado& resultado, const QDate& data_abate);
    void excluirEscalaAbate(TResultado& resultado, const QDate& data_abate);
    void enviarPesagensAbate(TResultado& resultado, qint64 id_lote_abate);
    void excluirPesagensAbate(TResultado& resultado, qint64 id_lote_abate);

    // The total deadline of each call.
    void setPrazo(std::chrono::milliseconds prazo) { m_prazo = prazo; }
    std::chrono::milliseconds prazo() const { return m_prazo; }
    // For clients created by screens: the deadline they start with (tests shorten it).
    static void definirPrazoPadrao(std::chrono::milliseconds prazo);
    static std::chrono::milliseconds prazoPadrao();

    tModoOperacao FModoOperacao = tModoOperacao::tonline;
    QVariant FidBrivantaAPIContingencia; // the open contingency period stamped on log entries
    bool FResolve = false;               // a logged call is being re-run

private:
    struct Operacao {
        const char* recurso;
        const char* identificador;
        QByteArray metodo;
    };

    void carregarConfiguracaoApi();
    bool buscarRecurso(const QString& nomeRecurso);
    QByteArray executarRequisicao(const QJsonObject& corpo, const QByteArray& metodo);
    static QString gerarJson(const QJsonObject& objeto);
    TResultado interpretarRetorno(const TResultado& resultado, const QByteArray& resposta) const;
    void gravarLog(const QString& chave, const QString& identificador, const TResultado& resultado,
                   const QVariant& idRecurso);
    void definirModoOperacao(const QVariant& modo);
    void buscarContingenciaAberta(const QVariant& idLinhaProducao);
    void executarOperacao(const Operacao& operacao, TResultado& resultado, const QString& chave,
                          const std::function<QJsonObject()>& corpo);
    // The integration flags of the data's line.
    struct Flags {
        QVariant utiliza;
        QVariant modo;
        QVariant idLinha;
        QVariant idOrdemCompraIntegracao;
    };
    // Reads the flags, checks them and runs the operation; an operation whose contingency period closed
    // meanwhile is decided again from fresh flags.
    void integrar(const std::function<std::optional<Flags>()>& lerFlags, bool ordemCompra,
                  const std::function<void()>& operacao);
    // The flags of the line that slaughters on the date (the schedule's and the weighings' operations).
    std::optional<Flags> flagsDaData(const QDate& data);

    QSqlDatabase FDataBase;
    std::unique_ptr<TDMBrivantaAPI> m_dm;
    bool m_temApi = false; // the service's row exists
    EnderecoApi m_endereco;
    QString FUsuario;
    QString FSenha;
    SigiloCredenciais m_sigilo;
    QString FServico;
    QString FServicoHost;
    QVariant FServicoIdRecurso;
    std::chrono::milliseconds m_prazo;
    std::optional<QSslConfiguration> m_ssl;
    bool m_semResposta = false; // of the last request
};

} // namespace korva
