#include "EnderecoApi.h"

#include "ErroIntegracao.h"

#include <QCoreApplication>

namespace korva {

namespace {

ErroIntegracao portaNaoDetectada() {
    return ErroIntegracao(QCoreApplication::translate(
        "korva::tBrivantaApi",
        "Porta de comunicação não detectada na url BrivantaAPI\" Por favor verifique"));
}

} // namespace

EnderecoApi EnderecoApi::ler(const QString& url) {
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        throw portaNaoDetectada();
    if (u.port() <= 0)
        throw portaNaoDetectada();
    EnderecoApi e;
    e.esquema = esquema;
    e.host = u.host();
    e.porta = u.port();
    e.caminhoBase = u.path();
    while (e.caminhoBase.endsWith(QLatin1Char('/')))
        e.caminhoBase.chop(1);
    return e;
}

QUrl EnderecoApi::recurso(const QString& caminho) const {
    QUrl u;
    u.setScheme(esquema);
    u.setHost(host);
    u.setPort(porta);
    QString p = caminho.trimmed();
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    u.setPath(caminhoBase + p);
    return u;
}

QString EnderecoApi::base() const {
    return QStringLiteral("%1://%2:%3").arg(esquema, host).arg(porta);
}

} // namespace korva
