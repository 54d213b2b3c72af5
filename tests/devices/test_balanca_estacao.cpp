#include "EstacaoFalsa.h"
#include "ProcessoSimulador.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "devices/U_BalancaEstacao.h"

#include <serial/SerialConnection.h>
#include <widgets/UiSeam.h>

#include <QSettings>
#include <QTcpServer>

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

    // A scale that goes away is lost: the station is told once, the lamp goes off, no message box stops the
    // operator; the station calls the scale again by itself and is told when it is back, and the messages
    // follow again in order. Away means: the simulator ends (the pseudo-terminal closes, the connection
    // drops), the simulator stops (silence, no error), or the scale is missing when the station opens it.
    void perdaEVolta_data() {
        QTest::addColumn<bool>("rede");
        QTest::addColumn<QString>("como"); // "termina", "para", "ausente"
        for (const bool rede : {false, true}) {
            const char* canal = rede ? "tcp" : "serial";
            QTest::addRow("%s: o simulador termina", canal) << rede << QStringLiteral("termina");
            QTest::addRow("%s: o simulador para", canal) << rede << QStringLiteral("para");
            QTest::addRow("%s: ausente na abertura", canal) << rede << QStringLiteral("ausente");
        }
    }
    void perdaEVolta() {
        QFETCH(bool, rede);
        QFETCH(QString, como);
        const QString link = pasta.filePath("Balanca.tty");
        quint16 porta = 0;
        {
            QTcpServer livre;
            QVERIFY(livre.listen(QHostAddress::LocalHost));
            porta = livre.serverPort();
        }
        const QStringList onde =
            rede ? QStringList{"--tcp", QString::number(porta)} : QStringList{"--pty", "--link", link};
        const QString endereco = rede ? QStringLiteral("127.0.0.1:%1").arg(porta) : link;
        estacaoCom(rede ? itemTcp(porta) : itemSerial(link));
        const QStringList ciclo =
            rede ? QStringList{"G:E001500\r", "G:E001500\r", "G:E002250\r", "G:E002250\r"}
                 : QStringList{"G:\x02"
                               "E001500\r",
                               "G:\x02"
                               "E001500\r",
                               "G:\x02"
                               "E002250\r",
                               "G:\x02"
                               "E002250\r"};

        std::unique_ptr<ProcessoSimulador> sim;
        if (como != QLatin1String("ausente")) {
            sim = std::make_unique<ProcessoSimulador>(BALANCA_SIM_PATH, balancaSimArgs(onde));
            QVERIFY2(!sim->onde.isEmpty(), "the simulator did not start");
        }
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, kEstacao);
        estacao.setIntervaloReconexao(100);
        QSignalSpy confirmacao(&estacao.ssClientBalanca(), &TClienteSocketBalanca::confirmacao);
        QVERIFY(estacao.abrirBalancas(1));
        estacao.cmbBalancaClick();
        // The network connection is confirmed a moment after it opened.
        if (rede)
            QTRY_COMPARE_WITH_TIMEOUT(confirmacao.size(), 1, 10000);

        if (como == QLatin1String("ausente")) {
            QTRY_COMPARE_WITH_TIMEOUT(script.texts(),
                                      QStringList{QStringLiteral("Porta de Comunicação parametrizada \"%1\" não "
                                                                 "existe ou está indisponível.")
                                                      .arg(endereco)},
                                      5000);
            QVERIFY(form.perdida);
            QVERIFY(estacao.balancaPerdida());
            sim = std::make_unique<ProcessoSimulador>(BALANCA_SIM_PATH, balancaSimArgs(onde));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(form.leituras.size() >= 8, 20000);
            QVERIFY2(seguemCiclo(form.leituras, ciclo), qPrintable(form.leituras.join('|')));
            QTRY_VERIFY_WITH_TIMEOUT(form.status, 10000);
            QVERIFY(form.situacoes.isEmpty());
            QVERIFY(!estacao.balancaPerdida());

            if (como == QLatin1String("termina"))
                sim->parar();
            else
                sim->pausar();
            QTRY_VERIFY_WITH_TIMEOUT(form.perdida, 10000);
            QVERIFY(estacao.balancaPerdida());
            estacao.Timer1Timer();
            QVERIFY(!form.status);
            // Calls that fail meanwhile tell nothing more.
            QTest::qWait(600);
            QCOMPARE(form.situacoes, QStringList{"perdida"});
            QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));

            form.leituras.clear();
            if (como == QLatin1String("termina"))
                sim = std::make_unique<ProcessoSimulador>(BALANCA_SIM_PATH, balancaSimArgs(onde));
            else
                sim->continuar();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!form.perdida && form.leituras.size() >= 4, 20000);
        QCOMPARE(form.situacoes.last(), QStringLiteral("de volta"));
        QCOMPARE(form.situacoes.count(QStringLiteral("de volta")), 1);
        QVERIFY2(seguemCiclo(form.leituras.mid(form.leituras.size() - 4), ciclo),
                 qPrintable(form.leituras.join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(form.status, 10000);
        QVERIFY(script.shown.size() <= 1);
    }

    // Over TCP each model reader gets its message as a serial line delivers it, from the start to the stop
    // character, with the same settings as on a serial port.
    void modelosPelaRede_data() {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<int>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("toledo") << "toledo"
                                << "TOLEDO" << 13 << "\x02"
                                                     "0P 001500\r";
        QTest::newRow("lider") << "lider"
                               << "LIDER" << 3
                               << "\x02"
                                  "0001.500E\x03";
        QTest::newRow("libratek") << "libratek"
                                  << "LIBRATEK" << 13
                                  << "\x02"
                                     "E                 001.500\r";
        QTest::newRow("digitron") << "digitron"
                                  << "DIGITRON" << 13 << "\x02"
                                                         "E001.500\r";
    }
    void modelosPelaRede() {
        QFETCH(QString, forma);
        QFETCH(QString, modelo);
        QFETCH(int, fim);
        QFETCH(QString, mensagem);
        ProcessoSimulador sim(BALANCA_SIM_PATH,
                              {"--tcp", "0", "--shape", forma, "--rate", "20", "--script", "stable 1.5 3"});
        QVERIFY2(sim.onde.startsWith("tcp "), qPrintable(sim.onde));
        estacaoCom(itemTcp(sim.portaTcp()));
        db->exec("DELETE FROM korva_pcp.balanca WHERE id_balanca = 7");
        db->exec("INSERT INTO korva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES (7, :m, 'M')",
                 {{"m", modelo}});
        db->exec("UPDATE korva_pcp.parametro_balanca_item SET id_balanca = 7, fim_string = :fim, "
                 "tamanho_buffer = NULL",
                 {{"fim", fim}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, kEstacao);
        QVERIFY(estacao.abrirBalancas(1));
        estacao.cmbBalancaClick();
        QTRY_VERIFY_WITH_TIMEOUT(form.leituras.size() >= 3, 20000);
        QCOMPARE(form.leituras.at(1), modelo + u':' + mensagem);
        QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));
    }

    // Choosing another network scale reads that scale: the connection moves to its address.
    void outraBalancaDeRede() {
        ProcessoSimulador primeira(BALANCA_SIM_PATH, {"--tcp", "0", "--rate", "20", "--script", "stable 1.5"});
        ProcessoSimulador segunda(BALANCA_SIM_PATH, {"--tcp", "0", "--rate", "20", "--script", "stable 7.25"});
        QVERIFY(primeira.onde.startsWith("tcp ") && segunda.onde.startsWith("tcp "));
        estacaoCom(itemTcp(primeira.portaTcp()));
        db->exec(QString(itemTcp(segunda.portaTcp()))
                     .replace(QLatin1String("(11, 1, 'Rede', 1,"), QLatin1String("(12, 1, 'Rede 2', 0,")));
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TBalancaEstacao estacao(form, kEstacao);
        QVERIFY(estacao.abrirBalancas(1));
        QCOMPARE(form.combo.count(), 2);
        estacao.cmbBalancaClick();
        QTRY_VERIFY_WITH_TIMEOUT(form.leituras.contains(QStringLiteral("G:E001500\r")), 20000);
        form.combo.setCurrentIndex(1);
        estacao.cmbBalancaClick();
        form.leituras.clear();
        QTRY_VERIFY_WITH_TIMEOUT(form.leituras.size() >= 3, 20000);
        QCOMPARE(form.leituras.last(), QStringLiteral("G:E007250\r"));
        QVERIFY(!form.leituras.contains(QStringLiteral("G:E001500\r")));
        QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));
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
