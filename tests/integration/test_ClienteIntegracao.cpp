/*
 * Integration tests that run the integration client against a local service simulator and check
 * three things for each operation: the result it returns, the requests the simulator recorded, and
 * the rows written to integracao_log. Each test gets a fresh database and plant fixture from init.
 * Tests that need the service call comServico, which starts the simulator and writes its address
 * and credentials into the API configuration. A tBrivantaApi is built only after that, because
 * construction reads the configuration and can throw on it. The chama helper maps a row's Chamada
 * to one entry point, and falhaDe turns a raised ErroIntegracao into its message so that failing
 * paths compare as plain strings.
 */
#include "PlantaIntegracao.h"
#include "SimuladorIntegracao.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "integration/ErroIntegracao.h"
#include "integration/U_BrivantaAPI.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace korva;
using namespace korva::test;

namespace {

// Which entry point a test row runs.
enum class Chamada {
    // Each withdrawal comes right after its send; envios gets the send for a withdrawal by
    // subtracting one, so reordering these values breaks that test.
    EnviaRecebimento,
    RetiraRecebimento,
    EnviaEscala,
    RetiraEscala,
    EnviaPesagens,
    RetiraPesagens
};

// Sends use tInsere and withdrawals use tDelete. Receptions are keyed by the fixture's order,
// schedules by its slaughter date, and weighings by that date plus the fixture's lot.
void chama(tBrivantaApi& api, Chamada c, TResultado& r) {
    const QDate dia = PlantaIntegracao::dataAbate();
    switch (c) {
    case Chamada::EnviaRecebimento:
        return api.integrarRecebimentoGado(tOperacao::tInsere, r, PlantaIntegracao::kOrdem);
    case Chamada::RetiraRecebimento:
        return api.integrarRecebimentoGado(tOperacao::tDelete, r, PlantaIntegracao::kOrdem);
    case Chamada::EnviaEscala:
        return api.integrarEscalaAbate(tOperacao::tInsere, r, dia);
    case Chamada::RetiraEscala:
        return api.integrarEscalaAbate(tOperacao::tDelete, r, dia);
    case Chamada::EnviaPesagens:
        return api.integrarPesagensAbate(tOperacao::tInsere, r, dia, PlantaIntegracao::kLote);
    case Chamada::RetiraPesagens:
        return api.integrarPesagensAbate(tOperacao::tDelete, r, dia, PlantaIntegracao::kLote);
    }
}

// The message a failed call raised (empty when it raised none).
QString falhaDe(const std::function<void()>& corpo) {
    // Only ErroIntegracao is caught; any other exception leaves this helper and fails the test. A
    // body that returns normally gives an empty string, which the callers read as "nothing was
    // raised".
    try {
        corpo();
    } catch (const ErroIntegracao& e) {
        return e.mensagem();
    }
    return {};
}

// The simulator records each request body as a string under "corpo". If that text is missing or
// not a JSON object, fromJson gives a null document and this returns an empty object.
QJsonObject corpoJson(const QJsonObject& requisicao) {
    return QJsonDocument::fromJson(requisicao.value(QLatin1String("corpo")).toString().toUtf8()).object();
}

} // namespace

// Needed so that QTest::addColumn<Chamada> and QFETCH can carry the enum through the data table.
Q_DECLARE_METATYPE(Chamada)

// The integration client against the service simulator: what each operation sends, how every kind of
// failure ends in the log and reaches the caller, offline lines, the configuration's faults, https, and
// credentials that never reach a log or a message.
class TestClienteIntegracao : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Built on the test database and holds a reference to it, which is why cleanup destroys it
    // before m_db.
    std::unique_ptr<PlantaIntegracao> m_planta;
    // Only created by tests that need a service; servicoInacessivel and httpsVerificado build it
    // themselves with their own setups.
    std::unique_ptr<SimuladorIntegracao> m_sim;

    // Starts the simulator and writes its URL and credentials into the API configuration. It must
    // run before any tBrivantaApi is built, because a client built earlier has already read the
    // old configuration.
    void comServico() {
        m_sim = std::make_unique<SimuladorIntegracao>();
        QVERIFY2(m_sim->ativo(), "the integration simulator did not start");
        m_planta->api(m_sim->url(), QString::fromLatin1(SimuladorIntegracao::kUsuario),
                      QString::fromLatin1(SimuladorIntegracao::kSenha));
    }

