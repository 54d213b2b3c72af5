#include "EstacaoFalsa.h"
#include "ProcessoSimulador.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "devices/U_BalancaEstacao.h"

#include <serial/SerialConnection.h>
#include <widgets/UiSeam.h>

#include <QSettings>

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using korva::platform::UiSeam;
using korva::test::TestDatabase;

namespace {

const QString kEstacao = QStringLiteral("ESTACAO01");

// The settings that read balanca-sim's generic shape: serially the whole frame <STX>E001234<CR>, over TCP
// the 8 characters after STX.
QString itemSerial(const QString& porta, int detectar = 0) {
    return QStringLiteral(
               "INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, "
               "id_parametro_balanca, descricao_balanca, padrao, comunicacao, porta, inicio_string, "
               "fim_string, tamanho_buffer, posicoes_estab, caracter_estab, posicoes_peso, tamanho_string, "
               "numero_decimais, utiliza_estabilizacao_balanca, bits_segundos, bits_dados, bits_parada, "
               "paridade, detectar_porta_serial) VALUES (11, 1, 'Serial', 1, 'S', '%1', 2, 13, 9, 2, 'E', "
               "3, 6, 3, 1, 9600, 8, 1, 'Nenhum', %2)")
        .arg(porta)
        .arg(detectar);
}

QString itemTcp(quint16 porta) {
    return QStringLiteral(
               "INSERT INTO korva_pcp.parametro_balanca_item (id_parametro_balanca_item, "
               "id_parametro_balanca, descricao_balanca, padrao, comunicacao, ip, ip_porta, inicio_string, "
               "tamanho_buffer, posicoes_estab, caracter_estab, posicoes_peso, tamanho_string, "
               "numero_decimais, utiliza_estabilizacao_balanca) VALUES (11, 1, 'Rede', 1, 'I', "
               "'127.0.0.1', %1, 2, 8, 1, 'E', 2, 6, 3, 1)")
        .arg(porta);
}

// True when the messages follow the cycle from some point on, without a gap or a repeat.
bool seguemCiclo(const QStringList& mensagens, const QStringList& ciclo) {
    for (qsizetype inicio = 0; inicio < ciclo.size(); ++inicio) {
        bool segue = true;
        for (qsizetype i = 0; i < mensagens.size() && segue; ++i)
            segue = mensagens.at(i) == ciclo.at((inicio + i) % ciclo.size());
        if (segue)
            return true;
    }
    return false;
}

QStringList balancaSimArgs(const QStringList& onde) {
    return onde + QStringList{"--rate", "20", "--script", "stable 1.5 2; stable 2.25 2"};
}

} // namespace

