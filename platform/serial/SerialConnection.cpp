#include "SerialConnection.h"

#include "SerialPortMap.h"

#include <QLoggingCategory>
#include <QPointer>

namespace korva::platform {

namespace {
Q_LOGGING_CATEGORY(lcSerial, "korva.serial")

// Opens with the settings every device accepts; the configured ones follow once the port is open.
void plainLine(QSerialPort& port) {
    port.setBaudRate(9600);
    port.setDataBits(QSerialPort::Data8);
    port.setStopBits(QSerialPort::OneStop);
    port.setParity(QSerialPort::NoParity);
    port.setFlowControl(QSerialPort::NoFlowControl);
}
} // namespace

SerialConnection::SerialConnection(QObject* parent) : QObject(parent) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietFlushMs);
    m_reconnect.setInterval(0);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialConnection::readAvailable);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialConnection::handleError);
    connect(&m_quiet, &QTimer::timeout, this, &SerialConnection::flushQuiet);
    connect(&m_reconnect, &QTimer::timeout, this, &SerialConnection::tryReconnect);
}

SerialConnection::~SerialConnection() {
    m_port.disconnect(this);
    m_port.close();
}

QString SerialConnection::deviceName() const {
    return SerialPortMap::load().device(m_settings.portName);
}

bool SerialConnection::open() {
    close();
    m_error.clear();
    m_port.setPortName(deviceName());
    plainLine(m_port);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = m_port.errorString();
        return false;
    }
    const QStringList refused = m_settings.applyTo(m_port);
    if (!refused.isEmpty())
        qCInfo(lcSerial) << m_port.portName() << "keeps its line settings for" << refused.join(", ");
    clearBuffers();
    return true;
}

void SerialConnection::close() {
    m_losing = false;
    m_reconnect.stop();
    m_quiet.stop();
    m_framer.clear();
    if (m_port.isOpen())
        m_port.close();
}

void SerialConnection::setFramerAttached(bool attached) {
    m_attached = attached;
    if (!attached) {
        m_quiet.stop();
        m_framer.clear();
    }
}

void SerialConnection::clearBuffers() {
    m_framer.clear();
    if (m_port.isOpen())
        m_port.clear();
}

qint64 SerialConnection::write(const QByteArray& bytes) {
    return m_port.isOpen() ? m_port.write(bytes) : -1;
}

bool SerialConnection::deviceAvailable(const QString& name) {
    const QString device = SerialPortMap::load().device(name);
    if (device.isEmpty())
        return false;
    QSerialPort probe(device);
    plainLine(probe);
    if (!probe.open(QIODevice::ReadWrite))
        return false;
    probe.close();
    return true;
}

void SerialConnection::readAvailable() {
    QByteArray bytes = m_port.readAll();
    if (m_discardNull)
        bytes.replace('\0', QByteArray());
    if (bytes.isEmpty())
        return;
    QPointer<SerialConnection> alive(this);
    emit bytesReceived(bytes);
    if (!alive || !m_attached)
        return;
    deliver(m_framer.feed(bytes));
    if (alive && m_attached && m_framer.needsFlush() && m_framer.hasPending())
        m_quiet.start();
}

void SerialConnection::deliver(const QList<QByteArray>& packets) {
    QPointer<SerialConnection> alive(this);
    for (const QByteArray& packet : packets) {
        emit packetReceived(packet);
        // A receiver may close, detach or delete the connection: the rest of the read is dropped.
        if (!alive || !m_attached || !m_port.isOpen())
            return;
    }
}

void SerialConnection::flushQuiet() {
    if (!m_attached)
        return;
    if (auto packet = m_framer.flush())
        deliver({*packet});
}

void SerialConnection::handleError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError &&
        error != QSerialPort::WriteError)
        return;
    if (!m_port.isOpen() || m_losing)
        return;
    // The device keeps failing until the port is closed; it is closed from the event loop, outside the
    // port's own notification, and the errors until then are ignored.
    m_losing = true;
    m_error = m_port.errorString();
    QTimer::singleShot(0, this, &SerialConnection::loseDevice);
}

void SerialConnection::loseDevice() {
    if (!m_losing)
        return;
    close();
    if (m_reconnect.interval() > 0)
        m_reconnect.start();
    emit connectionLost(m_error);
}

void SerialConnection::keepTrying() {
    if (!m_port.isOpen() && m_reconnect.interval() > 0)
        m_reconnect.start();
}

void SerialConnection::tryReconnect() {
    const QString device = deviceName();
    m_port.setPortName(device);
    plainLine(m_port);
    if (!m_port.open(QIODevice::ReadWrite))
        return;
    m_settings.applyTo(m_port);
    clearBuffers();
    m_reconnect.stop();
    emit reconnected();
}

} // namespace korva::platform
