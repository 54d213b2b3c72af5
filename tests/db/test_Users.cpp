/*
 * Exercises hostdb::Users against whichever engine TestDatabase provides. Each test makes a new
 * operator name through newUser, stores a password with createUser, then checks the result through
 * checkPassword, the all_users view, the captured SQL log or the server's catalog. newUser records
 * every role it names in m_roles, so cleanup can wait for that role's sessions to end and drop it
 * on PostgreSQL before the database is released. init gives every test function a fresh
 * TestDatabase. Tests that belong to one engine skip themselves on the other, and rejection checks
 * skip when the server accepts any password for the role.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/Installer.h>
#include <hostdb/Users.h>

#include <QLoggingCategory>
#include <QTest>
#include <QUuid>

namespace {
// Set only while secretsNeverReachTheSqlLog runs; while it is null the handler below keeps
// nothing.
QStringList* capturedLog = nullptr;
// Keeps only messages whose category is exactly korva.sql, compared as C strings, and hands
// nothing on to the previous handler.
void captureSqlLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (capturedLog && qstrcmp(context.category, "korva.sql") == 0)
        capturedLog->append(message);
}
} // namespace

using namespace korva::platform;
using korva::test::TestDatabase;

// Database users on both engines: PBKDF2 rows on SQLite, login roles in korva_user on the server, where
// the password check is a real login. Functions whose name ends in "OnServer" need PostgreSQL.
class TestUsers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Lowercase names of the roles created in the current test function; cleanup drops each one
    // and then clears the list.
    QStringList m_roles;

    // Roles belong to the whole server, shared by concurrent test runs: every name is new.
    QString newUser() {
        // Example: a UUID's 32 hex digits cut to the first 10 and upper-cased give OPER_ plus 10
        // characters, 15 in all.
        const QString name =
            QStringLiteral("OPER_") + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper();
        // Kept in lower case because the server's catalog holds the role under its lowercase name,
        // and cleanup matches it against usename and quotes it in DROP ROLE.
        m_roles << name.toLower();
        return name;
    }

    // Copies the test database's settings and changes only user and password, so the operator
    // reaches the same server and database as the test.
    ConnectionSettings loginAs(const QString& user, const QString& password) const {
        ConnectionSettings s = m_db->settings();
        s.user = user;
        s.password = password;
        return s;
    }

private slots:
    // A fresh database for every test function; cleanup still needs it open to drop the roles
    // before resetting it.
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() {
        // A closed session's server process ends (dropping its temporary tables) a moment later.
        if (TestDatabase::isPostgres()) {
            for (const QString& role : std::as_const(m_roles)) {
                const QString sessions =
                    QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_stat_activity WHERE usename = :r");
                // Polls up to 100 times at 50 ms, about five seconds, until the role has no
                // session left; if sessions remain, the loop gives up and the drop is tried
                // anyway.
                for (int i = 0; i < 100 && m_db->scalar(sessions, {{"r", role}}).toInt() > 0; ++i)
                    QTest::qWait(50);
                // Quoting keeps the lowercase spelling exact, and IF EXISTS keeps a name that
                // never became a role from failing cleanup.
                m_db->exec(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(role));
            }
        }
        m_roles.clear();
        // Released only after the roles are dropped, since the drops run through this connection.
        m_db.reset();
    }

    // Every row creates a new user with the same password, then types a name and a password at the
    // check; accepted is the expected result.
    void passwordCheck_data() {
        QTest::addColumn<QString>("typedName"); // {} = the user's own name
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right password") << QString() << "Senha#1 forte" << true;
        // The check is expected to accept the name whatever its case.
        QTest::newRow("name in lower case") << "lower"
                                            << "Senha#1 forte" << true;
        // Differs from the stored password only in the case of its first letter.
        QTest::newRow("wrong password") << QString() << "senha#1 forte" << false;
        QTest::newRow("empty password") << QString() << "" << false;
        // A fixed name that newUser, which adds OPER_ and a random part, never produces.
        QTest::newRow("unknown user") << "NINGUEM_AQUI"
                                      << "Senha#1 forte" << false;
    }

    void passwordCheck() {
        QFETCH(QString, typedName);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        const QString user = newUser();
        hostdb::Users::createUser(m_db->db(), user, QStringLiteral("Senha#1 forte"));
        // If a throwaway password gets in, the server is not verifying passwords for this role,
        // and the rows expecting rejection would fail for a reason outside the code under test.
        if (TestDatabase::isPostgres() &&
            hostdb::Users::checkPassword(m_db->settings(), user, QStringLiteral("x")))
            QSKIP("the server lets operators in without their password (pg_hba.conf trusts them)");
        // An empty typedName means the created name, "lower" means its lowercase form, and any
        // other value is typed as it stands.
        const QString typed = typedName.isEmpty()                   ? user
                              : typedName == QLatin1String("lower") ? user.toLower()
                                                                    : typedName;
        QCOMPARE(hostdb::Users::checkPassword(m_db->settings(), typed, password), accepted);
    }

    void newPasswordReplacesTheOld() {
        const QString user = newUser();
        hostdb::Users::createUser(m_db->db(), user, QStringLiteral("primeira"));
        // A second createUser for an existing name is expected to replace the password, not to
        // fail.
        hostdb::Users::createUser(m_db->db(), user, QStringLiteral("segunda"));
        QVERIFY(hostdb::Users::checkPassword(m_db->settings(), user, QStringLiteral("segunda")));
        if (TestDatabase::isPostgres() &&
            hostdb::Users::checkPassword(m_db->settings(), user, QStringLiteral("x")))
            QSKIP("the server lets operators in without their password (pg_hba.conf trusts them)");
        // Checked only after the skip test, because on a trusting server every password passes.
        QVERIFY(!hostdb::Users::checkPassword(m_db->settings(), user, QStringLiteral("primeira")));
    }

    // Expects exactly one row in korva.all_users for the new name, with a user_id set; the last
    // next() catches a duplicate row.
    void allUsersListsTheUser() {
        const QString user = newUser();
        hostdb::Users::createUser(m_db->db(), user, QStringLiteral("Senha#1"));
        Query q(m_db->db());
        q.setSql(QStringLiteral("SELECT username, user_id FROM korva.all_users WHERE username = :usuario"));
        q.bind(QStringLiteral("usuario"), user);
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("username")).toString(), user);
        QVERIFY(!q.value(QStringLiteral("user_id")).isNull());
        QVERIFY(!q.next());
    }

    void nameIsRequired() {
        // A name made only of blanks counts as missing and must raise DbError.
        QVERIFY_THROWS_EXCEPTION(
            DbError, hostdb::Users::createUser(m_db->db(), QStringLiteral("  "), QStringLiteral("x")));
    }

    // A hash made with fewer iterations than new ones get (an older installation's) still lets its user
    // in, and is made again at the current work factor; a wrong password changes nothing.
    void weakHashIsUpgradedAtLogin() {
        if (TestDatabase::isPostgres())
            QSKIP("the server keeps its own verifiers");
        const QString user = newUser();
        hostdb::Users::createUser(m_db->db(), user, QStringLiteral("antiga"));
        // A fixed 16-byte salt makes the overwritten row reproducible with Users::hash at 20000
        // iterations.
        const QByteArray salt("0123456789abcdef");
        // Replaces the row createUser stored with a hash made at 20000 iterations, with hash and
        // salt both stored hex-encoded.
        m_db->exec(QStringLiteral("UPDATE korva.usuario SET senha_hash = :h, senha_sal = :s, iteracoes = 20000 "
                                  "WHERE usuario = :u"),
                   {{"h", QString::fromLatin1(hostdb::Users::hash(QStringLiteral("antiga"), salt, 20000).toHex())},
                    {"s", QString::fromLatin1(salt.toHex())},
                    {"u", user}});
        // Iteration count and hash read as one string, "iterations:hash", so a single comparison
        // catches a change to either.
        const QString stored = QStringLiteral("SELECT iteracoes || ':' || senha_hash FROM korva.usuario WHERE usuario = :u");
        const QString weak = m_db->scalar(stored, {{"u", user}}).toString();
        // A wrong password must be refused and must leave the stored value exactly as it was.
        QVERIFY(!hostdb::Users::checkPassword(m_db->settings(), user, QStringLiteral("errada")));
        QCOMPARE(m_db->scalar(stored, {{"u", user}}).toString(), weak);
        // The right password is accepted against the weak hash, and this is the call expected to
        // rewrite the row.
        QVERIFY(hostdb::Users::checkPassword(m_db->settings(), user, QStringLiteral("antiga")));
        const QString strong = m_db->scalar(stored, {{"u", user}}).toString();
        // Example: if iterations() returns 600000, the rewritten value must begin with "600000:";
        // the next line also requires the count to be at least 600000.
        QVERIFY(strong.startsWith(QStringLiteral("%1:").arg(hostdb::Users::iterations())));
        QVERIFY(hostdb::Users::iterations() >= 600000);
        // The rewritten hash still accepts the same password.
        QVERIFY(hostdb::Users::checkPassword(m_db->settings(), user, QStringLiteral("antiga")));
    }

    // The first user of an embedded database administers it; the next ones do not.
    void firstUserAdministers() {
        if (TestDatabase::isPostgres())
            QSKIP("the server's own rights decide who creates roles");
        // Empties the user table, so the next createUser makes the database's first user.
        m_db->exec(QStringLiteral("DELETE FROM korva.usuario"));
        QVERIFY(!hostdb::Users::anyUser(m_db->db()));
        hostdb::Users::createUser(m_db->db(), QStringLiteral("CHEFE"), QStringLiteral("chefe-1"));
        hostdb::Users::createUser(m_db->db(), QStringLiteral("OPERADOR"), QStringLiteral("oper-1"));
        // CHEFE is created again with a new password: it stays administrator, the new password
        // counts and the old one no longer does.
        hostdb::Users::createUser(m_db->db(), QStringLiteral("CHEFE"), QStringLiteral("chefe-2"));
        // The administrator check is expected to accept the name in lower case.
        QVERIFY(hostdb::Users::checkAdministrator(m_db->db(), QStringLiteral("chefe"), QStringLiteral("chefe-2")));
        QVERIFY(!hostdb::Users::checkAdministrator(m_db->db(), QStringLiteral("CHEFE"), QStringLiteral("chefe-1")));
        // The second user is not an administrator even with its right password.
        QVERIFY(!hostdb::Users::checkAdministrator(m_db->db(), QStringLiteral("OPERADOR"), QStringLiteral("oper-1")));
    }

    // With the SQL log on, the statements that store or check a password show neither the hash, the salt
    // nor a role's verifier.
    void secretsNeverReachTheSqlLog() {
        QStringList log;
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(captureSqlLog);
        // Switches on debug output of korva.sql for the two calls below only.
        QLoggingCategory::setFilterRules(QStringLiteral("korva.sql.debug=true"));
        const QString user = newUser();
        hostdb::Users::createUser(m_db->db(), user, QStringLiteral("Segredo-123"));
        hostdb::Users::checkPassword(m_db->settings(), user, QStringLiteral("Segredo-123"));
        // Logging and the handler are restored before any QVERIFY, since a failed check returns
        // from the function and would leave the handler pointing at this dead local list.
        QLoggingCategory::setFilterRules(QStringLiteral("korva.sql.debug=false"));
        qInstallMessageHandler(previous);
        capturedLog = nullptr;
        // An empty log would make every absence check pass without proving anything, so at least
        // one statement must have been logged.
        QVERIFY(!log.isEmpty());
        const QString all = log.join(QLatin1Char('\n'));
        QVERIFY2(!all.contains(QLatin1String("Segredo-123")), qPrintable(all));
        // The prefix of a server-side SCRAM verifier, checked on both engines.
        QVERIFY2(!all.contains(QLatin1String("SCRAM-SHA-256$")), qPrintable(all));
        // On SQLite, the stored hex hash and salt are read back, and neither may appear anywhere
        // in the log.
        if (!TestDatabase::isPostgres()) {
            const QString hash =
                m_db->scalar(QStringLiteral("SELECT senha_hash FROM korva.usuario WHERE usuario = :u"), {{"u", user}})
                    .toString();
            const QString salt =
                m_db->scalar(QStringLiteral("SELECT senha_sal FROM korva.usuario WHERE usuario = :u"), {{"u", user}})
                    .toString();
            QVERIFY2(!all.contains(hash) && !all.contains(salt), qPrintable(all));
        }
    }

    // The password reaches the server only as a SCRAM verifier.
    void passwordStoredAsVerifierOnServer() {
        if (!TestDatabase::isPostgres())
            QSKIP("needs the PostgreSQL server");
        const QString user = newUser();
        hostdb::Users::createUser(m_db->db(), user, QStringLiteral("Segredo-123"));
        // pg_authid holds the role under its lowercase name.
        const QString stored =
            m_db->scalar(QStringLiteral("SELECT rolpassword FROM pg_catalog.pg_authid WHERE rolname = :r"),
                         {{"r", user.toLower()}})
                .toString();
        QVERIFY2(stored.startsWith(QLatin1String("SCRAM-SHA-256$")), qPrintable(stored));
        QVERIFY(!stored.contains(QLatin1String("Segredo-123")));
    }

    // An operator works through the application role's privileges: reads, writes, sequences and the
    // function pack, in a session of its own that carries its name; it cannot change the schema.
    void operatorWorksThroughTheApplicationRoleOnServer() {
        if (!TestDatabase::isPostgres())
            QSKIP("needs the PostgreSQL server");
        // Run through the test's own connection, so the operator later uses a sequence it did not
        // create.
        hostdb::runScript(m_db->db(), QStringLiteral("CREATE SEQUENCE korva.sq_teste_operador;"));
        const QString user = newUser();
        hostdb::Users::createUser(m_db->db(), user, QStringLiteral("Senha#1"));
        // Connection name for the operator's session; the block below lets the QSqlDatabase handle
        // go out of scope before Connections::close(name).
        const QString name = QStringLiteral("korva_test_operador");
        {
            QSqlDatabase op = Connections::open(name, loginAs(user, QStringLiteral("Senha#1")));
            // The session reports the operator's name as it was created, in upper case.
            QCOMPARE(Query::scalar(op, QStringLiteral("SELECT usuario_sessao()")).toString(), user);
            Query::execute(
                op,
                QStringLiteral("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (:u, 1)"),
                {{"u", user}});
            // Sets the session's company to 1, the one just granted to the operator, before asking
            // for its permission.
            Connections::setSessionValue(op, QStringLiteral("empresa"), 1);
            QCOMPARE(Query::scalar(op, QStringLiteral("SELECT permissao_empresa(empresa_atual())")).toInt(),
                     1);
            QVERIFY(
                Query::scalar(op, QStringLiteral("SELECT nextval('korva.sq_teste_operador')")).toLongLong() >
                0);
            // With this NLS argument, 1234.5 is expected to come out as "1.234,50", with a dot for
            // grouping and a comma for the decimal.
            QCOMPARE(Query::scalar(op, QStringLiteral("SELECT to_char(1234.5, 'FM9G990D00', :nls)"),
                                   {{"nls", QStringLiteral("NLS_NUMERIC_CHARACTERS=',.'")}})
                         .toString(),
                     QStringLiteral("1.234,50"));
            Query::execute(op, QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 2)"));
            // The operator may write rows, but creating or dropping a table must raise DbError.
            QVERIFY_THROWS_EXCEPTION(
                DbError, Query::execute(op, QStringLiteral("CREATE TABLE korva.do_operador (id INTEGER)")));
            QVERIFY_THROWS_EXCEPTION(DbError,
                                     Query::execute(op, QStringLiteral("DROP TABLE korva.usuario_empresa")));
        }
        Connections::close(name);
    }

    // An operator command never takes over a role that is not an operator (the administrator's above all).
    void existingOtherRoleIsRefusedOnServer() {
        if (!TestDatabase::isPostgres())
            QSKIP("needs the PostgreSQL server");
        // The role the test database itself connects as.
        const QString admin = m_db->scalar(QStringLiteral("SELECT current_user")).toString();
        const QString passwordOf = QStringLiteral(
            "SELECT COALESCE(rolpassword, '') FROM pg_catalog.pg_authid WHERE rolname = current_user");
        // Its stored password, or an empty string, read before the attempt and compared after it
        // to show createUser left the role untouched.
        const QVariant before = m_db->scalar(passwordOf);
        try {
            hostdb::Users::createUser(m_db->db(), admin, QStringLiteral("tomada"));
            QFAIL("the administrator's role was taken over");
        } catch (const DbError& e) {
            // The message names the role in upper case, whatever case current_user returned.
            QCOMPARE(e.message(),
                     QStringLiteral("O usuário %1 já existe no servidor e não é um usuário do sistema.")
                         .arg(admin.toUpper()));
        }
        QCOMPARE(m_db->scalar(passwordOf), before);
    }
};

KORVA_TEST_CLASS(TestUsers);
#include "test_Users.moc"
