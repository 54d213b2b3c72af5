// telas-estacao [--saida DIR] [--config INI]: installs the demo plant in a temporary SQLite database with
// its serial scale played by balanca-sim, opens the label station's login as the demo operator, logs in and
// works the first box as the README tells (F1, the product 1001, Enter; the scale settles on 19.855 kg),
// saving what the screens look like: login.png, estacao-1366x768.png and estacao-1920x1080.png; then the
// workstation stopped twelve minutes ago, its stop screen with a category and a reason chosen:
// parada-1366x768.png and parada-1920x1080.png; then confirms the box and opens its reversal (F11, the box's
// number, the reason), estorno-etiqueta.png. Runs offscreen; every message the station would show is
// answered and printed instead.
#include "labels/U_GeraEtiquetaProducao.h"
#include "station/GradeBlocos.h"
#include "station/U_ControleParadaProducao.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasDetalhe.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <db/Connections.h>
#include <db/Query.h>
#include <hostdb/Demo.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Installer.h>
#include <hostdb/Routines.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

using namespace korva;
using namespace korva::platform;

namespace {

bool salva(QWidget& w, const QString& arquivo) {
    QApplication::processEvents();
    const bool ok = w.grab().save(arquivo);
    std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(arquivo));
    return ok;
}

// The stop left open on this workstation twelve minutes ago, as the next start finds it: the stop screen
// with the first category and its second reason chosen.
int telaParada(TF_ImpressaoEtiquetas& estacao, const QSqlDatabase& db, const QDir& pasta) {
    Query::execute(db,
                   QStringLiteral("INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, "
                                  "id_linha_producao, id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, "
                                  "origem_parada) VALUES (nextval('korva_pcp.sq_controle_parada_producao'), 1, 1, "
                                  ":estacao, :inicio, usuario_sessao(), 1)"),
                   {{QStringLiteral("estacao"), hostdb::demoWorkstationName()},
                    {QStringLiteral("inicio"),
                     toDateTime(Query::scalar(db, QStringLiteral("SELECT sysdate()"))).addSecs(-12 * 60 - 34)}});
    int falhas = 1;
    UiSeam::script()->onModal = [&](QDialog& d) {
        auto* parada = qobject_cast<TF_ControleParadaProducao*>(&d);
        if (!parada)
            return;
        parada->show();
        if (!QTest::qWaitForWindowExposed(parada))
            std::printf("the stop screen was not exposed\n");
        QTest::mouseClick(parada->grdCategoria->blocos().value(0), Qt::LeftButton);
        QTest::mouseClick(parada->grdMotivo->blocos().value(1), Qt::LeftButton);
        QTest::qWait(GradeBlocos::kDestaqueMs + 100);
        falhas = 0;
        for (const QSize tamanho : {QSize(1366, 768), QSize(1920, 1080)}) {
            parada->setWindowState(Qt::WindowNoState);
            parada->resize(tamanho);
            QTest::qWait(300);
            falhas += salva(*parada, pasta.filePath(QStringLiteral("parada-%1x%2.png")
                                                        .arg(tamanho.width())
                                                        .arg(tamanho.height())))
                          ? 0
                          : 1;
        }
        QTest::mouseClick(parada->btnVoltar, Qt::LeftButton);
    };
    // The station's next start on this workstation would find it: the stop control starts again.
    estacao.F_ControleParadaProducao->gerenciarParada(TF_ControleParadaProducao::TPrograma::SaidaProducao, 1);
    QTest::qWait(200);
    UiSeam::script()->onModal = {};
    if (falhas)
        std::printf("the stop screen was not shown\n");
    return falhas;
}

