#pragma once

#include "TParametrizacaoPeriferico.h"

#include <QString>

namespace Rotinas {

// The peripheral settings of a workstation of a company, with the scale item idItem (0: the default
// scale). A workstation without a settings row gets the defaults of TParametrizacaoPeriferico.
TParametrizacaoPeriferico carregarParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao,
                                                           double idItem);

// The select the loader runs, for idItem 0 (default scale) or a given item.
QString parametrizacaoPerifericoSQL(bool itemInformado);

// A port name as stored: names of the original ("com3") in upper case, a device path as it was typed.
QString nomePortaPeriferico(const QString& texto);

} // namespace Rotinas
