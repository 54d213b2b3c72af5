// leitor-sim: a barcode reader for the station, over a pseudo-terminal or TCP. Sends codes framed by the
// reader's start and stop texts, from a list, a file or standard input.

#include "CodeFraming.h"
#include "PtyChannel.h"
#include "TcpChannel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// Ctrl+C and kill end the event loop normally, so the link is removed.
void quitOnSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
}

int fail(const QString& message) {
    std::fprintf(stderr, "leitor-sim: %s\nTry leitor-sim --help.\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace korva::sim;
    QCoreApplication app(argc, argv);
    quitOnSignals(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A barcode reader for the station: sends each code as START + code + STOP.\n"
        "Escapes in texts: \\r \\n \\t \\\\ \\xHH.");
    parser.addHelpOption();
    parser.addOptions({
        {"pty", "Serve a serial pseudo-terminal."},
        {"link", "Symbolic link to the pseudo-terminal.", "PATH"},
        {"tcp", "Listen on 127.0.0.1:PORT (0 picks one).", "PORT"},
        {"start", "Start text (default none).", "TEXT"},
        {"stop", "Stop text (default \\r).", "TEXT", "\\r"},
        {"codes", "Codes separated by commas.", "LIST"},
        {"codes-file", "Codes, one per line.", "PATH"},
        {"stdin", "Send each line typed on standard input."},
        {"rate", "Milliseconds between codes (default 500).", "MS", "500"},
        {"once", "Send the list once and quit."},
    });
    parser.process(app);

    const auto start = unescape(parser.value("start"));
    const auto stop = unescape(parser.value("stop"));
    if (!start || !stop)
        return fail("malformed escape in --start or --stop");
    QStringList codes = parseCodes(parser.value("codes"));
    if (parser.isSet("codes-file")) {
        QFile file(parser.value("codes-file"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(QStringLiteral("cannot read %1").arg(file.fileName()));
        codes += parseCodes(QString::fromUtf8(file.readAll()));
    }
    bool rateOk = false;
    const int rate = parser.value("rate").toInt(&rateOk);
    if (!rateOk || rate < 1)
        return fail("--rate needs a positive number of milliseconds");
    if (codes.isEmpty() && !parser.isSet("stdin"))
        return fail("no codes: give --codes, --codes-file or --stdin");
    if (!parser.isSet("pty") && !parser.isSet("tcp"))
        return fail("say where the reader is: --pty or --tcp PORT");

    QList<Channel*> channels;
    QString error;
    if (parser.isSet("tcp")) {
        auto* tcp = new TcpChannel(&app);
        if (!tcp->listen(quint16(parser.value("tcp").toUInt()), &error))
            return fail(error);
        channels << tcp;
    }
    if (parser.isSet("pty")) {
        auto* pty = new PtyChannel(&app);
        if (!pty->open(parser.value("link"), &error))
            return fail(error);
        channels << pty;
    }
    for (Channel* channel : std::as_const(channels))
        std::printf("%s\n", qPrintable(channel->description()));
    std::fflush(stdout);

    const auto send = [&](const QString& code) {
        for (Channel* channel : std::as_const(channels))
            channel->send(framedCode(*start, code, *stop));
    };

    QTimer timer;
    qsizetype next = 0;
    if (!codes.isEmpty()) {
        QObject::connect(&timer, &QTimer::timeout, &app, [&] {
            if (next >= codes.size()) {
                if (parser.isSet("once")) {
                    app.quit();
                    return;
                }
                next = 0;
            }
            send(codes.at(next++));
        });
        timer.start(rate);
    }
    // Standard input is read straight from its descriptor: lines that arrive together (a script writing
    // several codes at once) are all sent, none left waiting in a stdio buffer the notifier knows nothing of.
    QByteArray typed;
    if (parser.isSet("stdin")) {
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(input, &QSocketNotifier::activated, &app, [&, input] {
            char chunk[512];
            const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (n <= 0) {
                input->setEnabled(false);
                if (codes.isEmpty())
                    app.quit();
                return;
            }
            typed.append(chunk, n);
            for (qsizetype end = typed.indexOf('\n'); end >= 0; end = typed.indexOf('\n')) {
                const QString code = QString::fromLocal8Bit(typed.left(end)).trimmed();
                typed.remove(0, end + 1);
                if (!code.isEmpty())
                    send(code);
            }
        });
    }
    const int status = app.exec();
    for (Channel* channel : std::as_const(channels))
        channel->close();
    return status;
}
