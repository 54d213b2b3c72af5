#include "TestRegistry.h"

#include <QProcess>
#include <QTest>

// balanca-probe as a program: flags, escapes in and out, exit codes.
class TestBalancaProbe : public QObject {
    Q_OBJECT

    struct Resultado {
        int codigo;
        QByteArray saida;
        QByteArray erros;
    };

    static Resultado executar(const QStringList& argumentos, const QByteArray& entrada) {
        QProcess probe;
        probe.start(QStringLiteral(BALANCA_PROBE_PATH), argumentos);
        if (!probe.waitForStarted())
            return {-1, {}, "did not start"};
        probe.write(entrada);
        probe.closeWriteChannel();
        probe.waitForFinished(10000);
        return {probe.exitCode(), probe.readAllStandardOutput(), probe.readAllStandardError()};
    }

private slots:
    void mensagens() {
        const Resultado r = executar({"--PosicaoInicioPeso=4", "--TamanhoPeso=6", "--CasasDecimaisPeso=3",
                                      "--UtilizaEstabilizacaoBalanca=1", "--PosicaoCaracterEstabilizacao=1",
                                      "--CaracterPesoEstavel=S"},
                                     "ST,001234kg\nUT,002000kg\\r\\n\nST,\\x2d01234kg");
        QCOMPARE(r.codigo, 0);
        QCOMPARE(r.saida, QByteArray("peso=1.234 estavel=1 processada=1\n"
                                     "peso=2.000 estavel=0 processada=1\n"
                                     "peso=2.000 estavel=1 processada=1\n"));
    }

    void fluxoComEscapes() {
        const Resultado r = executar({"--stream", "--CaracterInicioString=2", "--TamanhoBuffer=5"},
                                     "\\x02a\\rb\n\\\\\\x7f\\x02\n\n");
        QCOMPARE(r.codigo, 0);
        QCOMPARE(r.saida, QByteArray("msg=\nmsg=a\\rb\\\\\\x7f\nmsg=\n"));
    }

    void flagInvalida_data() {
        QTest::addColumn<QString>("flag");
        QTest::newRow("unknown") << "--PosicaoDoPeso=4";
        QTest::newRow("not a number") << "--TamanhoPeso=seis";
        QTest::newRow("outside 16 bits") << "--TamanhoPeso=40000";
        QTest::newRow("Prt1 is 0 or 1") << "--UtilizaProtocoloPrt1=2";
        QTest::newRow("stray argument") << "mensagens.txt";
    }

    void flagInvalida() {
        QFETCH(QString, flag);
        const Resultado r = executar({flag}, "ST,001234kg\n");
        QCOMPARE(r.codigo, 2);
        QVERIFY(r.saida.isEmpty());
        QVERIFY2(r.erros.contains("Usage: balanca-probe"), r.erros.constData());
    }
};

KORVA_TEST_CLASS(TestBalancaProbe);

#include "test_balanca_probe.moc"
