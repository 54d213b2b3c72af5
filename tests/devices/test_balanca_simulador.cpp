#include "MessageShape.h"
#include "Script.h"
#include "TestRegistry.h"
#include "devices/U_RotinaBalanca.h"

#include <QProcess>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTest>

Q_DECLARE_METATYPE(korva::sim::ShapeOptions)
Q_DECLARE_METATYPE(korva::sim::Reading)

using namespace korva::sim;

namespace {

// Starts balanca-sim and reads the line that says where the scale is.
class SimuladorEmExecucao {
public:
    explicit SimuladorEmExecucao(const QStringList& argumentos) {
        processo.start(QStringLiteral(BALANCA_SIM_PATH), argumentos);
        if (processo.waitForStarted() && processo.waitForReadyRead(10000))
            onde = QString::fromLocal8Bit(processo.readLine()).trimmed();
    }
    ~SimuladorEmExecucao() {
        processo.terminate();
        if (!processo.waitForFinished(5000))
            processo.kill();
    }
    QString onde;
    QProcess processo;
};

// The weights and stability the parser reports for a series of messages.
QList<Reading> lerTodas(TBalanca& balanca, const QStringList& mensagens) {
    QList<Reading> leituras;
    for (const QString& m : mensagens) {
        balanca.processarString(m);
        leituras.append({balanca.Peso(), balanca.PesoEstavel()});
    }
    return leituras;
}

} // namespace

class TestBalancaSimulador : public QObject {
    Q_OBJECT

private slots:
    // The bytes of each shape, as the station's readers expect them.
    void formas_data() {
        QTest::addColumn<ShapeOptions>("forma");
        QTest::addColumn<Reading>("leitura");
        QTest::addColumn<QByteArray>("esperado");

        ShapeOptions comprida = defaultsFor(Shape::Generic);
        comprida.length = 12;
        ShapeOptions toledo2 = defaultsFor(Shape::Toledo);
        toledo2.decimals = 2;
        QTest::newRow("generic") << defaultsFor(Shape::Generic) << Reading{1.234, true}
                                 << QByteArray("\x02"
                                               "E001234\r");
        QTest::newRow("generic negative, fixed length") << comprida << Reading{-0.5, false}
                                                        << QByteArray("\x02"
                                                                      "I-00500   \r");
        QTest::newRow("bracket stable")
            << defaultsFor(Shape::Bracket) << Reading{1.234, true} << QByteArray("[1.234]");
        QTest::newRow("bracket unstable")
            << defaultsFor(Shape::Bracket) << Reading{1.234, false} << QByteArray("[U1.234]");
        QTest::newRow("sequence") << defaultsFor(Shape::Sequence) << Reading{1.234, true}
                                  << QByteArray("0001 001234\r");
        QTest::newRow("toledo") << toledo2 << Reading{123.45, true}
                                << QByteArray("\x02"
                                              "0P 012345\r");
        QTest::newRow("toledo oscillating") << toledo2 << Reading{123.45, false}
                                            << QByteArray("\x02"
                                                          "0I 012345\r");
        QTest::newRow("lider") << defaultsFor(Shape::Lider) << Reading{1.234, true}
                               << QByteArray("\x02"
                                             "0001.234E\x03");
        QTest::newRow("libratek") << defaultsFor(Shape::LibraTek) << Reading{1.234, true}
                                  << QByteArray("\x02"
                                                "E                 001.234\r");
        QTest::newRow("digitron") << defaultsFor(Shape::Digitron) << Reading{1.234, false}
                                  << QByteArray("\x02"
                                                "I001.234\r");
    }

    void formas() {
        QFETCH(ShapeOptions, forma);
        QFETCH(Reading, leitura);
        QFETCH(QByteArray, esperado);
        QCOMPARE(MessageBuilder(forma).message(leitura), esperado);
    }

