#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>

namespace korva::sim {

// One way the simulated scale reaches the station (TCP listener, pseudo-terminal).
class Channel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends one message to whoever listens now; nobody listening loses it, as with a real scale.
    virtual void send(const QByteArray& message) = 0;
    // Pushes out what is still queued and stops listening.
    virtual void close() = 0;
    // What the station must open, e.g. "tcp 127.0.0.1:9301" or "pty /dev/pts/4".
    virtual QString description() const = 0;

    // Polled protocol: each received request character is answered, on the same connection, with the
    // message answer() returns (nothing when it returns empty bytes). Other received bytes are ignored.
    void setPolling(char request, std::function<QByteArray()> answer) {
        pollRequest = request;
        pollAnswer = std::move(answer);
    }

signals:
    void listenerConnected();

protected:
    // The answers owed for the bytes received, in order.
    QByteArray answersFor(const QByteArray& received) const {
        QByteArray answers;
        if (!pollRequest)
            return answers;
        for (const char c : received) {
            if (c == *pollRequest)
                answers += pollAnswer();
        }
        return answers;
    }

private:
    std::optional<char> pollRequest;
    std::function<QByteArray()> pollAnswer;
};

} // namespace korva::sim
