#include "SimOptions.h"

#include <QCommandLineParser>
#include <QFile>

namespace korva::sim {

namespace {

struct Option {
    const char* name;
    const char* value; // nullptr for a flag
    const char* help;
};

const Option options[] = {
    {"tcp", "PORT", "Serve a network scale on 127.0.0.1:PORT (0 picks a free port)."},
    {"pty", nullptr, "Serve a serial scale on a new pseudo-terminal; its device path is printed."},
    {"link", "PATH", "With --pty: also make PATH a symbolic link to the device."},
    {"file", "PATH", "Write the scale hand-over file PATH instead (toledo, lider, digitron)."},
    {"shape", "NAME", "generic (default), bracket, sequence, toledo, lider, libratek, digitron."},
    {"script", "STEPS", "The weight script (see below)."},
    {"script-file", "PATH", "Read the weight script from a text file."},
    {"rate", "MS", "Milliseconds between readings (default 250)."},
    {"once", nullptr, "Play the script once and exit (default: start it again)."},
    {"wait-client", nullptr, "With --tcp: start the script when the first client connects."},
    {"poll", "CODE", "Polled protocol: send one message per received character of this code only."},
    {"decimals", "N", "Decimal places of the weight (default 3)."},
    {"start", "CODE", "Character code sent before each message, 0 = none."},
    {"stop", "CODE", "Character code sent after each message, 0 = none."},
    {"stable-char", "C", "Stability character (default E; toledo P)."},
    {"unstable-char", "C", "Oscillation character (default I)."},
    {"status-char", "C", "Toledo status character (default 0)."},
    {"fill", "C", "Positional shapes: character of the unused positions (default blank)."},
    {"stab-pos", "N", "Positional shapes: position of the stability character (default 2)."},
    {"weight-pos", "N", "Positional shapes: position of the weight field (default 3)."},
    {"weight-len", "N", "Length of the weight field."},
    {"length", "N", "Positional shapes: total message length, start and stop included."},
    {"point", nullptr, "Positional shapes: the weight field carries a decimal point."},
    {"no-point", nullptr, "Positional shapes: the decimals are implied (no point)."},
    {"seq-len", "N", "Sequence shape: digits of the weighing sequence indicator (default 4)."},
    {"file-divisor", "N", "Toledo hand-over file: 100 (default) or 10 (lines of process type T)."},
    {"verbose", nullptr, "Log every message on standard error."},
    {"help", nullptr, "Show this help."},
};

class Reader {
public:
    explicit Reader(const QCommandLineParser& p) : parser(p) {}

    bool integer(const char* name, int minimum, int maximum, int& target) {
        const QString key = QLatin1String(name);
        if (!parser.isSet(key))
            return true;
        bool ok = false;
        const int value = parser.value(key).toInt(&ok);
        if (!ok || value < minimum || value > maximum) {
            problem = QStringLiteral("--%1 needs a whole number from %2 to %3, not '%4'")
                          .arg(key)
                          .arg(minimum)
                          .arg(maximum)
                          .arg(parser.value(key));
            return false;
        }
        target = value;
        return true;
    }

    bool character(const char* name, QChar& target) {
        const QString key = QLatin1String(name);
        if (!parser.isSet(key))
            return true;
        const QString value = parser.value(key);
        if (value.size() != 1 || value.at(0).unicode() > 0xff) {
            problem = QStringLiteral("--%1 needs one character, not '%2'").arg(key, value);
            return false;
        }
        target = value.at(0);
        return true;
    }

    QString problem;

private:
    const QCommandLineParser& parser;
};

bool readShape(const QCommandLineParser& parser, ShapeOptions& shape, QString* error) {
    Shape kind = Shape::Generic;
    if (parser.isSet(QStringLiteral("shape"))) {
        const auto named = shapeFromName(parser.value(QStringLiteral("shape")));
        if (!named) {
            *error = QStringLiteral("unknown shape '%1'").arg(parser.value(QStringLiteral("shape")));
            return false;
        }
        kind = *named;
    }
    shape = defaultsFor(kind);
    Reader r(parser);
    const bool ok =
        r.integer("decimals", 0, 9, shape.decimals) && r.integer("start", 0, 255, shape.start) &&
        r.integer("stop", 0, 255, shape.stop) && r.character("stable-char", shape.stableChar) &&
        r.character("unstable-char", shape.unstableChar) && r.character("status-char", shape.statusChar) &&
        r.character("fill", shape.fill) && r.integer("stab-pos", 1, 1000, shape.stabPos) &&
        r.integer("weight-pos", 1, 1000, shape.weightPos) &&
        r.integer("weight-len", 1, 64, shape.weightLen) && r.integer("length", 0, 2000, shape.length) &&
        r.integer("seq-len", 1, 9, shape.seqLen) && r.integer("file-divisor", 10, 100, shape.handOverDivisor);
    if (!ok) {
        *error = r.problem;
        return false;
    }
    if (shape.handOverDivisor != 10 && shape.handOverDivisor != 100) {
        *error = QStringLiteral("--file-divisor is 10 or 100");
        return false;
    }
    if (parser.isSet(QStringLiteral("point")))
        shape.point = true;
    if (parser.isSet(QStringLiteral("no-point")))
        shape.point = false;
    return true;
}

bool readScript(const QCommandLineParser& parser, QList<Reading>& readings, QString* error) {
    QString text = defaultScript();
    if (parser.isSet(QStringLiteral("script")))
        text = parser.value(QStringLiteral("script"));
    if (parser.isSet(QStringLiteral("script-file"))) {
        QFile file(parser.value(QStringLiteral("script-file")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
            return false;
        }
        text = QString::fromUtf8(file.readAll());
    }
    const auto parsed = parseScript(text, error);
    if (!parsed)
        return false;
    readings = *parsed;
    return true;
}

} // namespace

std::optional<SimSettings> parseArguments(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    for (const Option& o : options) {
        if (o.value)
            parser.addOption({QLatin1String(o.name), QLatin1String(o.help), QLatin1String(o.value)});
        else
            parser.addOption({QLatin1String(o.name), QLatin1String(o.help)});
    }
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
        return std::nullopt;
    }

