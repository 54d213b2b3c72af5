#include "CodeFraming.h"

#include <QRegularExpression>

namespace korva::sim {

std::optional<QByteArray> unescape(const QString& text) {
    QByteArray out;
    const QByteArray in = text.toLatin1();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (++i >= in.size())
            return std::nullopt;
        switch (in[i]) {
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        case 'x': {
            bool ok = false;
            const QByteArray digits = in.mid(i + 1, 2);
            const int code = digits.toInt(&ok, 16);
            if (!ok || digits.size() != 2)
                return std::nullopt;
            out += char(code);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

QStringList parseCodes(const QString& text) {
    QStringList codes;
    static const QRegularExpression separators(QStringLiteral("[,\\n]"));
    for (const QString& part : text.split(separators)) {
        const QString code = part.trimmed();
        if (!code.isEmpty() && !code.startsWith(u'#'))
            codes << code;
    }
    return codes;
}

} // namespace korva::sim
