#include "PrivateCupsServer.h"
#include "TestRegistry.h"

#include <printing/CupsChannel.h>
#include <printing/PrinterChannel.h>
#include <printing/PrinterError.h>
#include <printing/Windows1252.h>

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <cups/cups.h>

using namespace korva::platform;

Q_DECLARE_METATYPE(korva::platform::PrinterDestination::Kind)

namespace {

PrinterDestination destination(PrinterDestination::Kind kind, const QString& target = {}) {
    PrinterDestination d;
    d.kind = kind;
    d.target = target;
    return d;
}

// Title and format of the last job of a queue, as the scheduler recorded them.
QString lastJobTitle(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QString title;
    int newest = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id > newest) {
            newest = jobs[i].id;
            title = QString::fromUtf8(jobs[i].title);
        }
    }
    cupsFreeJobs(count, jobs);
    return title;
}

// Stops (pauses) or starts a queue, as its administrator would.
bool administrarFila(ipp_op_t operacao, const QString& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(operacao);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// Whether a job of a queue has completed.
bool jobCompleted(const QString& queue, int job) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_COMPLETED);
    bool completed = false;
    for (int i = 0; i < count; ++i)
        completed = completed || (jobs[i].id == job && jobs[i].state == IPP_JSTATE_COMPLETED);
    cupsFreeJobs(count, jobs);
    return completed;
}

// Jobs of a queue that are still to print.
int pendingJobs(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count;
}

} // namespace

// Raw and text jobs on a real scheduler: a private cupsd whose queues write to files.
class TestCupsQueues : public QObject {
    Q_OBJECT

    PrivateCupsServer m_cups;
    bool m_running = false;
    bool m_failed = false;

private slots:
    void initTestCase() {
        m_cups.addQueue("Expedicao_Texto", true, PrivateCupsServer::Queue::TextFilter);
        m_cups.addQueue("Recusa_Etiquetas", false, PrivateCupsServer::Queue::Refusing);
        m_cups.addQueue("Zebra_Generic_Camara", false);
        m_cups.addQueue("Zebra_Generic_Corte", false);
        m_cups.addQueue("Etiquetas_Interrompidas", false, PrivateCupsServer::Queue::TextFilter);
        QString why;
        m_running = m_cups.start(&why);
        if (!m_running)
            QSKIP(qPrintable("CUPS tests skipped: " + why));
        cupsSetServer(nullptr);
    }
    void cleanup() { m_failed = m_failed || QTest::currentTestFailed(); }
    void cleanupTestCase() {
        // The scheduler's log tells why a job did not come out.
        if (m_failed)
            qInfo().noquote() << m_cups.log();
        m_cups.stop();
    }

    void queuesInServerOrder() {
        const auto queues = CupsChannel::listQueues();
        QCOMPARE(queues.names, QStringList({"Etiquetas_Interrompidas", "Expedicao_Texto", "Recusa_Etiquetas",
                                            "Zebra_Generic_Camara", "Zebra_Generic_Corte"}));
        QCOMPARE(queues.defaultQueue, QString("Expedicao_Texto"));
        QCOMPARE(CupsChannel::chooseQueue(queues, "generic"), QString("Zebra_Generic_Camara"));
        QCOMPARE(CupsChannel::chooseQueue(queues, "LASER"), QString("Expedicao_Texto"));
    }

    void rawJobToTheFirstMatchingQueue() {
        const QByteArray job = QByteArray("^XA^FO20,20^BCN,80^FD00001234001^FS^XZ\xc3\xa7");
        sendPrintJob(destination(PrinterDestination::Kind::SpoolerRaw, "GENERIC"), job);
        QCOMPARE(m_cups.waitForOutput("Zebra_Generic_Camara", job.size()), job);
        QCOMPARE(lastJobTitle("Zebra_Generic_Camara"), QString(CupsChannel::documentName));
    }

    void rawJobToTheDefaultQueueWhenNoneMatches() {
        const QByteArray job = "^XA^FDsem fila^FS^XZ";
        sendPrintJob(destination(PrinterDestination::Kind::SpoolerRaw, "Datamax"), job);
        QCOMPARE(m_cups.waitForOutput("Expedicao_Texto", job.size()), job);
    }

    void namedQueue() {
        const QByteArray job = "^XA^FDcorte^FS^XZ\r\n";
        sendPrintJob(destination(PrinterDestination::Kind::Queue, "Zebra_Generic_Corte"), job);
        QCOMPARE(m_cups.waitForOutput("Zebra_Generic_Corte", job.size()), job);
    }

    void textJobToTheDefaultQueue() {
        const QByteArray job = "CAIXA 000123\r\nPESO 12.345\r\n";
        sendPrintJob(destination(PrinterDestination::Kind::DefaultQueueText), job);
        QCOMPARE(m_cups.waitForOutput("Expedicao_Texto", job.size()), job);
    }

    // The default queue filters text: it reads a job in the charset the job declares.
    void textJobDeclaresItsCharset_data() {
        QTest::addColumn<QString>("charset");
        QTest::addColumn<QByteArray>("job");
        const QString text = QString::fromUtf8("Ação Coxão Picanha 12,500 kg\r\n");
        QTest::newRow("label file, Windows-1252") << "windows-1252" << toWindows1252(text);
        QTest::newRow("text, UTF-8") << "utf-8" << text.toUtf8();
    }
    void textJobDeclaresItsCharset() {
        QFETCH(QString, charset);
        QFETCH(QByteArray, job);
        QFile::remove(m_cups.outputFile("Expedicao_Texto"));
        PrinterDestination d = destination(PrinterDestination::Kind::DefaultQueueText);
        d.textCharset = charset;
        sendPrintJob(d, job);
        const QByteArray expected = QString::fromUtf8("Ação Coxão Picanha 12,500 kg\r\n").toUtf8();
        QCOMPARE(m_cups.waitForOutput("Expedicao_Texto", expected.size()), expected);
    }

