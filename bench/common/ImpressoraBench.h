#pragma once

// The benchmarks' label printer: a raw TCP listener on its own threads that notes the moment each job's
// last byte arrived, in order of arrival.
#include <QtGlobal>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {

using Relogio = std::chrono::steady_clock;

class Impressora {
public:
    Impressora() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int sim = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 64);
        socklen_t n = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n);
        m_porta = ntohs(a.sin_port);
        m_aceitar = std::thread([this] { aceitar(); });
    }
    ~Impressora() {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_aceitar.join();
    }
    quint16 porta() const { return m_porta; }
    std::size_t trabalhos() {
        std::lock_guard lock(m_mutex);
        return m_fins.size();
    }
    // Waits (at most 30 s) for job number n (1-based) and gives when its last byte arrived.
    bool aguardar(std::size_t n, Relogio::time_point* fim) {
        std::unique_lock lock(m_mutex);
        if (!m_chegou.wait_for(lock, std::chrono::seconds(30), [&] { return m_fins.size() >= n; }))
            return false;
        *fim = m_fins[n - 1];
        return true;
    }

private:
    void aceitar() {
        for (;;) {
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0)
                return;
            std::thread([this, c] {
                char buf[4096];
                while (::read(c, buf, sizeof buf) > 0) {
                }
                const auto fim = Relogio::now();
                ::close(c);
                std::lock_guard lock(m_mutex);
                m_fins.push_back(fim);
                m_chegou.notify_all();
            }).detach();
        }
    }
    int m_fd = -1;
    quint16 m_porta = 0;
    std::thread m_aceitar;
    std::mutex m_mutex;
    std::condition_variable m_chegou;
    std::vector<Relogio::time_point> m_fins;
};

} // namespace bench
