#pragma once

#include <QString>

namespace korva {

// The number of a new box at the station. The box number sequence value is written with the company's
// picture (formato_numero_caixa) or, without one, as nine digits with leading zeros; when the company's
// box numbers carry the factory (imprime_empresa), the line's factory code follows as three digits.
class NumeroCaixaEstacao {
public:
    // The number for sequence value `sequencia`. A factory code that is not a number counts 0.
    static QString montar(qint64 sequencia, const QString& formato, bool imprimeEmpresa,
                          const QString& codigoFabrica);
    // Draws the next value of korva_pcp.sq_numero_caixa (a new one for every box) and builds its number.
    static QString proximo(const QString& formato, bool imprimeEmpresa, const QString& codigoFabrica);
};

} // namespace korva
