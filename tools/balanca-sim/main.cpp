// balanca-sim: a weighing scale for the station, over TCP, a pseudo-terminal or the hand-over file.

#include "HandOverFile.h"
#include "PtyChannel.h"
#include "SimOptions.h"
#include "Simulator.h"
#include "TcpChannel.h"

#include <QCoreApplication>
#include <QSocketNotifier>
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

// Ctrl+C and kill end the event loop normally, so the link and the hand-over file are removed.
void quitOnSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main(int argc, char** argv) {
    using namespace korva::sim;
    QCoreApplication app(argc, argv);
    quitOnSignals(app);
    QString error;
    const std::optional<SimSettings> settings = parseArguments(app.arguments(), &error);
    if (!settings) {
        std::fprintf(stderr, "balanca-sim: %s\nTry balanca-sim --help.\n", qPrintable(error));
        return 2;
    }
    if (settings->help) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }

    Simulator simulator(settings->readings, settings->shape, settings->pacing);
    QStringList places;
    if (settings->tcpPort) {
        auto* tcp = new TcpChannel(&simulator);
        if (!tcp->listen(*settings->tcpPort, &error)) {
            std::fprintf(stderr, "balanca-sim: %s\n", qPrintable(error));
            return 1;
        }
        simulator.addChannel(tcp);
        places << tcp->description();
    }
    if (settings->pty) {
        auto* pty = new PtyChannel(&simulator);
        if (!pty->open(settings->link, &error)) {
            std::fprintf(stderr, "balanca-sim: %s\n", qPrintable(error));
            return 1;
        }
        simulator.addChannel(pty);
        places << pty->description();
    }
    if (!settings->handOverFile.isEmpty()) {
        auto file = std::make_unique<HandOverFile>(settings->handOverFile);
        places << file->description();
        simulator.setHandOverFile(std::move(file));
    }
    for (const QString& place : std::as_const(places))
        std::printf("%s\n", qPrintable(place));
    std::fflush(stdout);

    // Each line on standard input lets the script go on past a "hold" step.
    auto* entrada = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QObject::connect(entrada, &QSocketNotifier::activated, &app, [&simulator, entrada] {
        char bytes[256];
        const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n <= 0) {
            entrada->setEnabled(false); // end of input: nothing will release a hold any more
            return;
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (bytes[i] == '\n')
                simulator.release();
        }
    });
    QObject::connect(&simulator, &Simulator::finished, &app, &QCoreApplication::quit);
    if (!settings->pacing.waitListener)
        simulator.start();
    const int status = app.exec();
    simulator.stop();
    return status;
}
