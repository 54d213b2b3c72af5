#include "FormatoNumero.h"

#include <cmath>

namespace {

bool marcador(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

// The whole part: digits right to left into the placeholders, literals where they stand.
QString parteInteira(const QString& picture, const QString& digitos) {
    const bool agrupar = picture.contains(QLatin1Char(','));
    QString limpo = picture;
    if (agrupar)
        limpo.remove(QLatin1Char(','));
    QString saida;
    qsizetype resto = digitos.size(); // digits still to place, from the right
    qsizetype primeiroMarcador = -1;
    for (qsizetype i = 0; i < limpo.size(); ++i)
        if (marcador(limpo[i])) {
            primeiroMarcador = i;
            break;
        }
    for (qsizetype i = limpo.size() - 1; i >= 0; --i) {
        const QChar c = limpo[i];
        if (!marcador(c)) {
            saida.prepend(c);
            continue;
        }
        if (resto > 0)
            saida.prepend(digitos[--resto]);
        else if (c == QLatin1Char('0'))
            saida.prepend(QLatin1Char('0'));
        if (i == primeiroMarcador && resto > 0) {
            saida.prepend(digitos.left(resto));
            resto = 0;
        }
    }
    if (primeiroMarcador < 0)
        saida.prepend(digitos == QLatin1String("0") ? QString() : digitos);
    if (!agrupar)
        return saida;
    // Grouping applies to the digits as a whole.
    QString agrupado;
    int n = 0;
    for (qsizetype i = saida.size() - 1; i >= 0; --i) {
        agrupado.prepend(saida[i]);
        if (saida[i].isDigit() && ++n % 3 == 0 && i > 0 && saida[i - 1].isDigit())
            agrupado.prepend(QLatin1Char(','));
    }
    return agrupado;
}

} // namespace

QString formatarNumero(const QString& picture, double valor) {
    const qsizetype ponto = picture.indexOf(QLatin1Char('.'));
    const QString inteiro = ponto < 0 ? picture : picture.left(ponto);
    QString fracao = ponto < 0 ? QString() : picture.mid(ponto + 1);
    qsizetype casas = 0;
    while (casas < fracao.size() && marcador(fracao[casas]))
        ++casas;
    const QString sufixo = fracao.mid(casas);
    fracao = fracao.left(casas);

    const bool negativo = valor < 0;
    const double escala = std::pow(10.0, double(casas));
    const double arredondado = std::round(std::fabs(valor) * escala + 1e-7) / escala;
    const QString texto = QString::number(arredondado, 'f', int(casas));
    const qsizetype pontoTexto = texto.indexOf(QLatin1Char('.'));
    const QString digitosInteiros = pontoTexto < 0 ? texto : texto.left(pontoTexto);
    QString digitosFracao = pontoTexto < 0 ? QString() : texto.mid(pontoTexto + 1);

    QString saida = parteInteira(inteiro, digitosInteiros);
    if (casas > 0) {
        // Optional decimals ("#") drop trailing zeros.
        qsizetype fim = digitosFracao.size();
        while (fim > 0 && fracao[fim - 1] == QLatin1Char('#') && digitosFracao[fim - 1] == QLatin1Char('0'))
            --fim;
        digitosFracao.truncate(fim);
        if (!digitosFracao.isEmpty())
            saida += QLatin1Char('.') + digitosFracao;
    }
    const bool zero = arredondado == 0;
    return (negativo && !zero ? QStringLiteral("-") : QString()) + saida + sufixo;
}
