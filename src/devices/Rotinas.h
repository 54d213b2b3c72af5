#pragma once

#include <QString>

#include <cmath>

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

// Pascal's Copy on 1-based positions: a position before the first character counts as the first one,
// a count that runs past the end stops there, and a count below 1 gives empty text.
inline QString copiar(const QString& texto, qsizetype posicao, qsizetype quantidade) {
    if (posicao < 1)
        posicao = 1;
    if (quantidade < 1 || posicao > texto.size())
        return {};
    return texto.mid(posicao - 1, quantidade);
}

// Blanks and control characters around a number are ignored, as the scales pad their fields.
inline QString aparado(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// Scale texts always use "." as decimal separator and no thousands separator, whatever the locale of the
// process: QString::toDouble reads the C format alone. Infinity and NaN are refused: they would break the
// exact comparison of equal readings.
inline bool converterNumero(const QString& texto, double& valor) {
    bool ok = false;
    const double convertido = aparado(texto).toDouble(&ok);
    if (!ok || !std::isfinite(convertido))
        return false;
    valor = convertido;
    return true;
}

} // namespace Rotinas
