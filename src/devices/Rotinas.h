#pragma once

#include <QString>

// Routines shared by the scale and reader code of the workstation.
//
// Keep this header free of database and device includes, and keep the routines the scale parser uses
// inline here: the parser's fuzzer is built with another compiler outside the main build and compiles
// the parser with QtCore alone.
namespace Rotinas {

// The characters "0" to "9" of texto, in their order; everything else is dropped.
inline QString somenteDigitos(const QString& texto) {
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            digitos += c;
    }
    return digitos;
}

} // namespace Rotinas