    void arquivoDePassagem() {
        ShapeOptions toledo = defaultsFor(Shape::Toledo);
        toledo.handOverDivisor = 10;
        // The station reads the 6 characters from position 4 and divides them by 10 for origin "T".
        QCOMPARE(MessageBuilder(toledo).handOverLine({1234.5, true}).mid(3, 6), QByteArray("012345"));
        QCOMPARE(MessageBuilder(defaultsFor(Shape::Lider)).handOverLine({1.234, true}),
                 QByteArray("0001.234\r\n"));
        QVERIFY(!MessageBuilder(defaultsFor(Shape::Lider)).check({{123456.0, true}}, true).isEmpty());
        QVERIFY(!MessageBuilder(defaultsFor(Shape::Generic)).check({{1, true}}, true).isEmpty());
    }

    // The indicator moves on when the weight changes, and the parser in sending form 1 follows it.
    void sequenciaLidaPeloParser() {
        MessageBuilder forma(defaultsFor(Shape::Sequence));
        TBalanca balanca;
        balanca.setFormaEnvioPeso(1);
        balanca.setPosicaoInicioIndicadorPesagem(1);
        balanca.setTamanhoPeso(6);
        balanca.setCasasDecimaisPeso(3);
        balanca.setQuantidadeVerificacoesPeso(1);
        QStringList mensagens;
        for (const Reading& r : QList<Reading>{{1.5, true}, {1.5, true}, {2.25, true}, {2.25, true}})
            mensagens << QString::fromLatin1(forma.message(r));
        QCOMPARE(mensagens.at(2).left(4), QStringLiteral("0002"));
        QCOMPARE(lerTodas(balanca, mensagens),
                 (QList<Reading>{{0, true}, {1.5, true}, {0, true}, {2.25, true}}));
    }

