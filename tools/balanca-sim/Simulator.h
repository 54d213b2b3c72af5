#pragma once

#include "Channel.h"
#include "HandOverFile.h"
#include "MessageShape.h"
#include "Script.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

namespace korva::sim {

struct Pacing {
    int rateMs = 250;            // one reading every rateMs
    bool once = false;           // stop after the script instead of starting it again
    bool waitListener = false;   // start the script when the first listener connects
    std::optional<char> request; // polled protocol: send nothing unasked, answer each request character
    bool verbose = false;        // log every message on standard error
};

// Plays the weight script: turns each reading into a message of the chosen shape and hands it to every
// channel, or writes it to the hand-over file.
class Simulator : public QObject {
    Q_OBJECT
public:
    Simulator(QList<Reading> readings, const ShapeOptions& shape, const Pacing& pacing,
              QObject* parent = nullptr);

    void addChannel(Channel* channel);
    void setHandOverFile(std::unique_ptr<HandOverFile> file);
    void start();
    // Flushes and closes every channel and removes the hand-over file.
    void stop();
    // The script goes on past its next "hold" step (or past the one it waits at now).
    void release() { ++releases; }

signals:
    // The script ran once to its end (only with Pacing::once).
    void finished();

private:
    std::optional<Reading> nextReading();
    QByteArray nextMessage();
    void tick();
    void log(const QByteArray& message) const;

    QList<Reading> script;
    qsizetype position = 0;
    int releases = 0;
    Reading last; // sent again while the script holds
    MessageBuilder builder;
    Pacing pacing;
    QList<Channel*> channels;
    std::unique_ptr<HandOverFile> handOver;
    QTimer timer;
    bool started = false;
};

} // namespace korva::sim
