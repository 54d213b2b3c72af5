#pragma once

#include <QByteArray>
#include <QString>

namespace korva::platform {

// The code page the plant's label printers were set up for (the "ANSI" code page of the original
// workstations). Characters it cannot hold become '?'.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

} // namespace korva::platform
