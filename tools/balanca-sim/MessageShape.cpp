#include "MessageShape.h"

#include <cmath>

namespace korva::sim {

namespace {

const std::pair<Shape, const char*> shapeNames[] = {
    {Shape::Generic, "generic"},   {Shape::Bracket, "bracket"}, {Shape::Sequence, "sequence"},
    {Shape::Toledo, "toledo"},     {Shape::Lider, "lider"},     {Shape::LibraTek, "libratek"},
    {Shape::Digitron, "digitron"},
};

// The LibraTek reader takes a 25-character line whose weight is the 7 characters from position 19.
constexpr int LibraTekLine = 25;
constexpr int LibraTekWeight = 7;
// Widths of the weight in the first line of the hand-over file.
constexpr int HandOverToledoWidth = 6;
constexpr int HandOverNumberWidth = 8;

// A whole number right-aligned with zeros, the sign in the first place: "-01234".
QByteArray signedDigits(qint64 value, int width, int decimals = 0) {
    QByteArray digits = QByteArray::number(value < 0 ? -value : value);
    if (decimals > 0) {
        digits = digits.rightJustified(decimals + 1, '0');
        digits.insert(digits.size() - decimals, '.');
    }
    const QByteArray sign = value < 0 ? "-" : "";
    return sign + digits.rightJustified(width - sign.size(), '0');
}

} // namespace

std::optional<Shape> shapeFromName(const QString& name) {
    for (const auto& [shape, text] : shapeNames) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return shape;
    }
    return std::nullopt;
}

QString shapeName(Shape shape) {
    for (const auto& [s, text] : shapeNames) {
        if (s == shape)
            return QString::fromLatin1(text);
    }
    return {};
}

ShapeOptions defaultsFor(Shape shape) {
    ShapeOptions o;
    o.shape = shape;
    switch (shape) {
    case Shape::Generic:
        break;
    case Shape::Bracket:
        o.start = 0;
        o.stop = 0;
        break;
    case Shape::Sequence:
        o.start = 0;
        o.weightLen = 6;
        break;
    case Shape::Toledo:
        o.stableChar = u'P';
        o.weightLen = 6;
        break;
    case Shape::Lider:
        o.stop = 3;
        o.weightLen = 8;
        o.point = true;
        break;
    case Shape::LibraTek:
        o.weightLen = LibraTekWeight;
        o.point = true;
        break;
    case Shape::Digitron:
        o.weightLen = 7;
        o.point = true;
        break;
    }
    return o;
}

MessageBuilder::MessageBuilder(const ShapeOptions& options) : o(options) {}

QString MessageBuilder::check(const QList<Reading>& readings, bool handOver) const {
    if (o.shape == Shape::Generic || o.shape == Shape::Digitron) {
        const int first = o.start ? 2 : 1;
        if (o.stabPos < first || o.weightPos < first)
            return QStringLiteral("positions start at %1 (the start character is position 1)").arg(first);
        if (o.stabPos >= o.weightPos && o.stabPos < o.weightPos + o.weightLen)
            return QStringLiteral("the stability character falls inside the weight field");
    }
    if (o.weightLen < 1 || o.weightLen > 64 || o.decimals < 0 || o.decimals > 9 || o.seqLen < 1 ||
        o.seqLen > 9)
        return QStringLiteral("the weight field needs 1 to 64 characters and 0 to 9 decimals; the sequence "
                              "indicator 1 to 9 digits");
    if (handOver && !hasHandOverFile())
        return QStringLiteral("the hand-over file exists for the toledo, lider and digitron shapes only");
    MessageBuilder trial(o);
    for (const Reading& r : readings) {
        const int width = o.shape == Shape::LibraTek ? LibraTekWeight : o.weightLen;
        if (o.shape != Shape::Bracket && weightField(r.weight, width, o.point).size() > width)
            return QStringLiteral("%1 kg does not fit a weight field of %2 characters with %3 decimals")
                .arg(r.weight)
                .arg(width)
                .arg(o.decimals);
        if (o.length > 0 && trial.message(r).size() > o.length)
            return QStringLiteral("the message does not fit the length %1").arg(o.length);
        if (handOver) {
            const QByteArray line = handOverLine(r).trimmed();
            const int lineWidth = o.shape == Shape::Toledo ? 3 + HandOverToledoWidth : HandOverNumberWidth;
            if (line.size() > lineWidth)
                return QStringLiteral("%1 kg does not fit the hand-over file").arg(r.weight);
        }
    }
    return {};
}

