#pragma once

#include "PrinterChannel.h"

#include <QFile>

namespace korva::platform {

// A file or a device (a printer port, a pseudo-terminal), opened for writing as the original opened "LPT1".
class FileChannel : public PrinterChannel {
public:
    explicit FileChannel(const QString& path) : m_file(path) {}
    void open() override;
    void write(const QByteArray& data) override;
    void close() override;

private:
    QFile m_file;
};

} // namespace korva::platform
