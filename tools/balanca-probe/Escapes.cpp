#include "Escapes.h"

namespace probe {

namespace {

int valorHexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString desfazerEscapes(const QByteArray& linha, QStringList* avisos) {
    QString texto;
    texto.reserve(linha.size());
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const char c = linha.at(i);
        if (c != '\\' || i + 1 >= linha.size()) {
            if (c == '\\' && avisos)
                *avisos << QStringLiteral("a lone backslash at the end of the line was kept");
            texto += QChar(uchar(c));
            continue;
        }
        const char seguinte = linha.at(i + 1);
        switch (seguinte) {
        case 'r':
            texto += u'\r';
            ++i;
            continue;
        case 'n':
            texto += u'\n';
            ++i;
            continue;
        case 't':
            texto += u'\t';
            ++i;
            continue;
        case '\\':
            texto += u'\\';
            ++i;
            continue;
        case 'x':
            if (i + 3 < linha.size() && valorHexa(linha.at(i + 2)) >= 0 && valorHexa(linha.at(i + 3)) >= 0) {
                texto += QChar(valorHexa(linha.at(i + 2)) * 16 + valorHexa(linha.at(i + 3)));
                i += 3;
                continue;
            }
            break;
        default:
            break;
        }
        if (avisos)
            *avisos << QStringLiteral("unknown escape \\%1 was kept as written").arg(QChar(uchar(seguinte)));
        texto += u'\\';
    }
    return texto;
}

QString aplicarEscapes(const QString& texto) {
    QString saida;
    saida.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'\\':
            saida += u"\\\\";
            break;
        case u'\r':
            saida += u"\\r";
            break;
        case u'\n':
            saida += u"\\n";
            break;
        case u'\t':
            saida += u"\\t";
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() > 0x7e)
                saida += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                saida += c;
        }
    }
    return saida;
}

} // namespace probe
