#include "TestRegistry.h"
#include "VirtualPrinterProcess.h"

#include <printing/PrinterChannel.h>
#include <printing/PrinterError.h>

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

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

// Jobs through files and raw TCP, each failing step reported as its own stage.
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
            sendPrintJob(file("/dev/full"), "x");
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
