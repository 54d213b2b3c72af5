#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QSettings;

namespace korva::platform {

// The printer part of the workstation's settings file (INI). The original system opened port names such
// as "LPT1" or "COM2" as files; on this platform a name can be mapped to a real target:
//
//   [printers]
//   LPT1=tcp://192.168.0.50:9100          raw TCP (JetDirect) printer; ?timeout=SECONDS overrides the default
//   ZEBRA=cups:Zebra_Expedicao            raw job to that CUPS queue
//   COM1=/dev/usb/lp0                     a device path, written as it is
//   ARQUIVO=file:/var/tmp/etiqueta.prn    a file, replaced by each job
//
//   [printing]
//   tcp_timeout=10                        seconds a TCP printer has to accept a whole job (default 10)
//
// Port names compare without regard to case. A name that is not in the map is opened as a file.
class PrinterSettings {
public:
    static constexpr int defaultTcpTimeoutMs = 10000;

    // KORVA_WORKSTATION_SETTINGS when set, else ~/.config/korva/estacao.ini.
    static QString settingsFile();
    // Reads the file now (every job reads it again, so an edited map applies at once).
    static PrinterSettings load();
    static PrinterSettings fromSettings(QSettings& settings);

    std::optional<QString> mapping(const QString& port) const;
    int tcpTimeoutMs() const { return m_tcpTimeoutMs; }

    void addMapping(const QString& port, const QString& target) { m_ports.append({port, target}); }
    void setTcpTimeoutMs(int ms) { m_tcpTimeoutMs = ms; }

private:
    QList<QPair<QString, QString>> m_ports;
    int m_tcpTimeoutMs = defaultTcpTimeoutMs;
};

} // namespace korva::platform
