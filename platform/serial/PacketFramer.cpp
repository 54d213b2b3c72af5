#include "PacketFramer.h"

namespace korva::platform {

QList<QByteArray> PacketFramer::feed(const QByteArray& bytes) {
    m_buffer += bytes;
    QList<QByteArray> packets;
    while (auto next = takePacket())
        packets.append(*next);
    return packets;
}

std::optional<QByteArray> PacketFramer::flush() {
    if (!seekStart())
        return std::nullopt;
    const qsizetype body = m_buffer.size() - m_start.size();
    std::optional<QByteArray> result;
    if (body > 0)
        result = packet(body, 0);
    m_buffer.clear();
    return result;
}

// Moves the buffer to the beginning of a packet; false when none has begun.
bool PacketFramer::seekStart() {
    if (m_start.isEmpty()) {
        qsizetype breaks = 0;
        while (breaks < m_buffer.size() && (m_buffer[breaks] == '\r' || m_buffer[breaks] == '\n'))
            ++breaks;
        m_buffer.remove(0, breaks);
        return !m_buffer.isEmpty();
    }
    const qsizetype at = m_buffer.indexOf(m_start);
    if (at < 0) {
        // Keep what may be the first part of a start text cut by the read.
        m_buffer = m_buffer.right(m_start.size() - 1);
        return false;
    }
    m_buffer.remove(0, at);
    return true;
}

std::optional<QByteArray> PacketFramer::takePacket() {
    while (seekStart()) {
        const qsizetype bodyStart = m_start.size();
        const qsizetype stopAt = m_stop.isEmpty() ? -1 : m_buffer.indexOf(m_stop, bodyStart);
        // Where the packet ends and how long its stop text is, when it is complete.
        qsizetype end = -1;
        qsizetype stopLength = 0;
        if (stopAt >= 0) {
            end = stopAt;
            stopLength = m_stop.size();
        }
        if (m_size > 0 && bodyStart + m_size < (end >= 0 ? end : m_buffer.size() + 1)) {
            end = bodyStart + m_size;
            stopLength = 0;
        }
        const qsizetype nextStart = m_start.isEmpty() ? -1 : m_buffer.indexOf(m_start, bodyStart);
        if (nextStart >= 0 && (end < 0 || nextStart < end)) {
            if (needsFlush()) {
                const QByteArray result = packet(nextStart - bodyStart, 0);
                m_buffer.remove(0, nextStart);
                return result;
            }
            // The packet in progress lost its end: the device has begun the next one.
            m_buffer.remove(0, nextStart);
            continue;
        }
        if (end >= 0) {
            const QByteArray result = packet(end - bodyStart, stopLength);
            m_buffer.remove(0, end + stopLength);
            return result;
        }
        if (m_buffer.size() - bodyStart > m_maxLength)
            m_buffer.clear();
        return std::nullopt;
    }
    return std::nullopt;
}

QByteArray PacketFramer::packet(qsizetype bodyLength, qsizetype stopLength) const {
    if (m_include)
        return m_buffer.left(m_start.size() + bodyLength + stopLength);
    return m_buffer.mid(m_start.size(), bodyLength);
}

} // namespace korva::platform
