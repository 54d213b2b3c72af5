#pragma once

#include <db/ConnectionSettings.h>

#include <QString>
#include <QStringList>
#include <optional>

namespace korva::platform::hostdb {

// A sequence to create, read from "CREATE SEQUENCE schema.name [START WITH n] [INCREMENT BY m]".
struct SequenceDefinition {
    QString name;
    qint64 start = 1;
    qint64 increment = 1;
};

std::optional<SequenceDefinition> parseSequence(const QString& statement);

// The one place where the portable DDL becomes each engine's dialect. Returns the statement to run, or an
// empty text when the statement does not apply to the engine (a schema on SQLite, a statement marked for
// the other engine with "-- @sqlite" / "-- @postgres"). Sequences are handled by the installer.
QString translateDdl(const QString& statement, Engine engine);

} // namespace korva::platform::hostdb
