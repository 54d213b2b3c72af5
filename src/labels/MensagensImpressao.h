#pragma once

#include <QString>

// The operator's texts for labels that cannot go out.

// A port name ("LPT1", "COM2", a printer share) that the workstation's port map does not name: which port,
// and how to map it.
QString mensagemPortaNaoMapeada(const QString& porta);

// A label whose text is blank: `linhas` lines (or texts) came out of the layout, none with anything to
// print.
QString mensagemEtiquetaEmBranco(const QString& idLayout, int linhas);
