#include "ServicoSimulado.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

namespace korva::integracaosim {

namespace {

const QByteArray kPrefixoControle = "/_sim/";

QByteArray razao(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Headers that carry credentials never reach the record.
bool credencial(const QByteArray& nome) {
    const QByteArray n = nome.toLower();
    return n == "authorization" || n == "proxy-authorization" || n == "cookie";
}

QString texto(const QJsonValue& v) {
    if (v.isDouble())
        return QString::number(v.toDouble(), 'f', 0);
    return v.toString();
}

// The resource a body belongs to and the key its data is kept under.
struct Chave {
    QString recurso;
    QString chave;
};

Chave chaveEnvio(const QJsonObject& corpo) {
    auto primeira = [&corpo](const char* membro) {
        return corpo.value(QLatin1String(membro)).toArray().at(0).toObject();
    };
    if (corpo.contains(QLatin1String("recebimento")))
        return {QStringLiteral("Recebimento"),
                texto(primeira("recebimento").value(QLatin1String("id_ordem_compra_integracao")))};
    if (corpo.contains(QLatin1String("carcaca_pesagem")))
        return {QStringLiteral("PesagemAbate"),
                texto(primeira("lote_abate").value(QLatin1String("id_lote_abate")))};
    if (corpo.contains(QLatin1String("lote_abate")))
        return {QStringLiteral("EscalaAbate"),
                primeira("lote_abate").value(QLatin1String("data")).toString().left(10)};
    return {};
}

Chave chaveRetirada(const QJsonObject& corpo) {
    if (corpo.contains(QLatin1String("id_ordem_compra_gado")))
        return {QStringLiteral("Recebimento"), texto(corpo.value(QLatin1String("id_ordem_compra_gado")))};
    if (corpo.contains(QLatin1String("id_lote_abate")))
        return {QStringLiteral("PesagemAbate"), texto(corpo.value(QLatin1String("id_lote_abate")))};
    if (corpo.contains(QLatin1String("data_abate")))
        return {QStringLiteral("EscalaAbate"), corpo.value(QLatin1String("data_abate")).toString().left(10)};
    return {};
}

QJsonObject resposta(int resultado, const QString& status) {
    return {{QStringLiteral("result"), resultado}, {QStringLiteral("status"), status}};
}

QString nomeMetodo(QHttpServerRequest::Method metodo) {
    return QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(metodo)))
        .toUpper();
}

QByteArray json(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

void anota(const QString& linha) {
    QTextStream(stdout) << linha << Qt::endl;
}

} // namespace

ServicoSimulado::ServicoSimulado(const QString& usuario, const QString& senha, QObject* parent)
    : QAbstractHttpServer(parent),
      m_autorizacao("Basic " + (usuario + QLatin1Char(':') + senha).toUtf8().toBase64()) {}

quint16 ServicoSimulado::escutar(const QHostAddress& endereco, quint16 porta) {
    m_endereco = endereco;
    m_porta = listen(endereco, porta);
    return m_porta;
}

bool ServicoSimulado::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (request.url().path().toUtf8().startsWith(kPrefixoControle))
        controle(request, socket);
    else
        servico(request, socket);
    return true;
}

void ServicoSimulado::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    responder(socket, 404, resposta(0, QStringLiteral("Recurso inexistente")));
}

void ServicoSimulado::controle(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString caminho = request.url().path().mid(kPrefixoControle.size());
    const auto metodo = request.method();
    using M = QHttpServerRequest::Method;
    if (caminho == QLatin1String("roteiro") && metodo == M::Post) {
        QString erro;
        const QJsonDocument doc = QJsonDocument::fromJson(request.body());
        const QJsonArray passos = doc.isArray() ? doc.array() : QJsonArray{doc.object()};
        if (!m_roteiro.acrescentar(passos, &erro))
            return responder(socket, 400, resposta(0, erro));
        return responder(socket, 200, resposta(1, QStringLiteral("%1 passos").arg(m_roteiro.tamanho())));
    }
    if (caminho == QLatin1String("roteiro") && metodo == M::Delete) {
        m_roteiro.limpar();
        return responder(socket, 200, resposta(1, QStringLiteral("roteiro vazio")));
    }
    if (caminho == QLatin1String("requisicoes") && metodo == M::Get)
        return responder(socket, 200, QJsonDocument(m_requisicoes).toJson(QJsonDocument::Compact), {});
    if (caminho == QLatin1String("requisicoes") && metodo == M::Delete) {
        m_requisicoes = {};
        return responder(socket, 200, resposta(1, QStringLiteral("nenhuma requisição")));
    }
    if (caminho == QLatin1String("estado") && metodo == M::Get) {
        QJsonObject estado;
        for (auto it = m_estado.cbegin(); it != m_estado.cend(); ++it)
            estado.insert(it.key(), it.value());
        return responder(socket, 200, estado);
    }
    if (caminho == QLatin1String("recusar") && metodo == M::Post) {
        const int ms = QJsonDocument::fromJson(request.body()).object().value(QLatin1String("ms")).toInt();
        recusar(ms);
        return responder(socket, 200, resposta(1, QStringLiteral("recusando por %1 ms").arg(ms)));
    }
    responder(socket, 404, resposta(0, QStringLiteral("Comando desconhecido")));
}

