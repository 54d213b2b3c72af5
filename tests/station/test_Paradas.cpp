/*
 * Drives the station's stop control through Qt Test against a fresh database and a local TCP
 * server registered as scale 1, checking both the screens and the rows of
 * korva_pcp.controle_parada_producao. Each test builds the station with abre() and reaches the
 * stop screen by F12, by the idle timer or by an open stop found at start. It handles that modal
 * screen inside a callback registered with aoAbrirModal before the step that opens it. Rows are
 * then read by paradas() over a second connection, so only what the station committed is seen.
 * init() and cleanup() rebuild the environment, plant clock and scale for every test, and the
 * summary test writes its stops straight into the table.
 */
#include "AmbienteEstacao.h"
#include "FormsTestSupport.h"
#include "PlantaProducao.h"
#include "TestRegistry.h"

#include "module/LanguageDispatcher.h"
#include "station/GradeBlocos.h"
#include "station/U_ControleParadaProducao.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"
#include "station/U_ResumoParadas.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/Users.h>
#include <widgets/DBGrid.h>
#include <widgets/UiSeam.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::PlantaProducao;

namespace {

// The reasons of the fixture: category 1 "Manutenção" (11, 12), category 2 "Qualidade" (21, 22).
const char* const kCategorias =
    "INSERT INTO korva_pcp.categoria_parada (id_categoria_parada, descricao) VALUES (1, 'Manutenção'), "
    "(2, 'Qualidade')";
// Reason 11 is deleted and inserted again by failedWriteKeepsTheScreen, so its description and
// category there must stay equal to the ones here.
const char* const kMotivos =
    "INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, "
    "id_categoria_parada) "
    "VALUES (11, 'Quebra da seladora', 1), (12, 'Falha da esteira', 1), (21, 'Inspeção do SIF', 2), "
    "(22, 'Higienização', 2)";

// Any text not in exactly this form yields an invalid QDateTime, which makes the comparisons below
// fail rather than throw.
QDateTime momento(const QString& texto) {
    return QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// Production stops at the station: the idle stop, the operator's stop (F12), the stop screen's rules, the
// logoff and the stop resumed at the next start, the production day after midnight, and the supervisor's
// summary of the stops.
class TestParadas : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    // Built on *m_amb, so cleanup() destroys it before the environment; its relogio() moves the
    // clock the station reads, and the expected values in these tests place kRelogio at 10:00:00.
    std::unique_ptr<PlantaProducao> m_planta;
    // Listens on a local port that init() registers as scale 1, so the station connects to it on
    // start and logoffAndRestartResumeTheStop can watch that connection close.
    std::unique_ptr<QTcpServer> m_balanca;
    // Sockets accepted by m_balanca; each is a child of the server, so the pointers hold only
    // until cleanup() resets it, and init() empties the list before a new server starts.
    QList<QTcpSocket*> m_conexoes;

    // Members are destroyed in reverse order, so the form goes before the login it was built from
    // and whose back pointer refers to it.
    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<TF_ImpressaoEtiquetas> form;
    };
    // The station on line 10, shown, its stop control started.
    std::unique_ptr<Estacao> abre() {
        auto e = std::make_unique<Estacao>();
        // The login is shown and its conectou flag set to 1 before the form is constructed from
        // it.
        e->login.FormShow();
        e->login.conectou = 1;
        // The form takes the login both as a reference and as a pointer.
        e->form = std::make_unique<TF_ImpressaoEtiquetas>(e->login, &e->login);
        // The login's back pointer stays valid for the Estacao's whole life, since the form is
        // destroyed first.
        e->login.F_ImpressaoEtiquetas = e->form.get();
        e->form->show();
        // An unexposed window only warns; a test that needs the screen then fails on its own
        // checks.
        if (!QTest::qWaitForWindowExposed(e->form.get()))
            qWarning("the station was not shown");
        return e;
    }
    // Assumes the form already created its stop control; idleStopStartsAtTheLastActivity checks
    // that this pointer is set right after abre().
    static TF_ControleParadaProducao& controle(TF_ImpressaoEtiquetas& f) {
        return *f.F_ControleParadaProducao;
    }
    // A produced box of order 100 at this workstation today: the stop belongs to that order.
    void caixaDoDia() { m_planta->caixa(1, 100, 1000, 1, 20.0); }

