#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>

namespace korva::platform::sqlite {

// A scalar SQL function implemented in C++. It may run queries on the same connection. A thrown
// exception becomes the SQL error of the statement that called it.
using SqlFunction = std::function<QVariant(const QVariantList& args)>;

// Registers a function on one open SQLite connection; nArgs -1 accepts any count.
void registerFunction(QSqlDatabase& db, const QString& name, int nArgs, SqlFunction function,
                      bool deterministic = false);

// The built-in pack: sysdate, usuario_sessao, empresa_atual, nextval, to_char, rpad, lpad, so_numero.
void registerBuiltinFunctions(QSqlDatabase& db);

} // namespace korva::platform::sqlite
