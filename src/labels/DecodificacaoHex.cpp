#include "DecodificacaoHex.h"

#include <QByteArray>
#include <cctype>

QString decodificarHexUnicode(const QString& hex) {
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const int byte = hex.mid(i, 2).toInt(&ok, 16);
        // toInt also takes a sign or blanks; only two hexadecimal digits count.
        if (!ok || !isxdigit(hex.at(i).toLatin1()) || !isxdigit(hex.at(i + 1).toLatin1()))
            break;
        bytes.append(char(byte));
    }
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8))));
    return text;
}