    // The stops as another session sees them, oldest first.
    QList<QVariantMap> paradas() {
        QList<QVariantMap> linhas;
        {
            // A second named connection, so a row counts only once another session can see it, not
            // through the station's own session.
            QSqlDatabase outra = Connections::openLike(m_amb->db().name(), QStringLiteral("outra_sessao"));
            Query q(outra);
            q.setSql(QStringLiteral(
                "SELECT id_controle_parada_producao, id_linha_producao, id_tabela_pcp, "
                "estacao_trabalho, data_hora_inicio, operador, origem_parada, "
                "data_hora_final, id_categoria_parada_motivo "
                "FROM korva_pcp.controle_parada_producao ORDER BY id_controle_parada_producao"));
            q.exec();
            while (q.next()) {
                QVariantMap r;
                // Plain columns are copied as returned; the two times go through toDateTime, so an
                // open stop's end compares as an invalid date-time.
                for (const char* c : {"id_linha_producao", "id_tabela_pcp", "estacao_trabalho", "operador",
                                      "origem_parada", "id_categoria_parada_motivo"})
                    r.insert(QLatin1String(c), q.value(QLatin1String(c)));
                r.insert(QStringLiteral("inicio"), toDateTime(q.value(QStringLiteral("data_hora_inicio"))));
                r.insert(QStringLiteral("fim"), toDateTime(q.value(QStringLiteral("data_hora_final"))));
                linhas << r;
            }
        }
        // Closed after the block so the Query and the database handle are already gone; each call
        // opens and closes the connection anew.
        Connections::close(QStringLiteral("outra_sessao"));
        return linhas;
    }