// A scale reached through the simulator, over a pseudo-terminal and over TCP, as the station opens it.
class TestBalancaEstacao : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    QTemporaryDir pasta;

    void estacaoCom(const QString& item) {
        db->exec("DELETE FROM korva_pcp.parametro_balanca_item");
        db->exec("DELETE FROM korva_pcp.parametro_balanca");
        db->exec("INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, "
                 "terminal_sem_porta_serial) VALUES (1, 1, :estacao, 0)",
                 {{"estacao", kEstacao}});
        db->exec(item);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("KORVA_WORKSTATION_SETTINGS", pasta.filePath("estacao.ini").toLocal8Bit());
    }
    void cleanupTestCase() {
        db.reset();
        qunsetenv("KORVA_WORKSTATION_SETTINGS");
    }
    void init() {
        if (TestDatabase::isPostgres())
            QSKIP("The connections read the database only through the loader, tested on both engines");
        if (!db)
            db = std::make_unique<TestDatabase>();
        QFile::remove(pasta.filePath("estacao.ini"));
    }

    // Messages arrive at the dispatch in order; the simulator stops: lamp off, one warning; it comes back on
    // the same link: messages arrive again.
    void serialPerdidaEReconectada() {
        const QString link = pasta.filePath("Balanca.tty");
        auto sim =
            std::make_unique<ProcessoSimulador>(BALANCA_SIM_PATH, balancaSimArgs({"--pty", "--link", link}));
        QVERIFY2(sim->onde.startsWith("pty "), qPrintable(sim->onde));
        estacaoCom(itemSerial(link));

        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, kEstacao);
        estacao.setIntervaloReconexao(100);
        QVERIFY(estacao.abrirBalancas(1));
        estacao.cmbBalancaClick();
        QVERIFY2(estacao.ComPortBalanca() && estacao.ComPortBalanca()->isOpen(),
                 qPrintable(script.texts().join('|')));

        const QStringList ciclo{"G:\x02"
                                "E001500\r",
                                "G:\x02"
                                "E001500\r",
                                "G:\x02"
                                "E002250\r",
                                "G:\x02"
                                "E002250\r"};
        QTRY_VERIFY_WITH_TIMEOUT(form.leituras.size() >= 8, 20000);
        QVERIFY2(seguemCiclo(form.leituras, ciclo), qPrintable(form.leituras.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(form.status, 10000);
        QVERIFY(script.shown.isEmpty());

        sim->parar();
        QTRY_VERIFY_WITH_TIMEOUT(!form.status, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(script.shown.size(), 1, 10000);
        QCOMPARE(script.shown.at(0).kind, QStringLiteral("warning"));
        QCOMPARE(script.shown.at(0).title, QStringLiteral(".:: Advertência ::."));
        QCOMPARE(script.shown.at(0).text,
                 QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
                     .arg(link));
        // Several reconnection attempts fail meanwhile, without a further warning.
        QTest::qWait(500);
        QCOMPARE(script.shown.size(), 1);

        form.leituras.clear();
        sim =
            std::make_unique<ProcessoSimulador>(BALANCA_SIM_PATH, balancaSimArgs({"--pty", "--link", link}));
        QTRY_VERIFY_WITH_TIMEOUT(form.leituras.size() >= 4, 20000);
        QVERIFY2(seguemCiclo(form.leituras, ciclo), qPrintable(form.leituras.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(form.status, 10000);
        QCOMPARE(script.shown.size(), 1);
    }

    void tcpPerdidaEReconectada() {
        auto sim = std::make_unique<ProcessoSimulador>(BALANCA_SIM_PATH, balancaSimArgs({"--tcp", "0"}));
        QVERIFY2(sim->onde.startsWith("tcp "), qPrintable(sim->onde));
        const quint16 porta = sim->portaTcp();
        estacaoCom(itemTcp(porta));

        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, kEstacao);
        estacao.setIntervaloReconexao(100);
        QSignalSpy confirmacao(&estacao.ssClientBalanca(), &TClienteSocketBalanca::confirmacao);
        QVERIFY(estacao.abrirBalancas(1));
        estacao.cmbBalancaClick();
        QVERIFY(confirmacao.wait(10000));
        QCOMPARE(confirmacao.at(0).at(0).toBool(), true);

        // Every message of a chunk reaches the dispatch in order.
        const QStringList ciclo{"G:E001500\r", "G:E001500\r", "G:E002250\r", "G:E002250\r"};
        QTRY_VERIFY_WITH_TIMEOUT(form.leituras.size() >= 8, 20000);
        QVERIFY2(seguemCiclo(form.leituras, ciclo), qPrintable(form.leituras.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(form.status, 10000);
        QVERIFY(script.shown.isEmpty());

        sim->parar();
        QTRY_VERIFY_WITH_TIMEOUT(!form.status, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(script.shown.size(), 1, 10000);
        QCOMPARE(script.shown.at(0).text,
                 QStringLiteral(
                     "Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está indisponível.")
                     .arg(porta));
        QTest::qWait(500);
        QCOMPARE(script.shown.size(), 1);

        form.leituras.clear();
        sim = std::make_unique<ProcessoSimulador>(BALANCA_SIM_PATH,
                                                  balancaSimArgs({"--tcp", QString::number(porta)}));
        QVERIFY2(sim->onde.startsWith("tcp "), qPrintable(sim->onde));
        QTRY_VERIFY_WITH_TIMEOUT(form.leituras.size() >= 4, 20000);
        QVERIFY2(seguemCiclo(form.leituras, ciclo), qPrintable(form.leituras.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(form.status, 10000);
        QCOMPARE(script.shown.size(), 1);
    }

    // The configured port is silent, the next mapped port speaks: the scale is found there and its port is
    // stored for the scale item.
    void deteccaoDePorta() {
        const QString mudo = pasta.filePath("mudo.tty");
        const QString falante = pasta.filePath("falante.tty");
        ProcessoSimulador simMudo(BALANCA_SIM_PATH, {"--pty", "--link", mudo, "--poll", "5"});
        ProcessoSimulador simFalante(BALANCA_SIM_PATH, balancaSimArgs({"--pty", "--link", falante}));
        QVERIFY(simMudo.onde.startsWith("pty ") && simFalante.onde.startsWith("pty "));
        {
            QSettings ini(pasta.filePath("estacao.ini"), QSettings::IniFormat);
            ini.setValue("serial/COM1", mudo);
            ini.setValue("serial/COM2", falante);
        }
        estacaoCom(itemSerial("COM1", 1));

        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, kEstacao);
        QSignalSpy detectada(&estacao, &TBalancaEstacao::deteccaoConcluida);
        QVERIFY(estacao.abrirBalancas(1));
        estacao.cmbBalancaClick();
        QVERIFY(detectada.wait(20000));
        QCOMPARE(detectada.at(0).at(0).toString(), QStringLiteral("COM2"));
        QCOMPARE(
            db->scalar(
                  "SELECT porta FROM korva_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 11")
                .toString(),
            QStringLiteral("COM2"));
        QVERIFY(script.shown.isEmpty());
        // The port stays on the name found and its messages reach the dispatch.
        QTRY_VERIFY_WITH_TIMEOUT(!form.leituras.isEmpty(), 20000);
    }

    // A port that does not exist: the warning, and the station goes on without a scale.
    void portaInexistente() {
        estacaoCom(itemSerial("COM7"));
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, kEstacao);
        QVERIFY(estacao.abrirBalancas(1));
        estacao.cmbBalancaClick();
        QCOMPARE(script.texts(),
                 QStringList{"Porta de Comunicação parametrizada \"COM7\" não existe ou está indisponível."});
        estacao.Timer1Timer();
        QVERIFY(!form.status);
        QCOMPARE(form.pesoBruto, QStringLiteral("0.00"));
        QVERIFY(!form.confirmacao);
    }
};

KORVA_TEST_CLASS(TestBalancaEstacao);

#include "test_balanca_estacao.moc"
