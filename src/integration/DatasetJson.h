#pragma once

#include <QJsonArray>

namespace korva::platform {
class Query;
}

namespace korva {

// The rows of an executed select as the integration's wire format: one object per row, in row order;
// each non-null column becomes a member named by the column in lower case, typed by the column's declared
// type on either engine (text: string; integer: integer; floating point: number; date: the string
// "yyyy-MM-dd HH:mm:ss"); columns of other kinds are left out. The same rows give the same JSON on SQLite
// and on PostgreSQL.
QJsonArray datasetParaJson(platform::Query& query);

} // namespace korva