    SimSettings s;
    s.help = parser.isSet(QStringLiteral("help"));
    if (s.help)
        return s;
    Reader r(parser);
    int port = -1;
    int request = -1;
    if (!r.integer("tcp", 0, 65535, port) || !r.integer("rate", 10, 3600000, s.pacing.rateMs) ||
        !r.integer("poll", 0, 255, request)) {
        *error = r.problem;
        return std::nullopt;
    }
    if (port >= 0)
        s.tcpPort = quint16(port);
    if (request >= 0)
        s.pacing.request = char(request);
    s.pty = parser.isSet(QStringLiteral("pty"));
    s.link = parser.value(QStringLiteral("link"));
    s.handOverFile = parser.value(QStringLiteral("file"));
    s.pacing.once = parser.isSet(QStringLiteral("once"));
    s.pacing.waitListener = parser.isSet(QStringLiteral("wait-client"));
    s.pacing.verbose = parser.isSet(QStringLiteral("verbose"));

    const bool served = s.tcpPort || s.pty;
    if (!served && s.handOverFile.isEmpty()) {
        *error = QStringLiteral("say where the scale is: --tcp PORT, --pty or --file PATH");
        return std::nullopt;
    }
    if (served && !s.handOverFile.isEmpty()) {
        *error = QStringLiteral("--file replaces --tcp and --pty; use one or the other");
        return std::nullopt;
    }
    if (!s.link.isEmpty() && !s.pty) {
        *error = QStringLiteral("--link goes with --pty");
        return std::nullopt;
    }
    if (s.pacing.waitListener && !s.tcpPort) {
        *error = QStringLiteral("--wait-client goes with --tcp");
        return std::nullopt;
    }
    if (s.pacing.request && !served) {
        *error = QStringLiteral("--poll needs --tcp or --pty to receive the requests");
        return std::nullopt;
    }
    if (!readShape(parser, s.shape, error) || !readScript(parser, s.readings, error))
        return std::nullopt;
    const QString fit = MessageBuilder(s.shape).check(s.readings, !s.handOverFile.isEmpty());
    if (!fit.isEmpty()) {
        *error = fit;
        return std::nullopt;
    }
    return s;
}

QString helpText() {
    QString text = QStringLiteral(
        "Usage: balanca-sim (--tcp PORT | --pty [--link PATH] | --file PATH) [options]\n"
        "\n"
        "Simulates a weighing scale for the label printing station: plays a weight script and sends each\n"
        "reading as a message of the chosen shape. The first line printed on standard output tells where\n"
        "the scale is (\"tcp 127.0.0.1:PORT\", \"pty /dev/pts/N\" or \"file PATH\"). Ctrl+C ends it.\n"
        "\n"
        "Options:\n");
    for (const Option& o : options) {
        const QString left =
            o.value ? QStringLiteral("--%1 %2").arg(QLatin1String(o.name), QLatin1String(o.value))
                    : QStringLiteral("--%1").arg(QLatin1String(o.name));
        text += QStringLiteral("  %1 %2\n").arg(left, -20).arg(QLatin1String(o.help));
    }
    text += QStringLiteral(
        "\n"
        "Shapes (1.234 kg, stable, default settings; <STX> = code 2, <ETX> = 3, <CR> = 13):\n"
        "  generic   <STX>E001234<CR>          stability character at 2, weight at 3, 6 digits,\n"
        "                                      decimals implied; everything configurable\n"
        "  bracket   [1.234]  unstable [U1.234] (protocol 2)\n"
        "  sequence  0001 001234<CR>           sequence indicator, blank, weight (sending form 1); the\n"
        "                                      indicator moves on whenever the weight changes\n"
        "  toledo    <STX>0P 001234<CR>        status, stability P (oscillation I), blank, 6 digits\n"
        "  lider     <STX>0001.234E<ETX>       weight with point, then status (I = oscillating)\n"
        "  libratek  <STX>E                 001.234<CR>   25-character line, weight at 19\n"
        "  digitron  <STX>E001.234<CR>         positional, the weight field carrying a point\n"
        "Hand-over file (--file), first line: toledo \"0P 000123\" (weight x 100, or x 10 with\n"
        "--file-divisor 10), lider and digitron \"0001.234\".\n"
        "\n");
    text += scriptHelp();
    text += QStringLiteral(
                "Default script: %1\n"
                "\n"
                "Examples:\n"
                "  balanca-sim --tcp 9301 --script 'box 1.25; box 2.48'\n"
                "  balanca-sim --pty --link /tmp/balanca --shape toledo --decimals 2\n"
                "  balanca-sim --pty --poll 5 --script 'stable 2.5'      answers each ENQ with one message\n"
                "  balanca-sim --file /tmp/balanca.txt --shape lider --rate 500\n")
                .arg(defaultScript());
    return text;
}

} // namespace korva::sim
