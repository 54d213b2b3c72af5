#include "PrinterChannel.h"

#include "CupsChannel.h"
#include "FileChannel.h"
#include "TcpChannel.h"

namespace korva::platform {

std::unique_ptr<PrinterChannel> PrinterChannel::create(const PrinterDestination& d) {
    switch (d.kind) {
    case PrinterDestination::Kind::SpoolerRaw:
        return std::make_unique<CupsChannel>(CupsChannel::Select::NameContains, d.target,
                                             CupsChannel::Format::Raw, d.timeoutMs);
    case PrinterDestination::Kind::DefaultQueueText:
        return std::make_unique<CupsChannel>(CupsChannel::Select::Default, QString(),
                                             CupsChannel::Format::Text, d.timeoutMs, d.textCharset);
    case PrinterDestination::Kind::Queue:
        return std::make_unique<CupsChannel>(CupsChannel::Select::Exact, d.target, CupsChannel::Format::Raw,
                                             d.timeoutMs);
    case PrinterDestination::Kind::Tcp:
        return std::make_unique<TcpChannel>(d.target, d.tcpPort, d.timeoutMs);
    case PrinterDestination::Kind::Device:
        return std::make_unique<FileChannel>(d.target, FileChannel::Mode::ExistingPath, d.timeoutMs,
                                             d.serial);
    case PrinterDestination::Kind::File:
        break;
    }
    return std::make_unique<FileChannel>(d.target, FileChannel::Mode::CreateFile, d.timeoutMs);
}

void sendPrintJob(const PrinterDestination& destination, const QByteArray& data) {
    auto channel = PrinterChannel::create(destination);
    channel->open();
    channel->write(data);
    channel->close();
}

} // namespace korva::platform
