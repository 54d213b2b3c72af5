#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QSettings;

namespace korva::platform {

// Serial port names of the workstation. The settings name ports as the original system did ("COM3"); on
// this platform the [serial] group of the workstation's settings file (the file of the printer map) maps
// such a name to a device:
//
//   [serial]
//   COM1=/dev/ttyUSB0
//   COM3=/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0
//
// A device path ("/dev/ttyUSB0", a pseudo-terminal or a link to one) is used as it is. Names compare
// without regard to case.
class SerialPortMap {
public:
    // KORVA_WORKSTATION_SETTINGS when set, else ~/.config/korva/estacao.ini.
    static QString settingsFile();
    // Reads the file now, so an edited map applies at the next opening.
    static SerialPortMap load();
    static SerialPortMap fromSettings(QSettings& settings);

    static bool isDevicePath(const QString& name) { return name.trimmed().startsWith(u'/'); }

    // The device to open for a configured name: a path as it is, a mapped name's device, else the name
    // itself (a short device name such as "ttyUSB0" is found under /dev by the serial port).
    QString device(const QString& name) const;
    // The mapped names in natural order (COM2 before COM10).
    QStringList names() const;
    // The names to try when looking for a device that answers: the mapped names, then the serial devices
    // present on the machine that no mapped name reaches.
    QStringList detectionCandidates() const;

    void addMapping(const QString& name, const QString& device) { m_ports.append({name, device}); }

private:
    QList<QPair<QString, QString>> m_ports;
};

} // namespace korva::platform
