#include "Simulator.h"

#include <cstdio>

namespace korva::sim {

Simulator::Simulator(QList<Reading> readings, const ShapeOptions& shape, const Pacing& pacing,
                     QObject* parent)
    : QObject(parent), script(std::move(readings)), builder(shape), pacing(pacing) {
    timer.setInterval(pacing.rateMs);
    connect(&timer, &QTimer::timeout, this, &Simulator::tick);
}

void Simulator::addChannel(Channel* channel) {
    channels.append(channel);
    if (pacing.request)
        channel->setPolling(*pacing.request, [this] { return nextMessage(); });
    if (pacing.waitListener)
        connect(channel, &Channel::listenerConnected, this, &Simulator::start);
}

void Simulator::setHandOverFile(std::unique_ptr<HandOverFile> file) {
    handOver = std::move(file);
}

void Simulator::start() {
    if (started || pacing.request)
        return;
    started = true;
    tick();
    timer.start();
}

void Simulator::stop() {
    timer.stop();
    for (Channel* channel : std::as_const(channels))
        channel->close();
    if (handOver)
        handOver->remove();
}

std::optional<Reading> Simulator::nextReading() {
    for (;;) {
        if (position >= script.size()) {
            if (pacing.once)
                return std::nullopt;
            position = 0;
        }
        if (!script.at(position).hold)
            break;
        if (releases == 0)
            return last;
        --releases;
        ++position;
    }
    const Reading reading = script.at(position++);
    last = reading;
    // The last reading stays on offer for one period, like every other, before the simulator ends.
    if (pacing.once && position == script.size())
        QTimer::singleShot(pacing.request ? 0 : pacing.rateMs, this, &Simulator::finished);
    return reading;
}

QByteArray Simulator::nextMessage() {
    const std::optional<Reading> reading = nextReading();
    if (!reading)
        return {};
    const QByteArray message = builder.message(*reading);
    log(message);
    return message;
}

void Simulator::tick() {
    if (handOver) {
        const std::optional<Reading> reading = nextReading();
        if (!reading)
            return;
        const QByteArray line = builder.handOverLine(*reading);
        log(line);
        QString error;
        if (!handOver->write(line, &error))
            std::fprintf(stderr, "balanca-sim: %s\n", qPrintable(error));
        return;
    }
    const QByteArray message = nextMessage();
    if (message.isEmpty())
        return;
    for (Channel* channel : std::as_const(channels))
        channel->send(message);
}

void Simulator::log(const QByteArray& message) const {
    if (!pacing.verbose)
        return;
    QByteArray shown;
    for (const char c : message) {
        const auto u = uchar(c);
        shown += (u < 0x20 || u > 0x7e || c == '\\')
                     ? QByteArray("\\x") + QByteArray::number(u, 16).rightJustified(2, '0')
                     : QByteArray(1, c);
    }
    std::fprintf(stderr, "%s\n", shown.constData());
}

} // namespace korva::sim
