#include "TestRegistry.h"

#include <printing/PrinterDestination.h>
#include <printing/PrinterError.h>
#include <printing/Windows1252.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace korva::platform;
using Kind = PrinterDestination::Kind;

Q_DECLARE_METATYPE(korva::platform::PortUse)
Q_DECLARE_METATYPE(korva::platform::PrinterDestination::Kind)

// How a port text becomes a destination: the fixed names first, then the workstation's map, then a file.
class TestPrinterDestinations : public QObject {
    Q_OBJECT

    PrinterSettings settingsFromIni(const QByteArray& ini) {
        QTemporaryDir dir;
        const QString path = dir.filePath("estacao.ini");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(ini);
        f.close();
        QSettings settings(path, QSettings::IniFormat);
        return PrinterSettings::fromSettings(settings);
    }

private slots:
    void resolve_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<PortUse>("use");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("tcpPort");
        QTest::addColumn<int>("timeoutMs");

        const auto text = PortUse::Text;
        const auto file = PortUse::LabelFile;
        QTest::newRow("GENERIC") << "GENERIC" << text << Kind::SpoolerRaw << "GENERIC" << 0 << 0;
        QTest::newRow("generic any case") << "generic" << file << Kind::SpoolerRaw << "generic" << 0 << 0;
        QTest::newRow("TSPRN") << "TSPRN" << text << Kind::DefaultQueueText << "" << 0 << 0;
        QTest::newRow("tsprn is a file") << "tsprn" << text << Kind::File << "tsprn" << 0 << 0;
        QTest::newRow("PRN for texts is a file") << "PRN" << text << Kind::File << "PRN" << 0 << 0;
        QTest::newRow("PRN for label files") << "PRN" << file << Kind::DefaultQueueText << "" << 0 << 0;
        QTest::newRow("mapped tcp") << "LPT1" << file << Kind::Tcp << "192.168.0.50" << 9100 << 10000;
        QTest::newRow("map ignores case") << "lpt1" << text << Kind::Tcp << "192.168.0.50" << 9100 << 10000;
        QTest::newRow("tcp port and time-out")
            << "LPT2" << file << Kind::Tcp << "zebra.local" << 6101 << 2500;
        QTest::newRow("cups queue") << "ZEBRA" << file << Kind::Queue << "Zebra_Expedicao" << 0 << 0;
        QTest::newRow("device path") << "COM1" << file << Kind::File << "/dev/usb/lp0" << 0 << 0;
        QTest::newRow("file url") << "ARQUIVO" << text << Kind::File << "/var/tmp/a,b.prn" << 0 << 0;
        QTest::newRow("not mapped") << "LPT3" << file << Kind::File << "LPT3" << 0 << 0;
        // The fixed names win over the map.
        QTest::newRow("GENERIC before the map")
            << "Generic" << file << Kind::SpoolerRaw << "Generic" << 0 << 0;
    }
    void resolve() {
        QFETCH(QString, port);
        QFETCH(PortUse, use);
        QFETCH(Kind, kind);
        QFETCH(QString, target);
        QFETCH(int, tcpPort);
        QFETCH(int, timeoutMs);

        const PrinterSettings settings = settingsFromIni("[printers]\n"
                                                         "LPT1=tcp://192.168.0.50\n"
                                                         "LPT2=\"tcp://zebra.local:6101?timeout=2.5\"\n"
                                                         "ZEBRA=cups:Zebra_Expedicao\n"
                                                         "COM1=/dev/usb/lp0\n"
                                                         "ARQUIVO=file:/var/tmp/a,b.prn\n"
                                                         "GENERIC=/dev/null\n");
        const PrinterDestination d = resolvePrinterPort(port, use, settings);
        QCOMPARE(d.kind, kind);
        QCOMPARE(d.target, target);
        if (kind == Kind::Tcp) {
            QCOMPARE(int(d.tcpPort), tcpPort);
            QCOMPARE(d.timeoutMs, timeoutMs);
        }
    }

    void defaultTcpTimeoutFromSettings() {
        const PrinterSettings settings =
            settingsFromIni("[printing]\ntcp_timeout=3\n[printers]\nLPT1=tcp://h:9100\n");
        QCOMPARE(resolvePrinterPort("LPT1", PortUse::Text, settings).timeoutMs, 3000);
    }

    void badMapEntry_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("tcp without host") << "tcp://";
        QTest::newRow("tcp bad time-out") << "tcp://h:9100?timeout=abc";
        QTest::newRow("cups without queue") << "cups:";
        QTest::newRow("file without path") << "file:";
    }
    void badMapEntry() {
        QFETCH(QString, value);
        PrinterSettings settings;
        settings.addMapping("LPT1", value);
        try {
            resolvePrinterPort("LPT1", PortUse::LabelFile, settings);
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Resolve);
        }
    }

    void windows1252() {
        const QString text = QString::fromUtf8("Ação – 10 € ½ ÿ");
        const QByteArray bytes = toWindows1252(text);
        QCOMPARE(bytes, QByteArray("A\xe7\xe3o \x96 10 \x80 \xbd \xff"));
        QCOMPARE(fromWindows1252(bytes), text);
        // What the code page cannot hold becomes one '?' per character.
        QCOMPARE(toWindows1252(QString::fromUtf8("日本 \U0001F600")), QByteArray("?? ?"));
    }
};

KORVA_TEST_CLASS(TestPrinterDestinations);
#include "test_destinations.moc"
