#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

class QSettings;

namespace korva::platform::hostdb {

struct DemoUser {
    QString name;
    QString password;
};

// The demo users and their passwords, from the [demo] group of the demo settings: users=NAME:password,...
QList<DemoUser> demoUsersFrom(QSettings& settings);

// Installs the demo data (every file of demo/ in name order) and the demo users with rights on every
// program and on the demo companies.
void installDemo(const QSqlDatabase& db, const QList<DemoUser>& users);

} // namespace korva::platform::hostdb
