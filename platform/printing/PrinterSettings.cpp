#include "PrinterSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace korva::platform {

QString PrinterSettings::settingsFile() {
    const QString fromEnv = qEnvironmentVariable("KORVA_WORKSTATION_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/korva/estacao.ini";
}

PrinterSettings PrinterSettings::load() {
    const QString path = settingsFile();
    if (!QFile::exists(path))
        return {};
    QSettings settings(path, QSettings::IniFormat);
    return fromSettings(settings);
}

PrinterSettings PrinterSettings::fromSettings(QSettings& settings) {
    PrinterSettings result;
    settings.beginGroup("printers");
    for (const QString& key : settings.childKeys()) {
        // QSettings splits an unquoted value at commas; a target may contain one.
        const QVariant value = settings.value(key);
        const QString target =
            value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
        result.addMapping(key, target.trimmed());
    }
    settings.endGroup();
    bool ok = false;
    const double seconds = settings.value("printing/tcp_timeout").toDouble(&ok);
    if (ok && seconds > 0)
        result.m_tcpTimeoutMs = int(seconds * 1000);
    return result;
}

std::optional<QString> PrinterSettings::mapping(const QString& port) const {
    const QString wanted = port.trimmed();
    for (const auto& [name, target] : m_ports) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return target;
    }
    return std::nullopt;
}

} // namespace korva::platform
