/*
 * Exercises TLeitorCodigoEstacao, the station's code reader, against a fake station form
 * (EstacaoFalsa) that records what the reader hands it. A UiSeam script captures any message box
 * the code tries to show. One case checks the simulator's escape parser, and another starts
 * leitor-sim on a pseudo-terminal and reads its codes through the real serial path. The remaining
 * cases open an unknown port and feed keyboard input into the product field. initTestCase points
 * the workstation settings at a file in a temporary directory, and init skips every case when the
 * suite runs on Postgres.
 */
#include "CodeFraming.h"
#include "EstacaoFalsa.h"
#include "ProcessoSimulador.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "devices/U_LeitorCodigoEstacao.h"

#include <widgets/UiSeam.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using korva::platform::UiSeam;
using korva::test::TestDatabase;

namespace {

// Builds a parametrized serial reader ("S") on the given port, framed by STX and CR, at 9600 baud
// with 8 data bits and 1 stop bit.
TParametrizacaoPeriferico registroLeitor(const QString& porta) {
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.TipoLeitor = "S";
    r.PortaComunicacaoLeitor = porta;
    r.StringInicioLeitor = "\x02";
    r.StringFimLeitor = "\r";
    r.BitsSegundosLeitor = 9600;
    r.BitsDadosLeitor = 8;
    r.BitsParadaLeitor = 1;
    return r;
}

} // namespace

// The station's code readers: serial codes framed by start and stop texts, and keyboard bursts.
class TestLeitorCodigo : public QObject {
    Q_OBJECT
    QTemporaryDir pasta;

private slots:
    void initTestCase() {
        // Test mode keeps QStandardPaths away from the user's real directories, and the variable
        // makes the workstation settings live in the temporary folder, which is removed with the
        // test object.
        QStandardPaths::setTestModeEnabled(true);
        qputenv("KORVA_WORKSTATION_SETTINGS", pasta.filePath("estacao.ini").toLocal8Bit());
    }
    void cleanupTestCase() { qunsetenv("KORVA_WORKSTATION_SETTINGS"); }
    void init() {
        if (TestDatabase::isPostgres())
            QSKIP("No database here: run on SQLite only");
    }

