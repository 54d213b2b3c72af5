#include "Demo.h"

#include "Installer.h"
#include "Users.h"

#include <db/Errors.h>
#include <db/Query.h>
#include <db/Transaction.h>

#include <QDir>
#include <QSettings>

namespace korva::platform::hostdb {

QList<DemoUser> demoUsersFrom(QSettings& settings) {
    QList<DemoUser> users;
    const QStringList entries = settings.value(QStringLiteral("demo/users")).toStringList();
    for (const QString& entry : entries) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (colon > 0)
            users.append({entry.left(colon).trimmed(), entry.mid(colon + 1)});
    }
    return users;
}

void installDemo(const QSqlDatabase& db, const QList<DemoUser>& users) {
    if (users.isEmpty())
        throw DbError(QStringLiteral("As configurações da demonstração não trazem usuários ([demo] users=NOME:senha,...)."));
    const QStringList files = QDir(QStringLiteral(":/hostdb/demo")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    {
        Transaction tx(db);
        for (const QString& file : files)
            runScript(db, resourceText(QStringLiteral(":/hostdb/demo/") + file));
        tx.commit();
    }
    for (const DemoUser& user : users) {
        Users::createUser(db, user.name, user.password);
        Query::execute(db,
                       QStringLiteral("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) "
                                      "SELECT :usuario, codigo_empresa FROM korva_fis.empresa e WHERE NOT EXISTS "
                                      "(SELECT 1 FROM korva.usuario_empresa u WHERE u.usuario = :usuario AND u.codigo_empresa = e.codigo_empresa)"),
                       {{QStringLiteral("usuario"), user.name.toUpper()}});
    }
}

} // namespace korva::platform::hostdb
