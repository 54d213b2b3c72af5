#include "RequisicaoHttp.h"

#include "SigiloCredenciais.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cstring>

namespace korva {

namespace {

// The request's body, readable once. After a dropped connection Qt's HTTP layer sends a request again by
// itself, whatever its method, after rewinding its body; this body refuses to rewind, so every request that
// reaches the service is one logged attempt: a dropped call fails, and running it again is the log's
// business (a withdrawal the service already carried out would be refused the second time).
class CorpoUnico : public QIODevice {
public:
    explicit CorpoUnico(QByteArray dados) : m_dados(std::move(dados)) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return m_dados.size(); }
    bool reset() override { return pos() == 0 && QIODevice::reset(); }
    bool seek(qint64 posicao) override { return posicao >= pos() && QIODevice::seek(posicao); }

protected:
    qint64 readData(char* destino, qint64 maximo) override {
        const qint64 n = std::min(maximo, qint64(m_dados.size()) - pos());
        if (n <= 0)
            return n == 0 ? 0 : -1;
        std::memcpy(destino, m_dados.constData() + pos(), size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_dados;
};

} // namespace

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

    CorpoUnico corpo(pedido.corpo);
    QNetworkReply* reply = rede.sendCustomRequest(req, pedido.metodo, &corpo);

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
        // The connection closed after the request went out, and the body would not be sent again.
        r.erro = reply->error() == QNetworkReply::ContentReSendError
                     ? QStringLiteral("Conexão encerrada pelo serviço sem resposta")
                     : reply->errorString();
    }
    delete reply;
    return r;
}

} // namespace korva
