/*
 * Builds a new box's text number. proximo draws a value from the database sequence and hands it to
 * montar, which formats it with the picture and may append the factory code.
 */
#include "NumeroCaixaEstacao.h"

#include "labels/FormatoNumero.h"
#include "core/U_KORVA.h"

namespace korva {

QString NumeroCaixaEstacao::montar(qint64 sequencia, const QString& formato, bool imprimeEmpresa,
                                   const QString& codigoFabrica) {
    // A blank or all-space picture falls back to nine zeros; a picture with surrounding spaces is
    // used trimmed.
    const QString picture = formato.trimmed().isEmpty() ? QStringLiteral("000000000") : formato.trimmed();
    QString numero = formatarNumero(picture, double(sequencia));
    if (imprimeEmpresa) {
        bool ok = false;
        const double fabrica = codigoFabrica.trimmed().toDouble(&ok);
        // A factory code that is empty or not numeric is formatted as 0, so the suffix is still
        // added.
        numero += formatarNumero(QStringLiteral("000"), ok ? fabrica : 0);
    }
    return numero;
}

QString NumeroCaixaEstacao::proximo(const QString& formato, bool imprimeEmpresa,
                                    const QString& codigoFabrica) {
    return montar(ProximaSequencia(QStringLiteral("korva_pcp.sq_numero_caixa")), formato, imprimeEmpresa,
                  codigoFabrica);
}

} // namespace korva
