#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace korva {

// Holds scale messages back for a set time before each one is read, without blocking the screen: a
// message is handed over `espera` ms after it arrived, in arrival order. With no wait a message goes out
// at once. A scale that sends faster than the wait allows never puts the screen behind: a message still
// waiting when a newer one arrives is replaced by it, so the weight read is at most one reading old.
class FilaMensagensBalanca : public QObject {
    Q_OBJECT
public:
    using Leitor = std::function<void(const QString& mensagem)>;

    explicit FilaMensagensBalanca(Leitor leitor, QObject* parent = nullptr);

    void entregar(const QString& mensagem, int espera);
    // Drops what still waits (the scale buffer was cleared, or the scale changed).
    void limpar();
    bool pendente() const { return m_temPendente; }

private:
    void proxima();

    Leitor m_leitor;
    QString m_pendente;
    bool m_temPendente = false;
    QTimer m_timer;
};

} // namespace korva
