#pragma once

#include <QLoggingCategory>

// Every statement with its bound values; off by default, switch on with
// QT_LOGGING_RULES="korva.sql.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcKorvaSql)
