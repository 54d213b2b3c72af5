#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

class QSettings;

namespace korva::platform::hostdb {

struct DemoUser {
    QString name;
    QString password;
};

// A scale of the demo workstation on the network.
struct DemoNetworkScale {
    QString host;
    int port = 0;
};

// What the demo installation is told by its settings file ([demo] group): its users and where this
// workstation's devices are. Every line has a scale of its own; the devices default to what a plant's
// workstation would have.
struct DemoSettings {
    QList<DemoUser> users;    // users=NAME:password,...
    QString serialScale;      // serial_scale=    device of the deboning bench scale (the simulator's pty)
    QString networkScaleHost; // network_scale=   HOST:PORT of the carcass rail's platform scale
    int networkScalePort = 0;
    DemoNetworkScale offalScale;     // offal_scale=     HOST:PORT of the offal bench scale
    DemoNetworkScale portionedScale; // portioned_scale= HOST:PORT of the portioning room's bench scale
    QString printerPort; // printer_port=   port name the workstation's port map sends to the printer
    // The external service the slaughter line sends its data to (./run demo starts its simulator there):
    QString integrationUrl;      // integration_service=  http://HOST:PORT
    QString integrationUser;     // integration_user=     its basic-authentication user
    QString integrationPassword; // integration_password= and password (a setting, never in the code)
};

DemoSettings demoSettingsFrom(QSettings& settings);

// The weights each simulated scale of the demo plays (a balanca-sim script), by the scale's setting name:
// serial_scale_weights=, network_scale_weights=, offal_scale_weights=, portioned_scale_weights= of the
// [demo] group. ./run demo starts the simulators with them.
QMap<QString, QString> demoScaleWeights(QSettings& settings);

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
