#include "PrinterSettings.h"

#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace korva::platform {

Q_LOGGING_CATEGORY(lcPrinterSettings, "korva.printing")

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
    return fromFile(path);
}

PrinterSettings PrinterSettings::fromFile(const QString& path) {
    PrinterSettings result;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        result.m_ports = literalPorts(file.readAll());
    QSettings settings(path, QSettings::IniFormat);
    const PrinterSettings keyed = fromSettings(settings);
    result.m_ports += keyed.m_ports;
    result.m_tcpTimeoutMs = keyed.m_tcpTimeoutMs;
    return result;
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

QList<QPair<QString, QString>> PrinterSettings::literalPorts(const QByteArray& ini) {
    QList<QPair<QString, QString>> ports;
    bool inPorts = false;
    const QStringList lines = QString::fromUtf8(ini).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i).trimmed();
        // A comment may follow a value after a blank (share names and targets hold no ';').
        static const QRegularExpression comment(QStringLiteral("\\s;.*$"));
        line.remove(comment);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inPorts = line.compare(QLatin1String("[ports]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inPorts)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString name = line.left(equals).trimmed();
        QString target = line.mid(equals + 1).trimmed();
        if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) && target.endsWith(QLatin1Char('"')))
            target = target.mid(1, target.size() - 2).trimmed();
        if (equals < 0 || name.isEmpty() || target.isEmpty()) {
            qCWarning(lcPrinterSettings).noquote()
                << "line" << i + 1 << "of the [ports] group is not NAME = TARGET:" << line;
            continue;
        }
        ports.append({name, target});
    }
    return ports;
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
