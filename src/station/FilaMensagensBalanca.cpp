/*
 * Delays scale messages with one single-shot timer and keeps only the newest message pending;
 * proxima hands that message to the reader when the timer fires.
 */
#include "FilaMensagensBalanca.h"

#include <widgets/EventGuard.h>

namespace korva {

FilaMensagensBalanca::FilaMensagensBalanca(Leitor leitor, QObject* parent)
    : QObject(parent), m_leitor(std::move(leitor)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { platform::EventGuard::run([this] { proxima(); }); });
}

void FilaMensagensBalanca::entregar(const QString& mensagem, int espera) {
    // A message goes straight out only when there is no wait and nothing is pending. Otherwise it
    // replaces the pending message and leaves with the running timer.
    if (espera <= 0 && !m_timer.isActive()) {
        m_leitor(mensagem);
        return;
    }
    // A message still waiting is older than this one: only the newest is read.
    m_pendente = mensagem;
    m_temPendente = true;
    // A running timer is not restarted, so a replacement keeps the first message's deadline.
    if (!m_timer.isActive())
        m_timer.start(qMax(espera, 0));
}

void FilaMensagensBalanca::limpar() {
    m_temPendente = false;
    m_pendente.clear();
    m_timer.stop();
}

void FilaMensagensBalanca::proxima() {
    if (!m_temPendente)
        return;
    const QString mensagem = m_pendente;
    // The queue is cleared before the reader runs, so the reader can hand over a new message
    // without it being wiped.
    limpar();
    m_leitor(mensagem);
}

} // namespace korva
