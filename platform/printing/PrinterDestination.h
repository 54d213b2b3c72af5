#pragma once

#include "PrinterSettings.h"
#include "SerialSettings.h"

#include <QString>

namespace korva::platform {

// Where one print job goes.
struct PrinterDestination {
    enum class Kind {
        SpoolerRaw, // raw CUPS job to the first queue whose name contains `target`, else the default queue
        DefaultQueueText, // plain-text job to the default CUPS queue, in `textCharset`
        Queue,            // raw CUPS job to the queue named `target`
        Tcp,              // raw TCP to `target`:`tcpPort`, one connection per job
        File,             // a file ("file:" entries), created or replaced by each job
        Device,           // a device path (or a file already there), with the line settings of `serial`
    };
    Kind kind = Kind::File;
    QString target;
    quint16 tcpPort = 9100;
    int timeoutMs = PrinterSettings::defaultTcpTimeoutMs;
    SerialSettings serial;
    // The code page of the bytes of a plain-text job, declared to the queue so that its text filter reads
    // accents right.
    QString textCharset = QStringLiteral("utf-8");

    QString describe() const;
};

// "PRN" names the default printer only for label files; texts take only "TSPRN".
enum class PortUse { Text, LabelFile };

// The order of resolution: "GENERIC" (any case), "TSPRN" (and "PRN" for label files), a name of the
// workstation's port map, an absolute path typed as the port. Any other name ("LPT1", "COM2", a printer
// share) throws PrinterError(NotMapped): it is never written to a file of that name. Throws
// PrinterError(Resolve) for a map entry that cannot be understood.
PrinterDestination resolvePrinterPort(const QString& port, PortUse use, const PrinterSettings& settings);

// One value of the port map: "tcp://HOST[:PORT][?timeout=SECONDS]", "cups:QUEUE", "file:PATH", or an
// absolute device path with optional settings: "/dev/ttyUSB0?baud=9600&parity=none&bits=8&stop=1&flow=rtscts
// &timeout=SECONDS".
PrinterDestination parsePortTarget(const QString& value, int defaultTimeoutMs);

} // namespace korva::platform
