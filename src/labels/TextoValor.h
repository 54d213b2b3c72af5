#pragma once

#include <QString>
#include <QVariant>

// A value as text, the way label data has always been written: null is empty, whole numbers without a
// decimal part, other numbers with "." and up to 15 significant digits, dates "dd/MM/yyyy" plus
// " HH:mm:ss" when the time of day is not midnight.
QString textoValor(const QVariant& valor);
