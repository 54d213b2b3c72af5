#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <functional>

namespace korva {

// Holds scale messages back for a set time before each one is read, without blocking the screen: every
// message is handed over `espera` ms after the previous one, in arrival order. With no wait a message
// goes out at once (unless earlier ones are still waiting). A scale that sends faster than the wait
// allows cannot fill memory: past `limite` waiting messages the oldest is dropped, as a full serial
// buffer would.
class FilaMensagensBalanca : public QObject {
    Q_OBJECT
public:
    using Leitor = std::function<void(const QString& mensagem)>;
    static constexpr int limitePadrao = 64;

    explicit FilaMensagensBalanca(Leitor leitor, QObject* parent = nullptr);

    void entregar(const QString& mensagem, int espera);
    // Drops what still waits (the scale buffer was cleared, or the scale changed).
    void limpar();
    qsizetype pendentes() const { return m_fila.size(); }
    void setLimite(int limite) { m_limite = limite; }

private:
    void proxima();

    Leitor m_leitor;
    QQueue<QString> m_fila;
    QTimer m_timer;
    int m_limite = limitePadrao;
};

} // namespace korva
