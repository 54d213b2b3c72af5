#pragma once

#include <QMutex>

// A critical section padded to 128 bytes, so that two locks never share a cache line.
class alignas(128) TFixCriticalSection {
public:
    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }
    bool TryEnter() { return m_mutex.tryLock(); }

private:
    QMutex m_mutex;
};

static_assert(sizeof(TFixCriticalSection) % 128 == 0);

// The process-wide lock of label requests: every request holds it from start to end, so labels of one
// workstation are made strictly one after another. Created on first use, alive until the process ends.
TFixCriticalSection& secaoCriticaEtiquetas();

// Holds a critical section for a scope.
class SecaoCriticaTravada {
public:
    explicit SecaoCriticaTravada(TFixCriticalSection& secao) : m_secao(secao) { m_secao.Enter(); }
    ~SecaoCriticaTravada() { m_secao.Leave(); }
    SecaoCriticaTravada(const SecaoCriticaTravada&) = delete;
    SecaoCriticaTravada& operator=(const SecaoCriticaTravada&) = delete;

private:
    TFixCriticalSection& m_secao;
};
