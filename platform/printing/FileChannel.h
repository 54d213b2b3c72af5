#pragma once

#include "PrinterChannel.h"
#include "PrinterError.h"
#include "SerialSettings.h"

#include <QDeadlineTimer>
#include <QString>

namespace korva::platform {

// A file or a device (a USB or serial printer port, a pseudo-terminal), opened for writing as the original
// opened "LPT1". The port is opened without blocking and never becomes the controlling terminal; the whole
// job must be taken within the time-out, counted from open(), as on a TCP printer. A terminal is set to raw
// output with the line settings of its port-map entry.
class FileChannel : public PrinterChannel {
public:
    // CreateFile: a file, created or replaced ("file:" entries). ExistingPath: a character device or a pipe
    // that must already be there: a printer that is switched off or unplugged takes its device node away,
    // a regular file of that name would swallow the labels, and one typed by mistake is never touched.
    enum class Mode { CreateFile, ExistingPath };

    FileChannel(const QString& path, Mode mode, int timeoutMs, const SerialSettings& serial = {});
    ~FileChannel() override;
    void open() override;
    void write(const QByteArray& data) override;
    void close() override;

private:
    [[noreturn]] void fail(PrinterError::Stage stage, const QString& reason);
    void waitUntilSent();
    void release();

    QString m_path;
    Mode m_mode;
    int m_timeoutMs;
    SerialSettings m_serial;
    QDeadlineTimer m_deadline;
    int m_fd = -1;
    bool m_terminal = false;
};

} // namespace korva::platform
