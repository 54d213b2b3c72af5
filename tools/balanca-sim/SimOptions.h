#pragma once

#include "MessageShape.h"
#include "Simulator.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korva::sim {

struct SimSettings {
    std::optional<quint16> tcpPort;
    bool pty = false;
    QString link;
    QString handOverFile;
    ShapeOptions shape;
    QList<Reading> readings;
    Pacing pacing;
    bool help = false;
};

// Reads the command line (program name first). On a mistake returns nothing and says why in error.
std::optional<SimSettings> parseArguments(const QStringList& arguments, QString* error);

QString helpText();

} // namespace korva::sim