private slots:
    // The default deadline is static, so it is reset to 20000 ms before every test; a change made
    // by an earlier test would otherwise reach every client built later.
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_planta = std::make_unique<PlantaIntegracao>(*m_db);
        tBrivantaApi::definirPrazoPadrao(std::chrono::milliseconds(20000));
    }
    // Resets run in reverse order of creation, so the plant never outlives the database it refers
    // to.
    void cleanup() {
        m_sim.reset();
        m_planta.reset();
        m_db.reset();
    }

    // Each send (PUT) and withdrawal (POST) carries the body built from the fixture, the same on either
    // engine, as JSON with basic authentication, and is logged as executed under its name and key.
    void envios_data() {
        // Each log line reads "situation|identifier|key|period". The key is the local order 10,
        // the date 15/03/2024 or the lot 60, and the period is 0 online. A reception withdrawal
        // sends the order's integration id (5010), while its log line keeps the local id 10.
        QTest::addColumn<Chamada>("chamada");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QJsonObject>("corpo");
        QTest::addColumn<QString>("log");
        QTest::newRow("reception") << Chamada::EnviaRecebimento << "PUT"
                                   << "/api/recebimento" << PlantaIntegracao::jsonRecebimento()
                                   << "Executada|enviarRecebimento (Ordem Compra Gado)|10|0";
        QTest::newRow("reception withdrawn")
            << Chamada::RetiraRecebimento << "POST"
            << "/api/recebimento" << QJsonObject{{"id_ordem_compra_gado", 5010}}
            << "Executada|excluirRecebimento (Ordem Compra Gado)|10|0";
        QTest::newRow("schedule") << Chamada::EnviaEscala << "PUT"
                                  << "/api/escala-abate" << PlantaIntegracao::jsonEscala()
                                  << "Executada|enviarEscalaAbate (Data Abate)|15/03/2024|0";
        QTest::newRow("schedule withdrawn")
            << Chamada::RetiraEscala << "POST"
            << "/api/escala-abate" << QJsonObject{{"data_abate", "2024-03-15 00:00:00"}}
            << "Executada|excluirEscalaAbate (Data Abate)|15/03/2024|0";
        QTest::newRow("weighings") << Chamada::EnviaPesagens << "PUT"
                                   << "/api/pesagem-abate" << PlantaIntegracao::jsonPesagens()
                                   << "Executada|enviarPesagensAbate (id_lote_abate)|60|0";
        QTest::newRow("weighings withdrawn") << Chamada::RetiraPesagens << "POST"
                                             << "/api/pesagem-abate" << QJsonObject{{"id_lote_abate", 60}}
                                             << "Executada|excluirPesagensAbate (id_lote_abate)|60|0";
    }
    // Each row runs one operation against a live simulator and checks the single recorded request,
    // the returned result and the one log row.
    void envios() {
        QFETCH(Chamada, chamada);
        QFETCH(QString, metodo);
        QFETCH(QString, caminho);
        QFETCH(QJsonObject, corpo);
        QFETCH(QString, log);
        comServico();
        tBrivantaApi api(m_db->db());
        TResultado r;
        // A withdrawal is of data the service has.
        if (metodo == QLatin1String("POST")) {
            // The service only withdraws what it has, so the matching send runs first. For
            // example, RetiraRecebimento (1) minus one gives EnviaRecebimento (0). Clearing the
            // simulator's record and the log afterwards leaves only the withdrawal to check.
            chama(api, Chamada(int(chamada) - 1), r);
            m_sim->limparRequisicoes();
            m_db->exec(QStringLiteral("DELETE FROM korva_mat.integracao_log"));
        }
        chama(api, chamada, r);
        QVERIFY(r.result);
        QCOMPARE(r.situacaoIntegracao, QStringLiteral("Executada"));

        const QJsonArray reqs = m_sim->requisicoes();
        QCOMPARE(reqs.size(), 1);
        const QJsonObject req = reqs.at(0).toObject();
        QCOMPARE(req.value("metodo").toString(), metodo);
        QCOMPARE(req.value("caminho").toString(), caminho);
        // The simulator marks whether the request carried valid basic authentication; a request
        // without it would read false.
        QVERIFY(req.value("autenticado").toBool());
        QVERIFY(req.value("cabecalhos")
                    .toObject()
                    .value("content-type")
                    .toString()
                    .startsWith("application/json"));
        QCOMPARE(corpoJson(req), corpo);
        // The client reports the body it sent in r.jsonEnvio, and that must parse to the same
        // object the simulator received.
        QCOMPARE(QJsonDocument::fromJson(r.jsonEnvio.toUtf8()).object(), corpo);
        QCOMPARE(m_planta->log(), QStringList{log});
        // The logged json_envio must be the very same text as r.jsonEnvio, not just an equivalent
        // JSON value.
        QCOMPARE(m_planta->valor("SELECT json_envio FROM korva_mat.integracao_log").toString(), r.jsonEnvio);
        // The service's success answer is stored as json_retorno and carries "result":1, which is
        // the value the client takes as executed.
        QVERIFY(m_planta->valor("SELECT json_retorno FROM korva_mat.integracao_log")
                    .toString()
                    .contains("\"result\":1"));
    }

    // Every way the service can fail is logged "Falha na Execução" with its text and raised with it.
    void falhasDoServico_data() {
        // roteiro scripts the simulator's next answer. Rows marked semResposta are failures that
        // got no answer (dropped or too slow); their message is compared by prefix only. Every
        // request error is "Erro na requisição" followed directly by the path and then a detail,
        // with no separator between them.
        QTest::addColumn<QJsonArray>("roteiro");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("semResposta");
        QTest::addColumn<Chamada>("chamada");
        const Chamada envio = Chamada::EnviaRecebimento;
        // With "result" 0 the service's status text becomes the whole message. An HTTP error
        // carries the body it got, or "HTTP" and the code when there is no body. A non-JSON body,
        // or JSON without result, is raised as it came, and an empty body gets a fixed text.
        QTest::newRow("result 0") << QJsonArray{QJsonObject{{"resultado", 0},
                                                            {"status", "Ordem bloqueada no abate"}}}
                                  << "Ordem bloqueada no abate" << false << envio;
        QTest::newRow("500") << QJsonArray{QJsonObject{{"http", 500}, {"status", "Erro interno"}}}
                             << "Erro na requisição/api/recebimento{\"result\":0,\"status\":\"Erro interno\"}"
                             << false << envio;
        QTest::newRow("500 without body") << QJsonArray{QJsonObject{{"http", 503}, {"corpo", ""}}}
                                          << "Erro na requisição/api/recebimentoHTTP 503" << false << envio;
        QTest::newRow("not JSON") << QJsonArray{QJsonObject{{"corpo", "<html>Gateway</html>"}}}
                                  << "<html>Gateway</html>" << false << envio;
        QTest::newRow("JSON without result") << QJsonArray{QJsonObject{{"corpo", "{\"status\":\"ok\"}"}}}
                                             << "{\"status\":\"ok\"}" << false << envio;
        QTest::newRow("empty") << QJsonArray{QJsonObject{{"corpo", ""}}}
                               << "O serviço de integração não enviou resposta" << false << envio;
        // Dropped once: the request is not sent again behind the log's back (the next one would be taken).
        QTest::newRow("dropped")
            << QJsonArray{QJsonObject{{"derrubar", true}}}
            << "Erro na requisição/api/recebimentoConexão encerrada pelo serviço sem resposta" << true
            << envio;
        QTest::newRow("withdrawal dropped")
            << QJsonArray{QJsonObject{{"derrubar", true}}}
            << "Erro na requisição/api/recebimentoConexão encerrada pelo serviço sem resposta" << true
            << Chamada::RetiraRecebimento;
        // The 5000 ms delay exceeds the 700 ms deadline that falhasDoServico sets, so the message
        // names 700 ms.
        QTest::newRow("slower than the deadline")
            << QJsonArray{QJsonObject{{"atraso_ms", 5000}}}
            << "Erro na requisição/api/recebimentoSem resposta do serviço em 700 ms" << true << envio;
    }
    void falhasDoServico() {
        QFETCH(QJsonArray, roteiro);
        QFETCH(QString, mensagem);
        QFETCH(bool, semResposta);
        QFETCH(Chamada, chamada);
        // Only the reception send and withdrawal appear in the rows; anything that is not the send
        // is logged under the withdrawal's identifier.
        const Chamada envio = Chamada::EnviaRecebimento;
        comServico();
        m_sim->roteiro(roteiro);
        tBrivantaApi api(m_db->db());
        // This deadline applies to this client only, unlike the static default set in init.
        api.setPrazo(std::chrono::milliseconds(700));
        TResultado r;
        const QString erro = falhaDe([&] { chama(api, chamada, r); });
        // Connection-level texts may carry more after the expected part, so those rows are matched
        // by prefix.
        if (semResposta)
            QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
        else
            QCOMPARE(erro, mensagem);
        QVERIFY(!r.result);
        // semResposta must be true exactly when no HTTP answer arrived; an HTTP error or a
        // refusing result sets it false.
        QCOMPARE(r.semResposta, semResposta);
        QCOMPARE(r.situacaoIntegracao, QStringLiteral("Falha na Execução"));
        const QString identificador =
            chamada == envio ? QStringLiteral("enviarRecebimento") : QStringLiteral("excluirRecebimento");
        QCOMPARE(m_planta->log(),
                 QStringList{"Falha na Execução|" + identificador + " (Ordem Compra Gado)|10|0"});
        // mensagem_retorno holds the same text that was raised, including any detail appended
        // after the prefix.
        QCOMPARE(m_planta->valor("SELECT mensagem_retorno FROM korva_mat.integracao_log").toString(), erro);
        // One logged attempt, one request.
        QCOMPARE(m_sim->requisicoes().size(), 1);
    }

    // Refused credentials, a service that is not there and one restarting fail the same way, with their
    // own texts.
    void servicoInacessivel_data() {
        // caso selects the setup. "senha errada" uses a wrong password against a running
        // simulator; "porta fechada" uses a port with nothing on it; "recusando" uses a simulator
        // told to refuse connections.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("401")
            << "senha errada"
            << "Erro na requisição/api/recebimento{\"result\":0,\"status\":\"Usuário ou senha "
               "inválidos\"}";
        QTest::newRow("nobody listening") << "porta fechada"
                                          << "Erro na requisição/api/recebimentoConnection refused";
        QTest::newRow("service restarting") << "recusando"
                                            << "Erro na requisição/api/recebimentoConnection refused";
    }
    void servicoInacessivel() {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        const bool senhaErrada = caso == QLatin1String("senha errada");
        quint16 porta = 0;
        if (caso == QLatin1String("porta fechada")) {
            // The server is destroyed at the end of this block, which closes the port before the
            // client connects, so the connection is refused.
            QTcpServer livre; // a port nobody listens on once it is closed
            QVERIFY(livre.listen(QHostAddress::LocalHost));
            porta = livre.serverPort();
        } else {
            m_sim = std::make_unique<SimuladorIntegracao>();
            QVERIFY(m_sim->ativo());
            porta = m_sim->porta();
            // For 60000 ms the running simulator refuses connections, which the client reports the
            // same way as a closed port.
            if (!senhaErrada)
                m_sim->recusar(60000);
        }
        m_planta->api(QStringLiteral("http://127.0.0.1:%1").arg(porta),
                      QString::fromLatin1(SimuladorIntegracao::kUsuario),
                      senhaErrada ? QStringLiteral("senha-errada-123")
                                  : QString::fromLatin1(SimuladorIntegracao::kSenha));
        tBrivantaApi api(m_db->db());
        TResultado r;
        QCOMPARE(falhaDe([&] { chama(api, Chamada::EnviaRecebimento, r); }), mensagem);
        // A 401 is still an answer, so semResposta is false only for the wrong password; the two
        // refused connections set it true.
        QCOMPARE(r.semResposta, !senhaErrada);
        QCOMPARE(m_planta->log(),
                 QStringList{"Falha na Execução|enviarRecebimento (Ordem Compra Gado)|10|0"});
        // The simulator did receive the request, but it did not count it as authenticated with the
        // wrong password.
        if (senhaErrada)
            QVERIFY(!m_sim->requisicoes().at(0).toObject().value("autenticado").toBool());
    }

    // Offline, nothing is sent: the JSON is logged "Offline" in the line's open period and the caller sees
    // success. Offline without a period, the operation is refused and nothing is logged.
    void offline() {
        // contingencia() opens a contingency period for the fixture's line and returns its id;
        // that id becomes the period field of the logged line.
        comServico();
        const QVariant periodo = m_planta->contingencia();
        tBrivantaApi api(m_db->db());
        TResultado r;
        chama(api, Chamada::EnviaPesagens, r);
        QVERIFY(r.result);
        QCOMPARE(r.situacaoIntegracao, QStringLiteral("Offline"));
        QVERIFY(m_sim->requisicoes().isEmpty());
        QCOMPARE(m_planta->log(),
                 QStringList{"Offline|enviarPesagensAbate (id_lote_abate)|60|" + periodo.toString()});
        QCOMPARE(QJsonDocument::fromJson(
                     m_planta->valor("SELECT json_envio FROM korva_mat.integracao_log").toString().toUtf8())
                     .object(),
                 PlantaIntegracao::jsonPesagens());
        // No answer exists offline, so json_retorno stays empty while json_envio keeps the full
        // body for a later re-run.
        QVERIFY(m_planta->valor("SELECT json_retorno FROM korva_mat.integracao_log").toString().isEmpty());
    }
    void offlineSemPeriodo() {
        comServico();
        m_planta->contingencia(false);
        tBrivantaApi api(m_db->db());
        TResultado r;
        const QString erro = falhaDe([&] { chama(api, Chamada::EnviaRecebimento, r); });
        QVERIFY2(erro.startsWith(
                     "A linha de produção 501 está em modo Offline sem período de contingência aberto"),
                 qPrintable(erro));
        QCOMPARE(m_planta->conta("korva_mat.integracao_log"), 0);
        QVERIFY(m_sim->requisicoes().isEmpty());
    }

    // A slaughter date of two lines takes mode and period from one of them: the one in contingency.
    void dataDeDuasLinhas() {
        comServico();
        const QVariant periodo = m_planta->contingencia();
        m_db->exec("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, "
                   "utiliza_integ_api_brivanta, modo_operacao_integracao) VALUES (502, 1, 'Abate 2', 1, 0)");
        m_db->exec("INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
                   "id_linha_producao, id_ordem_compra_integracao) VALUES (11, 1, 502, 5011)");
        m_db->exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia) "
                   "VALUES (61, 11, '2024-03-15 00:00:00', 2)");
        tBrivantaApi api(m_db->db());
        TResultado r;
        chama(api, Chamada::EnviaEscala, r);
        QCOMPARE(m_planta->log(),
                 QStringList{"Offline|enviarEscalaAbate (Data Abate)|15/03/2024|" + periodo.toString()});
        QVERIFY(m_sim->requisicoes().isEmpty());
    }

    // Lines that do not use the integration, orders the service does not know, and the configuration's
    // faults.
    void semIntegracao() {
        // All three calls return without raising; an exception here would fail the test, since
        // falhaDe is not used.
        comServico();
        m_db->exec("UPDATE korva_pcp.linha_producao SET utiliza_integ_api_brivanta = 0");
        tBrivantaApi api(m_db->db());
        TResultado r;
        for (Chamada c : {Chamada::EnviaRecebimento, Chamada::EnviaEscala, Chamada::RetiraPesagens})
            chama(api, c, r);
        QVERIFY(m_sim->requisicoes().isEmpty());
        QCOMPARE(m_planta->conta("korva_mat.integracao_log"), 0);
    }
    // With the order's integration id set to NULL, the reception is refused before any request is
    // sent.
    void ordemSemIntegracao() {
        comServico();
        m_db->exec("UPDATE korva_pec.ordem_compra_gado SET id_ordem_compra_integracao = NULL");
        tBrivantaApi api(m_db->db());
        TResultado r;
        QCOMPARE(falhaDe([&] { chama(api, Chamada::EnviaRecebimento, r); }),
                 QStringLiteral("Ordem de Compra Integração não Informada!"));
        // Its lots are no longer the service's either: the schedule goes without them.
        QVERIFY(falhaDe([&] { api.enviarEscalaAbate(r, PlantaIntegracao::dataAbate()); }).isEmpty());
        QCOMPARE(corpoJson(m_sim->requisicoes().at(0).toObject()),
                 (QJsonObject{{"lote_abate", QJsonArray{}}, {"lote_abate_curral", QJsonArray{}}}));
    }
    // Without any API configuration the call neither raises nor logs anything. Once an API is
    // configured but the Recebimento resource row is gone, the client builds, but the call raises
    // the resource message.
    void configuracao() {
        tBrivantaApi semApi(m_db->db());
        TResultado r;
        chama(semApi, Chamada::EnviaRecebimento, r);
        QCOMPARE(m_planta->conta("korva_mat.integracao_log"), 0);

        m_planta->api(QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("u"), QStringLiteral("p"));
        m_db->exec("DELETE FROM korva_mat.integracao_recurso WHERE nome_recurso = 'Recebimento'");
        tBrivantaApi semRecurso(m_db->db());
        QCOMPARE(
            falhaDe([&] { chama(semRecurso, Chamada::EnviaRecebimento, r); }),
            QStringLiteral("Recurso Recebimento não parametrizado na BrivantaAPI! Por forvor verifique"));

        // Each of these addresses makes construction itself throw the port message. That includes
        // the ftp address, so an explicit port alone is not enough.
        for (const char* url : {"http://127.0.0.1/api", "127.0.0.1:8080", "ftp://127.0.0.1:21", ""}) {
            m_db->exec("UPDATE korva_mat.integracao_api SET url = :url", {{"url", QString::fromLatin1(url)}});
            QCOMPARE(falhaDe([&] { tBrivantaApi api(m_db->db()); }),
                     QStringLiteral(
                         "Porta de comunicação não detectada na url BrivantaAPI\" Por favor verifique"));
        }
    }

    // https: a certificate the client cannot verify is refused (and logged); one of an authority the
    // installation's settings name is taken.
    void httpsVerificado() {
        // The generated certificate lives in the temporary directory. An empty result means it
        // could not be produced, and the test is skipped rather than failed.
        QTemporaryDir pasta;
        const CertificadoTeste cert = CertificadoTeste::criar(pasta.path());
        if (cert.certificado.isEmpty())
            QSKIP("openssl is not installed");
        m_sim = std::make_unique<SimuladorIntegracao>(cert.certificado, cert.chave);
        QVERIFY(m_sim->ativo());
        QVERIFY(m_sim->url().startsWith("https://"));
        m_planta->api(m_sim->url(), QString::fromLatin1(SimuladorIntegracao::kUsuario),
                      QString::fromLatin1(SimuladorIntegracao::kSenha));
        {
            tBrivantaApi api(m_db->db());
            TResultado r;
            const QString erro = falhaDe([&] { chama(api, Chamada::EnviaRecebimento, r); });
            QVERIFY2(erro.startsWith("Erro na requisição/api/recebimento"), qPrintable(erro));
            QVERIFY(r.semResposta);
            // No request was recorded, because the refused certificate stopped the exchange before
            // any HTTP request reached the simulator.
            QVERIFY(m_sim->requisicoes().isEmpty());
        }
        // The installation names the service's authority.
        const QString ini = pasta.filePath(QStringLiteral("korva.ini"));
        {
            // The inner scope destroys the QSettings object, which writes the file before the
            // client reads it.
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(QStringLiteral("integracao/certificados"), cert.certificado);
        }
        const QByteArray anterior = qgetenv("KORVA_CONFIG");
        // KORVA_CONFIG points at the new file only while the client is built and is restored right
        // after. This shows the trusted authority is read at construction and kept by that client.
        qputenv("KORVA_CONFIG", ini.toLocal8Bit());
        tBrivantaApi api(m_db->db());
        qputenv("KORVA_CONFIG", anterior);
        TResultado r;
        chama(api, Chamada::EnviaRecebimento, r);
        QVERIFY(r.result);
        QCOMPARE(m_sim->requisicoes().size(), 1);
        QVERIFY(m_sim->requisicoes().at(0).toObject().value("autenticado").toBool());
    }

    // The password, the Authorization value and credentials written into the URL reach neither the log,
    // nor a message, nor the simulator's record, even when the service echoes them back.
    void credenciaisNuncaExpostas() {
        // token is the base64 of "user:password", the value a Basic Authorization header carries.
        comServico();
        const QString senha = QString::fromLatin1(SimuladorIntegracao::kSenha);
        const QString token = QString::fromLatin1(
            (QByteArray(SimuladorIntegracao::kUsuario) + ':' + SimuladorIntegracao::kSenha).toBase64());
        // The first scripted answer echoes the header and the password in an HTTP 500 body. The
        // second answer refuses with a status that contains the password. Each of the two calls
        // below receives one of them.
        m_sim->roteiro(
            {QJsonObject{{"http", 500}, {"corpo", "Authorization: Basic " + token + " password=" + senha}},
             QJsonObject{{"resultado", 0}, {"status", "recusado para " + senha}}});
        tBrivantaApi api(m_db->db());
        TResultado r;
        QStringList textos;
        textos << falhaDe([&] { chama(api, Chamada::EnviaRecebimento, r); }) << r.jsonRetorno;
        textos << falhaDe([&] { chama(api, Chamada::EnviaEscala, r); }) << r.jsonRetorno;
        // Credentials in the configured address are dropped; the service refuses the connection.
        QTcpServer livre;
        // Binding and closing a server gives a local port that nothing listens on, so the third
        // call fails with a refused connection.
        QVERIFY(livre.listen(QHostAddress::LocalHost));
        const quint16 fechada = livre.serverPort();
        livre.close();
        // The password is percent-encoded into the URL's user-info, so the test also covers
        // credentials arriving through the configured address.
        m_db->exec("UPDATE korva_mat.integracao_api SET url = :url",
                   {{"url", QStringLiteral("http://admin:%1@127.0.0.1:%2")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(senha)))
                                .arg(fechada)}});
        tBrivantaApi comUrl(m_db->db());
        textos << falhaDe([&] { chama(comUrl, Chamada::EnviaPesagens, r); }) << r.jsonRetorno;

        // All three columns of every log row join the raised messages and returned answers in the
        // texts checked below.
        QSqlQuery q(m_db->db());
        QVERIFY(q.exec("SELECT json_envio, json_retorno, mensagem_retorno FROM korva_mat.integracao_log"));
        int linhas = 0;
        while (q.next()) {
            ++linhas;
            for (int i = 0; i < 3; ++i)
                textos << q.value(i).toString();
        }
        // Three rows: each of the three failed calls wrote exactly one log row.
        QCOMPARE(linhas, 3);
        textos << QString::fromUtf8(QJsonDocument(m_sim->requisicoes()).toJson());
        for (const QString& t : std::as_const(textos)) {
            QVERIFY2(!t.contains(senha), qPrintable(t));
            QVERIFY2(!t.contains(token), qPrintable(t));
        }
        // "***" somewhere in the collected texts shows the credentials were masked in place rather
        // than whole texts being dropped.
        QVERIFY(textos.join('\n').contains("***"));
    }
};

// Registers the class with the test registry so the runner executes its slots.
KORVA_TEST_CLASS(TestClienteIntegracao);
#include "test_ClienteIntegracao.moc"