void ServicoSimulado::servico(const QHttpServerRequest& request, QTcpSocket* socket) {
    Pedido pedido{request.method(), request.url().path(), request.body(),
                  request.value("authorization") == m_autorizacao};
    registrar(request, pedido.autenticado);
    const std::optional<Passo> passo = m_roteiro.proximo(nomeMetodo(pedido.metodo), pedido.caminho);
    const QPointer<QTcpSocket> destino(socket);
    // A delayed answer is worked out when it goes: what the service does waits with it.
    auto responde = [this, destino, pedido, passo] {
        if (destino)
            atender(destino, pedido, passo);
    };
    if (passo && passo->atrasoMs > 0)
        QTimer::singleShot(passo->atrasoMs, this, responde);
    else
        responde();
}

void ServicoSimulado::atender(const QPointer<QTcpSocket>& destino, const Pedido& pedido,
                              const std::optional<Passo>& passo) {
    const QString metodo = nomeMetodo(pedido.metodo);
    if (passo && passo->derrubar) {
        anota(QStringLiteral("%1 %2 derrubada").arg(metodo, pedido.caminho));
        destino->abort();
        return;
    }
    int status = 200;
    QByteArray corpo;
    if (!pedido.autenticado) {
        status = 401;
        corpo = json(resposta(0, QStringLiteral("Usuário ou senha inválidos")));
    } else if (passo && passo->corpo) {
        status = passo->http != 0 ? passo->http : 200;
        corpo = *passo->corpo;
    } else if (passo && (passo->http != 0 || passo->resultado)) {
        status = passo->http != 0 ? passo->http : 200;
        corpo = json(resposta(passo->resultado.value_or(status == 200 ? 1 : 0),
                              passo->status.isEmpty() ? QStringLiteral("Falha simulada") : passo->status));
    } else {
        const QPair<int, QJsonObject> r = executar(pedido);
        status = r.first;
        corpo = json(r.second);
    }
    anota(QStringLiteral("%1 %2 %3").arg(metodo, pedido.caminho).arg(status));
    responder(destino, status, corpo,
              status == 401 ? QByteArray("WWW-Authenticate: Basic realm=\"integracao\"\r\n") : QByteArray());
}

QPair<int, QJsonObject> ServicoSimulado::executar(const Pedido& pedido) {
    using M = QHttpServerRequest::Method;
    if (pedido.metodo != M::Put && pedido.metodo != M::Post)
        return {405, resposta(0, QStringLiteral("Método não aceito"))};
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(pedido.corpo, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return {400, resposta(0, QStringLiteral("JSON inválido"))};
    const QJsonObject corpo = doc.object();
    if (pedido.metodo == M::Put) {
        const Chave c = chaveEnvio(corpo);
        if (c.recurso.isEmpty())
            return {400, resposta(0, QStringLiteral("Dados não reconhecidos"))};
        m_estado[c.recurso].insert(c.chave, corpo);
        return {200, resposta(1, QStringLiteral("%1 %2 gravado").arg(c.recurso, c.chave))};
    }
    const Chave c = chaveRetirada(corpo);
    if (c.recurso.isEmpty())
        return {400, resposta(0, QStringLiteral("Dados não reconhecidos"))};
    if (!m_estado.value(c.recurso).contains(c.chave))
        return {200, resposta(0, QStringLiteral("%1 %2 não encontrado").arg(c.recurso, c.chave))};
    m_estado[c.recurso].remove(c.chave);
    return {200, resposta(1, QStringLiteral("%1 %2 excluído").arg(c.recurso, c.chave))};
}

void ServicoSimulado::registrar(const QHttpServerRequest& request, bool autenticado) {
    QJsonObject cabecalhos;
    const auto lista = request.headers();
    for (const auto& [nome, valor] : lista)
        if (!credencial(nome))
            cabecalhos.insert(QString::fromLatin1(nome).toLower(), QString::fromUtf8(valor));
    m_requisicoes.append(QJsonObject{{QStringLiteral("metodo"), nomeMetodo(request.method())},
                                     {QStringLiteral("caminho"), request.url().path()},
                                     {QStringLiteral("cabecalhos"), cabecalhos},
                                     {QStringLiteral("autenticado"), autenticado},
                                     {QStringLiteral("corpo"), QString::fromUtf8(request.body())}});
}

void ServicoSimulado::recusar(int ms) {
    anota(QStringLiteral("recusando conexões por %1 ms").arg(ms));
    // Connections already accepted (this command's own) are left alone.
    const QList<QTcpServer*> servidores = servers();
    for (QTcpServer* s : servidores)
        s->close();
    QTimer::singleShot(std::max(ms, 0), this, [this, servidores] {
        for (QTcpServer* s : servidores)
            if (!s->listen(m_endereco, m_porta))
                anota(QStringLiteral("não foi possível voltar a escutar: %1").arg(s->errorString()));
        anota(QStringLiteral("aceitando conexões"));
    });
}

void ServicoSimulado::responder(const QPointer<QTcpSocket>& socket, int status, const QByteArray& corpo,
                                const QByteArray& cabecalhosExtras) {
    if (!socket)
        return;
    QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + ' ' + razao(status) + "\r\n";
    r += "Content-Type: application/json; charset=utf-8\r\n";
    r += cabecalhosExtras;
    r += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n";
    r += corpo;
    socket->write(r);
    socket->disconnectFromHost();
}

void ServicoSimulado::responder(const QPointer<QTcpSocket>& socket, int status, const QJsonObject& corpo) {
    responder(socket, status, json(corpo));
}

} // namespace korva::integracaosim
