#include "FilaMensagensBalanca.h"

#include <widgets/EventGuard.h>

namespace korva {

FilaMensagensBalanca::FilaMensagensBalanca(Leitor leitor, QObject* parent)
    : QObject(parent), m_leitor(std::move(leitor)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { platform::EventGuard::run([this] { proxima(); }); });
}

void FilaMensagensBalanca::entregar(const QString& mensagem, int espera) {
    if (espera <= 0 && m_fila.isEmpty()) {
        m_leitor(mensagem);
        return;
    }
    m_fila.enqueue(mensagem);
    while (m_fila.size() > m_limite)
        m_fila.dequeue();
    if (!m_timer.isActive())
        m_timer.start(qMax(espera, 0));
}

void FilaMensagensBalanca::limpar() {
    m_fila.clear();
    m_timer.stop();
}

void FilaMensagensBalanca::proxima() {
    if (m_fila.isEmpty())
        return;
    const QString mensagem = m_fila.dequeue();
    // The next one waits its turn even when reading this one fails.
    if (!m_fila.isEmpty())
        m_timer.start();
    m_leitor(mensagem);
}

} // namespace korva
