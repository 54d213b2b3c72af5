/*
 * Opens the installation's INI settings: the file named by KORVA_CONFIG, or korva.ini in the
 * executable's directory when that variable is empty or unset.
 */
#include "ConfiguracaoInstalacao.h"

#include <QCoreApplication>
#include <QDir>

namespace korva {

std::unique_ptr<QSettings> configuracaoInstalacao() {
    QString file = qEnvironmentVariable("KORVA_CONFIG");
    if (file.isEmpty())
        file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korva.ini"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace korva
