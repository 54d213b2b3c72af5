#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

namespace korva {

// One request to the integration service.
struct PedidoHttp {
    QUrl url;
    QByteArray metodo; // "PUT" or "POST"
    QByteArray corpo;  // JSON, UTF-8
    QString usuario;
    QString senha;
    std::chrono::milliseconds prazo{120000}; // for the whole call: connection, sending and the answer
    // Certificates trusted for https besides the system's (a plant's own authority); the default is the
    // system's configuration. Certificate errors are never ignored, whatever is given here.
    std::optional<QSslConfiguration> ssl;
};

struct RespostaHttp {
    int status = 0;           // the HTTP status; 0 when no answer came
    QByteArray corpo;         // the answer's body (also of an error status)
    QString erro;             // what went wrong, empty on a 2xx answer
    bool semResposta = false; // nothing came back: refused, dropped, TLS refused, deadline passed
};

// Sends the request with basic authentication from the first request on and waits for its answer. The
// calling thread's events keep flowing meanwhile, except the user's input; the call ends at the deadline
// at the latest. Safe on any thread that has (or may run) an event loop.
RespostaHttp executarHttp(const PedidoHttp& pedido);

} // namespace korva
