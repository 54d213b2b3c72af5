#include "RequisicaoHttp.h"

#include "SigiloCredenciais.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace korva {

RespostaHttp executarHttp(const PedidoHttp& pedido) {
    // A manager per request, as the service's calls are few and far between; it lives on this thread.
    QNetworkAccessManager rede;
    // The address is the service itself: no proxy from the environment may see the credentials.
    rede.setProxy(QNetworkProxy::NoProxy);
    rede.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    QNetworkRequest req(pedido.url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!pedido.usuario.isEmpty() || !pedido.senha.isEmpty())
        req.setRawHeader("Authorization", SigiloCredenciais::autorizacaoBasica(pedido.usuario, pedido.senha));
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (pedido.ssl)
        req.setSslConfiguration(*pedido.ssl);

    QNetworkReply* reply = rede.sendCustomRequest(req, pedido.metodo, pedido.corpo);

    QEventLoop espera;
    QTimer prazo;
    prazo.setSingleShot(true);
    bool esgotado = false;
    QObject::connect(&prazo, &QTimer::timeout, &espera, [&] {
        esgotado = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    prazo.start(pedido.prazo);
    if (!reply->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    prazo.stop();

    RespostaHttp r;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    r.status = status.isValid() ? status.toInt() : 0;
    if (!esgotado)
        r.corpo = reply->readAll();
    if (esgotado) {
        r.status = 0;
        r.semResposta = true;
        r.erro = QStringLiteral("Sem resposta do serviço em %1 ms").arg(pedido.prazo.count());
    } else if (reply->error() != QNetworkReply::NoError || r.status < 200 || r.status > 299) {
        r.semResposta = r.status == 0;
        r.erro = reply->errorString();
    }
    delete reply;
    return r;
}

} // namespace korva
