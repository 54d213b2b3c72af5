#pragma once

#include "PacketFramer.h"
#include "SerialSettings.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>

namespace korva::platform {

// A serial device with its packet framer: opens the port named in its settings (through the workstation's
// port map), delivers each framed packet, and survives the device going away.
//
// A device that disappears (a USB adapter pulled, the other end of a pseudo-terminal closed) floods read
// errors: the port is closed on the first read or resource error, connectionLost() is emitted once, and,
// with a reconnect interval, the port is opened again on a timer until the device answers to its name
// again (reconnected()). Nothing here blocks.
class SerialConnection : public QObject {
    Q_OBJECT
public:
    // Without a stop text and a size, a packet ends after this quiet time on the line.
    static constexpr int quietFlushMs = 50;

    explicit SerialConnection(QObject* parent = nullptr);
    ~SerialConnection() override;

    SerialSettings& settings() { return m_settings; }
    const SerialSettings& settings() const { return m_settings; }
    void setSettings(const SerialSettings& settings) { m_settings = settings; }
    PacketFramer& framer() { return m_framer; }
    QSerialPort& port() { return m_port; }

    // Opens the port (closing it first) and clears its buffers. False when the device is missing or busy;
    // errorString() tells why. A refused line setting is logged and leaves the port open.
    bool open();
    void close();
    bool isOpen() const { return m_port.isOpen(); }
    QString errorString() const { return m_error; }
    // The device the configured name reaches now.
    QString deviceName() const;

    // A detached framer delivers nothing (received bytes still reach bytesReceived()).
    void setFramerAttached(bool attached);
    bool framerAttached() const { return m_attached; }
    // Drops null bytes as they arrive.
    void setDiscardNull(bool discard) { m_discardNull = discard; }
    void clearBuffers();
    qint64 write(const QByteArray& bytes);

    // 0 (default): a lost device stays closed until open() is called again.
    void setReconnectInterval(int ms) { m_reconnect.setInterval(ms); }
    // A device missing now (open() failed) is opened on the reconnect timer as soon as it answers to its
    // name, which reconnected() tells. Nothing happens without a reconnect interval or while open.
    void keepTrying();
    bool reconnecting() const { return m_reconnect.isActive(); }

    // Whether a device path or mapped name can be opened now for exclusive reading and writing.
    static bool deviceAvailable(const QString& name);

signals:
    void packetReceived(const QByteArray& packet);
    void bytesReceived(const QByteArray& bytes);
    void connectionLost(const QString& reason);
    void reconnected();

private:
    void readAvailable();
    void deliver(const QList<QByteArray>& packets);
    void flushQuiet();
    void handleError(QSerialPort::SerialPortError error);
    void loseDevice();
    void tryReconnect();

    SerialSettings m_settings;
    QSerialPort m_port;
    PacketFramer m_framer;
    QTimer m_quiet;
    QTimer m_reconnect;
    QString m_error;
    bool m_attached = true;
    bool m_discardNull = false;
    bool m_losing = false;
};

} // namespace korva::platform
