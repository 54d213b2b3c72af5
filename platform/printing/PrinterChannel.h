#pragma once

#include "PrinterDestination.h"

#include <QByteArray>
#include <memory>

namespace korva::platform {

// One print job on its way: open, write, close. Each step throws PrinterError with its own stage, so the
// caller can tell the operator which step failed. Destroying a channel that was not closed abandons the
// job (a CUPS job is cancelled, a socket is aborted).
class PrinterChannel {
public:
    virtual ~PrinterChannel() = default;
    virtual void open() = 0;
    virtual void write(const QByteArray& data) = 0;
    virtual void close() = 0;

    static std::unique_ptr<PrinterChannel> create(const PrinterDestination& destination);
};

// Open, write everything, close.
void sendPrintJob(const PrinterDestination& destination, const QByteArray& data);

} // namespace korva::platform