QChar MessageBuilder::stabilityChar(const Reading& reading) const {
    return reading.stable ? o.stableChar : o.unstableChar;
}

// The weight rounded to the decimals: with point "0001.234", without "001234"; a sign takes the first
// place.
QByteArray MessageBuilder::weightField(double weight, int width, bool point) const {
    const qint64 scaled = std::llround(weight * std::pow(10.0, o.decimals));
    return signedDigits(scaled, width, point ? o.decimals : 0);
}

QByteArray MessageBuilder::frame(const QByteArray& body) const {
    QByteArray bytes;
    if (o.start)
        bytes += char(o.start);
    bytes += body;
    if (o.stop)
        bytes += char(o.stop);
    return bytes;
}

QByteArray MessageBuilder::positional(const Reading& reading) const {
    const int offset = o.start ? 1 : 0; // positions count the start character
    const int bodyEnd =
        std::max({o.stabPos, o.weightPos + o.weightLen - 1, o.length - (o.stop ? 1 : 0)}) - offset;
    QByteArray body(bodyEnd, o.fill.toLatin1());
    body[o.stabPos - offset - 1] = stabilityChar(reading).toLatin1();
    body.replace(o.weightPos - offset - 1, o.weightLen, weightField(reading.weight, o.weightLen, o.point));
    return frame(body);
}

QByteArray MessageBuilder::message(const Reading& reading) {
    switch (o.shape) {
    case Shape::Generic:
    case Shape::Digitron:
        return positional(reading);
    case Shape::Bracket:
        return frame("[" + QByteArray(reading.stable ? "" : "U") + weightField(reading.weight, 1, true) +
                     "]");
    case Shape::Sequence: {
        if (!lastWeight || *lastWeight != reading.weight) {
            const int wrap = int(std::pow(10, std::min(o.seqLen, 9)));
            sequence = sequence % (wrap - 1) + 1;
            lastWeight = reading.weight;
        }
        const QByteArray indicator = QByteArray::number(sequence).rightJustified(o.seqLen, '0');
        return frame(indicator + ' ' + weightField(reading.weight, o.weightLen, false));
    }
    case Shape::Toledo:
        return frame(QByteArray(1, o.statusChar.toLatin1()) + stabilityChar(reading).toLatin1() + ' ' +
                     weightField(reading.weight, o.weightLen, false));
    case Shape::Lider:
        return frame(weightField(reading.weight, o.weightLen, true) + stabilityChar(reading).toLatin1());
    case Shape::LibraTek: {
        QByteArray line(LibraTekLine - LibraTekWeight, o.fill.toLatin1());
        line[0] = stabilityChar(reading).toLatin1();
        return frame(line + weightField(reading.weight, LibraTekWeight, true));
    }
    }
    return {};
}

bool MessageBuilder::hasHandOverFile() const {
    return o.shape == Shape::Toledo || o.shape == Shape::Lider || o.shape == Shape::Digitron;
}

// Toledo: the station reads the 6 characters from position 4 and divides them by 100 (10 for origin "T").
// Lider and Digitron: it reads the first 8 characters as a number.
QByteArray MessageBuilder::handOverLine(const Reading& reading) const {
    if (o.shape == Shape::Toledo) {
        const qint64 value = std::llround(reading.weight * o.handOverDivisor);
        return QByteArray(1, o.statusChar.toLatin1()) + stabilityChar(reading).toLatin1() + ' ' +
               signedDigits(value, HandOverToledoWidth) + "\r\n";
    }
    return weightField(reading.weight, HandOverNumberWidth, true) + "\r\n";
}

} // namespace korva::sim
