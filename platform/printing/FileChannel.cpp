#include "FileChannel.h"

#include "PrinterError.h"

namespace korva::platform {

void FileChannel::open() {
    // Unbuffered: a device gets the bytes as they are written, and a failure shows at the write.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw PrinterError(PrinterError::Stage::Open, m_file.fileName() + ": " + m_file.errorString());
}

void FileChannel::write(const QByteArray& data) {
    if (m_file.write(data) != data.size())
        throw PrinterError(PrinterError::Stage::Write, m_file.fileName() + ": " + m_file.errorString());
}

void FileChannel::close() {
    const bool flushed = m_file.flush();
    m_file.close();
    if (!flushed || m_file.error() != QFileDevice::NoError)
        throw PrinterError(PrinterError::Stage::Close, m_file.fileName() + ": " + m_file.errorString());
}

} // namespace korva::platform
