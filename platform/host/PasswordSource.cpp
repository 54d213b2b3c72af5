#include "PasswordSource.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace korva::host::password {

namespace {

// A password is one line; anything after the first line break is not part of it.
QString firstLine(const QByteArray& bytes) {
    QByteArray line = bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n'));
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QByteArray readAll(int fd, bool* ok) {
    QByteArray bytes;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *ok = false;
            return {};
        }
        bytes.append(buffer, n);
        if (bytes.contains('\n') || bytes.size() > 4096)
            break;
    }
    *ok = true;
    return bytes;
}

} // namespace

std::optional<QString> fromDescriptor(int fd, QString* error) {
    bool ok = false;
    const QByteArray bytes = readAll(fd, &ok);
    if (!ok) {
        *error = QStringLiteral("cannot read the password from descriptor %1: %2").arg(fd).arg(QString::fromLocal8Bit(strerror(errno)));
        return std::nullopt;
    }
    return firstLine(bytes);
}

std::optional<QString> fromFile(const QString& path, QString* error) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("cannot open the password file %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return std::nullopt;
    }
    struct stat st {};
    const bool statOk = fstat(fd, &st) == 0;
    // The checks run on the opened file, so the file cannot be swapped between the check and the read.
    if (!statOk || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = QStringLiteral("the password file %1 is not a regular file").arg(path);
        return std::nullopt;
    }
    if (st.st_uid != geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        *error = QStringLiteral("the password file %1 must belong to this user and be closed to everyone else "
                                "(chmod 600)")
                     .arg(path);
        return std::nullopt;
    }
    std::optional<QString> result = fromDescriptor(fd, error);
    ::close(fd);
    return result;
}

QString takeFromEnvironment(const char* name) {
    const QString value = qEnvironmentVariable(name);
    // The process's initial environment stays readable in /proc/PID/environ after unsetenv: the value's
    // bytes are wiped in place first.
    const size_t length = strlen(name);
    for (char** entry = environ; entry && *entry; ++entry)
        if (strncmp(*entry, name, length) == 0 && (*entry)[length] == '=')
            explicit_bzero(*entry + length + 1, strlen(*entry + length + 1));
    qunsetenv(name);
    return value;
}

QString prompt(const char* text) {
    if (!isatty(STDIN_FILENO))
        return {};
    fprintf(stderr, "%s", text);
    termios old{};
    tcgetattr(STDIN_FILENO, &old);
    termios quiet = old;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    std::string line;
    std::getline(std::cin, line);
    tcsetattr(STDIN_FILENO, TCSANOW, &old);
    fprintf(stderr, "\n");
    return QString::fromStdString(line);
}

} // namespace korva::host::password
