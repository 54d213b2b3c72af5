/*
 * Hides credentials in texts. The constructor lists every form of the password that a logged text
 * could contain: the plain password, the base64 of user:password, and the percent-encoded form of
 * each. ocultar first masks URL credentials and Authorization values by pattern, then replaces
 * each listed secret with ***. The byte-array overload decodes as UTF-8 and goes through the same
 * steps.
 */
#include "SigiloCredenciais.h"

#include <QRegularExpression>
#include <algorithm>

namespace korva {

namespace {
const QString kOculto = QStringLiteral("***");
}

SigiloCredenciais::SigiloCredenciais(const QString& usuario, const QString& senha) {
    // With no password the list stays empty, and only the two patterns apply.
    if (senha.isEmpty())
        return;
    const QByteArray token = (usuario + QLatin1Char(':') + senha).toUtf8().toBase64();
    m_segredos << senha << QString::fromLatin1(token)
               << QString::fromLatin1(QByteArray(senha.toUtf8()).toPercentEncoding())
               << QString::fromLatin1(token.toPercentEncoding());
    m_segredos.removeDuplicates();
    // Longest first: if the password occurs inside the base64 token, replacing it first would
    // break the token and leave the rest of it visible.
    std::sort(m_segredos.begin(), m_segredos.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

QString SigiloCredenciais::ocultar(const QString& texto) const {
    // user:password@ of a URL, whatever the credentials are.
    static const QRegularExpression urlComCredenciais(QStringLiteral("(\\w+://)[^/@\\s:]*:[^/@\\s]*@"));
    // The value of an Authorization header written out in a text.
    static const QRegularExpression autorizacao(QStringLiteral("(Authorization\\s*:\\s*\\w+\\s+)\\S+"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString r = texto;
    r.replace(urlComCredenciais, QStringLiteral("\\1") + kOculto + QLatin1Char('@'));
    r.replace(autorizacao, QStringLiteral("\\1") + kOculto);
    for (const QString& s : m_segredos)
        r.replace(s, kOculto);
    return r;
}

QByteArray SigiloCredenciais::ocultar(const QByteArray& texto) const {
    return ocultar(QString::fromUtf8(texto)).toUtf8();
}

QByteArray SigiloCredenciais::autorizacaoBasica(const QString& usuario, const QString& senha) {
    return "Basic " + (usuario + QLatin1Char(':') + senha).toUtf8().toBase64();
}

} // namespace korva
