/*
 * UI tests for a production line's contingency screen. They enter offline mode with a reason,
 * leave it by re-running the period's pending log entries against the service simulator, and
 * re-run online failures. Message boxes are not shown: a UiSeam::Script installed by a ScriptGuard
 * records them, and ultima reads the last one. offlineCom opens a period and logs calls offline
 * through registra. The screen's re-run continues after the click returns, so tests wait on
 * emExecucao through termina before checking requests, log rows and the line's mode. A second
 * class reaches the same screen from the line detail through BancadaLinhas dialog hooks.
 */
#include "FormsTestSupport.h"
#include "LinhasTeste.h"
#include "PlantaIntegracao.h"
#include "SimuladorIntegracao.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "integration/ErroIntegracao.h"
#include "integration/U_BrivantaAPI.h"
#include "integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.h"
#include "integration/U_LogIntegracaoLinha.h"
#include "module/LanguageDispatcher.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <db/Query.h>
#include <db/Transaction.h>
#include <widgets/DBEdit.h>
#include <widgets/DBGrid.h>
#include <widgets/DBMemo.h>
#include <widgets/RadioGroup.h>
#include <widgets/UiSeam.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::test;
using korva::platform::UiSeam;

namespace {

using Tela = TF_LinhaProducaoDetalheBrivantaAPIContingencia;

// The calls a line logged while offline, by name.
void registra(tBrivantaApi& api, const QString& chamada) {
    // Each call gets its own TResultado. Only these four names are known; any other name aborts
    // the test run through qFatal.
    TResultado r;
    const QDate dia = PlantaIntegracao::dataAbate();
    if (chamada == QLatin1String("envia recebimento"))
        api.integrarRecebimentoGado(tOperacao::tInsere, r, PlantaIntegracao::kOrdem);
    else if (chamada == QLatin1String("retira recebimento"))
        api.integrarRecebimentoGado(tOperacao::tDelete, r, PlantaIntegracao::kOrdem);
    else if (chamada == QLatin1String("envia escala"))
        api.integrarEscalaAbate(tOperacao::tInsere, r, dia);
    else if (chamada == QLatin1String("envia pesagens"))
        api.integrarPesagensAbate(tOperacao::tInsere, r, dia, PlantaIntegracao::kLote);
    else
        qFatal("unknown call %s", qPrintable(chamada));
}

// Turns the simulator's record into "METHOD path" strings in the order they arrived, so a whole
// run compares as one list.
QStringList pedidos(const QJsonArray& requisicoes) {
    QStringList r;
    for (const QJsonValue& v : requisicoes)
        r << v.toObject().value("metodo").toString() + ' ' + v.toObject().value("caminho").toString();
    return r;
}

} // namespace

// The contingency screen of a line: entering contingency with a reason, leaving it by re-running the
// period's pending calls against the service simulator (in order per key, each committed on its own,
// stopping when the service is gone), online failures re-run, and a box committed meanwhile.
class TestContingencia : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Built on the test database and holding a reference to it, so cleanup destroys it before
    // m_db.
    std::unique_ptr<PlantaIntegracao> m_planta;
    std::unique_ptr<SimuladorIntegracao> m_sim;
    // The script records every message the screen would show; the guard keeps it installed while
    // the guard lives.
    std::unique_ptr<UiSeam::Script> m_script;
    std::unique_ptr<UiSeam::ScriptGuard> m_guard;

    // The line id and description must be set before the screen is shown. A failed show only
    // warns, and the assertions that follow then fail.
    std::unique_ptr<Tela> abre() {
        auto t = std::make_unique<Tela>();
        t->fIdLinhaProducao = PlantaIntegracao::kLinha;
        t->fdescricaoLinhaProducao = QStringLiteral("501-Abate Integrado");
        if (!mostra(t.get()))
            qWarning("the contingency screen did not become active");
        return t;
    }
    // The line in contingency with these calls logged offline; the period.
    QVariant offlineCom(const QStringList& chamadas) {
        // The period must be open before the calls, so that each call is logged as Offline under
        // it rather than sent.
        const QVariant periodo = m_planta->contingencia();
        tBrivantaApi api(m_db->db());
        for (const QString& c : chamadas)
            registra(api, c);
        return periodo;
    }
    // Counts entries of the period still Offline or in any situation starting with "Falha".
    // Entries marked Resolvido or Substituído do not count.
    int pendentes(const QVariant& periodo) {
        return m_planta->conta("korva_mat.integracao_log",
                               QStringLiteral("id_brivantaapi_contingencia = %1 AND (situacao = 'Offline' OR "
                                              "situacao LIKE 'Falha%')")
                                   .arg(periodo.toLongLong()));
    }
    // 1 means offline and 0 online, as entering and leaving contingency show.
    int modoDaLinha() {
        return m_planta
            ->valor(
                "SELECT modo_operacao_integracao FROM korva_pcp.linha_producao WHERE id_linha_producao = 501")
            .toInt();
    }
    // data_fim stays NULL while the period is open and is filled only when the line returns
    // online.
    QVariant fimDoPeriodo(const QVariant& periodo) {
        return m_planta->valor(
            "SELECT data_fim FROM korva_pcp.brivantaapi_contingencia WHERE id_brivantaapi_contingencia = :p",
            {{"p", periodo}});
    }
    // Waits until the screen's re-run ended.
    static bool termina(Tela& t) {
        // qWaitFor keeps processing events for up to 60 s, which lets the screen's re-run reach
        // its end.
        return QTest::qWaitFor([&t] { return !t.emExecucao(); }, 60000);
    }
    // Returns an empty Shown when no message was recorded, so comparing its kind or text fails
    // cleanly instead of reading past the list.
    UiSeam::Shown ultima() const {
        return m_script->shown.isEmpty() ? UiSeam::Shown{} : m_script->shown.last();
    }

