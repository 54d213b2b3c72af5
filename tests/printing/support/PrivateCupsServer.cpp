/*
 * Runs a private CUPS scheduler inside a temporary folder so that printing tests can send jobs to
 * queues and read back what the queues received. Queues are declared with addQueue before start,
 * because start writes them into printers.conf together with the scheduler's configuration, a
 * pass-through backend and, for text queues, a filter and a PPD. start launches cupsd in the
 * foreground, waits until its local socket accepts connections, and then points CUPS_SERVER at
 * that socket. waitForOutput polls a queue's output file, and stop (also run by the destructor)
 * ends cupsd and restores the previous CUPS_SERVER.
 */
#include "PrivateCupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <sys/stat.h>

namespace {

// Succeeds only when the file opens and all of the UTF-8 bytes are written; a short write counts
// as a failure.
bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(text.toUtf8()) == text.toUtf8().size();
}

// The backend of the test queues: it writes each job, unchanged, to the file named by its device URI
// ("korvafile:/path"). CUPS itself writes nothing to a file: device when a job needs no filter, which is
// the case of every raw job, so the queues use this backend instead.
const char* passThroughBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'direct korvafile "Unknown" "Korva test file device"'
    exit 0
fi
out="${DEVICE_URI#korvafile:}"
if [ -n "${6:-}" ]; then cat "$6" > "$out.part"; else cat > "$out.part"; fi && mv "$out.part" "$out"
)";

// The text filter: the job read in the charset the job declared (CUPS hands it over as CHARSET), written in
// UTF-8; a text it cannot read in that charset fails the job.
const char* textFilter = R"(#!/bin/sh
exec iconv -f "${CHARSET:-utf-8}" -t UTF-8 "${6:-/dev/stdin}"
)";

// The smallest description of a printer whose plain-text jobs go through that filter.
const char* textFilterPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KORVATXT.PPD"
*Manufacturer: "Korva"
*Product: "(Korva text test)"
*ModelName: "Korva text test"
*ShortNickName: "Korva text test"
*NickName: "Korva text test"
*PSVersion: "(3010.000) 0"
*cupsVersion: 2.4
*cupsFilter: "text/plain 0 korvatexto"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Label
*PageSize Label/Label: ""
*CloseUI: *PageSize
*DefaultImageableArea: Label
*ImageableArea Label/Label: "0 0 288 144"
*DefaultPaperDimension: Label
*PaperDimension Label/Label: "288 144"
)ppd";

} // namespace

// The XXXXXX in the template is replaced with a unique suffix when the temporary folder is
// created.
PrivateCupsServer::PrivateCupsServer() : m_dir(QDir::tempPath() + "/korva-cups-XXXXXX") {}

PrivateCupsServer::~PrivateCupsServer() {
    stop();
}

// Only records the queue; start must come after every addQueue, since printers.conf is written
// only there. When more than one queue is marked default, the last one wins.
void PrivateCupsServer::addQueue(const QString& name, bool isDefault, Queue kind) {
    m_queues.append({name, kind});
    if (isDefault)
        m_default = name;
}

// Each queue's device URI points at this file, so it is where the backend delivers that queue's
// job.
QString PrivateCupsServer::outputFile(const QString& queue) const {
    return m_dir.filePath("out/" + queue + ".prn");
}

