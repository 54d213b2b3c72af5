#pragma once

#include "PrinterSettings.h"

#include <QString>

namespace korva::platform {

// Where one print job goes.
struct PrinterDestination {
    enum class Kind {
        SpoolerRaw, // raw CUPS job to the first queue whose name contains `target`, else the default queue
        DefaultQueueText, // plain-text job to the default CUPS queue
        Queue,            // raw CUPS job to the queue named `target`
        Tcp,              // raw TCP to `target`:`tcpPort`, one connection per job
        File,             // a file or device path, opened for writing
    };
    Kind kind = Kind::File;
    QString target;
    quint16 tcpPort = 9100;
    int timeoutMs = PrinterSettings::defaultTcpTimeoutMs;

    QString describe() const;
};

// "PRN" names the default printer only for label files; texts take only "TSPRN".
enum class PortUse { Text, LabelFile };

// The order of resolution: "GENERIC" (any case), "TSPRN" (and "PRN" for label files), a name of the
// workstation's port map, anything else as a file name. Throws PrinterError(Resolve) for a map entry that
// cannot be understood.
PrinterDestination resolvePrinterPort(const QString& port, PortUse use, const PrinterSettings& settings);

// One value of the port map: "tcp://HOST[:PORT][?timeout=SECONDS]", "cups:QUEUE", "file:PATH", or a path.
PrinterDestination parsePortTarget(const QString& value, int defaultTimeoutMs);

} // namespace korva::platform
