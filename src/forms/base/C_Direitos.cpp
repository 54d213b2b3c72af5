#include "C_Direitos.h"

#include <db/Query.h>

namespace korva {

TDireitos LeDireitos() {
    platform::Query q;
    q.setSql(QStringLiteral(
        "SELECT COALESCE(get_no_insert(), 0) NO_INSERT, COALESCE(get_no_update(), 0) NO_UPDATE, "
        "COALESCE(get_no_delete(), 0) NO_DELETE"));
    q.exec();
    TDireitos d;
    if (q.next()) {
        d.NO_Insert = q.value(QStringLiteral("NO_INSERT")).toInt() == 1;
        d.NO_Update = q.value(QStringLiteral("NO_UPDATE")).toInt() == 1;
        d.NO_Delete = q.value(QStringLiteral("NO_DELETE")).toInt() == 1;
    }
    return d;
}

} // namespace korva