// The box is confirmed (F5) and its label printed; F11 then opens the label identification dialog of the
// reversal, where the box's number is typed, Enter finds it and the reason 2 is typed.
void identificacao(TF_ImpressaoEtiquetas& estacao, UiSeam::Script& script, const QString& arquivo,
                   int& falhas) {
    QTest::keyClick(&estacao, Qt::Key_F5);
    if (!estacao.v_gera_etiqueta || !estacao.v_gera_etiqueta->aguardarTermino(30000)) {
        std::printf("the box was not labelled\n");
        ++falhas;
        return;
    }
    const QString numero = estacao.ultimoNumeroCaixa();
    bool salvo = false;
    script.onModal = [&](QDialog& d) {
        auto* dlg = qobject_cast<TF_ImpressaoEtiquetasDetalhe*>(&d);
        if (!dlg)
            return;
        dlg->show();
        dlg->activateWindow();
        dlg->Edit1->setFocus(Qt::OtherFocusReason);
        if (!QTest::qWaitForWindowActive(dlg) ||
            !QTest::qWaitFor([&] { return dlg->Edit1->hasFocus(); }, 5000))
            std::printf("the identification dialog was not shown\n");
        QTest::keyClicks(dlg->Edit1, numero);
        QTest::keyClick(dlg->Edit1, Qt::Key_Return);
        QTest::keyClicks(dlg->edtMotivoEstorno, QStringLiteral("2"));
        QTest::keyClick(dlg->edtMotivoEstorno, Qt::Key_Return);
        QTest::qWait(300);
        salvo = salva(*dlg, arquivo);
        QTest::keyClick(dlg, Qt::Key_Escape);
    };
    QTest::keyClick(&estacao, Qt::Key_F11);
    script.onModal = {};
    falhas += salvo ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption saida(QStringLiteral("saida"), QStringLiteral("Folder of the pictures."),
                                   QStringLiteral("DIR"), QStringLiteral("."));
    const QCommandLineOption config(QStringLiteral("config"),
                                    QStringLiteral("Demo settings (users and passwords)."),
                                    QStringLiteral("INI"));
    parser.addOptions({saida, config});
    parser.process(app);
    const QDir pasta(parser.value(saida));
    QDir().mkpath(pasta.path());
    QString ini = parser.value(config);
    if (ini.isEmpty())
        ini = QStringLiteral(KORVA_SOURCE_DIR "/tools/demo/korva-demo.ini");
    QSettings demo(ini, QSettings::IniFormat);
    const hostdb::DemoSettings ajustes = hostdb::demoSettingsFrom(demo);
    const auto& usuarios = ajustes.users;
    const QString operador =
        demo.value(QStringLiteral("database/user"), QStringLiteral("OPERADOR")).toString();
    QString senha;
    for (const auto& u : usuarios)
        if (u.name.compare(operador, Qt::CaseInsensitive) == 0)
            senha = u.password;

    QTemporaryDir banco;
    // The demo's bench scale: a box that settles on 19.855 kg and stays on the scale.
    QProcess balanca;
    const QString link = QDir(banco.path()).filePath(QStringLiteral("balanca.tty"));
    balanca.start(QStringLiteral(BALANCA_SIM_PATH),
                  {QStringLiteral("--pty"), QStringLiteral("--link"), link, QStringLiteral("--rate"),
                   QStringLiteral("100"), QStringLiteral("--script"),
                   QStringLiteral("zero 3; osc 19.855 0.05 3; stable 19.855 100000")});
    if (!balanca.waitForStarted() || !balanca.waitForReadyRead(10000)) {
        std::printf("the scale simulator did not start\n");
        return 1;
    }
    // The demo's printer port writes the labels into the temporary folder.
    {
        QFile mapa(QDir(banco.path()).filePath(QStringLiteral("estacao.ini")));
        mapa.open(QIODevice::WriteOnly);
        mapa.write("[printers]\nLPT1=\"file:" +
                   QFile::encodeName(QDir(banco.path()).filePath("etiquetas.zpl")) + "\"\n");
        qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(mapa.fileName()));
    }
    hostdb::DemoSettings comBalanca = ajustes;
    comBalanca.serialScale = link;
    hostdb::initialise();
    ConnectionSettings settings;
    settings.engine = Engine::SQLite;
    settings.sqliteFolder = banco.path();
    QSqlDatabase db = Connections::open(QStringLiteral("telas"), settings);
    hostdb::install(db);
    hostdb::installDemo(db, comBalanca);
    Connections::setSessionValue(db, QStringLiteral("usuario"), operador);
    hostdb::setEmpresa(db, demo.value(QStringLiteral("session/company"), 1).toDouble());
    Connections::setAlias(QStringLiteral("Data_Base"), QStringLiteral("telas"));

    UiSeam::Script script;
    UiSeam::ScriptGuard guard(script);
    int falhas = 0;
    {
        TF_ImpressaoEtiquetasLogin login;
        login.show();
        if (!QTest::qWaitForWindowExposed(&login))
            std::printf("the login window was not shown\n");
        login.Edit2->setText(senha);
        falhas += salva(login, pasta.filePath(QStringLiteral("login.png"))) ? 0 : 1;
        bool aberta = false;
        const auto primeiraCaixa = [&](TF_ImpressaoEtiquetas& estacao) {
            aberta = true;
            estacao.show();
            if (!QTest::qWaitForWindowActive(&estacao) ||
                !QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 5000))
                std::printf("the station window was not shown\n");
            // F1, the product's code and Enter, as the README's first box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1001"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (!QTest::qWaitFor([&] { return estacao.BitBtn3->isEnabled(); }, 15000))
                std::printf("the scale's weight did not arrive (gross shows %s)\n",
                            qPrintable(estacao.lblPesoBruto->text()));
            for (const QSize tamanho : {QSize(1366, 768), QSize(1920, 1080)}) {
                estacao.resize(tamanho);
                QTest::qWait(700);
                falhas +=
                    salva(estacao,
                          pasta.filePath(
                              QStringLiteral("estacao-%1x%2.png").arg(tamanho.width()).arg(tamanho.height())))
                        ? 0
                        : 1;
            }
            falhas += telaParada(estacao, db, pasta);
            identificacao(estacao, script, pasta.filePath(QStringLiteral("estorno-etiqueta.png")), falhas);
            estacao.close();
        };
        // The station runs over the login as exec() runs it: the steps play from its event loop.
        login.aoAbrirEstacao = [&](TF_ImpressaoEtiquetas& estacao) {
            QEventLoop laco;
            QTimer::singleShot(0, &estacao, [&] {
                primeiraCaixa(estacao);
                laco.quit();
            });
            laco.exec();
        };
        login.SpeedButton2Click();
        if (!aberta) {
            std::printf("the station did not open\n");
            ++falhas;
        }
    }
    for (const auto& m : script.shown)
        std::printf("[%s] %s\n", qPrintable(m.kind), qPrintable(m.text));
    balanca.terminate();
    balanca.waitForFinished(5000);
    Connections::removeAlias(QStringLiteral("Data_Base"));
    Connections::close(QStringLiteral("telas"));
    return falhas == 0 ? 0 : 1;
}