private slots:
    // Every test gets a running simulator whose URL and credentials are already in the API
    // configuration. The message script is installed last.
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_planta = std::make_unique<PlantaIntegracao>(*m_db);
        m_sim = std::make_unique<SimuladorIntegracao>();
        QVERIFY(m_sim->ativo());
        m_planta->api(m_sim->url(), QString::fromLatin1(SimuladorIntegracao::kUsuario),
                      QString::fromLatin1(SimuladorIntegracao::kSenha));
        tBrivantaApi::definirPrazoPadrao(std::chrono::milliseconds(20000));
        m_script = std::make_unique<UiSeam::Script>();
        m_guard = std::make_unique<UiSeam::ScriptGuard>(*m_script);
    }
    // The guard goes before the script it refers to, and the simulator before the plant and the
    // database.
    void cleanup() {
        m_guard.reset();
        m_script.reset();
        m_sim.reset();
        m_planta.reset();
        m_db.reset();
    }

    // Online, the screen offers a new period; without a reason nothing is stored, and closing stores
    // nothing either.
    void motivoObrigatorio() {
        // A reason of only blanks counts as missing: a warning is recorded, focus returns to the
        // reason field, and the screen stays online.
        auto t = abre();
        QCOMPARE(t->pnlOnLine->text(), QStringLiteral("API Online"));
        QCOMPARE(t->bModo->text(), QStringLiteral("Ativar Modo Offline"));
        QVERIFY(!t->grpLogs->isVisible());
        QVERIFY(!t->DBMMotivoContingencia->isReadOnly());
        QCOMPARE(t->DBEditLinha->text(), QStringLiteral("501-Abate Integrado"));
        QVERIFY(foca(t->DBMMotivoContingencia));
        QTest::keyClicks(t->DBMMotivoContingencia, "   ");
        QTest::mouseClick(t->bModo, Qt::LeftButton);
        QCOMPARE(ultima().kind, QStringLiteral("warning"));
        QCOMPARE(ultima().text, QStringLiteral("Informe o motivo de contingência!"));
        QVERIFY(t->DBMMotivoContingencia->hasFocus());
        QVERIFY(!t->femContingencia);
        t->close();
        t.reset();
        QCOMPARE(m_planta->conta("korva_pcp.brivantaapi_contingencia"), 0);
        QCOMPARE(modoDaLinha(), 0);
    }

    // The period and the line's flag are stored together, committed; the screen then shows it offline.
    void entraEmContingencia() {
        {
            // The inner scope destroys the first screen before the stored state is checked.
            auto t = abre();
            QVERIFY(foca(t->DBMMotivoContingencia));
            QTest::keyClicks(t->DBMMotivoContingencia, "Servidor do abate em manutencao");
            QTest::mouseClick(t->bModo, Qt::LeftButton);
            QVERIFY(t->femContingencia);
            QCOMPARE(t->result(), int(QDialog::Accepted));
        }
        // No transaction is left open on the main connection once the screen is gone.
        QVERIFY(!platform::Transaction::inTransaction(m_db->db()));
        QCOMPARE(
            m_planta->conta("korva_pcp.brivantaapi_contingencia",
                            "id_linha_producao = 501 AND data_fim IS NULL AND usuario_contingencia = 'TESTE' "
                            "AND motivo = 'Servidor do abate em manutencao'"),
            1);
        QCOMPARE(modoDaLinha(), 1);

        // A newly opened screen reads the stored state: offline label, read-only reason and the
        // log group visible, with no entries yet.
        auto t = abre();
        QVERIFY(t->femContingencia);
        QCOMPARE(t->pnlOnLine->text(), QStringLiteral("API Offline"));
        QCOMPARE(t->bModo->text(), QStringLiteral("Ativar Modo Online"));
        QVERIFY(t->DBMMotivoContingencia->isReadOnly());
        QVERIFY(t->grpLogs->isVisible());
        QCOMPARE(t->QLogsContingencia->recordCount(), 0);
        QVERIFY(!t->prsb_processamentol_logs->isVisible()); // no run yet
        t->close();
    }

    // Leaving contingency re-runs the period's pending calls; the line goes online only when none is left.
    void saiDaContingencia_data() {
        // recebidos lists the order keys in the simulator's Recebimento state after the run:
        // "5010" when the last operation was a send, and empty after a withdrawal. The failing
        // rows script refusals with vezes -1; "one still failing" matches only the weighings path,
        // so the reception still goes through.
        QTest::addColumn<QStringList>("chamadas");
        QTest::addColumn<QJsonArray>("roteiro");
        QTest::addColumn<QString>("mensagem"); // empty: online
        QTest::addColumn<QStringList>("pedidos");
        QTest::addColumn<QStringList>("recebidos"); // receptions the service ends with
        QTest::newRow("nothing pending")
            << QStringList{} << QJsonArray{} << QString() << QStringList{} << QStringList{};
        QTest::newRow("send, withdraw, send on one key")
            << QStringList{"envia recebimento", "retira recebimento", "envia recebimento"} << QJsonArray{}
            << QString()
            << QStringList{"PUT /api/recebimento", "POST /api/recebimento", "PUT /api/recebimento"}
            << QStringList{"5010"};
        QTest::newRow("withdrawn at last")
            << QStringList{"envia recebimento", "retira recebimento"} << QJsonArray{} << QString()
            << QStringList{"PUT /api/recebimento", "POST /api/recebimento"} << QStringList{};
        QTest::newRow("one still failing")
            << QStringList{"envia recebimento", "envia pesagens"}
            << QJsonArray{QJsonObject{{"caminho", "/api/pesagem-abate"},
                                      {"resultado", 0},
                                      {"status", "Lote em revisão"},
                                      {"vezes", -1}}}
            << "Não foi possível ativar o modo Online, existe 1 log pendente"
            << QStringList{"PUT /api/recebimento", "PUT /api/pesagem-abate"} << QStringList{"5010"};
        QTest::newRow("both failing")
            << QStringList{"envia recebimento", "envia pesagens"}
            << QJsonArray{QJsonObject{{"resultado", 0}, {"status", "Em manutenção"}, {"vezes", -1}}}
            << "Não foi possível ativar o modo Online, existem 2 logs pendentes"
            << QStringList{"PUT /api/recebimento", "PUT /api/pesagem-abate"} << QStringList{};
    }
    // One click starts the re-run. The expected requests show the pending calls sent in the order
    // they were logged.
    void saiDaContingencia() {
        QFETCH(QStringList, chamadas);
        QFETCH(QJsonArray, roteiro);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, pedidos);
        QFETCH(QStringList, recebidos);
        const QVariant periodo = offlineCom(chamadas);
        m_sim->roteiro(roteiro);
        auto t = abre();
        // Before the run, the screen lists every call logged in the period.
        QCOMPARE(t->QLogsContingencia->recordCount(), chamadas.size());
        QTest::mouseClick(t->bModo, Qt::LeftButton);
        QVERIFY(termina(*t));

        QCOMPARE(::pedidos(m_sim->requisicoes()), pedidos);
        QCOMPARE(m_sim->estado().value("Recebimento").toObject().keys(), recebidos);
        QVERIFY(!platform::Transaction::inTransaction(m_db->db()));
        // An empty expected message means every entry settled: the period is closed by user TESTE
        // and the line is back online.
        if (mensagem.isEmpty()) {
            QCOMPARE(ultima().kind, QStringLiteral("information"));
            QCOMPARE(ultima().text, QStringLiteral("Operação Relizada com Sucesso!"));
            QVERIFY(!t->femContingencia);
            QVERIFY(!fimDoPeriodo(periodo).isNull());
            QCOMPARE(modoDaLinha(), 0);
            QCOMPARE(pendentes(periodo), 0);
            QCOMPARE(
                m_planta->valor("SELECT usuario_online FROM korva_pcp.brivantaapi_contingencia").toString(),
                QStringLiteral("TESTE"));
            return;
        }
        QCOMPARE(ultima().kind, QStringLiteral("critical"));
        QCOMPARE(ultima().text, mensagem);
        QVERIFY(t->femContingencia);
        QVERIFY(t->isVisible());
        QVERIFY(fimDoPeriodo(periodo).isNull());
        QCOMPARE(modoDaLinha(), 1);
        // The pending count is read from the expected message: "existe 1" means one, otherwise
        // two.
        QCOMPARE(pendentes(periodo), mensagem.contains("existe 1") ? 1 : 2);
        QCOMPARE(t->QLogsContingencia->recordCount(), pendentes(periodo));
        // What the service took stays settled.
        QCOMPARE(
            m_planta->conta("korva_mat.integracao_log", "situacao = 'Resolvido' AND resolve_integracao = 0"),
            recebidos.size());
        t->close();
    }

    // An operation of a key fails: it and the operations after it stay pending in their order, so the next
    // try runs them in that order and the service ends with the order's reception, the last one sent. The
    // service refuses to withdraw what it does not have.
    void falhaNoMeio_data() {
        // Every row logs send, withdraw and send on order 10. In the first row the scripted
        // refusal matches POST, so the first try sends PUT, fails on POST and leaves the
        // withdrawal and the last send. In the second row the first PUT fails and all three
        // remain.
        QTest::addColumn<QJsonArray>("roteiro");
        QTest::addColumn<QStringList>("primeira");  // requests of the first try
        QTest::addColumn<QStringList>("restantes"); // what is left, in its order
        QTest::addColumn<QStringList>("segunda");   // requests of the second try
        const QString envio = QStringLiteral("enviarRecebimento (Ordem Compra Gado)");
        const QString retirada = QStringLiteral("excluirRecebimento (Ordem Compra Gado)");
        QTest::newRow("withdrawal refused between two sends")
            << QJsonArray{QJsonObject{{"metodo", "POST"}, {"resultado", 0}, {"status", "Ordem em uso"}}}
            << QStringList{"PUT /api/recebimento", "POST /api/recebimento"} << QStringList{retirada, envio}
            << QStringList{"POST /api/recebimento", "PUT /api/recebimento"};
        QTest::newRow("first send refused")
            << QJsonArray{QJsonObject{{"metodo", "PUT"}, {"resultado", 0}, {"status", "Ordem bloqueada"}}}
            << QStringList{"PUT /api/recebimento"} << QStringList{envio, retirada, envio}
            << QStringList{"PUT /api/recebimento", "POST /api/recebimento", "PUT /api/recebimento"};
    }
    // The same script stays in place for the second try. That try succeeds, so each scripted
    // refusal here hits only the first request it matches.
    void falhaNoMeio() {
        QFETCH(QJsonArray, roteiro);
        QFETCH(QStringList, primeira);
        QFETCH(QStringList, restantes);
        QFETCH(QStringList, segunda);
        const QVariant periodo = offlineCom({"envia recebimento", "retira recebimento", "envia recebimento"});
        m_sim->roteiro(roteiro);
        auto t = abre();
        QTest::mouseClick(t->bModo, Qt::LeftButton);
        QVERIFY(termina(*t));
        QCOMPARE(ultima().text,
                 QStringLiteral("Não foi possível ativar o modo Online, existem %1 logs pendentes")
                     .arg(restantes.size()));
        // After a failure no later operation of the same key is sent in that try.
        QCOMPARE(::pedidos(m_sim->requisicoes()), primeira);
        QVERIFY(t->bModo->hasFocus()); // ready for the next try
        // Reads the identifier of each listed entry in screen order, which must be the order in
        // which the remaining operations will run.
        QStringList lista;
        for (int i = 0; i < t->QLogsContingencia->recordCount(); ++i)
            lista << t->QLogsContingencia->valueAt(i, t->QLogsContingencia->fieldIndex("identificador"))
                         .toString();
        QCOMPARE(lista, restantes);

        // Clearing the record lets the second try's requests be compared on their own.
        m_sim->limparRequisicoes();
        QTest::mouseClick(t->bModo, Qt::LeftButton);
        QVERIFY(termina(*t));
        QCOMPARE(ultima().text, QStringLiteral("Operação Relizada com Sucesso!"));
        QCOMPARE(::pedidos(m_sim->requisicoes()), segunda);
        QCOMPARE(m_sim->estado().value("Recebimento").toObject().keys(), QStringList{"5010"});
        QCOMPARE(pendentes(periodo), 0);
        QCOMPARE(modoDaLinha(), 0);
        // The entries that were replaced by a failed try read so, never as settled.
        QVERIFY(m_planta->conta("korva_mat.integracao_log", "situacao = 'Substituído'") > 0);
    }

    // The service is gone: the run stops at its first call, nothing pending is lost, the line stays offline.
    void servicoForaDoAr() {
        // With the simulator stopped, the run fails on its first call and stops there, leaving all
        // three entries pending.
        const QVariant periodo = offlineCom({"envia recebimento", "envia escala", "envia pesagens"});
        m_sim->parar();
        auto t = abre();
        QTest::mouseClick(t->bModo, Qt::LeftButton);
        QVERIFY(termina(*t));
        QCOMPARE(ultima().kind, QStringLiteral("critical"));
        QVERIFY2(ultima().text.startsWith(
                     "Não foi possível ativar o modo Online, existem 3 logs pendentes\nA reexecução parou"),
                 qPrintable(ultima().text));
        // Four rows: the three offline entries plus the single failed attempt of the first call;
        // the other two are not tried.
        QCOMPARE(m_planta->conta("korva_mat.integracao_log"), 4); // one attempt more, no other
        QCOMPARE(pendentes(periodo), 3);
        QCOMPARE(modoDaLinha(), 1);
        QVERIFY(fimDoPeriodo(periodo).isNull());
        t->close();
    }

    // While the service takes its time, the screen takes no input and a station's box commits.
    void caixaDuranteReexecucao() {
        // The 4000 ms delay keeps the re-run waiting on the service long enough to commit from
        // another connection meanwhile.
        offlineCom({"envia recebimento"});
        m_sim->roteiro({QJsonObject{{"atraso_ms", 4000}}});
        auto t = abre();
        QTest::mouseClick(t->bModo, Qt::LeftButton);
        QVERIFY(t->emExecucao());
        // Once the simulator has the request, the re-run is waiting for the answer, and the screen
        // must refuse its buttons and Escape.
        QVERIFY(QTest::qWaitFor([this] { return m_sim->requisicoes().size() == 1; }, 10000));
        QVERIFY(!t->bModo->isEnabled());
        QVERIFY(!t->B_Sair->isEnabled());
        QTest::keyClick(t.get(), Qt::Key_Escape);
        QVERIFY(t->isVisible());

        // A separate connection opened like Data_Base stands for another station; its insert and
        // commit must complete while the re-run is still in progress.
        QSqlDatabase estacao =
            platform::Connections::openLike(QStringLiteral("Data_Base"), QStringLiteral("estacao_caixa"));
        {
            platform::Transaction tx(estacao);
            platform::Query::execute(
                estacao, QStringLiteral("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, "
                                        "id_linha_producao) VALUES (nextval('korva_pcp.sq_lote_entrada'), "
                                        "'000123', 501)"));
            tx.commit();
        }
        // The local handle is released before the named connection is closed, so no copy of it is
        // still held at that point.
        estacao = QSqlDatabase();
        platform::Connections::close(QStringLiteral("estacao_caixa"));
        QVERIFY(t->emExecucao()); // the box did not wait for the service's answer
        QCOMPARE(m_planta->conta("korva_pcp.lote_entrada", "numero_caixa = '000123'"), 1);

        QVERIFY(termina(*t));
        QCOMPARE(ultima().text, QStringLiteral("Operação Relizada com Sucesso!"));
        QCOMPARE(modoDaLinha(), 0);
    }

    // A Spanish or English session sees the screen and its messages in its language.
    void idiomaDaSessao_data() {
        // The row names give the language ids: 2 is Spanish and 3 is English.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("Spanish") << 2
                                 << QStringList{
                                        "Brivanta API - Contingencia", "Activar modo Online",
                                        "Logs pendientes",
                                        "No fue posible activar el modo Online, existe 1 log pendiente"};
        QTest::newRow("English") << 3
                                 << QStringList{"Brivanta API - Contingency", "Switch to Online mode",
                                                "Pending logs",
                                                "Could not switch to Online mode, there is 1 "
                                                "pending log"};
    }
    // The session language is set before the screen opens. The title, button, group title and the
    // failure message after one scripted refusal are then collected and compared as one list.
    void idiomaDaSessao() {
        QFETCH(int, idioma);
        QFETCH(QStringList, textos);
        TLanguageDispatcher linguagem;
        linguagem.setActiveLanguage(idioma);
        offlineCom({"envia pesagens"});
        m_sim->roteiro({QJsonObject{{"resultado", 0}, {"status", "Lote em revisão"}}});
        auto t = abre();
        QStringList vistos{t->windowTitle(), t->bModo->text(), t->grpLogs->title()};
        QTest::mouseClick(t->bModo, Qt::LeftButton);
        QVERIFY(termina(*t));
        vistos << ultima().text;
        QCOMPARE(vistos, textos);
        t->close();
    }

    // Online calls of the line that failed are listed and re-run from the same screen.
    void falhasOnline() {
        // The scripted refusal makes this online schedule call raise and log a failure. That
        // failure is what the screen lists when opened with the line online.
        m_sim->roteiro({QJsonObject{{"resultado", 0}, {"status", "Escala fechada"}}});
        {
            tBrivantaApi api(m_db->db());
            TResultado r;
            QVERIFY_THROWS_EXCEPTION(ErroIntegracao, api.integrarEscalaAbate(tOperacao::tInsere, r,
                                                                             PlantaIntegracao::dataAbate()));
        }
        auto t = abre();
        QVERIFY(!t->femContingencia);
        QVERIFY(t->grpLogs->isVisible());
        QVERIFY(t->bReexecutarFalhas->isVisible());
        QCOMPARE(t->QLogsContingencia->recordCount(), 1);
        QCOMPARE(t->QLogsContingencia->value("mensagem_retorno").toString(),
                 QStringLiteral("Escala fechada"));
        QTest::mouseClick(t->bReexecutarFalhas, Qt::LeftButton);
        QVERIFY(termina(*t));
        QCOMPARE(ultima().kind, QStringLiteral("information"));
        // After one successful re-run the log group hides again, because nothing is left to list.
        QCOMPARE(ultima().text, QStringLiteral("Reexecução concluída: 1 resolvida(s), 0 pendente(s)."));
        QVERIFY(!t->grpLogs->isVisible());
        // Both the original failed entry and the re-run's own entry read Resolvido; the line
        // itself never left online.
        QCOMPARE(m_planta->log(), (QStringList{"Resolvido|enviarEscalaAbate (Data Abate)|15/03/2024|0",
                                               "Resolvido|enviarEscalaAbate (Data Abate)|15/03/2024|0"}));
        QCOMPARE(modoDaLinha(), 0);
        t->close();
    }
};

