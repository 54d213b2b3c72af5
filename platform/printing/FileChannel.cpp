#include "FileChannel.h"

#include "PrinterError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace korva::platform {
namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString notInTime = QStringLiteral("the printer did not take the job in time");

int remainingMs(const QDeadlineTimer& deadline) {
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace

FileChannel::FileChannel(const QString& path, Mode mode, int timeoutMs, const SerialSettings& serial)
    : m_path(path), m_mode(mode), m_timeoutMs(timeoutMs), m_serial(serial) {}

FileChannel::~FileChannel() {
    release();
}

void FileChannel::fail(PrinterError::Stage stage, const QString& reason) {
    release();
    throw PrinterError(stage, m_path + ": " + reason);
}

void FileChannel::open() {
    m_deadline = QDeadlineTimer(m_timeoutMs);
    // Only a file of a "file:" entry is truncated: truncation happens at open, before anything could be
    // checked, and a typed port naming the database file would wipe it.
    int flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    if (m_mode == Mode::CreateFile)
        flags |= O_CREAT | O_TRUNC;
    const QByteArray path = QFile::encodeName(m_path);
    do {
        m_fd = ::open(path.constData(), flags, 0666);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        fail(PrinterError::Stage::Open, systemError(errno));
    if (m_mode == Mode::ExistingPath) {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            fail(PrinterError::Stage::Open, systemError(errno));
        // A printer or serial port (or a pipe to one); labels go to a regular file only through a "file:"
        // entry of the port map.
        if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
            fail(PrinterError::Stage::Open,
                 QStringLiteral("not a device: a file receives labels only through a file: entry of the port map"));
    }

    m_terminal = ::isatty(m_fd) == 1;
    if (m_terminal) {
        termios current{};
        if (::tcgetattr(m_fd, &current) != 0)
            fail(PrinterError::Stage::Open, systemError(errno));
        const termios wanted = printerTermios(current, m_serial);
        if (::tcsetattr(m_fd, TCSANOW, &wanted) != 0)
            fail(PrinterError::Stage::Open, QStringLiteral("serial settings refused: ") + systemError(errno));
    }
}

void FileChannel::write(const QByteArray& data) {
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, next, size_t(left));
        if (written > 0) {
            next += written;
            left -= written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            fail(PrinterError::Stage::Write, systemError(errno));
        // The port takes no more for now: wait for room, up to the deadline.
        pollfd p{m_fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, remainingMs(m_deadline));
        if (ready < 0 && errno != EINTR)
            fail(PrinterError::Stage::Write, systemError(errno));
        if (ready == 0)
            fail(PrinterError::Stage::Write, notInTime);
    }
}

void FileChannel::waitUntilSent() {
    // A terminal holds what was written until the line takes it; closing would wait for that without a
    // limit, so the wait happens here, within the deadline.
    for (;;) {
        int pending = 0;
        if (::ioctl(m_fd, TIOCOUTQ, &pending) != 0 || pending <= 0)
            return;
        if (m_deadline.hasExpired())
            fail(PrinterError::Stage::Write, notInTime);
        ::poll(nullptr, 0, 10);
    }
}

void FileChannel::close() {
    if (m_terminal)
        waitUntilSent();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw PrinterError(PrinterError::Stage::Close, m_path + ": " + systemError(errno));
}

void FileChannel::release() {
    if (m_fd < 0)
        return;
    // An abandoned job is dropped, so that closing does not wait for a printer that does not take it.
    if (m_terminal)
        ::tcflush(m_fd, TCOFLUSH);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace korva::platform
