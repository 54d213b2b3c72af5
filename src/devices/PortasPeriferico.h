#pragma once

#include "TParametrizacaoPeriferico.h"

#include <serial/SerialSettings.h>

#include <QString>

class QObject;
class TClienteSocketBalanca;
namespace korva::platform {
class PacketFramer;
class SerialConnection;
} // namespace korva::platform

// Opening and closing the workstation's device ports (scales and code readers).
namespace Rotinas {

using korva::platform::SerialConnection;
using korva::platform::SerialSettings;

// The folder of the port settings file "PORT.INI": "BRIVANTA" in the user's configuration folder,
// created when missing.
QString diretorioConfiguracao();
QString arquivoConfiguracaoPorta();
// Stores the settings of a port in the file, under the port's objectName.
void gravarConfiguracaoPorta(const SerialConnection& porta, const QString& pasta, const QString& arquivo);
SerialSettings lerConfiguracaoPorta(const SerialConnection& porta, const QString& pasta,
                                    const QString& arquivo);

// The scale's line settings from the record; a baud rate or data bits outside the accepted values keep
// the current ones.
SerialSettings configuracaoSerialBalanca(const TParametrizacaoPeriferico& r, const SerialSettings& atual);
// Code reader 1 or 2.
SerialSettings configuracaoSerialLeitor(const TParametrizacaoPeriferico& r, int leitor,
                                        const SerialSettings& atual);

// Opens a scale port: a serial port (true when it was opened) or the TCP client (false: its connection is
// confirmed later by confirmarConexaoSocket). Anything else is an unknown device.
bool abrirPortaPeriferico(QObject* conexao, const TParametrizacaoPeriferico& r);
void fecharPortaPeriferico(QObject* conexao);
bool portaSerialExiste(const QString& nome);
void confirmarConexaoSocket(TClienteSocketBalanca& cliente);

// The framer of a scale: a packet runs from the start character to the stop character (codes of the
// record; 0 = none), both kept in the packet, since the settings count positions from the start character.
void configurarFramerBalanca(korva::platform::PacketFramer& framer, const TParametrizacaoPeriferico& r);

// Opens code reader 1 or 2 on a serial port with its framer (start and stop texts excluded from the code).
bool abrirPortaLeitor(QObject* porta, const TParametrizacaoPeriferico& r, int leitor = 1);

} // namespace Rotinas
