#include "Script.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace korva::sim {

namespace {

// Kilograms with "." as decimal separator, within what any scale display could show.
bool toNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::abs(value) <= 1e6;
}

bool toCount(const QString& text, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value > 0 && value <= 100000;
}

void append(QList<Reading>& readings, double weight, bool stable, int count) {
    for (int i = 0; i < count; ++i)
        readings.append({weight, stable});
}

// Deterministic swing: +A, -A, +A/2, -A/2, +A/4 ... so that tests and demos repeat exactly.
void appendOscillation(QList<Reading>& readings, double weight, double amplitude, int count) {
    double swing = amplitude;
    for (int i = 0; i < count; ++i) {
        readings.append({weight + (i % 2 == 0 ? swing : -swing), false});
        if (i % 2 == 1)
            swing /= 2;
    }
}

// Parses one step; returns an empty string or the reason it is wrong.
QString parseStep(const QStringList& words, QList<Reading>& readings) {
    const QString verb = words.first().toLower();
    const qsizetype args = words.size() - 1;
    double weight = 0;
    double amplitude = 0.05;
    int count = 0;
    if (verb == u"stable" || verb == u"unstable") {
        if (args < 1 || args > 2 || !toNumber(words[1], weight))
            return QStringLiteral("'%1' needs a weight and an optional count").arg(verb);
        count = verb == u"stable" ? 5 : 3;
        if (args == 2 && !toCount(words[2], count))
            return QStringLiteral("bad count '%1'").arg(words[2]);
        append(readings, weight, verb == u"stable", count);
    } else if (verb == u"osc") {
        count = 4;
        if (args < 1 || args > 3 || !toNumber(words[1], weight))
            return QStringLiteral("'osc' needs a weight, an optional amplitude and an optional count");
        if (args >= 2 && (!toNumber(words[2], amplitude) || amplitude < 0))
            return QStringLiteral("bad amplitude '%1'").arg(words[2]);
        if (args == 3 && !toCount(words[3], count))
            return QStringLiteral("bad count '%1'").arg(words[3]);
        appendOscillation(readings, weight, amplitude, count);
    } else if (verb == u"zero") {
        count = 3;
        if (args > 1 || (args == 1 && !toCount(words[1], count)))
            return QStringLiteral("'zero' takes an optional count");
        append(readings, 0, true, count);
    } else if (verb == u"hold") {
        if (args != 0)
            return QStringLiteral("'hold' takes nothing");
        readings.append({0, false, true});
    } else if (verb == u"box") {
        if (args != 1 || !toNumber(words[1], weight))
            return QStringLiteral("'box' needs a weight");
        appendOscillation(readings, weight, amplitude, 3);
        append(readings, weight, true, 5);
        append(readings, 0, true, 3);
    } else {
        return QStringLiteral("unknown step '%1'").arg(words.first());
    }
    return {};
}

} // namespace

std::optional<QList<Reading>> parseScript(const QString& text, QString* error) {
    QList<Reading> readings;
    const QStringList steps = text.split(QRegularExpression(QStringLiteral("[;\\n]")));
    for (const QString& rawStep : steps) {
        const QString step = rawStep.section(u'#', 0, 0).trimmed();
        if (step.isEmpty())
            continue;
        const QStringList words = step.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString problem = parseStep(words, readings);
        if (!problem.isEmpty()) {
            if (error)
                *error = QStringLiteral("script step \"%1\": %2").arg(step, problem);
            return std::nullopt;
        }
    }
    if (std::none_of(readings.cbegin(), readings.cend(), [](const Reading& r) { return !r.hold; })) {
        if (error)
            *error = QStringLiteral("the script has no readings");
        return std::nullopt;
    }
    return readings;
}

QString scriptHelp() {
    return QStringLiteral(
        "Weight script: steps separated by ';' or line breaks, '#' starts a comment, '.' decimals:\n"
        "  stable W [N]      N stable readings of W kg (default 5)\n"
        "  unstable W [N]    N unstable readings of W (default 3)\n"
        "  osc W [AMP] [N]   N unstable readings swinging around W by up to AMP kg (default 0.05, 4)\n"
        "  zero [N]          N stable zero readings: the empty scale between boxes (default 3)\n"
        "  box W             osc W 0.05 3; stable W 5; zero 3\n"
        "  hold              the previous reading until a line arrives on standard input\n");
}

QString defaultScript() {
    return QStringLiteral("zero 3; box 1.25; box 2.48; osc 0.875 0.05 3; stable 0.875 6; zero 4");
}

} // namespace korva::sim
