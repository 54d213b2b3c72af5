#pragma once

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

class QSettings;

namespace korva::platform::hostdb {

struct DemoUser {
    QString name;
    QString password;
};

// What the demo installation is told by its settings file ([demo] group): its users and where this
// workstation's devices are. The devices default to what a plant's workstation would have.
struct DemoSettings {
    QList<DemoUser> users;    // users=NAME:password,...
    QString serialScale;      // serial_scale=   device of the serial scale (the simulator's pseudo-terminal)
    QString networkScaleHost; // network_scale=  HOST:PORT of the network scale
    int networkScalePort = 0;
    QString printerPort; // printer_port=   port name the workstation's port map sends to the printer
};

DemoSettings demoSettingsFrom(QSettings& settings);

// The workstation name the module computes (NomeMaquinaCliente): the remote-desktop client's name when it is
// a usable one, else the computer name, at most 15 characters; upper case. The demo keys this workstation's
// peripheral settings by it.
QString demoWorkstationName();

// The dates the demo data is written with, all relative to the database's clock at install time, by the
// names the demo scripts bind (":hoje", ":ontem", ...).
QVariantMap demoDates(const QDateTime& now);

// Installs the demo plant's data: every file of demo/ in name order, with the dates and this workstation's
// settings bound, in one transaction; then moves the sequences past the keys the demo used.
void installDemoData(const QSqlDatabase& db, const DemoSettings& settings);

// The demo plant's data and its users, who get access to the demo company.
void installDemo(const QSqlDatabase& db, const DemoSettings& settings);

} // namespace korva::platform::hostdb