    void roteiro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<Reading>>("esperado");
        QTest::newRow("steps and comments")
            << "stable 1.5 2 # a box\nunstable 2 1; zero 1"
            << QList<Reading>{{1.5, true}, {1.5, true}, {2, false}, {0, true}};
        QTest::newRow("oscillation swings and settles")
            << "osc 10 1 4" << QList<Reading>{{11, false}, {9, false}, {10.5, false}, {9.5, false}};
        QTest::newRow("box") << "box 3"
                             << QList<Reading>{{3.05, false}, {2.95, false}, {3.025, false}, {3, true},
                                               {3, true},     {3, true},     {3, true},      {3, true},
                                               {0, true},     {0, true},     {0, true}};
        QTest::newRow("hold") << "stable 1 1; hold; zero 1"
                              << QList<Reading>{{1, true}, {0, false, true}, {0, true}};
        QTest::newRow("hold takes nothing") << "stable 1; hold 2" << QList<Reading>{};
        QTest::newRow("holds alone are no readings") << "hold; hold" << QList<Reading>{};
        QTest::newRow("unknown step") << "stable 1; weigh 2" << QList<Reading>{};
        QTest::newRow("missing weight") << "stable" << QList<Reading>{};
        QTest::newRow("bad count") << "zero -1" << QList<Reading>{};
        QTest::newRow("comma decimals") << "stable 1,5" << QList<Reading>{};
        QTest::newRow("no scale shows that") << "stable 1e9" << QList<Reading>{};
        QTest::newRow("nothing") << "# empty" << QList<Reading>{};
    }

    void roteiro() {
        QFETCH(QString, texto);
        QFETCH(QList<Reading>, esperado);
        QString erro;
        const auto leituras = parseScript(texto, &erro);
        if (esperado.isEmpty()) {
            QVERIFY(!leituras);
            QVERIFY(!erro.isEmpty());
        } else {
            QVERIFY2(leituras, qPrintable(erro));
            QCOMPARE(*leituras, esperado);
        }
    }

    // Simulator -> TCP -> geraStringLeitura -> processarString, with the settings the simulator's help gives
    // for the generic shape over TCP (the station drops the start character, so positions move back by one).
    void idaEVoltaTcp() {
        SimuladorEmExecucao sim({"--tcp", "0", "--wait-client", "--once", "--rate", "20", "--script",
                                 "osc 1.5 0.1 2; stable 1.5 3; zero 1"});
        QVERIFY2(sim.onde.startsWith("tcp 127.0.0.1:"), qPrintable(sim.onde));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(sim.onde.section(u':', 1).toUInt()));
        QVERIFY(socket.waitForConnected(5000));
        QByteArray recebido;
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
            recebido += socket.readAll();
        recebido += socket.readAll();

        TBalanca balanca;
        balanca.setCaracterInicioString(2);
        balanca.setTamanhoBuffer(8);
        balanca.setUtilizaEstabilizacaoBalanca(1);
        balanca.setPosicaoCaracterEstabilizacao(1);
        balanca.setCaracterPesoEstavel(QStringLiteral("E"));
        balanca.setPosicaoInicioPeso(2);
        balanca.setTamanhoPeso(6);
        balanca.setCasasDecimaisPeso(3);
        // Chunks that cut messages anywhere, as a network delivers them.
        QStringList mensagens;
        for (qsizetype i = 0; i < recebido.size(); i += 7) {
            const QString m = balanca.geraStringLeitura(QString::fromLatin1(recebido.mid(i, 7)));
            if (!m.isEmpty())
                mensagens << m;
        }
        for (QString m = balanca.geraStringLeitura({}); !m.isEmpty(); m = balanca.geraStringLeitura({}))
            mensagens << m;
        QCOMPARE(
            lerTodas(balanca, mensagens),
            (QList<Reading>{{1.6, false}, {1.4, false}, {1.5, true}, {1.5, true}, {1.5, true}, {0, true}}));
    }

    // Simulator -> pseudo-terminal -> QSerialPort raw 8N1, in the polled protocol: each ENQ gets one message.
    // A "hold" step repeats the previous reading until a line arrives on the simulator's standard input.
    void idaEVoltaPty() {
        SimuladorEmExecucao sim({"--pty", "--poll", "5", "--script", "stable 2.5 1; hold; stable 3.75 1"});
        QVERIFY2(sim.onde.startsWith("pty /dev/"), qPrintable(sim.onde));
        QSerialPort porta(sim.onde.section(u' ', 1, 1));
        porta.setBaudRate(QSerialPort::Baud9600);
        porta.setDataBits(QSerialPort::Data8);
        porta.setParity(QSerialPort::NoParity);
        porta.setStopBits(QSerialPort::OneStop);
        porta.setFlowControl(QSerialPort::NoFlowControl);
        QVERIFY2(porta.open(QIODevice::ReadWrite), qPrintable(porta.errorString()));
        porta.clear();

        TBalanca balanca;
        balanca.setUtilizaProtocoloPrt1(true);
        balanca.setTamanhoBuffer(9);
        balanca.setPosicaoInicioPeso(3);
        balanca.setTamanhoPeso(6);
        balanca.setCasasDecimaisPeso(3);
        for (const double esperado : {2.5, 2.5, 2.5, 3.75}) {
            if (esperado == 3.75) {
                sim.processo.write("\n");
                QVERIFY(sim.processo.waitForBytesWritten(5000));
                QTest::qWait(100);
            }
            porta.write("x\x05", 2); // only the request character is answered
            QByteArray pacote;
            while (pacote.size() < 9 && porta.waitForReadyRead(5000))
                pacote += porta.readAll();
            QCOMPARE(pacote.size(), 9);
            balanca.processarString(QString::fromLatin1(pacote));
            QCOMPARE(balanca.Peso(), esperado);
            QVERIFY(balanca.PesoEstavel());
        }
    }
};

KORVA_TEST_CLASS(TestBalancaSimulador);

#include "test_balanca_simulador.moc"
