#include "TestRegistry.h"

#include <printing/PrinterDestination.h>
#include <printing/PrinterError.h>
#include <printing/Windows1252.h>

#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace korva::platform;
using Kind = PrinterDestination::Kind;

Q_DECLARE_METATYPE(korva::platform::PortUse)
Q_DECLARE_METATYPE(korva::platform::PrinterDestination::Kind)

// How a port text becomes a destination: the fixed names first, then the workstation's map, then an
// absolute path; any other name is refused.
class TestPrinterDestinations : public QObject {
    Q_OBJECT

    PrinterSettings settingsFromIni(const QByteArray& ini) {
        QTemporaryDir dir;
        const QString path = dir.filePath("estacao.ini");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(ini);
        f.close();
        return PrinterSettings::fromFile(path);
    }

    // Both forms of the port map: literal [ports] lines (printer shares) and [printers] keys.
    PrinterSettings workstation() {
        return settingsFromIni("[ports]\n"
                               "; printer shares of the original, as written\n"
                               "\\\\SRV\\ZEBRA = tcp://192.168.0.51:9100   ; expedition\n"
                               "\\\\srv02\\Etiquetas Corte=\"cups:Zebra_Corte\"\n"
                               "COM2 = /dev/ttyS1?baud=9600&parity=even&bits=7&stop=2&flow=xonxoff\n"
                               "LPT1 = tcp://192.168.0.99\n"
                               "sem destino\n"
                               "[printers]\n"
                               "LPT1=tcp://192.168.0.50\n"
                               "LPT2=\"tcp://zebra.local:6101?timeout=2.5\"\n"
                               "ZEBRA=cups:Zebra_Expedicao\n"
                               "COM1=/dev/usb/lp0\n"
                               "ARQUIVO=file:/var/tmp/a,b.prn\n"
                               "GENERIC=/dev/null\n");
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
        QTest::newRow("PRN for label files") << "PRN" << file << Kind::DefaultQueueText << "" << 0 << 0;
        QTest::newRow("share") << "\\\\SRV\\ZEBRA" << file << Kind::Tcp << "192.168.0.51" << 9100 << 10000;
        QTest::newRow("share any case, blanks in its name")
            << "\\\\SRV02\\etiquetas corte" << text << Kind::Queue << "Zebra_Corte" << 0 << 0;
        QTest::newRow("[ports] before [printers]")
            << "LPT1" << file << Kind::Tcp << "192.168.0.99" << 9100 << 10000;
        QTest::newRow("map ignores case") << "lpt1" << text << Kind::Tcp << "192.168.0.99" << 9100 << 10000;
        QTest::newRow("tcp port and time-out")
            << "LPT2" << file << Kind::Tcp << "zebra.local" << 6101 << 2500;
        QTest::newRow("cups queue") << "ZEBRA" << file << Kind::Queue << "Zebra_Expedicao" << 0 << 0;
        QTest::newRow("device path") << "COM1" << file << Kind::Device << "/dev/usb/lp0" << 0 << 0;
        QTest::newRow("serial device") << "COM2" << file << Kind::Device << "/dev/ttyS1" << 0 << 0;
        QTest::newRow("file url") << "ARQUIVO" << text << Kind::File << "/var/tmp/a,b.prn" << 0 << 0;
        QTest::newRow("absolute path typed as the port")
            << "/dev/usb/lp1" << text << Kind::Device << "/dev/usb/lp1" << 0 << 0;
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

        const PrinterDestination d = resolvePrinterPort(port, use, workstation());
        QCOMPARE(d.kind, kind);
        QCOMPARE(d.target, target);
        if (kind == Kind::Tcp) {
            QCOMPARE(int(d.tcpPort), tcpPort);
            QCOMPARE(d.timeoutMs, timeoutMs);
        }
    }

