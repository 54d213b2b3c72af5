#pragma once

#include "Script.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

namespace korva::sim {

// The message shapes the station reads.
enum class Shape {
    Generic,  // positional: stability character and weight field at given positions (generic parser)
    Bracket,  // protocol 2: [1.234] stable, [U1.234] unstable
    Sequence, // sending form 1: weighing sequence indicator, a blank, then the weight field
    Toledo,   // STX, status, stability or oscillation character, blank, 6-digit weight, CR
    Lider,    // STX, weight with decimal point, status character, ETX
    LibraTek, // STX, 25-character line with the stability character and a 7-character weight at 19, CR
    Digitron, // positional like Generic, the weight field carrying a decimal point
};

struct ShapeOptions {
    Shape shape = Shape::Generic;
    int decimals = 3;
    int start = 2; // code of the character sent before each message, 0 = none
    int stop = 13; // code of the character sent after each message, 0 = none
    QChar stableChar = u'E';
    QChar unstableChar = u'I';
    QChar statusChar = u'0'; // Toledo status character
    QChar fill = u' ';       // positional shapes: every position not otherwise used
    // Positional shapes count positions in the message as sent: the start character is position 1.
    int stabPos = 2;
    int weightPos = 3;
    int weightLen = 6;
    int length = 0;     // positional shapes: total message length including start and stop, 0 = as needed
    bool point = false; // the weight field carries a decimal point (otherwise the decimals are implied)
    int seqLen = 4;     // digits of the sequence indicator
    int handOverDivisor = 100; // Toledo hand-over file: the station divides by 100, or by 10 for origin "T"
};

std::optional<Shape> shapeFromName(const QString& name);
QString shapeName(Shape shape);
// Defaults of each shape, before the command line changes them.
ShapeOptions defaultsFor(Shape shape);

// Builds the bytes of each message; keeps the sequence indicator of the Sequence shape, which moves on
// whenever the weight changes (a new weighing).
class MessageBuilder {
public:
    explicit MessageBuilder(const ShapeOptions& options);

    // Empty when every reading fits the layout (and the hand-over file, when asked), else the reason it
    // does not.
    QString check(const QList<Reading>& readings, bool handOver = false) const;

    QByteArray message(const Reading& reading);

    // The first line of the scale hand-over file, for the shapes that have one (Toledo, Lider, Digitron).
    bool hasHandOverFile() const;
    QByteArray handOverLine(const Reading& reading) const;

private:
    QByteArray frame(const QByteArray& body) const;
    QByteArray positional(const Reading& reading) const;
    QByteArray weightField(double weight, int width, bool point) const;
    QChar stabilityChar(const Reading& reading) const;

    ShapeOptions o;
    int sequence = 0;
    std::optional<double> lastWeight;
};

} // namespace korva::sim
