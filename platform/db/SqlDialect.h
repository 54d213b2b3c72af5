#pragma once

#include "ConnectionSettings.h"

#include <QString>

namespace korva::platform {

// The few places where one SQL text must name different objects per engine, kept in one place: the
// session-private tables (the scratch list KORVA.CLAUSULA_IN and the hand-over rows KORVA.KORVA_SESSION)
// live in each engine's per-session temporary schema.
QString adaptSql(const QString& sql, Engine engine);

// Splits a script into statements: a statement ends with a line ending in ";", except inside a
// BEGIN ... END; block (trigger bodies) and inside $$ ... $$ bodies.
QStringList splitScript(const QString& script);

} // namespace korva::platform
