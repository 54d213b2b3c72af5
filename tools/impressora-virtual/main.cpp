// impressora-virtual: a label printer on the network for the demo and the tests.
#include "VirtualPrinter.h"
#include "ZplRenderWorker.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

void say(const QString& line) {
    static QTextStream out(stdout);
    out << line << Qt::endl;
}

bool looksLikeZpl(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains("^XA");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("impressora-virtual");

    QCommandLineParser cli;
    cli.setApplicationDescription(
        "Virtual label printer: raw TCP (port 9100 protocol); every connection is one "
        "job stored as job-NNNNNN.prn, ZPL jobs rendered to job-NNNNNN.png when node "
        "and zpl-renderer-js are installed.");
    cli.addHelpOption();
    const QCommandLineOption host("host", "Address to listen on (default 127.0.0.1).", "address",
                                  "127.0.0.1");
    const QCommandLineOption port("port", "TCP port (default 9100; 0 picks a free one).", "port", "9100");
    const QCommandLineOption dir("dir", "Folder for the jobs (created when missing).", "folder",
                                 QDir::tempPath() + "/korva-impressora-virtual");
    const QCommandLineOption idle("idle-timeout",
                                  "Seconds of silence after which a job is taken as complete "
                                  "(default 30).",
                                  "seconds", "30");
    const QCommandLineOption noRender("no-render", "Store jobs without rendering them.");
    const QCommandLineOption nodeModules("node-modules", "Folder holding zpl-renderer-js.", "folder");
    const QCommandLineOption width("width-mm", "Label width in mm (default 101.6).", "mm", "101.6");
    const QCommandLineOption height("height-mm", "Label height in mm (default 152.4).", "mm", "152.4");
    const QCommandLineOption dpmm("dpmm", "Dots per mm: 8 (203 dpi), 12 (300 dpi), 24 (600 dpi).", "dots",
                                  "8");
    cli.addOptions({host, port, dir, idle, noRender, nodeModules, width, height, dpmm});
    cli.process(app);

    QHostAddress address;
    bool portOk = false;
    const uint portNumber = cli.value(port).toUInt(&portOk);
    if (!address.setAddress(cli.value(host)) || !portOk || portNumber > 65535) {
        say("invalid address or port");
        return 2;
    }
    const QDir folder(cli.value(dir));
    if (!folder.mkpath(".")) {
        say("cannot create the folder " + folder.absolutePath());
        return 2;
    }

    VirtualPrinter printer(folder, int(cli.value(idle).toDouble() * 1000));
    QString why;
    if (!printer.listen(address, quint16(portNumber), &why)) {
        say("cannot listen on " + cli.value(host) + ":" + cli.value(port) + ": " + why);
        return 1;
    }

    ZplRenderWorker::LabelSize size{cli.value(width).toDouble(), cli.value(height).toDouble(),
                                    cli.value(dpmm).toInt()};
    QString modules = cli.value(nodeModules);
    if (modules.isEmpty())
        modules =
            qEnvironmentVariable("KORVA_NODE_MODULES", QStringLiteral(KORVA_NODE_PREFIX "/node_modules"));
    ZplRenderWorker renderer(QStringLiteral(KORVA_RENDER_WORKER), modules, size);
    bool rendering = false;
    if (cli.isSet(noRender)) {
        say("renderer: off (--no-render)");
    } else if ((rendering = renderer.start(&why))) {
        say("renderer: ready");
    } else {
        say("renderer: off (" + why + ")");
    }

    QObject::connect(
        &printer, &VirtualPrinter::jobStored, &app,
        [&](int job, const QString& file, qint64 bytes, const QString& peer) {
            say(QStringLiteral("job %1: %2 bytes from %3 -> %4").arg(job).arg(bytes).arg(peer, file));
            if (rendering && looksLikeZpl(file))
                renderer.render(job, file, jobFileBase(folder, job));
        });
    QObject::connect(&printer, &VirtualPrinter::jobFailed, &app, [](int job, const QString& error) {
        say(QStringLiteral("job %1: not stored: %2").arg(job).arg(error));
    });
    QObject::connect(&printer, &VirtualPrinter::emptyConnection, &app,
                     [](const QString& peer) { say("connection without data from " + peer); });
    QObject::connect(&renderer, &ZplRenderWorker::rendered, &app, [](int job, const QStringList& files) {
        say(QStringLiteral("job %1: rendered %2").arg(job).arg(files.join(' ')));
    });
    QObject::connect(&renderer, &ZplRenderWorker::failed, &app, [](int job, const QString& error) {
        say(QStringLiteral("job %1: not rendered: %2").arg(job).arg(error));
    });

    say(QStringLiteral("listening on %1:%2, jobs in %3")
            .arg(printer.address().toString())
            .arg(printer.port())
            .arg(folder.absolutePath()));
    return app.exec();
}
