#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <optional>

namespace korva::integracaosim {

// One scripted answer of the simulated service, used by the next request of its method on its path (any
// method or path when it names none). Without a script the service answers as a healthy one would.
struct Passo {
    QString caminho;                 // "caminho": the request path it applies to; empty: any
    QString metodo;                  // "metodo": the request method it applies to ("PUT", "POST"); empty: any
    int atrasoMs = 0;                // "atraso_ms": wait this long before answering
    int http = 0;                    // "http": the status code; 0 keeps the normal one
    std::optional<int> resultado;    // "resultado": the answer's "result"
    QString status;                  // "status": the answer's "status"
    std::optional<QByteArray> corpo; // "corpo": this body as it is ("" is an empty answer)
    bool derrubar = false;           // "derrubar": close the connection without answering
    int vezes = 1;                   // "vezes": how many requests it answers; -1 every one

    // A step from its JSON object; nullopt with the reason when a member has the wrong kind.
    static std::optional<Passo> deJson(const QJsonObject& objeto, QString* erro);
};

// The script: steps taken in order, each by the first request that fits it.
class Roteiro {
public:
    // Adds the steps of a JSON array; false with the reason when one is invalid (nothing is added then).
    bool acrescentar(const QJsonArray& passos, QString* erro);
    void limpar() { m_passos.clear(); }
    int tamanho() const { return int(m_passos.size()); }

    // The step for a request of this method on this path, counted as used; nullopt when none fits.
    std::optional<Passo> proximo(const QString& metodo, const QString& caminho);

private:
    QList<Passo> m_passos;
};

} // namespace korva::integracaosim
