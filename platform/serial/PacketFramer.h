#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace korva::platform {

// Cuts the byte stream of a serial device into packets: a packet begins with the start text and ends with
// the stop text, or once it holds the fixed size. Plain object, no device and no timer.
//
// - Bytes before a start text are dropped. A start text inside an unfinished packet begins a new packet
//   (the first one lost its end).
// - Without a start text, line breaks (CR, LF) at the head of a packet are dropped: they are the end of the
//   previous line when a device ends its lines with CR LF and the stop text is only CR, and would shift
//   every position of the next message.
// - Without a stop text and a size, a packet ends at the next start text, or when the owner calls flush()
//   (after a quiet moment on the line).
// - A packet that grows past maxLength without its end is dropped, so the buffer stays bounded.
// - includeStrings: the start and stop texts stay in the delivered packet (scales read positions counted
//   from the start character); otherwise only what lies between them is delivered (code readers).
class PacketFramer {
public:
    static constexpr qsizetype defaultMaxLength = 1024;

    void setStartString(const QByteArray& text) { m_start = text; }
    void setStopString(const QByteArray& text) { m_stop = text; }
    // Body length that completes a packet (start text not counted); 0 = no fixed size.
    void setSize(qsizetype size) { m_size = size; }
    void setIncludeStrings(bool include) { m_include = include; }
    void setMaxLength(qsizetype length) { m_maxLength = length; }

    const QByteArray& startString() const { return m_start; }
    const QByteArray& stopString() const { return m_stop; }
    qsizetype size() const { return m_size; }
    bool includeStrings() const { return m_include; }

    // Appends received bytes and returns every packet they complete, in order.
    QList<QByteArray> feed(const QByteArray& bytes);
    // Ends the packet in progress and returns it (no packet when nothing is pending).
    std::optional<QByteArray> flush();
    // Drops whatever is pending.
    void clear() { m_buffer.clear(); }
    bool hasPending() const { return !m_buffer.isEmpty(); }
    // True when packets end only by flush(): no stop text and no size.
    bool needsFlush() const { return m_stop.isEmpty() && m_size <= 0; }

private:
    bool seekStart();
    std::optional<QByteArray> takePacket();
    QByteArray packet(qsizetype bodyLength, qsizetype stopLength) const;

    QByteArray m_start;
    QByteArray m_stop;
    qsizetype m_size = 0;
    bool m_include = false;
    qsizetype m_maxLength = defaultMaxLength;
    QByteArray m_buffer; // starts with the start text once a packet has begun
};

} // namespace korva::platform
