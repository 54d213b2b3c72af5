#pragma once

#include <QString>

#include <optional>

namespace korva::host {

// Where korva-host takes a password from. A password never travels on the command line (every user of
// the machine sees it in the process list) and never stays in the environment (child processes and
// /proc/PID/environ would keep it): a prompt, a file descriptor, a file only its owner can read, or an
// environment variable that is cleared as soon as it is read.
namespace password {

// Reads the first line from an open descriptor (e.g. --password-fd 3 with 3<file or a pipe).
std::optional<QString> fromDescriptor(int fd, QString* error);
// Reads the first line of a regular file owned by the calling user and closed to group and others.
std::optional<QString> fromFile(const QString& path, QString* error);
// The variable's value, removed from the environment at once; empty when unset.
QString takeFromEnvironment(const char* name);
// Asks on the terminal without echo; empty when there is no terminal.
QString prompt(const char* text);

} // namespace password
} // namespace korva::host
