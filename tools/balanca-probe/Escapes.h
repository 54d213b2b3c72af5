#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The escapes the probe reads and writes so that control characters fit on one text line:
// \r, \n, \t, \\ and \xNN (two hex digits, one character of that code).
namespace probe {

// Each byte of the line is one character (Latin-1). An escape it does not know is kept as written and
// described in avisos.
QString desfazerEscapes(const QByteArray& linha, QStringList* avisos = nullptr);

// Backslash, CR, LF and tab as their short escapes; every other character outside printable ASCII as \xNN.
QString aplicarEscapes(const QString& texto);

} // namespace probe
