#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QSettings;

namespace korva::platform {

// The printer part of the workstation's settings file (INI). The original system opened port names such
// as "LPT1", "COM2" or a printer share as files; here a name is mapped to a real target:
//
//   [ports]                                 one port per line, read exactly as written (backslashes are
//   \\SRV\ZEBRA = tcp://192.168.0.51:9100   plain characters, so printer shares fit); ';' starts a comment
//   LPT1 = tcp://192.168.0.50:9100          (at the start of a line or after a blank)
//
//   [printers]                              the same as ordinary INI keys (no backslashes in names)
//   LPT1=tcp://192.168.0.50:9100          raw TCP (JetDirect) printer; ?timeout=SECONDS overrides the default
//   ZEBRA=cups:Zebra_Expedicao            raw job to that CUPS queue
//   COM1=/dev/ttyUSB0?baud=9600&parity=none&flow=rtscts   a device; a serial one with its line settings
//   ARQUIVO=file:/var/tmp/etiqueta.prn    a file, replaced by each job
//
//   [printing]
//   tcp_timeout=10                        seconds a printer (TCP or device) has to take a whole job
//
// Port names compare without regard to case; a name in both groups takes its [ports] line.
class PrinterSettings {
public:
    static constexpr int defaultTcpTimeoutMs = 10000;

    // KORVA_WORKSTATION_SETTINGS when set, else ~/.config/korva/estacao.ini.
    static QString settingsFile();
    // Reads the file now (every job reads it again, so an edited map applies at once).
    static PrinterSettings load();
    static PrinterSettings fromFile(const QString& path);
    // [printers] and [printing] only.
    static PrinterSettings fromSettings(QSettings& settings);

    // The NAME = TARGET lines of the [ports] groups of an INI text, names and targets trimmed, a target
    // in double quotes taken without them. Lines without "=" are left out.
    static QList<QPair<QString, QString>> literalPorts(const QByteArray& ini);

    std::optional<QString> mapping(const QString& port) const;
    int tcpTimeoutMs() const { return m_tcpTimeoutMs; }

    void addMapping(const QString& port, const QString& target) { m_ports.append({port, target}); }
    void setTcpTimeoutMs(int ms) { m_tcpTimeoutMs = ms; }

private:
    QList<QPair<QString, QString>> m_ports;
    int m_tcpTimeoutMs = defaultTcpTimeoutMs;
};

} // namespace korva::platform
