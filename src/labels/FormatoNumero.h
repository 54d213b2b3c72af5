#pragma once

#include <QString>

// Formats a number with a numeric picture, as the label station always has: "0" a digit always written,
// "#" a digit written only when significant, "," in the whole part groups thousands with ",", "." starts
// the decimals (rounded half away from zero to the number of decimal placeholders, "." as the decimal
// mark), any other character is copied where it stands. Digits that do not fit go before the first
// placeholder. Examples: ("0.000 Kg", 12.5) → "12.500 Kg"; ("#,##0.000", 1234.5) → "1,234.500";
// ("00-0000", 123) → "00-0123".
QString formatarNumero(const QString& picture, double valor);
