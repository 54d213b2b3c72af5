#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace korva::sim {

// Text with escapes as typed on a command line: \r, \n, \t, \\ and \xHH (two hex digits). Empty optional
// for a malformed escape.
std::optional<QByteArray> unescape(const QString& text);

// One code as the reader sends it: start text, code, stop text.
inline QByteArray framedCode(const QByteArray& start, const QString& code, const QByteArray& stop) {
    return start + code.toLatin1() + stop;
}

// Codes of a list "A,B,C" or of a text with one code per line (blank lines and lines starting with # are
// skipped).
QStringList parseCodes(const QString& text);

} // namespace korva::sim