    static void clicaBloco(GradeBlocos* grade, int id) {
        BlocoParada* b = grade->bloco(id);
        // Fails with the tile id when the grid has no such tile, instead of clicking through a
        // null pointer.
        QVERIFY2(b, qPrintable(QStringLiteral("tile %1").arg(id)));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Category, reason and "&Voltar": the stop is closed and the screen goes.
    static void encerra(TF_ControleParadaProducao& p, int categoria, int motivo) {
        // Order matters: the reason grid is filled only after a category is chosen, as the empty
        // grid at first in stopScreenNeedsCategoryAndReason shows.
        clicaBloco(p.grdCategoria, categoria);
        clicaBloco(p.grdMotivo, motivo);
        QTest::mouseClick(p.btnVoltar, Qt::LeftButton);
        QVERIFY(!p.isVisible());
    }

    // A second operator with the same rights on the lines (a database user of its own).
    QString segundoOperador() {
        // Eight upper-cased hex digits of a fresh UUID keep the user name unique across runs.
        const QString nome =
            QStringLiteral("OPER2_") + QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper();
        // Creates a database user under that name, which the restart test later puts into the
        // session as usuario.
        hostdb::Users::createUser(m_amb->db().db(), nome, QStringLiteral("outro-segredo"));
        const QVariantMap op{{QStringLiteral("op"), nome}};
        m_amb->exec("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (:op, 1)", op);
        m_amb->exec("INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, "
                    "imprimir_etiqueta_desossa, imprimir_etiqueta_tendal) VALUES (2, 'Outro', :op, 1, 1)",
                    op);
        m_amb->exec("INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, "
                    "id_linha_producao, usuario) VALUES (3, 10, :op), (4, 11, :op)",
                    op);
        return nome;
    }

private slots:
    void init() {
        // Everything is rebuilt per test, so stops, reasons and parameters from one test never
        // reach the next.
        m_amb = std::make_unique<AmbienteEstacao>();
        m_planta = std::make_unique<PlantaProducao>(*m_amb);
        m_balanca = std::make_unique<QTcpServer>();
        // No port is given, so the system picks a free one, read back below with serverPort().
        QVERIFY(m_balanca->listen(QHostAddress::LocalHost));
        m_conexoes.clear();
        // Taking every pending connection keeps m_conexoes exact when the station connects, and
        // leaves nothing queued.
        connect(m_balanca.get(), &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_balanca->nextPendingConnection())
                m_conexoes << s;
        });
        m_amb->balancaEmPorta(1, m_balanca->serverPort());
        m_amb->exec(kCategorias);
        m_amb->exec(kMotivos);
        // Stop control on, a 5-minute idle time (300000 ms) and 05:00 as hora_inicio_dia, which
        // places 00:02 in the production day begun at 05:00 the calendar day before.
        m_amb->exec(
            "UPDATE korva_pcp.parametros SET utiliza_controle_paradas = 1, tempo_ocioso_ctrl_paradas = 5, "
            "hora_inicio_dia = :inicio",
            {{QStringLiteral("inicio"), QDateTime(QDate(2026, 1, 1), QTime(5, 0))}});
    }
    // Reverse of init: the scale server and its sockets first, then the plant that refers to the
    // environment, then the environment itself.
    void cleanup() {
        m_balanca.reset();
        m_planta.reset();
        m_amb.reset();
    }

    // Nobody touched the station for the company's idle time: the stop opens by itself, dated from the
    // last activity, and the screen counts from there.
    void idleStopStartsAtTheLastActivity_data() {
        // A raw QVariant, so a typed null can reach the UPDATE as NULL.
        QTest::addColumn<QVariant>("minutos");
        QTest::addColumn<int>("intervalo");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("cronometro");
        QTest::addColumn<int>("idioma");         // of the session: 1 Portuguese, 2 Spanish, 3 English
        QTest::addColumn<QStringList>("textos"); // title, "Voltar" and "Logoff"
        const QStringList portugues{"Estação de Trabalho Parada", "&Voltar", "&Logoff"};
        // 5 minutes is 300000 ms; with the clock at 10:00:00 the stop is dated 09:55:00 and the
        // chronometer shows 00:05:00.
        QTest::newRow("5 minutos") << QVariant(5) << 300000 << "2026-12-15 09:55:00"
                                   << "00:05:00" << 1 << portugues;
        // A NULL idle time and 0 both fall back to 30000 ms: 10:00:00 less 30 seconds gives
        // 09:59:30, and 00:00:30 on the chronometer.
        QTest::newRow("vazio") << QVariant(QMetaType(QMetaType::Int)) << 30000 << "2026-12-15 09:59:30"
                               << "00:00:30" << 1 << portugues;
        QTest::newRow("zero") << QVariant(0) << 30000 << "2026-12-15 09:59:30"
                              << "00:00:30" << 1 << portugues;
        // Only the title and the two buttons change per language; the stop's data is the same in
        // every row.
        QTest::newRow("sessão em espanhol")
            << QVariant(5) << 300000 << "2026-12-15 09:55:00"
            << "00:05:00" << 2 << QStringList{"Estación de Trabajo Parada", "&Volver", "&Cerrar sesión"};
        QTest::newRow("sessão em inglês")
            << QVariant(5) << 300000 << "2026-12-15 09:55:00"
            << "00:05:00" << 3 << QStringList{"Workstation Stopped", "&Back", "&Log off"};
    }
    void idleStopStartsAtTheLastActivity() {
        QFETCH(QVariant, minutos);
        QFETCH(int, intervalo);
        QFETCH(QString, inicio);
        QFETCH(QString, cronometro);
        QFETCH(int, idioma);
        QFETCH(QStringList, textos);
        // Kept for the whole test, so the screen built later shows the chosen language.
        TLanguageDispatcher sessao;
        sessao.setActiveLanguage(idioma);
        // Replaces the 5 minutes of init() with the row's value before abre() builds the stop
        // control.
        m_amb->exec("UPDATE korva_pcp.parametros SET tempo_ocioso_ctrl_paradas = :m",
                    {{QStringLiteral("m"), minutos}});
        // Gives the workstation order 100, which the idle stop must be recorded for.
        caixaDoDia();
        // The script records messages and modal screens in place of showing them, with queued
        // answers; the guard keeps it in force until the test ends.
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        QVERIFY(f.pnlParar->isVisible());
        QVERIFY(f.F_ControleParadaProducao);
        TF_ControleParadaProducao& p = controle(f);
        // Both the computed interval and the timer's own must equal the row's milliseconds.
        QCOMPARE(p.intervaloOcioso(), intervalo);
        QCOMPARE(p.TimerOcioso->interval(), intervalo);
        QVERIFY(p.TimerOcioso->isActive());

        bool mostrada = false;
        // Registered before the timer fires, since the callback runs while the stop screen is open
        // as a modal dialog; the checks inside see the state during the stop.
        korva::test::aoAbrirModal(script, [&](QDialog& d) {
            mostrada = true;
            QCOMPARE(&d, static_cast<QDialog*>(&p));
            QVERIFY(p.paradaEmAndamento());
            QVERIFY(f.ParadaEmAndamento());
            QVERIFY(p.windowState().testFlag(Qt::WindowFullScreen));
            // The stop is in the database from its start, for every session.
            const QList<QVariantMap> r = paradas();
            QCOMPARE(r.size(), 1);
            // The start is the clock less the configured idle time, not less the 20 ms the test
            // sets on the timer below.
            QCOMPARE(r[0].value("inicio").toDateTime(), momento(inicio));
            QVERIFY(!r[0].value("fim").toDateTime().isValid());
            QCOMPARE(r[0].value("id_tabela_pcp").toInt(), 100);
            QCOMPARE(r[0].value("id_linha_producao").toInt(), 10);
            QCOMPARE(r[0].value("estacao_trabalho").toString(),
                     QString::fromLatin1(AmbienteEstacao::kEstacao));
            QCOMPARE(r[0].value("operador").toString(), m_amb->operador());
            QCOMPARE(r[0].value("origem_parada").toInt(), 1);
            QCOMPARE(p.lblCronometro->text(), cronometro);
            QCOMPARE(p.lblDataHoraInicio->text(), momento(inicio).toString("dd/MM/yyyy HH:mm:ss"));
            QCOMPARE(p.lblLinhaProducao->text(), QStringLiteral("Desossa A"));
            QCOMPARE(p.lblOperador->text(), m_amb->operador());
            QCOMPARE((QStringList{p.lblTitulo->text(), p.btnVoltar->text(), p.btnLogoff->text()}), textos);
            // Closing the stop here lets the modal return, so the wait below can end.
            encerra(p, 2, 22);
        });
        // The idle time is the company's; the test does not wait for it.
        p.TimerOcioso->setInterval(20);
        p.TimerOcioso->start();
        QVERIFY(QTest::qWaitFor([&] { return mostrada; }, 5000));
        // The end is the clock, which has not moved since the start was computed, and the reason
        // is the one chosen in the callback.
        QVERIFY(!p.paradaEmAndamento());
        const QList<QVariantMap> r = paradas();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("fim").toDateTime(), momento(PlantaProducao::kRelogio));
        QCOMPARE(r[0].value("id_categoria_parada_motivo").toInt(), 22);
        // The count starts over once the station is back in production.
        QVERIFY(p.TimerOcioso->isActive());
        f.close();
    }

    // A key, a mouse click or a weighing starts the idle count over; moving the mouse does not.
    void activityStartsTheIdleCountOver_data() {
        QTest::addColumn<QString>("atividade");
        QTest::addColumn<bool>("recomeca");
        QTest::newRow("tecla") << "tecla" << true;
        QTest::newRow("botão esquerdo") << "esquerdo" << true;
        QTest::newRow("botão direito") << "direito" << true;
        QTest::newRow("pesagem") << "pesagem" << true;
        QTest::newRow("mouse movido") << "movimento" << false;
    }
    void activityStartsTheIdleCountOver() {
        QFETCH(QString, atividade);
        QFETCH(bool, recomeca);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        QTimer* ocioso = controle(f).TimerOcioso;
        // A long interval, so the timer cannot fire during the test; only its remaining time is
        // watched.
        ocioso->setInterval(60000);
        ocioso->start();
        // After 300 ms the remaining time must be below 59800, otherwise a restart could not be
        // told apart from a fresh timer.
        QTest::qWait(300);
        const int antes = ocioso->remainingTime();
        QVERIFY(antes < 59800);
        if (atividade == QLatin1String("tecla"))
            QTest::keyClick(f.lblPesoBruto, Qt::Key_A);
        else if (atividade == QLatin1String("esquerdo"))
            QTest::mouseClick(f.lblPesoBruto, Qt::LeftButton);
        else if (atividade == QLatin1String("direito"))
            QTest::mouseClick(f.lblPesoBruto, Qt::RightButton);
        else if (atividade == QLatin1String("pesagem")) {
            // Sent synchronously to the form, with no data from the scale socket.
            QEvent pesagem(QEvent::Type(QEvent::User + 1025));
            QCoreApplication::sendEvent(&f, &pesagem);
        } else
            QTest::mouseMove(f.lblPesoBruto, QPoint(5, 5));
        // Lets queued input events reach the form before the remaining time is read again.
        QCoreApplication::processEvents();
        // A higher remaining time means the count restarted; the mouse-move row expects it still
        // lower.
        QCOMPARE(ocioso->remainingTime() > antes, recomeca);
        QVERIFY(ocioso->isActive());
        f.close();
    }

    // F12 before the station knows an order and before any box of the day: the operator is told, nothing
    // is recorded.
    void manualStopWithoutAnOrder() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        // No caixaDoDia() here, so the station has no order at all when F12 is pressed.
        QTest::keyClick(&f, Qt::Key_F12);
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).kind, QStringLiteral("warning"));
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                 QStringLiteral("ATENÇÃO! Não existe Ordem de Produção Ativa."));
        QVERIFY(paradas().isEmpty());
        QVERIFY(!f.ParadaEmAndamento());
        f.close();
    }

    // The screen lets the station go only with a category and a reason of that category; choosing another
    // category forgets the reason; the screen's repainting forgets nothing.
    void stopScreenNeedsCategoryAndReason() {
        caixaDoDia();
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        TF_ControleParadaProducao& p = controle(f);
        const QString recusa = QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!");
        bool mostrada = false;
        korva::test::aoAbrirModal(script, [&](QDialog&) {
            mostrada = true;
            QCOMPARE(p.windowTitle(), QStringLiteral("Controle Parada Produção"));
            QCOMPARE(p.lblTitulo->text(), QStringLiteral("Estação de Trabalho Parada"));
            // Both categories of the fixture are offered while the reason grid starts empty.
            QCOMPARE(p.grdCategoria->blocos().size(), 2);
            QCOMPARE(p.grdCategoria->blocos().first()->text(), QStringLiteral("Manutenção"));
            QVERIFY(p.grdMotivo->blocos().isEmpty());
            // Nothing chosen.
            QTest::mouseClick(p.btnVoltar, Qt::LeftButton);
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text, recusa);
            QVERIFY(p.isVisible());
            // A category without a reason.
            clicaBloco(p.grdCategoria, 1);
            QCOMPARE(p.grdMotivo->blocos().size(), 2);
            QVERIFY(p.grdCategoria->bloco(1)->escolhido());
            // Cleared so texts() holds only the messages of the next click.
            script.shown.clear();
            QTest::mouseClick(p.btnVoltar, Qt::LeftButton);
            QCOMPARE(script.texts(), QStringList{recusa});
            // Esc does not leave either.
            script.shown.clear();
            // Esc, which closes a plain QDialog, gives the same refusal here and leaves the screen
            // up.
            QTest::keyClick(&p, Qt::Key_Escape);
            QCOMPARE(script.texts(), QStringList{recusa});
            QVERIFY(p.isVisible());
            // A reason, then another category: that reason belonged to the first.
            clicaBloco(p.grdMotivo, 12);
            // The chosen reason is kept in the screen's own field until the category changes.
            QCOMPARE(p.vUltimoMotivoParadaSelecioado, 12);
            // The press flashes the tile for a moment only; repainting keeps the choice.
            QVERIFY(p.grdMotivo->bloco(12)->destacado());
            QVERIFY(QTest::qWaitFor([&] { return !p.grdMotivo->bloco(12)->destacado(); }, 2000));
            p.resize(p.width() - 10, p.height() - 10);
            p.repaint();
            QCoreApplication::processEvents();
            QVERIFY(p.grdMotivo->bloco(12)->escolhido());
            QCOMPARE(p.vUltimaCategoriaParadaSelecionada, 1);
            QCOMPARE(p.vUltimoMotivoParadaSelecioado, 12);
            // Category 2 resets the reason to 0 and fills its own reasons, Higienização (22)
            // before Inspeção do SIF (21), so the tiles are not in id order.
            clicaBloco(p.grdCategoria, 2);
            QCOMPARE(p.vUltimoMotivoParadaSelecioado, 0);
            QCOMPARE(p.grdMotivo->blocos().size(), 2);
            QCOMPARE(p.grdMotivo->blocos().first()->text(), QStringLiteral("Higienização"));
            script.shown.clear();
            // With no reason again the refusal returns, and the row still has no end.
            QTest::mouseClick(p.btnVoltar, Qt::LeftButton);
            QCOMPARE(script.texts(), QStringList{recusa});
            QVERIFY(!paradas().value(0).value("fim").toDateTime().isValid());
            encerra(p, 2, 21);
        });
        // F12 after caixaDoDia() opens the stop at the clock's time, 10:00:00, and the callback
        // above runs while the screen is up.
        QTest::keyClick(&f, Qt::Key_F12);
        QVERIFY(mostrada);
        const QList<QVariantMap> r = paradas();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("inicio").toDateTime(), momento(PlantaProducao::kRelogio));
        QCOMPARE(r[0].value("id_categoria_parada_motivo").toInt(), 21);
        QVERIFY(r[0].value("fim").toDateTime().isValid());
        f.close();
    }

    // The reason cannot be written: the screen stays, the stop stays open, and the operator may try again.
    void failedWriteKeepsTheScreen() {
        caixaDoDia();
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        TF_ControleParadaProducao& p = controle(f);
        bool mostrada = false;
        korva::test::aoAbrirModal(script, [&](QDialog&) {
            mostrada = true;
            clicaBloco(p.grdCategoria, 1);
            clicaBloco(p.grdMotivo, 11);
            // The reason vanishes meanwhile: the stop cannot point to it.
            m_amb->exec(
                "DELETE FROM korva_pcp.categoria_parada_motivo WHERE id_categoria_parada_motivo = 11");
            QTest::mouseClick(p.btnVoltar, Qt::LeftButton);
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).kind, QStringLiteral("critical"));
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                     QStringLiteral("Erro ao gravar o motivo da parada!"));
            QVERIFY(p.isVisible());
            QVERIFY(f.ParadaEmAndamento());
            // The row keeps no end and no reason, so a failed write leaves nothing half done.
            QVERIFY(!paradas().value(0).value("fim").toDateTime().isValid());
            QVERIFY(paradas().value(0).value("id_categoria_parada_motivo").isNull());
            // Back again: the second try closes the stop.
            m_amb->exec(
                "INSERT INTO korva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, descricao, "
                "id_categoria_parada) VALUES (11, 'Quebra da seladora', 1)");
            QTest::mouseClick(p.btnVoltar, Qt::LeftButton);
            QVERIFY(!p.isVisible());
        });
        QTest::keyClick(&f, Qt::Key_F12);
        QVERIFY(mostrada);
        const QList<QVariantMap> r = paradas();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("id_categoria_parada_motivo").toInt(), 11);
        QVERIFY(r[0].value("fim").toDateTime().isValid());
        f.close();
    }

    // "&Logoff" leaves the stop open and ends the application once the devices are closed; the next start
    // on the workstation shows the same stop at once, counting from its start, with the new operator.
    void logoffAndRestartResumeTheStop() {
        caixaDoDia();
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        {
            auto e = abre();
            TF_ImpressaoEtiquetas& f = *e->form;
            // Waits for the station's scale connection, so the later check that it closed means
            // something.
            QVERIFY(QTest::qWaitFor([&] { return m_conexoes.size() == 1; }, 5000));
            TF_ControleParadaProducao& p = controle(f);
            bool mostrada = false;
            korva::test::aoAbrirModal(script, [&](QDialog&) {
                mostrada = true;
                // Only a category is chosen, yet the logoff below hides the screen and leaves the
                // reason NULL.
                clicaBloco(p.grdCategoria, 1);
                // "Não" keeps the screen.
                script.answers << QMessageBox::No;
                QTest::mouseClick(p.btnLogoff, Qt::LeftButton);
                QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                         QStringLiteral("Confirma o Logoff da Aplicação?"));
                QVERIFY(p.isVisible());
                script.answers << QMessageBox::Yes;
                QTest::mouseClick(p.btnLogoff, Qt::LeftButton);
                QVERIFY(!p.isVisible());
            });
            QTest::keyClick(&f, Qt::Key_F12);
            QVERIFY(mostrada);
            // The quit is recorded by the script instead of ending the test process.
            QCOMPARE(script.shown.last().kind, QStringLiteral("quit"));
            // The scale was closed before the application ended.
            QVERIFY(QTest::qWaitFor(
                [&] { return m_conexoes[0]->state() == QAbstractSocket::UnconnectedState; }, 5000));
            f.close();
        }
        // The stop survives logoff, open and with no reason.
        QList<QVariantMap> r = paradas();
        QCOMPARE(r.size(), 1);
        QVERIFY(!r[0].value("fim").toDateTime().isValid());
        QVERIFY(r[0].value("id_categoria_parada_motivo").isNull());

        // Twenty minutes later another operator starts the station on this workstation.
        const QString outro = segundoOperador();
        // The database session now reports the new operator as usuario before the station starts
        // again.
        Connections::setSessionValue(m_amb->db().db(), QStringLiteral("usuario"), outro);
        m_planta->relogio(QStringLiteral("2026-12-15 10:20:00"));
        script.shown.clear();
        bool retomada = false;
        std::unique_ptr<Estacao> e;
        // Registered before abre(), since the resumed stop opens during start with no F12.
        korva::test::aoAbrirModal(script, [&](QDialog& d) {
            retomada = true;
            auto& p = static_cast<TF_ControleParadaProducao&>(d);
            // 10:00:00 to 10:20:00 gives 00:20:00, counted from the stop's own start, not from
            // this start.
            QCOMPARE(p.lblCronometro->text(), QStringLiteral("00:20:00"));
            QCOMPARE(p.lblOperador->text(), outro);
            const QList<QVariantMap> agora = paradas();
            QCOMPARE(agora.size(), 1);
            // The open row already carries the new operator before the stop is closed.
            QCOMPARE(agora[0].value("operador").toString(), outro);
            QVERIFY(!agora[0].value("fim").toDateTime().isValid());
            encerra(p, 1, 12);
        });
        e = abre();
        // The wait covers a screen that opens after abre() returns.
        QVERIFY(QTest::qWaitFor([&] { return retomada; }, 5000));
        r = paradas();
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("inicio").toDateTime(), momento(PlantaProducao::kRelogio));
        QCOMPARE(r[0].value("fim").toDateTime(), momento(QStringLiteral("2026-12-15 10:20:00")));
        QCOMPARE(r[0].value("operador").toString(), outro);
        QCOMPARE(r[0].value("id_categoria_parada_motivo").toInt(), 12);
        e->form->close();
    }

    // One open stop per workstation: a stop opened meanwhile by another session is the one F12 shows, and
    // the database refuses a second one.
    void oneOpenStopPerWorkstation() {
        caixaDoDia();
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        const QString insere = QStringLiteral(
            "INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
            "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
            "VALUES (:id, 10, 100, :estacao, :inicio, 'OUTRO', 1)");
        // Opened under another operator at 09:40:00, after the station is already up and without
        // its knowledge.
        m_amb->exec(insere, {{QStringLiteral("id"), 900},
                             {QStringLiteral("estacao"), QString::fromLatin1(AmbienteEstacao::kEstacao)},
                             {QStringLiteral("inicio"), momento(QStringLiteral("2026-12-15 09:40:00"))}});
        bool caught = false;
        // A second open stop for the same workstation must make exec throw: the database itself
        // refuses it.
        try {
            m_amb->exec(insere, {{QStringLiteral("id"), 901},
                                 {QStringLiteral("estacao"), QString::fromLatin1(AmbienteEstacao::kEstacao)},
                                 {QStringLiteral("inicio"), momento(QStringLiteral("2026-12-15 09:45:00"))}});
        } catch (const std::exception&) {
            caught = true;
        }
        QVERIFY2(caught, "a second open stop of the workstation was accepted");
        TF_ControleParadaProducao& p = controle(f);
        bool mostrada = false;
        korva::test::aoAbrirModal(script, [&](QDialog&) {
            mostrada = true;
            // F12 shows the existing stop rather than opening one: 10:00:00 less 09:40:00 gives
            // the 00:20:00 chronometer, and the operator shown is the station's.
            QCOMPARE(p.lblDataHoraInicio->text(), QStringLiteral("15/12/2026 09:40:00"));
            QCOMPARE(p.lblCronometro->text(), QStringLiteral("00:20:00"));
            QCOMPARE(p.lblOperador->text(), m_amb->operador());
            encerra(p, 1, 11);
        });
        QTest::keyClick(&f, Qt::Key_F12);
        QVERIFY(mostrada);
        const QList<QVariantMap> r = paradas();
        // Still one row, its operator replaced by the station's and its reason the one chosen.
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("operador").toString(), m_amb->operador());
        QCOMPARE(r[0].value("id_categoria_parada_motivo").toInt(), 11);
        f.close();
    }

    // Around midnight: a stop from 23:58 to 00:04 keeps both its times; at 00:02 the station has no order
    // yet and the day's boxes were made before midnight, on the same production day: the idle stop is
    // recorded for their order.
    void stopsAroundMidnight() {
        caixaDoDia();
        // NULL idle time, so the station falls back to 30 seconds, as in the vazio row.
        m_amb->exec("UPDATE korva_pcp.parametros SET tempo_ocioso_ctrl_paradas = NULL");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        // The clock moves before abre(), so F12 opens the stop at 23:58:00.
        m_planta->relogio(QStringLiteral("2026-12-15 23:58:00"));
        {
            auto e = abre();
            TF_ImpressaoEtiquetas& f = *e->form;
            TF_ControleParadaProducao& p = controle(f);
            bool mostrada = false;
            korva::test::aoAbrirModal(script, [&](QDialog&) {
                mostrada = true;
                // Moved while the screen is open; the chronometer follows the clock within 3
                // seconds, 23:58:00 to 00:04:00 giving 00:06:00.
                m_planta->relogio(QStringLiteral("2026-12-16 00:04:00"));
                QVERIFY(QTest::qWaitFor([&] { return p.lblCronometro->text() == QLatin1String("00:06:00"); },
                                        3000));
                encerra(p, 1, 11);
            });
            QTest::keyClick(&f, Qt::Key_F12);
            QVERIFY(mostrada);
            f.close();
        }
        QList<QVariantMap> r = paradas();
        QCOMPARE(r.size(), 1);
        // Both times are kept as they were, each on its own calendar day.
        QCOMPARE(r[0].value("inicio").toDateTime(), momento(QStringLiteral("2026-12-15 23:58:00")));
        QCOMPARE(r[0].value("fim").toDateTime(), momento(QStringLiteral("2026-12-16 00:04:00")));

        // 00:02:00 is after midnight but before the 05:00 start of the production day, so it is
        // still the day of the box of order 100.
        m_planta->relogio(QStringLiteral("2026-12-16 00:02:00"));
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        TF_ControleParadaProducao& p = controle(f);
        // The station itself knows no order yet.
        QCOMPARE(p.vIdTabelaPCP, 0);
        bool mostrada = false;
        korva::test::aoAbrirModal(script, [&](QDialog&) {
            mostrada = true;
            encerra(p, 2, 21);
        });
        // The 20 ms interval only hastens the timer; the start is still dated by the 30 second
        // fallback: 00:02:00 less 30 seconds gives 00:01:30.
        p.TimerOcioso->setInterval(20);
        p.TimerOcioso->start();
        QVERIFY(QTest::qWaitFor([&] { return mostrada; }, 5000));
        r = paradas();
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[1].value("inicio").toDateTime(), momento(QStringLiteral("2026-12-16 00:01:30")));
        // The order comes from the day's box, made before midnight.
        QCOMPARE(r[1].value("id_tabela_pcp").toInt(), 100);
        f.close();
    }

    // A stop left open for more than a day: the chronometer keeps counting hours.
    void stopLongerThanADay() {
        // Inserted before the station starts and with no box of the day; the open row alone makes
        // the screen appear at start.
        m_amb->exec(
            "INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, "
            "id_linha_producao, id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
            "VALUES (1, 10, 100, :estacao, :inicio, 'ONTEM', 1)",
            {{QStringLiteral("estacao"), QString::fromLatin1(AmbienteEstacao::kEstacao)},
             {QStringLiteral("inicio"), momento(QStringLiteral("2026-12-14 08:00:00"))}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        bool mostrada = false;
        korva::test::aoAbrirModal(script, [&](QDialog& d) {
            mostrada = true;
            auto& p = static_cast<TF_ControleParadaProducao&>(d);
            // From 08:00:00 one day to 10:00:00 the next is 26 hours, shown as 26 and not wrapped
            // past 24.
            QCOMPARE(p.lblCronometro->text(), QStringLiteral("26:00:00"));
            QCOMPARE(p.lblDataHoraInicio->text(), QStringLiteral("14/12/2026 08:00:00"));
            encerra(p, 1, 11);
        });
        auto e = abre();
        QVERIFY(QTest::qWaitFor([&] { return mostrada; }, 5000));
        e->form->close();
    }

    // The supervisor's summary: per line, shift (the one holding the stop's start, past midnight too) and
    // reason, how many stops and how long; an open stop counts up to now; printed as a listing.
    void supervisorSummary() {
        // Shift 2 runs past midnight to 00:48; times from 14:48 to 15:00 and from 00:48 to 05:00
        // fall in no shift.
        m_amb->exec(
            "INSERT INTO korva_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) "
            "VALUES (1, '1º Turno', '05:00', '14:48'), (2, '2º Turno', '15:00', '00:48')");
        const QString insere = QStringLiteral(
            "INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
            "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada, data_hora_final, "
            "id_categoria_parada_motivo) VALUES (:id, :linha, NULL, :estacao, :inicio, 'OP', 1, :fim, "
            ":motivo)");
        struct Parada {
            int id, linha;
            const char *estacao, *inicio, *fim;
            int motivo;
        };
        // Traced through the summary: stops 1 and 2 (30 and 10 minutes, reason 11) make one row of
        // 2 and 00:40:00; stop 3 starts at 23:50 in shift 2 and counts 30 minutes across midnight;
        // stop 4 at 03:00 is out of shift; stop 5 is open and counts 09:30:00 to the 10:00:00
        // clock.
        const Parada dados[] = {
            {1, 10, "E1", "2026-12-15 08:00:00", "2026-12-15 08:30:00", 11},
            {2, 10, "E1", "2026-12-15 09:00:00", "2026-12-15 09:10:00", 11},
            {3, 10, "E1", "2026-12-14 23:50:00", "2026-12-15 00:20:00", 21},
            {4, 11, "E2", "2026-12-15 03:00:00", "2026-12-15 03:05:00", 12},
            {5, 10, "E1", "2026-12-15 09:30:00", nullptr, 0},
            {6, 10, "E1", "2026-12-01 08:00:00", "2026-12-01 09:00:00", 11}, // before the period
        };
        // A null fim or a zero motivo is passed as a typed null, so the column stays NULL.
        for (const Parada& d : dados)
            m_amb->exec(insere, {{QStringLiteral("id"), d.id},
                                 {QStringLiteral("linha"), d.linha},
                                 {QStringLiteral("estacao"), QString::fromLatin1(d.estacao)},
                                 {QStringLiteral("inicio"), momento(QString::fromLatin1(d.inicio))},
                                 {QStringLiteral("fim"), d.fim ? QVariant(momento(QString::fromLatin1(d.fim)))
                                                               : QVariant(QMetaType(QMetaType::QDateTime))},
                                 {QStringLiteral("motivo"),
                                  d.motivo ? QVariant(d.motivo) : QVariant(QMetaType(QMetaType::Int))}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ResumoParadas r;
        QVERIFY(korva::test::mostra(&r));
        // The period spans both days, and stop 6 falls before it.
        r.edtDataInicial->setDate(QDate(2026, 12, 14));
        r.edtDataFinal->setDate(QDate(2026, 12, 15));
        korva::test::clica(&r, "B_Consultar");
        // Flattens each row of the result set, fields joined with '|'; the open stop's missing
        // category prints as empty text.
        auto linhas = [&r] {
            QStringList t;
            CachedDataSet& q = *r.Q_ResumoParadas;
            for (int i = 0; i < q.recordCount(); ++i) {
                QStringList c;
                for (int j = 0; j < q.fieldCount(); ++j)
                    c << q.valueAt(i, j).toString();
                t << c.join(QLatin1Char('|'));
            }
            return t;
        };
        // The last column holds 00:30:00 for the 30 and 10 minute stops, equal to the longer one.
        QCOMPARE(linhas(),
                 (QStringList{"Desossa A|1º Turno||Parada em aberto|1|00:30:00|00:30:00",
                              "Desossa A|1º Turno|Manutenção|Quebra da seladora|2|00:40:00|00:30:00",
                              "Desossa A|2º Turno|Qualidade|Inspeção do SIF|1|00:30:00|00:30:00",
                              "Tendal B|Fora de turno|Manutenção|Falha da esteira|1|00:05:00|00:05:00"}));
        // Five stops in the period, 30+10+30+5+30 = 105 minutes, shown as 01:45:00.
        QCOMPARE(r.lblTotal->text(), QStringLiteral("5 parada(s), 01:45:00 de parada"));
        // Filtering to Tendal B leaves only stop 4.
        r.cmbLinha->setCurrentIndex(r.cmbLinha->findText(QStringLiteral("Tendal B")));
        korva::test::clica(&r, "B_Consultar");
        QCOMPARE(linhas().size(), 1);

        // Printed through the listing report, read back from the PDF.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("paradas.pdf"));
        // Index 0 lifts the line filter before the query runs again, so the printout holds both
        // lines.
        r.cmbLinha->setCurrentIndex(0);
        korva::test::clica(&r, "B_Consultar");
        // The preview is painted straight into the PDF file and closed, so nothing waits for a
        // user.
        korva::test::aoAbrirModal(script, [&](QDialog& d) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&d);
            QVERIFY(preview);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            emit preview->paintRequested(&printer);
            d.close();
        });
        korva::test::clica(&r, "B_Print");
        QProcess texto;
        // Runs the pdftotext program found on PATH; -layout keeps each line's text together and
        // "-" sends the text to standard output.
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Also false when pdftotext could not be started.
        QVERIFY(texto.waitForFinished(30000));
        const QString impresso = QString::fromUtf8(texto.readAllStandardOutput());
        // The whole extracted text is printed on failure, to show what the report held.
        QVERIFY2(impresso.contains(QStringLiteral("Resumo de Paradas de 14/12/2026 a 15/12/2026")),
                 qPrintable(impresso));
        QVERIFY2(impresso.contains(QStringLiteral("Quebra da seladora")), qPrintable(impresso));
        QVERIFY2(impresso.contains(QStringLiteral("00:40:00")), qPrintable(impresso));
        QVERIFY2(impresso.contains(QStringLiteral("Fora de turno")), qPrintable(impresso));
        r.close();
    }
};

// The .moc include below is needed because Q_OBJECT is declared in this source file.
KORVA_TEST_CLASS(TestParadas);
#include "test_Paradas.moc"
