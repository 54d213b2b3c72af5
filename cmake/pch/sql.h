// Precompiled for targets that use QtSql.
#pragma once
#include "core.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
