// bench_serial: how long a scale message takes from the bytes arriving on the serial line (a
// pseudo-terminal here) to the framed message at the dispatch, where the generic reader parses it.
// Messages go one at a time, as a scale sends them (every 10 ms or more), so nothing queues.
//
//   build/bench/bench_serial [--messages N] [--chunks K]
//
// --chunks splits every message into K writes, as a slow line delivers it.

#include "devices/U_RotinaBalanca.h"

#include <serial/SerialConnection.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using korva::platform::SerialConnection;

namespace {

struct Pty {
    int master = -1;
    int slave = -1; // kept open so the pair lives while the port is reopened
    QString path;
};

Pty openPty() {
    Pty p;
    p.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (p.master < 0 || grantpt(p.master) != 0 || unlockpt(p.master) != 0)
        return {};
    p.path = QString::fromLocal8Bit(ptsname(p.master));
    p.slave = ::open(ptsname(p.master), O_RDWR | O_NOCTTY);
    termios t{};
    tcgetattr(p.slave, &t);
    cfmakeraw(&t);
    tcsetattr(p.slave, TCSANOW, &t);
    return p;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"messages", "Messages to time (default 2000).", "N", "2000"},
                       {"chunks", "Writes per message (default 1).", "K", "1"}});
    parser.process(app);
    const int total = std::max(10, parser.value("messages").toInt());
    const int chunks = std::clamp(parser.value("chunks").toInt(), 1, 9);

    const Pty pty = openPty();
    if (pty.master < 0) {
        std::fprintf(stderr, "bench_serial: cannot create a pseudo-terminal\n");
        return 1;
    }
    SerialConnection port;
    port.settings().portName = pty.path;
    port.framer().setStartString("\x02");
    port.framer().setStopString("\r");
    port.framer().setIncludeStrings(true);
    if (!port.open()) {
        std::fprintf(stderr, "bench_serial: cannot open %s: %s\n", qPrintable(pty.path),
                     qPrintable(port.errorString()));
        return 1;
    }

    // The generic reader's parser with the settings of balanca-sim's generic shape.
    TBalanca parser2;
    parser2.setTamanhoBuffer(9);
    parser2.setUtilizaEstabilizacaoBalanca(1);
    parser2.setPosicaoCaracterEstabilizacao(2);
    parser2.setCaracterPesoEstavel("E");
    parser2.setPosicaoInicioPeso(3);
    parser2.setTamanhoPeso(6);
    parser2.setCasasDecimaisPeso(3);

    std::vector<double> micros;
    micros.reserve(size_t(total));
    QElapsedTimer clock;
    int sent = 0;
    int wrong = 0;
    const auto sendNext = [&] {
        const QByteArray message = QStringLiteral("\x02"
                                                  "E%1\r")
                                       .arg(sent % 100000, 6, 10, QLatin1Char('0'))
                                       .toLatin1();
        clock.start();
        const qsizetype step = (message.size() + chunks - 1) / chunks;
        for (qsizetype at = 0; at < message.size(); at += step) {
            if (::write(pty.master, message.constData() + at, size_t(std::min(step, message.size() - at))) <
                0)
                std::exit(1);
        }
        ++sent;
    };
    QObject::connect(&port, &SerialConnection::packetReceived, &app, [&](const QByteArray& packet) {
        parser2.processarString(QString::fromLatin1(packet));
        micros.push_back(double(clock.nsecsElapsed()) / 1000.0);
        if (parser2.Peso() != double((sent - 1) % 100000) / 1000.0)
            ++wrong;
        if (sent < total)
            QTimer::singleShot(0, &app, sendNext);
        else
            app.quit();
    });
    QTimer::singleShot(0, &app, sendNext);
    QTimer::singleShot(60000, &app, [&] { app.exit(1); });
    const int status = app.exec();

    if (micros.empty()) {
        std::fprintf(stderr, "bench_serial: no message arrived\n");
        return 1;
    }
    std::printf("bench_serial: %zu messages over a pseudo-terminal, %d write(s) each\n", micros.size(),
                chunks);
    std::printf("  latency bytes -> dispatch: median %.1f us, p99 %.1f us, max %.1f us\n",
                percentile(micros, 0.5), percentile(micros, 0.99), percentile(micros, 1.0));
    if (wrong)
        std::printf("  %d messages parsed to another weight\n", wrong);
    ::close(pty.slave);
    ::close(pty.master);
    return status == 0 && wrong == 0 ? 0 : 1;
}
