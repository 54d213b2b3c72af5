#pragma once

#include <QSerialPort>
#include <QString>

namespace korva::platform {

// The line settings of a serial port. A port opens with plain 8N1 and gets these settings once open, each
// one on its own: a setting the device refuses (a pseudo-terminal refuses 7 data bits, parity and modem
// lines) is left as it was and never stops the port from opening.
struct SerialSettings {
    QString portName; // as configured: a device path, or a name of the workstation's port map
    qint32 baudRate = 9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;

    // Applies the line settings to an open port; returns the names of the settings the device refused.
    QStringList applyTo(QSerialPort& port) const;

    // The port settings file of a workstation ("PORT.INI"): one group per port kind, its layout our own.
    static SerialSettings load(const QString& file, const QString& group = QStringLiteral("porta"));
    void save(const QString& file, const QString& group = QStringLiteral("porta")) const;

    bool operator==(const SerialSettings&) const = default;
};

} // namespace korva::platform
