#pragma once

#include <QString>

class IGeradorEtiqueta;

// Sends a label file to a printer port: its lines joined without separators, then CR LF, in Windows-1252
// ("GENERIC": a raw spooler job; "TSPRN" and "PRN": the default printer, declared as Windows-1252 text;
// other names: the workstation's port map, or an absolute device path). Shows a message (size 20, error
// sound) for each failing step, also for a blank file and a port the map does not name. Returns true when
// it failed, also, without a message, when the file does not exist.
bool enviarArquivoPorta(const QString& arquivo, const QString& porta, IGeradorEtiqueta& gerador);
