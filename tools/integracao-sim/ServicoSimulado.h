#pragma once

#include "Roteiro.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

class QTcpSocket;

namespace korva::integracaosim {

// The plant's external integration service as the tests and the demo need it. PUT sends a reception, a
// day's slaughter schedule or a lot's carcass weighings, POST withdraws one; each is kept by its key (the
// order's integration id, the date, the lot) so the service's state can be read back. Requests must carry
// HTTP basic authentication with the configured user and password. Answers are {"result":1,"status":...},
// or what the script says.
//
// Paths under /_sim/ control the simulator (no authentication): POST /_sim/roteiro adds script steps,
// DELETE /_sim/roteiro clears them; GET /_sim/requisicoes lists every service request (method, path,
// headers without the credentials, body), DELETE clears the list; GET /_sim/estado is the service's data;
// POST /_sim/recusar {"ms": N} refuses every connection for N milliseconds.
class ServicoSimulado : public QAbstractHttpServer {
public:
    ServicoSimulado(const QString& usuario, const QString& senha, QObject* parent = nullptr);

    // Listens on the address and port (0: any free port); the port, or 0 when it failed.
    quint16 escutar(const QHostAddress& endereco, quint16 porta);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void controle(const QHttpServerRequest& request, QTcpSocket* socket);
    // What an answer needs of its request, kept for a delayed one.
    struct Pedido {
        QHttpServerRequest::Method metodo;
        QString caminho;
        QByteArray corpo;
        bool autenticado = false;
    };
    void servico(const QHttpServerRequest& request, QTcpSocket* socket);
    void atender(const QPointer<QTcpSocket>& destino, const Pedido& pedido,
                 const std::optional<Passo>& passo);
    // The answer of a healthy service, changing its data: status code and body.
    QPair<int, QJsonObject> executar(const Pedido& pedido);
    void registrar(const QHttpServerRequest& request, bool autenticado);
    void recusar(int ms);

    static void responder(const QPointer<QTcpSocket>& socket, int status, const QByteArray& corpo,
                          const QByteArray& cabecalhosExtras = {});
    static void responder(const QPointer<QTcpSocket>& socket, int status, const QJsonObject& corpo);

    QByteArray m_autorizacao; // the one Authorization value the service accepts
    Roteiro m_roteiro;
    QJsonArray m_requisicoes;
    QHash<QString, QJsonObject> m_estado; // resource -> key -> the body sent
    QHostAddress m_endereco;
    quint16 m_porta = 0;
};

} // namespace korva::integracaosim
