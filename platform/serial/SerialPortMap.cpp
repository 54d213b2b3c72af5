#include "SerialPortMap.h"

#include <QCollator>
#include <QFile>
#include <QSerialPortInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace korva::platform {

QString SerialPortMap::settingsFile() {
    const QString fromEnv = qEnvironmentVariable("KORVA_WORKSTATION_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/korva/estacao.ini";
}

SerialPortMap SerialPortMap::load() {
    const QString path = settingsFile();
    if (!QFile::exists(path))
        return {};
    QSettings settings(path, QSettings::IniFormat);
    return fromSettings(settings);
}

SerialPortMap SerialPortMap::fromSettings(QSettings& settings) {
    SerialPortMap map;
    settings.beginGroup("serial");
    for (const QString& key : settings.childKeys())
        map.addMapping(key, settings.value(key).toString().trimmed());
    settings.endGroup();
    return map;
}

QString SerialPortMap::device(const QString& name) const {
    const QString wanted = name.trimmed();
    if (isDevicePath(wanted))
        return wanted;
    for (const auto& [mapped, target] : m_ports) {
        if (mapped.compare(wanted, Qt::CaseInsensitive) == 0)
            return target;
    }
    return wanted;
}

QStringList SerialPortMap::names() const {
    QStringList result;
    for (const auto& entry : m_ports)
        result << entry.first;
    QCollator natural;
    natural.setNumericMode(true);
    natural.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(result.begin(), result.end(), natural);
    return result;
}

QStringList SerialPortMap::detectionCandidates() const {
    QStringList result = names();
    QStringList reached;
    for (const auto& entry : m_ports)
        reached << entry.second;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (!reached.contains(info.systemLocation()))
            result << info.systemLocation();
    }
    return result;
}

} // namespace korva::platform
