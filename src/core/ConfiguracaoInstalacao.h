#pragma once

#include <QSettings>
#include <memory>

namespace korva {

// The installation's settings: the INI file named by KORVA_CONFIG (set by the host), else korva.ini beside
// the host program.
std::unique_ptr<QSettings> configuracaoInstalacao();

} // namespace korva