// The line detail opens the contingency screen from "Gerenciar Integração" and shows the mode it ended in;
// its log viewer lists the line's periods and entries; the line's own save leaves the mode alone.
class TestContingenciaLinha : public QObject {
    Q_OBJECT

    std::unique_ptr<BancadaLinhas> m_b;
    // Built on the bench's database, so cleanup destroys it before the bench.
    std::unique_ptr<PlantaIntegracao> m_planta;
    std::unique_ptr<SimuladorIntegracao> m_sim;

private slots:
    // Each test gets a line bench and a running simulator whose URL and credentials are in the API
    // configuration.
    void init() {
        m_b = std::make_unique<BancadaLinhas>();
        m_planta = std::make_unique<PlantaIntegracao>(m_b->db());
        m_sim = std::make_unique<SimuladorIntegracao>();
        QVERIFY(m_sim->ativo());
        m_planta->api(m_sim->url(), QString::fromLatin1(SimuladorIntegracao::kUsuario),
                      QString::fromLatin1(SimuladorIntegracao::kSenha));
    }
    // Reset in reverse order of creation, so the plant never outlives the bench's database.
    void cleanup() {
        m_sim.reset();
        m_planta.reset();
        m_b.reset();
    }

    // aoAbrir registers a hook that runs when the dialog of that name opens. Opening the editor
    // then clicking SpeedButton9 opens the contingency screen, whose hook enters contingency with
    // a reason. The editor hook then checks the mode and the log viewer after the screen closes.
    void gerenciarIntegracao() {
        TF_LinhaProducao& l = m_b->lista();
        bool aberta = false, editor = false;
        m_b->aoAbrir("F_LinhaProducaoDetalheBrivantaAPIContingencia", [&](QDialog& d) {
            aberta = true;
            auto& t = static_cast<Tela&>(d);
            QCOMPARE(t.DBEditLinha->text(), QStringLiteral("501-Abate Integrado"));
            QVERIFY(foca(t.DBMMotivoContingencia));
            QTest::keyClicks(t.DBMMotivoContingencia, "Queda do link com o frigorifico");
            QTest::mouseClick(t.bModo, Qt::LeftButton);
        });
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            editor = true;
            auto* abas = filho<QTabWidget>(&d, "PageControl1");
            abas->setCurrentWidget(filho<QWidget>(&d, "tabApiIntegracao"));
            auto* modo = filho<platform::RadioGroup>(&d, "rgModoOperacao");
            QCOMPARE(modo->value().toInt(), 0);
            auto* log = filho<TLogIntegracaoLinha>(&d, "pnlLogIntegracao");
            QVERIFY(log->isVisible());
            // Online the viewer's period list has one entry; entering contingency adds the new
            // period as the second entry.
            QCOMPARE(log->cbPeriodoLog->count(), 1);
            clica(&d, "SpeedButton9");
            QCOMPARE(modo->value().toInt(), 1);
            QCOMPARE(log->cbPeriodoLog->count(), 2);
            QVERIFY(log->cbPeriodoLog->itemText(1).contains("Queda do link com o frigorifico"));
            // The period's entries as the service's data goes on being logged offline.
            {
                tBrivantaApi api(m_b->db().db());
                TResultado r;
                api.integrarRecebimentoGado(tOperacao::tInsere, r, PlantaIntegracao::kOrdem);
            }
            log->cbPeriodoLog->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, so the signal is emitted by hand to make
            // the viewer load the period's entries.
            emit log->cbPeriodoLog->activated(1);
            QCOMPARE(log->QLogIntegracao->recordCount(), 1);
            QCOMPARE(log->QLogIntegracao->value("situacao").toString(), QStringLiteral("Offline"));
            QVERIFY(log->memoRetornoLog->toPlainText().startsWith("Situação: Offline"));
            clica(&d, "B_Grava");
        });
        QVERIFY(mostra(&l));
        clica(&l, "B_Altera");
        QVERIFY(editor);
        QVERIFY(aberta);
        QCOMPARE(m_b->valor("SELECT modo_operacao_integracao FROM korva_pcp.linha_producao WHERE "
                            "id_linha_producao = 501")
                     .toInt(),
                 1);
        // Saving the editor committed the contingency: the mode is 1 and one period is still open.
        QCOMPARE(m_planta->conta("korva_pcp.brivantaapi_contingencia", "data_fim IS NULL"), 1);
        // A stale row saved later does not put the line back online.
        m_b->db().exec("UPDATE korva_pcp.linha_producao SET descricao = 'Abate Integrado' WHERE "
                       "id_linha_producao = 501");
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            l.MainTable->setValue("MODO_OPERACAO_INTEGRACAO", 0);
            l.MainTable->setValue("DESCRICAO", "Abate Integrado 1");
            clica(&d, "B_Grava");
        });
        clica(&l, "B_Altera");
        QCOMPARE(m_b->valor("SELECT descricao FROM korva_pcp.linha_producao WHERE id_linha_producao = 501")
                     .toString(),
                 QStringLiteral("Abate Integrado 1"));
        QCOMPARE(m_b->valor("SELECT modo_operacao_integracao FROM korva_pcp.linha_producao WHERE "
                            "id_linha_producao = 501")
                     .toInt(),
                 1);
        l.close();
    }
};

// Both classes are registered with the test registry so the runner executes their slots.
KORVA_TEST_CLASS(TestContingencia);
KORVA_TEST_CLASS(TestContingenciaLinha);
#include "test_Contingencia.moc"