    // A job that goes nowhere is a failure of the step that found it out, never a silent success.
    void jobsThatCannotBePrinted_data() {
        QTest::addColumn<PrinterDestination::Kind>("kind");
        QTest::addColumn<QString>("target");
        QTest::newRow("unknown queue") << PrinterDestination::Kind::Queue << "Nao_Existe";
        QTest::newRow("queue refusing jobs") << PrinterDestination::Kind::Queue << "Recusa_Etiquetas";
        QTest::newRow("raw job, first match refuses") << PrinterDestination::Kind::SpoolerRaw << "recusa";
    }
    void jobsThatCannotBePrinted() {
        QFETCH(PrinterDestination::Kind, kind);
        QFETCH(QString, target);
        try {
            sendPrintJob(destination(kind, target), "x");
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Open);
        }
    }

    // What became of a job at its last step decides whether it printed. A job the scheduler took but will
    // not print is no print, and it does not stay in the queue: the queue stopped after the job was created,
    // or the job gone before its document ended. A job that already came out printed, whatever becomes of
    // its queue afterwards.
    void jobAtItsLastStep_data() {
        QTest::addColumn<bool>("texto");
        QTest::addColumn<QString>("quando"); // what happens to the queue or the job, and when
        QTest::addColumn<bool>("impressa");
        QTest::newRow("raw job, queue stopped after the job was created") << false << "fila parada" << false;
        QTest::newRow("text job, queue stopped after the job was sent") << true << "fila parada" << false;
        QTest::newRow("raw job cancelled before its document ended") << false << "cancelada" << false;
        QTest::newRow("raw job came out, then its queue stopped") << false << "saiu, fila parada" << true;
        QTest::newRow("text job came out, then its queue stopped") << true << "saiu, fila parada" << true;
    }
    void jobAtItsLastStep() {
        QFETCH(bool, texto);
        QFETCH(QString, quando);
        QFETCH(bool, impressa);
        const QString fila = "Etiquetas_Interrompidas";
        const QByteArray trabalho = "^XA^FDinterrompida^FS^XZ\r\n";
        QFile::remove(m_cups.outputFile(fila));
        // A row that fails halfway leaves the queue running for the next one.
        auto retomada = qScopeGuard([&] { administrarFila(IPP_OP_RESUME_PRINTER, fila); });
        CupsChannel canal(CupsChannel::Select::Exact, fila,
                          texto ? CupsChannel::Format::Text : CupsChannel::Format::Raw, 10000);
        canal.open();
        if (quando == QLatin1String("cancelada"))
            QVERIFY(cupsCancelJob2(CUPS_HTTP_DEFAULT, fila.toUtf8().constData(), canal.jobId(), 0) ==
                    IPP_STATUS_OK);
        else if (quando == QLatin1String("fila parada"))
            QVERIFY(administrarFila(IPP_OP_PAUSE_PRINTER, fila));
        bool parou = false;
        if (quando == QLatin1String("saiu, fila parada"))
            CupsChannel::setAfterSubmit([&](const QString& q, int job) {
                // The label is out and its job completed before the queue is stopped.
                parou = m_cups.waitForOutput(q, trabalho.size()) == trabalho &&
                        QTest::qWaitFor([&] { return jobCompleted(q, job); }, 20000) &&
                        administrarFila(IPP_OP_PAUSE_PRINTER, q);
            });
        auto semGancho = qScopeGuard([] { CupsChannel::setAfterSubmit({}); });
        canal.write(trabalho);
        try {
            canal.close();
            QVERIFY2(impressa, "a job that will not print counted as printed");
        } catch (const PrinterError& e) {
            QVERIFY2(!impressa, qPrintable("a printed job counted as not printed: " + e.detail()));
            QCOMPARE(e.stage(), PrinterError::Stage::Close);
        }
        if (quando != QLatin1String("cancelada"))
            QVERIFY(administrarFila(IPP_OP_RESUME_PRINTER, fila));
        if (quando == QLatin1String("saiu, fila parada"))
            QVERIFY(parou);
        // Nothing waits in the queue to come out later, and a label that came out came out once.
        QCOMPARE(pendingJobs(fila), 0);
        QTest::qWait(500);
        if (impressa)
            QCOMPARE(m_cups.waitForOutput(fila, trabalho.size()), trabalho);
        else
            QVERIFY(!QFile::exists(m_cups.outputFile(fila)));
    }

    // A server whose queues do not match the name part and that has no default queue.
    void noQueueToPrintTo() {
        PrivateCupsServer other;
        other.addQueue("Laser_Escritorio");
        QString why;
        QVERIFY2(other.start(&why), qPrintable(why));
        try {
            sendPrintJob(destination(PrinterDestination::Kind::SpoolerRaw, "GENERIC"), "^XA^XZ");
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Open);
        }
        try {
            sendPrintJob(destination(PrinterDestination::Kind::DefaultQueueText), "texto");
            QFAIL("no error");
        } catch (const PrinterError& e) {
            QCOMPARE(e.stage(), PrinterError::Stage::Open);
        }
    }
};

KORVA_TEST_CLASS(TestCupsQueues);
#include "test_cups.moc"
