#pragma once

#include <QString>

// A box number from the box sequence value: with a picture (formato_numero_caixa) the value formatted
// with it, else eight digits with leading zeros; with imprime_empresa the line's factory code follows as
// three digits (a code that is not a number counts 0).
QString montarNumeroCaixa(qint64 sequencia, const QString& formato, bool imprimeEmpresa,
                          const QString& codigoFabrica);
