#include "Users.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <db/postgres/PostgresHandle.h>

#include <QRandomGenerator>
#include <QUuid>

#include <openssl/evp.h>

namespace korva::platform::hostdb {

namespace {
// PBKDF2-SHA256 at the work factor current guidance asks for; hashes of fewer iterations are made again
// at their user's next successful login.
constexpr int kIterations = 600000;

QByteArray newSalt() {
    QByteArray salt(16, Qt::Uninitialized);
    for (auto& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    return salt;
}

void storeHash(const QSqlDatabase& db, const QString& name, const QString& password) {
    const QByteArray salt = newSalt();
    Query::execute(db,
                   QStringLiteral("UPDATE korva.usuario SET senha_hash = :hash, senha_sal = :sal, iteracoes = :iteracoes "
                                  "WHERE usuario = :usuario"),
                   {{QStringLiteral("hash"), QString::fromLatin1(Users::hash(password, salt, kIterations).toHex())},
                    {QStringLiteral("sal"), QString::fromLatin1(salt.toHex())},
                    {QStringLiteral("iteracoes"), kIterations},
                    {QStringLiteral("usuario"), name}});
}

bool constantTimeEqual(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QString quoted(const QString& text, QChar quote) {
    return quote + QString(text).replace(quote, QString(2, quote)) + quote;
}

void createRole(const QSqlDatabase& db, const QString& role, const QString& password) {
    if (role.toUtf8().size() > 63)
        throw DbError(QStringLiteral("Nome de usuário longo demais: no máximo 63 caracteres."));
    if (password.isEmpty())
        throw DbError(QStringLiteral("Senha não informada."));
    Query q(db);
    q.setSql(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m JOIN pg_catalog.pg_roles g ON g.oid = m.roleid "
                            "WHERE m.member = r.oid AND g.rolname = :grupo) FROM pg_catalog.pg_roles r WHERE r.rolname = :papel"));
    q.bind(QStringLiteral("grupo"), QString::fromLatin1(Users::kApplicationRole));
    q.bind(QStringLiteral("papel"), role);
    q.exec();
    const bool exists = q.next();
    // An operator command must never take over the administrator's role or another application's.
    if (exists && !q.value(0).toBool())
        throw DbError(QStringLiteral("O usuário %1 já existe no servidor e não é um usuário do sistema.").arg(role.toUpper()));
    // Role names and the verifier cannot be bound: both are quoted, and the password itself never appears.
    const QString verifier = quoted(postgres::encryptPassword(db, role, password), QLatin1Char('\''));
    Query::execute(db, exists ? QStringLiteral("ALTER ROLE %1 WITH LOGIN PASSWORD %2").arg(quoted(role, QLatin1Char('"')), verifier)
                              : QStringLiteral("CREATE ROLE %1 WITH LOGIN PASSWORD %2 IN ROLE %3")
                                    .arg(quoted(role, QLatin1Char('"')), verifier, QLatin1String(Users::kApplicationRole)));
}
} // namespace

QByteArray Users::hash(const QString& password, const QByteArray& salt, int iterations) {
    // OpenSSL's PBKDF2 is several times faster than a loop of Qt's HMAC: the same bytes, a shorter login.
    const QByteArray secret = password.toUtf8();
    QByteArray key(32, Qt::Uninitialized);
    if (iterations < 1 ||
        PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), int(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    return key;
}

int Users::iterations() {
    return kIterations;
}

void Users::createUser(const QSqlDatabase& db, const QString& user, const QString& password, const QString& nome) {
    const QString name = user.trimmed().toUpper();
    if (name.isEmpty())
        throw DbError(QStringLiteral("Nome de usuário não informado."));
    if (Connections::engine(db) == Engine::PostgreSQL) {
        createRole(db, name.toLower(), password);
        return;
    }
    const QByteArray salt = newSalt();
    Query::execute(db,
                   // A user keeps its number (and its administration) when its password changes; a new one
                   // takes the next number, and the first user of a database administers it.
                   QStringLiteral("INSERT INTO korva.usuario (usuario, nome, senha_hash, senha_sal, iteracoes, ativo, criado_em, "
                                  "id_usuario, administrador) "
                                  "VALUES (:usuario, :nome, :hash, :sal, :iteracoes, 1, sysdate(), "
                                  "(SELECT COALESCE(MAX(u.id_usuario), 0) + 1 FROM korva.usuario u), "
                                  "(SELECT CASE WHEN COUNT(*) = 0 THEN 1 ELSE 0 END FROM korva.usuario u)) "
                                  "ON CONFLICT (usuario) DO UPDATE SET nome = excluded.nome, senha_hash = excluded.senha_hash, "
                                  "senha_sal = excluded.senha_sal, iteracoes = excluded.iteracoes, ativo = 1"),
                   {{QStringLiteral("usuario"), name},
                    {QStringLiteral("nome"), nome.isEmpty() ? name : nome},
                    {QStringLiteral("hash"), QString::fromLatin1(hash(password, salt, kIterations).toHex())},
                    {QStringLiteral("sal"), QString::fromLatin1(salt.toHex())},
                    {QStringLiteral("iteracoes"), kIterations}});
}

bool Users::checkPassword(const QSqlDatabase& db, const QString& user, const QString& password) {
    Query q(db);
    q.setSql(QStringLiteral("SELECT senha_hash, senha_sal, iteracoes FROM korva.usuario WHERE usuario = :usuario AND ativo = 1"));
    q.bind(QStringLiteral("usuario"), user.trimmed().toUpper());
    q.exec();
    if (!q.next() || q.value(0).isNull())
        return false;
    const QByteArray expected = QByteArray::fromHex(q.value(0).toString().toLatin1());
    const QByteArray salt = QByteArray::fromHex(q.value(1).toString().toLatin1());
    const int iterations = q.value(2).toInt();
    if (!constantTimeEqual(expected, hash(password, salt, iterations)))
        return false;
    if (iterations < kIterations)
        storeHash(db, user.trimmed().toUpper(), password);
    return true;
}

bool Users::anyUser(const QSqlDatabase& db) {
    return !Query::scalar(db, QStringLiteral("SELECT 1 FROM korva.usuario WHERE ativo = 1")).isNull();
}

bool Users::checkAdministrator(const QSqlDatabase& db, const QString& user, const QString& password) {
    const QVariant administrador = Query::scalar(
        db, QStringLiteral("SELECT administrador FROM korva.usuario WHERE usuario = :usuario AND ativo = 1"),
        {{QStringLiteral("usuario"), user.trimmed().toUpper()}});
    return administrador.toInt() == 1 && checkPassword(db, user, password);
}

bool Users::checkPassword(const ConnectionSettings& settings, const QString& user, const QString& password) {
    const QString name = QStringLiteral("korva_login_check_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    ConnectionSettings s = settings;
    bool ok = false;
    if (settings.engine == Engine::PostgreSQL) {
        // Without a password libpq would fall back to PGPASSWORD or ~/.pgpass: not this user's word.
        if (password.isEmpty())
            return false;
        s.user = user.trimmed().toLower();
        s.password = password;
        try {
            Connections::open(name, s);
            ok = true;
        } catch (const DbError&) {
            ok = false;
        }
    } else {
        s.user.clear();
        s.password.clear();
        try {
            ok = checkPassword(Connections::open(name, s), user, password);
        } catch (const DbError&) {
            ok = false;
        }
    }
    Connections::close(name);
    return ok;
}

} // namespace korva::platform::hostdb