    // Names of the original that the map does not name are refused, never opened as files of that name.
    void unmappedNamesAreRefused_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<PortUse>("use");
        QTest::newRow("LPT3") << "LPT3" << PortUse::LabelFile;
        QTest::newRow("COM4") << "COM4" << PortUse::Text;
        QTest::newRow("share") << "\\\\SRV\\LASER" << PortUse::LabelFile;
        QTest::newRow("tsprn is not TSPRN") << "tsprn" << PortUse::Text;
        QTest::newRow("PRN for texts") << "PRN" << PortUse::Text;
        QTest::newRow("relative file name") << "etiqueta.prn" << PortUse::LabelFile;
        QTest::newRow("line without target") << "sem destino" << PortUse::LabelFile;
    }
    void unmappedNamesAreRefused() {
        QFETCH(QString, port);
        QFETCH(PortUse, use);
        try {
            resolvePrinterPort(port, use, workstation());
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::NotMapped);
            QVERIFY2(e.detail().contains(port), qPrintable(e.detail()));
        }
    }

    void serialLineSettings() {
        const PrinterDestination d = resolvePrinterPort("COM2", PortUse::LabelFile, workstation());
        QCOMPARE(d.serial.baud, std::optional<int>(9600));
        QCOMPARE(d.serial.parity, std::optional(SerialSettings::Parity::Even));
        QCOMPARE(d.serial.dataBits, std::optional<int>(7));
        QCOMPARE(d.serial.stopBits, std::optional<int>(2));
        QCOMPARE(d.serial.flow, std::optional(SerialSettings::Flow::XonXoff));
        // What an entry leaves out keeps the device's setting.
        const PrinterDestination usb = resolvePrinterPort("COM1", PortUse::LabelFile, workstation());
        QVERIFY(!usb.serial.baud && !usb.serial.parity && !usb.serial.flow);
    }

    // The terminal settings of a printer port: raw data both ways, and the line settings of the entry.
    void printerTermios_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("parity");
        QTest::addColumn<bool>("odd");
        QTest::addColumn<bool>("twoStopBits");
        QTest::addColumn<bool>("rtscts");
        QTest::addColumn<bool>("xonxoff");
        QTest::newRow("nothing set: the device's own line")
            << "" << int(CS7) << true << false << true << true << false;
        QTest::newRow("8N1, no flow control")
            << "parity=none&bits=8&stop=1&flow=none" << int(CS8) << false << false << false << false << false;
        QTest::newRow("7O2, software flow control")
            << "parity=odd&bits=7&stop=2&flow=xonxoff" << int(CS7) << true << true << true << false << true;
        QTest::newRow("7E1, hardware flow control")
            << "parity=even&stop=1&flow=rtscts" << int(CS7) << true << false << false << true << false;
    }
    void printerTermios() {
        QFETCH(QString, entry);
        QFETCH(int, size);
        QFETCH(bool, parity);
        QFETCH(bool, odd);
        QFETCH(bool, twoStopBits);
        QFETCH(bool, rtscts);
        QFETCH(bool, xonxoff);
        // A device left at 7E2 with hardware flow control and the terminal's usual text processing.
        termios device{};
        device.c_cflag = CS7 | PARENB | CSTOPB | CRTSCTS;
        device.c_oflag = OPOST | ONLCR;
        device.c_iflag = ICRNL;
        device.c_lflag = ICANON | ECHO | ISIG;
        const SerialSettings settings = SerialSettings::fromQuery(QUrlQuery(entry), entry);
        const termios t = korva::platform::printerTermios(device, settings);
        QCOMPARE(int(t.c_cflag & CSIZE), size);
        QCOMPARE(bool(t.c_cflag & PARENB), parity);
        QCOMPARE(bool(t.c_cflag & PARODD), odd);
        QCOMPARE(bool(t.c_cflag & CSTOPB), twoStopBits);
        QCOMPARE(bool(t.c_cflag & CRTSCTS), rtscts);
        QCOMPARE(bool(t.c_iflag & IXON) && bool(t.c_iflag & IXOFF), xonxoff);
        // Always: no output processing (no CR/LF translation), no echo, no line editing, modem lines ignored.
        QVERIFY(!(t.c_oflag & OPOST));
        QVERIFY(!(t.c_iflag & ICRNL));
        QVERIFY(!(t.c_lflag & (ICANON | ECHO | ISIG)));
        QVERIFY(t.c_cflag & CLOCAL);
    }

    void baudRate() {
        termios t{};
        cfsetospeed(&t, B9600);
        const termios set =
            korva::platform::printerTermios(t, SerialSettings::fromQuery(QUrlQuery("baud=19200"), ""));
        QCOMPARE(cfgetospeed(&set), speed_t(B19200));
        QCOMPARE(cfgetispeed(&set), speed_t(B19200));
    }

    void defaultTcpTimeoutFromSettings() {
        const PrinterSettings settings =
            settingsFromIni("[printing]\ntcp_timeout=3\n[printers]\nLPT1=tcp://h:9100\n");
        QCOMPARE(resolvePrinterPort("LPT1", PortUse::Text, settings).timeoutMs, 3000);
        // A device has the same deadline as a TCP printer.
        QCOMPARE(resolvePrinterPort("/dev/usb/lp0", PortUse::Text, settings).timeoutMs, 3000);
    }

    void badMapEntry_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("tcp without host") << "tcp://";
        QTest::newRow("tcp bad time-out") << "tcp://h:9100?timeout=abc";
        QTest::newRow("cups without queue") << "cups:";
        QTest::newRow("file without path") << "file:";
        QTest::newRow("relative device") << "dev/ttyS0";
        QTest::newRow("unknown device setting") << "/dev/ttyS0?speed=9600";
        QTest::newRow("baud the line cannot take") << "/dev/ttyS0?baud=9601";
        QTest::newRow("parity misspelt") << "/dev/ttyS0?parity=mark";
        QTest::newRow("six data bits") << "/dev/ttyS0?bits=6";
        QTest::newRow("flow misspelt") << "/dev/ttyS0?flow=dtr";
        QTest::newRow("device time-out") << "/dev/ttyS0?timeout=0";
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
