#pragma once

#include <QString>
#include <optional>
#include <termios.h>

class QUrlQuery;

namespace korva::platform {

// The line settings of a serial label printer, from its port-map entry
// ("/dev/ttyUSB0?baud=9600&parity=even&bits=7&stop=1&flow=rtscts"). What the entry leaves out keeps the
// device's current setting.
struct SerialSettings {
    enum class Parity { None, Even, Odd };
    enum class Flow { None, RtsCts, XonXoff };

    std::optional<int> baud;
    std::optional<Parity> parity;
    std::optional<int> dataBits; // 7 or 8
    std::optional<int> stopBits; // 1 or 2
    std::optional<Flow> flow;

    // Reads baud, parity, bits, stop and flow; throws PrinterError(Resolve) for a value it does not know.
    static SerialSettings fromQuery(const QUrlQuery& query, const QString& entry);
};

// The terminal settings a printer port is written with: `current` with the line settings applied and raw
// data both ways (no CR/LF translation or any other output processing, no echo, modem lines ignored).
termios printerTermios(termios current, const SerialSettings& settings);

} // namespace korva::platform