// Returns an empty string when the scheduler has not written its error log.
QString PrivateCupsServer::log() const {
    QFile f(m_dir.filePath("log/error_log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every failure path writes its reason through whyNot, so the caller must pass a valid pointer.
bool PrivateCupsServer::start(QString* whyNot) {
    const QString cupsd = "/usr/sbin/cupsd";
    if (!QFileInfo(cupsd).isExecutable()) {
        *whyNot = "cupsd is not installed (tools/setup.d/cups.sh installs the package cups-daemon)";
        return false;
    }
    // cups-exec is checked because ServerBin/daemon is linked to its folder below, and the
    // scheduler runs its helpers from there.
    const QString cupsExec = "/usr/lib/cups/daemon/cups-exec";
    if (!QFileInfo(cupsExec).isExecutable()) {
        *whyNot = cupsExec + " is missing (package cups-daemon)";
        return false;
    }
    if (!m_dir.isValid()) {
        *whyNot = "no temporary folder";
        return false;
    }
    const QString root = m_dir.path();
    QDir(root).mkpath("spool/tmp");
    for (const char* sub : {"tmp", "cache", "state", "log", "out"})
        QDir(root).mkpath(sub);
    // A scheduler running as root hands work to the user lp: the folders must be reachable by it, and the
    // queues' files writable.
    for (const char* sub : {"", "/spool", "/tmp", "/cache", "/state", "/log"})
        QFile::setPermissions(root + sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    ::chmod(QFile::encodeName(root + "/out").constData(), 01777);

    // The scheduler listens only on this local socket in the temporary folder, so no network port
    // is used.
    const QString socket = root + "/cups.sock";
    writeFile(root + "/cupsd.conf",
              QStringLiteral("Listen %1\n"
                             "LogLevel info\n"

                             "WebInterface No\n"
                             "Browsing No\n"
                             "DefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "  </Limit>\n</Policy>\n")
                  .arg(socket));
    writeFile(root + "/cups-files.conf", QStringLiteral("ServerRoot %1\n"
                                                        "RequestRoot %1/spool\n"
                                                        "TempDir %1/tmp\n"
                                                        "CacheDir %1/cache\n"
                                                        "StateDir %1/state\n"
                                                        "AccessLog %1/log/access_log\n"
                                                        "ErrorLog %1/log/error_log\n"
                                                        "PageLog %1/log/page_log\n"
                                                        "Printcap %1/printcap\n"
                                                        "ServerBin %1/bin\n")
                                             .arg(root));
    // The scheduler's programs: its own helper, and the test backend.
    QDir(root).mkpath("bin/backend");
    QDir(root).mkpath("bin/filter");
    QDir(root).mkpath("ppd");
    ::chmod(QFile::encodeName(root + "/ppd").constData(), 0755);
    writeFile(root + "/bin/filter/korvatexto", QString::fromUtf8(textFilter));
    ::chmod(QFile::encodeName(root + "/bin/filter/korvatexto").constData(), 0755);
    ::chmod(QFile::encodeName(root + "/bin/filter").constData(), 0755);
    // The link gives the private ServerBin the system's daemon helpers without copying them.
    QFile::link("/usr/lib/cups/daemon", root + "/bin/daemon");
    writeFile(root + "/bin/backend/korvafile", QString::fromUtf8(passThroughBackend));
    ::chmod(QFile::encodeName(root + "/bin/backend/korvafile").constData(), 0755);
    ::chmod(QFile::encodeName(root + "/bin").constData(), 0755);
    ::chmod(QFile::encodeName(root + "/bin/backend").constData(), 0755);

    QString printers;
    for (const auto& [q, kind] : m_queues) {
        const QString tag = q == m_default ? "DefaultPrinter" : "Printer";
        // A Refusing queue is written with Accepting No, so jobs sent to it are rejected.
        const QString accepting = kind == Queue::Refusing ? "No" : "Yes";
        printers +=
            QStringLiteral("<%1 %2>\nDeviceURI korvafile:%3\nState Idle\nAccepting %4\nShared No\n</%1>\n")
                .arg(tag, q, outputFile(q), accepting);
        // Only text-filter queues get a PPD, named after the queue, which sends text/plain jobs
        // through the korvatexto filter.
        if (kind == Queue::TextFilter)
            writeFile(root + "/ppd/" + q + ".ppd", QString::fromUtf8(textFilterPpd));
    }
    writeFile(root + "/printers.conf", printers);

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f, cupsd stays in the foreground as the child process, which lets stop terminate it
    // and lets the wait loop notice when it exits.
    m_cupsd.start(cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    if (!m_cupsd.waitForStarted(10000)) {
        *whyNot = "cupsd did not start: " + m_cupsd.errorString();
        return false;
    }
    // Ready when its socket takes connections.
    QDeadlineTimer ready(20000);
    // The loop stops when the socket connects, or gives up when cupsd has exited or 20 seconds
    // have passed. On giving up, it adds cupsd's output and the error log to the reason and stops
    // the scheduler.
    for (;;) {
        QLocalSocket probe;
        probe.connectToServer(socket);
        if (probe.waitForConnected(200))
            break;
        if (m_cupsd.state() != QProcess::Running || ready.hasExpired()) {
            *whyNot = "cupsd did not come up: " + QString::fromUtf8(m_cupsd.readAll()) + log();
            stop();
            return false;
        }
        QThread::msleep(100);
    }
    // The previous value, and whether one was set at all, is saved before it is replaced, so stop
    // can put back exactly what was there.
    m_hadPreviousServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_previousServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    m_running = true;
    return true;
}

// Returns as soon as the file holds at least size bytes; on timeout it returns whatever was last
// read, possibly empty. The backend writes to a .part file and then renames it, so a read never
// sees a job half written.
QByteArray PrivateCupsServer::waitForOutput(const QString& queue, qsizetype size, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    QByteArray content;
    do {
        QFile f(outputFile(queue));
        if (f.open(QIODevice::ReadOnly)) {
            content = f.readAll();
            if (content.size() >= size)
                return content;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return content;
}

// The process gets 10 seconds to exit after terminate before it is killed.
void PrivateCupsServer::stop() {
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }
    // The environment is restored only after a successful start, and m_running is cleared, so a
    // second call, such as the one from the destructor, leaves CUPS_SERVER alone.
    if (m_running) {
        if (m_hadPreviousServer)
            qputenv("CUPS_SERVER", m_previousServer);
        else
            qunsetenv("CUPS_SERVER");
        m_running = false;
    }
}
