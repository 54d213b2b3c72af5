#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace korva::sim {

// One reading the simulated scale sends: the weight in kilograms and whether the scale calls it stable.
struct Reading {
    double weight = 0;
    bool stable = false;
    // Not a reading: the scale holds its previous reading until the simulator is told to go on.
    bool hold = false;
    friend bool operator==(const Reading&, const Reading&) = default;
};

// A weight script: steps separated by ";" or line breaks, "#" starts a comment. Weights use "." as
// decimal separator; counts are readings.
//   stable W [N]        N stable readings of W (default 5)
//   unstable W [N]      N unstable readings of W (default 3)
//   osc W [AMP] [N]     N unstable readings swinging around W by up to AMP (default 0.05 kg, 4 readings)
//   zero [N]            N stable zero readings, the empty scale between boxes (default 3)
//   box W               a box put on the scale: osc W, stable W, then zero
//   hold                the previous reading again and again until the simulator is told to go on (a
//                       line on its standard input), as a scale waits for the next box
std::optional<QList<Reading>> parseScript(const QString& text, QString* error);

QString scriptHelp();

// The script used when none is given: a few boxes with the scale emptied in between.
QString defaultScript();

} // namespace korva::sim
