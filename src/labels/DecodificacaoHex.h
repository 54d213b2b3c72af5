#pragma once

#include <QString>

// Text kept as hexadecimal UTF-16LE ("4100E700" is "Aç"): the digits are read in pairs as bytes and the
// bytes as UTF-16LE code units. An odd trailing digit is ignored, an invalid pair ends the conversion
// (what was converted so far is kept), and a trailing odd byte is dropped.
QString decodificarHexUnicode(const QString& hex);
