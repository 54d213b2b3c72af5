#include "NumeroCaixa.h"

#include "FormatoNumero.h"

QString montarNumeroCaixa(qint64 sequencia, const QString& formato, bool imprimeEmpresa,
                          const QString& codigoFabrica) {
    QString numero =
        formatarNumero(formato.isEmpty() ? QStringLiteral("00000000") : formato, double(sequencia));
    if (imprimeEmpresa)
        numero += formatarNumero(QStringLiteral("000"), codigoFabrica.trimmed().toDouble());
    return numero;
}
