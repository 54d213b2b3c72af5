// A workstation that makes labels without end, for the crash test: it opens the test's database, then
// asks for one box and its label after the other until it is killed. Usage:
//   gerador-filho --sqlite FOLDER | --pg "host=... dbname=..." [--janela MS]
// With --janela, once a box's label has printed and before its box is committed it writes
// "gravando NUMBER" and waits MS milliseconds there, so the test can kill it inside that window.
// The printer port LPT1 comes from the workstation settings named by KORVA_WORKSTATION_SETTINGS.
#include "labels/U_GeraEtiquetaProducao.h"

#include <db/Connections.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Routines.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QThread>
#include <cstdio>

using namespace korva::platform;

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: gerador-filho --sqlite FOLDER | --pg CONNECTION\n");
        return 2;
    }
    hostdb::initialise();
    ConnectionSettings settings;
    if (args.at(1) == QLatin1String("--pg")) {
        settings.engine = Engine::PostgreSQL;
        settings.postgresConnection = args.at(2);
    } else {
        settings.engine = Engine::SQLite;
        settings.sqliteFolder = args.at(2);
    }
    QSqlDatabase db = Connections::open(QStringLiteral("filho"), settings);
    Connections::setSessionValue(db, QStringLiteral("usuario"), QStringLiteral("TESTE"));
    hostdb::setEmpresa(db, 1);
    Connections::setAlias(QStringLiteral("Data_Base"), QStringLiteral("filho"));

    if (args.size() >= 5 && args.at(3) == QLatin1String("--janela")) {
        const unsigned long pausa = args.at(4).toULong();
        TGeraEtiquetaTesteira::definirAntesDaGravacao([pausa](const TEtiqueta& e) {
            std::printf("gravando %s\n", qPrintable(e.numeroCaixa));
            std::fflush(stdout);
            QThread::msleep(pausa);
        });
    }

    // Nobody is at this workstation: messages are recorded, never waited for.
    UiSeam::Script script;
    UiSeam::ScriptGuard guarda(script);

    TEtiqueta e;
    e.geraLoteEntrada = true;
    e.validaTesteira = true;
    e.imprimeTesteira = true;
    e.qtdEtiquetas = 1;
    e.origemProcessoLinha = QStringLiteral("D");
    e.sequencialProduto = 100;
    e.codigoProduto = QStringLiteral("1010");
    e.unidadeMedidaProduto = QStringLiteral("KG");
    e.portaImpressora = QStringLiteral("LPT1");
    e.qtdPC = 2;
    e.validaPeso = true;
    e.pesoLiquido = 12.345;
    const QDate hoje = QDate::currentDate();
    e.dataProducao = QDateTime(hoje, QTime(0, 0));
    e.dataImpressa = e.dataProducao;
    e.dataValidade = QDateTime(hoje.addDays(30), QTime(0, 0));
    e.numeroLote = 7;
    e.idParametroLote = 70;
    e.idTabelaPcp = 50;
    e.idItemTabelaPcp = 60;
    e.idLinhaProducao = 10;
    e.nomeTerminal = QStringLiteral("FILHO");
    e.idLayoutImpressao = 1;
    e.atualizaPrateleira = true;
    e.tipoPrateleira = QStringLiteral("A");

    // One line per request made, so the test knows the station is at work.
    for (;;) {
        const TGeraEtiquetaTesteiraPtr gerador = TGeraEtiquetaTesteira::CriarEtq(e, false);
        gerador->aguardarTermino();
        std::printf("ok\n");
        std::fflush(stdout);
    }
}
