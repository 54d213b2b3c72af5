#include "PtyChannel.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace korva::sim {

PtyChannel::PtyChannel(QObject* parent) : Channel(parent) {}

PtyChannel::~PtyChannel() {
    close();
}

bool PtyChannel::open(const QString& link, QString* error) {
    const auto fail = [error](const QString& what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return fail(QStringLiteral("cannot create a pseudo-terminal"));
    if (grantpt(master) != 0 || unlockpt(master) != 0)
        return fail(QStringLiteral("cannot unlock the pseudo-terminal"));
    const char* name = ptsname(master);
    if (!name)
        return fail(QStringLiteral("cannot name the pseudo-terminal"));
    slavePath = QString::fromLocal8Bit(name);

    // Raw mode from the start: without it the line discipline would echo the messages back to us and
    // hold them until a line break.
    slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0)
        return fail(QStringLiteral("cannot open %1").arg(slavePath));
    termios settings{};
    tcgetattr(slave, &settings);
    cfmakeraw(&settings);
    tcsetattr(slave, TCSANOW, &settings);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    if (!link.isEmpty()) {
        const QFileInfo existing(link);
        if (existing.exists() && !existing.isSymLink()) {
            errno = EEXIST;
            return fail(QStringLiteral("will not replace %1, which is not a symbolic link").arg(link));
        }
        ::unlink(link.toLocal8Bit().constData());
        if (::symlink(name, link.toLocal8Bit().constData()) != 0)
            return fail(QStringLiteral("cannot create the link %1").arg(link));
        linkPath = link;
    }

    notifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PtyChannel::receive);
    return true;
}

void PtyChannel::receive() {
    char buffer[256];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0)
        return;
    const QByteArray answers = answersFor(QByteArray(buffer, n));
    if (!answers.isEmpty())
        write(answers);
}

void PtyChannel::write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Nobody reads the port and its input queue is full: the scale's messages are lost, as on a wire.
        if (!warnedFull) {
            std::fprintf(stderr, "balanca-sim: nobody reads %s; messages are dropped\n",
                         qPrintable(slavePath));
            warnedFull = true;
        }
        return;
    }
    warnedFull = false;
}

void PtyChannel::send(const QByteArray& message) {
    write(message);
}

void PtyChannel::close() {
    if (!linkPath.isEmpty()) {
        ::unlink(linkPath.toLocal8Bit().constData());
        linkPath.clear();
    }
    delete notifier;
    notifier = nullptr;
    if (slave >= 0)
        ::close(slave);
    if (master >= 0)
        ::close(master);
    slave = master = -1;
}

QString PtyChannel::description() const {
    return linkPath.isEmpty() ? QStringLiteral("pty %1").arg(slavePath)
                              : QStringLiteral("pty %1 (link %2)").arg(slavePath, linkPath);
}

} // namespace korva::sim
