#pragma once

#include <QString>

class IGeradorEtiqueta;

// Sends a label file to a printer port: its lines joined without separators, then CR LF, in Windows-1252
// ("GENERIC": a raw spooler job; "TSPRN" and "PRN": the default printer; other names: the workstation's
// port map, else a file of that name). Shows a message (size 20, error sound) for each failing step.
// Returns true when it failed, also, without a message, when the file does not exist.
bool enviarArquivoPorta(const QString& arquivo, const QString& porta, IGeradorEtiqueta& gerador);
