#include "SerialSettings.h"

#include <QSettings>

namespace korva::platform {

QStringList SerialSettings::applyTo(QSerialPort& port) const {
    QStringList refused;
    if (!port.setBaudRate(baudRate))
        refused << QStringLiteral("baud rate %1").arg(baudRate);
    if (!port.setDataBits(dataBits))
        refused << QStringLiteral("%1 data bits").arg(int(dataBits));
    if (!port.setStopBits(stopBits))
        refused << QStringLiteral("stop bits %1").arg(int(stopBits));
    if (!port.setParity(parity))
        refused << QStringLiteral("parity %1").arg(int(parity));
    if (!port.setFlowControl(flowControl))
        refused << QStringLiteral("flow control %1").arg(int(flowControl));
    return refused;
}

SerialSettings SerialSettings::load(const QString& file, const QString& group) {
    SerialSettings s;
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(group);
    s.portName = ini.value("port").toString();
    s.baudRate = ini.value("baud_rate", s.baudRate).toInt();
    const int data = ini.value("data_bits", int(s.dataBits)).toInt();
    if (data >= 5 && data <= 8)
        s.dataBits = QSerialPort::DataBits(data);
    const int stop = ini.value("stop_bits", int(s.stopBits)).toInt();
    if (stop == QSerialPort::OneStop || stop == QSerialPort::OneAndHalfStop || stop == QSerialPort::TwoStop)
        s.stopBits = QSerialPort::StopBits(stop);
    const int parity = ini.value("parity", int(s.parity)).toInt();
    if (parity == QSerialPort::NoParity ||
        (parity >= QSerialPort::EvenParity && parity <= QSerialPort::MarkParity))
        s.parity = QSerialPort::Parity(parity);
    const int flow = ini.value("flow_control", int(s.flowControl)).toInt();
    if (flow >= QSerialPort::NoFlowControl && flow <= QSerialPort::SoftwareControl)
        s.flowControl = QSerialPort::FlowControl(flow);
    return s;
}

void SerialSettings::save(const QString& file, const QString& group) const {
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(group);
    ini.setValue("port", portName);
    ini.setValue("baud_rate", baudRate);
    ini.setValue("data_bits", int(dataBits));
    ini.setValue("stop_bits", int(stopBits));
    ini.setValue("parity", int(parity));
    ini.setValue("flow_control", int(flowControl));
}

} // namespace korva::platform