    // Each row holds the escaped text and the bytes expected. An empty expected value means
    // unescape must return no value at all.
    void textosDoSimulador_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("escapes") << "\\x02A\\r\\n\\t\\\\"
                                 << QByteArray("\x02"
                                               "A\r\n\t\\");
        QTest::newRow("plain") << "#" << QByteArray("#");
        // A hex escape with a single digit is rejected.
        QTest::newRow("short hex") << "\\x2" << QByteArray();
        QTest::newRow("unknown escape") << "\\q" << QByteArray();
    }
    void textosDoSimulador() {
        QFETCH(QString, texto);
        QFETCH(QByteArray, esperado);
        const auto obtido = korva::sim::unescape(texto);
        // Because an empty array stands for "no value", no row can expect an escape that succeeds
        // with empty bytes.
        QCOMPARE(obtido.value_or(QByteArray()), esperado);
        QCOMPARE(obtido.has_value(), !esperado.isEmpty());
    }

    // Codes from leitor-sim arrive whole and in order, without their start and stop texts: as GTIN-13 codes
    // when the product comes from a barcode, else as product codes.
    void leitorSerial() {
        const QString link = pasta.filePath("Leitor.tty");
        // The start and stop texts are given in the simulator's own escape syntax, checked above.
        // The simulator repeats the two codes in turn at the given rate and links its
        // pseudo-terminal at the path above.
        ProcessoSimulador sim(LEITOR_SIM_PATH, {"--pty", "--link", link, "--start", "\\x02", "--stop", "\\r",
                                                "--codes", "7891234567895,123", "--rate", "20"});
        // The simulator reports where it serves; anything but a pty means the reader has nothing
        // to open.
        QVERIFY2(sim.onde.startsWith("pty "), qPrintable(sim.onde));
        UiSeam::Script script;
        // The guard installs the script for this scope, so message boxes are recorded instead of
        // shown.
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TLeitorCodigoEstacao leitor(form);
        TParametrizacaoPeriferico r = registroLeitor(link);
        r.BitsSegundosLeitor = 57600; // not a reader rate: the port keeps its own
        // If opening fails, the failure text lists every message captured.
        QVERIFY2(leitor.abrirLeitor(r), qPrintable(script.texts().join('|')));
        QCOMPARE(leitor.ComPortLeitor().settings().baudRate, 9600);

        // Waits up to 20 s for four codes, enough to see the cycle repeat at least once.
        QTRY_VERIFY_WITH_TIMEOUT(form.codigosEAN13.size() >= 4, 20000);
        const QStringList ciclo{"7891234567895", "123"};
        // The simulator may already be partway through its cycle when the port opens, so the first
        // code fixes the phase. If "123" comes first, inicio is 1 and code i is compared with
        // ciclo[(1 + i) % 2].
        const int inicio = form.codigosEAN13.first() == ciclo.first() ? 0 : 1;
        for (int i = 0; i < form.codigosEAN13.size(); ++i)
            QCOMPARE(form.codigosEAN13.at(i), ciclo.at((inicio + i) % 2));
        QVERIFY(form.balancaDesligada);
        QVERIFY(form.codigosProduto.isEmpty());
        // A code of blanks switches the scale off and clears the product, and does nothing more.
        form.balancaDesligada = false;
        const int limpezas = form.limpezasProduto;
        const qsizetype codigos = form.codigosEAN13.size();
        // The packet is fed straight to the handler, bypassing the port.
        leitor.DataPacketLeitorPacket("   ");
        QVERIFY(form.balancaDesligada);
        QCOMPARE(form.limpezasProduto, limpezas + 1);
        QCOMPARE(form.codigosEAN13.size(), codigos);

        // With the product no longer coming from a barcode, the later codes land in codigosProduto
        // instead.
        form.porCodigoBarras = false;
        QTRY_VERIFY_WITH_TIMEOUT(form.codigosProduto.size() >= 2, 20000);
        // Only membership is checked, because the two codes keep arriving in either order.
        QVERIFY(form.codigosProduto.contains("123"));
        leitor.fecharLeitor();
        // No message was shown anywhere in the serial run.
        QVERIFY(script.shown.isEmpty());
    }

    void leitorInexistente() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        EstacaoFalsa form;
        TLeitorCodigoEstacao leitor(form);
        // COM9 cannot be opened, and the exact message names the configured port.
        QVERIFY(!leitor.abrirLeitor(registroLeitor("COM9")));
        QCOMPARE(script.texts(),
                 QStringList{"Leitor Serial parametrizado \"COM9\" não existe ou está indisponível."});
        // The same unusable port configured for a keyboard reader ("L") also fails to open, but
        // the count below shows that no second message appears.
        TParametrizacaoPeriferico teclado = registroLeitor("COM9");
        teclado.TipoLeitor = "L";
        QVERIFY(!leitor.abrirLeitor(teclado));
        QCOMPARE(script.shown.size(), 1);
    }

    // A keyboard reader types a whole code and Enter at once: one code. A person types slower than the
    // 200 ms the code may take: the field is wiped and Enter finds nothing.
    void leitorTeclado() {
        EstacaoFalsa form;
        TLeitorCodigoEstacao leitor(form);
        leitor.ligarCampoProduto(&form.campoProduto);
        form.campoProduto.show();
        // Key events only reach a widget that is actually on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form.campoProduto));

        QTest::keyClicks(&form.campoProduto, "7891234567895");
        // The whole code and Enter arrive in one burst, so exactly one GTIN-13 code is delivered.
        QTest::keyClick(&form.campoProduto, Qt::Key_Return);
        QCOMPARE(form.codigosEAN13, QStringList{"7891234567895"});
        QVERIFY(!leitor.TimerLeitorUSB().isActive());

        form.campoProduto.clear();
        // After this, a single key is treated as the start of a new code, and the case expects the
        // USB timer to start.
        leitor.pararLeituraTeclado();
        QTest::keyClick(&form.campoProduto, Qt::Key_7);
        QVERIFY(leitor.TimerLeitorUSB().isActive());
        // Waits for the timer to run out. Its expiry wipes the field and is counted by the form.
        QTRY_COMPARE_WITH_TIMEOUT(form.limpezasTeclado, 1, 10000);
        QVERIFY(form.campoProduto.text().isEmpty());
        QVERIFY(!leitor.TimerLeitorUSB().isActive());
        // Enter on the wiped field delivers no new code; the count stays at the one from the
        // burst.
        QTest::keyClick(&form.campoProduto, Qt::Key_Return);
        QCOMPARE(form.codigosEAN13.size(), 1);
        form.campoProduto.hide();
    }
};

KORVA_TEST_CLASS(TestLeitorCodigo);

#include "test_leitor_codigo.moc"
