#pragma once

#include <QString>
#include <QStringList>

namespace korva {

// Keeps the service's credentials out of every text the integration logs, stores or shows: the password,
// the Authorization value sent with it (and its base64 part alone) and the user:password part of any URL.
// A service that echoes them in an answer or an error page does not get them into the log either.
class SigiloCredenciais {
public:
    SigiloCredenciais() = default;
    SigiloCredenciais(const QString& usuario, const QString& senha);

    QString ocultar(const QString& texto) const;
    QByteArray ocultar(const QByteArray& texto) const;

    // The value of the Authorization header for these credentials.
    static QByteArray autorizacaoBasica(const QString& usuario, const QString& senha);

private:
    QStringList m_segredos; // longest first, so that a longer secret is never left half hidden
};

} // namespace korva
