#include "TestRegistry.h"
#include "VirtualPrinterProcess.h"

#include <printing/PrinterChannel.h>
#include <printing/PrinterDestination.h>
#include <printing/PrinterError.h>
#include <printing/PrinterSettings.h>

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace korva::platform;

namespace {

PrinterDestination tcp(quint16 port, int timeoutMs = 10000) {
    PrinterDestination d;
    d.kind = PrinterDestination::Kind::Tcp;
    d.target = "127.0.0.1";
    d.tcpPort = port;
    d.timeoutMs = timeoutMs;
    return d;
}

PrinterDestination file(const QString& path) {
    PrinterDestination d;
    d.kind = PrinterDestination::Kind::File;
    d.target = path;
    return d;
}

PrinterDestination device(const QString& path, int timeoutMs = 10000, const SerialSettings& serial = {}) {
    PrinterDestination d;
    d.kind = PrinterDestination::Kind::Device;
    d.target = path;
    d.timeoutMs = timeoutMs;
    d.serial = serial;
    return d;
}

// A pseudo-terminal: the test keeps the master (the printer's end) and a descriptor of the slave (so its
// settings can be read after the channel closed it); the channel opens the slave by its path.
struct PseudoTerminal {
    int master = -1;
    int slave = -1;
    QString path;

    PseudoTerminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return;
        path = QString::fromLocal8Bit(::ptsname(master));
        slave = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY);
    }
    ~PseudoTerminal() {
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
    }
    bool ok() const { return slave >= 0; }

    QByteArray read(qsizetype size) const {
        QByteArray data;
        char buffer[4096];
        while (data.size() < size) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
                break;
            const ssize_t n = ::read(master, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            data.append(buffer, n);
        }
        return data;
    }
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A port on which nobody listens.
quint16 closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

// Jobs through files, devices and raw TCP, each failing step reported as its own stage.
class TestPrinterChannels : public QObject {
    Q_OBJECT

private slots:
    void fileReplacedByEachJob() {
        QTemporaryDir dir;
        const QString path = dir.filePath("LPT1");
        sendPrintJob(file(path), "first job, longer\r\n");
        sendPrintJob(file(path), "^XA^XZ\r\n");
        QCOMPARE(readAll(path), QByteArray("^XA^XZ\r\n"));
    }

    void fileThatCannotBeOpened() {
        QTemporaryDir dir;
        try {
            sendPrintJob(file(dir.filePath("missing/LPT1")), "x");
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Open);
        }
    }

    void deviceThatRefusesTheData() {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full on this system");
        try {
            sendPrintJob(device("/dev/full"), "x");
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Write);
        }
    }

    // A printer switched off or unplugged takes its device node away: that is a failed print, and no
    // regular file takes its place.
    void deviceThatIsNotThere() {
        QTemporaryDir dir;
        const QString path = dir.filePath("lp0");
        try {
            sendPrintJob(device(path), "^XA^XZ");
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Open);
        }
        QVERIFY(!QFile::exists(path));
    }

    // A port typed as a path reaches only a device: a regular file (the database's, say) or a folder is
    // refused before a byte is written, and keeps its contents.
    void pathThatIsNoDevice_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("regular file") << "file";
        QTest::newRow("symbolic link to a file") << "link";
        QTest::newRow("folder") << "folder";
    }

    void pathThatIsNoDevice() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString data = dir.filePath("main.db");
        QFile f(data);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
        f.close();
        QString port = data;
        if (kind == "link") {
            port = dir.filePath("lp0");
            QVERIFY(QFile::link(data, port));
        } else if (kind == "folder") {
            port = dir.path();
        }
        PrinterSettings settings;
        try {
            sendPrintJob(resolvePrinterPort(port, PortUse::LabelFile, settings), "^XA^XZ");
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Open);
        }
        QCOMPARE(readAll(data), QByteArray("SQLite format 3"));
    }

    // A device that never takes the job (an offline printer): the write gives up at the deadline instead
    // of holding the label worker.
    void deviceThatDoesNotTakeTheJob() {
        QTemporaryDir dir;
        const QString path = dir.filePath("lp0");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // The printer's end: open, never read.
        const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        try {
            sendPrintJob(device(path, 300), QByteArray(4 * 1024 * 1024, 'Z'));
            ::close(reader);
            QFAIL("no error");
        } catch (const PrinterError& e) {
            ::close(reader);
            QCOMPARE(e.stage(), PrinterError::Stage::Write);
            QVERIFY2(e.detail().contains("in time"), qPrintable(e.detail()));
        }
    }

    // A serial printer: its line settings applied, raw output (a line feed stays a line feed).
    void serialPrinterPort() {
        PseudoTerminal pty;
        QVERIFY2(pty.ok(), "no pseudo-terminal");
        SerialSettings serial;
        serial.baud = 19200;
        serial.flow = SerialSettings::Flow::RtsCts;
        const QByteArray job = "^XA\n^FDCaixa\r\n^XZ\r\n";
        sendPrintJob(device(pty.path, 10000, serial), job);
        QCOMPARE(pty.read(job.size()), job);
        termios t{};
        QVERIFY(::tcgetattr(pty.slave, &t) == 0);
        QCOMPARE(cfgetospeed(&t), speed_t(B19200));
        QVERIFY(t.c_cflag & CRTSCTS);
        QVERIFY(!(t.c_oflag & OPOST));
    }

    // A terminal that does not take the job in time: given up at the deadline, and closing does not
    // wait for it.
    void serialPrinterThatDoesNotTakeTheJob() {
        PseudoTerminal pty;
        QVERIFY2(pty.ok(), "no pseudo-terminal");
        try {
            sendPrintJob(device(pty.path, 300), QByteArray(4 * 1024 * 1024, 'Z'));
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Write);
        }
    }

    void tcpOneConnectionPerJob() {
        VirtualPrinterProcess printer;
        QString why;
        if (!printer.start(false, &why))
            QFAIL(qPrintable(why));
        const QByteArray first = QByteArray("^XA^FO10,10^FDCaixa 000123^FS^XZ\r\n");
        QByteArray second;
        for (int i = 0; i < 200000; ++i) // bigger than one socket buffer
            second += char('A' + i % 26);
        second += "\r\n";
        sendPrintJob(tcp(printer.port()), first);
        sendPrintJob(tcp(printer.port()), second);

        QVERIFY(!printer.waitForLine("job 1: ").isEmpty());
        QVERIFY(!printer.waitForLine("job 2: ").isEmpty());
        QCOMPARE(printer.jobFiles(), QStringList({"job-000001.prn", "job-000002.prn"}));
        QCOMPARE(readAll(printer.folder() + "/job-000001.prn"), first);
        QCOMPARE(readAll(printer.folder() + "/job-000002.prn"), second);
    }

    void tcpRefused() {
        try {
            sendPrintJob(tcp(closedPort()), "x");
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Open);
        }
    }

    // A printer that accepts the connection but never reads: the job cannot be handed over in time.
    void tcpPrinterThatDoesNotTakeTheJob() {
        QTcpServer stuck;
        QVERIFY(stuck.listen(QHostAddress::LocalHost, 0));
        const QByteArray big(64 * 1024 * 1024, 'Z');
        try {
            sendPrintJob(tcp(stuck.serverPort(), 300), big);
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Write);
            QVERIFY2(e.detail().contains("in time"), qPrintable(e.detail()));
        }
    }
};

KORVA_TEST_CLASS(TestPrinterChannels);
#include "test_channels.moc"
