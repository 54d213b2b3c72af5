// korva-host: plays the host application. It opens a database session for a user, hands it to the
// production module and opens one of the module's screens; it also installs the database.
#include "HostSession.h"
#include "HostSettings.h"
#include "PasswordSource.h"
#include "ResumoParadasHost.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <hostdb/Demo.h>
#include <hostdb/DemoVolume.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Installer.h>
#include <hostdb/Users.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <cstdio>

using namespace korva;
using namespace korva::platform;

namespace {

int initDb(const host::HostSettings& settings, bool demo, qint64 caixas) {
    hostdb::initialise();
    try {
        {
            QSqlDatabase db = Connections::open(QStringLiteral("korva_host_install"), settings.database);
            const QStringList applied = hostdb::install(db);
            printf("schema: %lld file(s) applied%s\n", qlonglong(applied.size()),
                   applied.isEmpty() ? " (already up to date)" : "");
            if (demo) {
                QSettings ini(settings.configFile, QSettings::IniFormat);
                hostdb::installDemo(db, hostdb::demoSettingsFrom(ini));
                printf("demo data installed\n");
            }
            if (caixas > 0) {
                const hostdb::VolumeReport r = hostdb::seedBoxes(
                    db, caixas, [](qint64 done) { fprintf(stderr, "\r%lld boxes", qlonglong(done)); });
                fprintf(stderr, "\n");
                printf("history: %lld boxes, %lld orders, %lld slaughter-lot rows, %lld pallets, %lld shelf "
                       "positions in %.1f s "
                       "(%.0f boxes/s)\n",
                       qlonglong(r.boxes), qlonglong(r.orders), qlonglong(r.lotRows), qlonglong(r.pallets),
                       qlonglong(r.shelfPositions), r.seconds,
                       r.seconds > 0 ? double(r.boxes) / r.seconds : 0.0);
            }
        }
        Connections::close(QStringLiteral("korva_host_install"));
    } catch (const DbError& e) {
        fprintf(stderr, "korva-host: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

int createUser(const host::HostSettings& settings, const QString& name, QString password) {
    if (password.isEmpty())
        password = host::password::prompt("password of the new user: ");
    if (password.isEmpty()) {
        fprintf(stderr, "korva-host: the new user needs a password (the prompt, --new-password-file, "
                        "--new-password-fd or KORVA_NEW_PASSWORD)\n");
        return 2;
    }
    hostdb::initialise();
    try {
        {
            QSqlDatabase db = Connections::open(QStringLiteral("korva_host_admin"), settings.database);
            // On the server the role's own rights decide (CREATEROLE); on SQLite the file is the database,
            // so an administrator's login stands in for them once the first user exists.
            if (settings.database.engine == Engine::SQLite && hostdb::Users::anyUser(db) &&
                !hostdb::Users::checkAdministrator(db, settings.database.user, settings.database.password)) {
                fprintf(stderr, "korva-host: creating a user needs an administrator's login (--user and the "
                                "password)\n");
                return 1;
            }
            hostdb::Users::createUser(db, name, password);
        }
        Connections::close(QStringLiteral("korva_host_admin"));
    } catch (const DbError& e) {
        fprintf(stderr, "korva-host: %s\n", qPrintable(e.message()));
        return 1;
    }
    printf("user %s ready\n", qPrintable(name.toUpper()));
    return 0;
}

// A password from a file, a descriptor or the environment (in that order); nullopt after a message when
// the named source cannot be read.
std::optional<QString> readPassword(const QCommandLineParser& parser, const QCommandLineOption& file,
                                    const QCommandLineOption& fd, const QString& fromEnvironment) {
    QString error;
    std::optional<QString> value = fromEnvironment;
    if (parser.isSet(file)) {
        value = host::password::fromFile(parser.value(file), &error);
    } else if (parser.isSet(fd)) {
        bool ok = false;
        const int n = parser.value(fd).toInt(&ok);
        value = ok && n >= 0 ? host::password::fromDescriptor(n, &error) : std::nullopt;
        if (!ok || n < 0)
            error = QStringLiteral("--%1 needs a descriptor number").arg(fd.names().constFirst());
    }
    if (!value)
        fprintf(stderr, "korva-host: %s\n", qPrintable(error));
    return value;
}

} // namespace

int main(int argc, char** argv) {
    // Installing and creating users need no screen: they must work on a machine without a display.
    for (int i = 1; i < argc; ++i)
        if ((qstrcmp(argv[i], "init-db") == 0 || qstrcmp(argv[i], "create-user") == 0) &&
            !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-host"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Host stand-in of the production module.\n"
        "Commands:\n"
        "  init-db [--demo] [--caixas N]\n"
        "                          install (or migrate) the database schema; --demo adds the demo data,\n"
        "                          --caixas N a history of N labelled boxes on the demo plant\n"
        "  linhas                  open the production line setup\n"
        "  estacao                 open the label printing station\n"
        "  paradas                 open the supervisor's summary of production stops\n"
        "  create-user NAME        create a database user (an operator role on PostgreSQL)"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("init-db | linhas | estacao | paradas | create-user"));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("INI file with the settings."),
                                    QStringLiteral("file"));
    const QCommandLineOption engine(QStringLiteral("engine"), QStringLiteral("sqlite or postgres."),
                                    QStringLiteral("engine"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("SQLite database folder."),
                                    QStringLiteral("dir"));
    const QCommandLineOption connection(
        QStringLiteral("connection"),
        QStringLiteral("PostgreSQL connection text: \"host=... port=... dbname=...\"."),
        QStringLiteral("text"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Database user."),
                                  QStringLiteral("name"));
    // A password on the command line shows in the process list: the old options are refused with the way out.
    QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Refused."), QStringLiteral("password"));
    password.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption passwordFile(
        QStringLiteral("password-file"),
        QStringLiteral("File holding the user's password (mode 600); else --password-fd, KORVA_PASSWORD "
                       "(cleared once read) or a prompt."),
        QStringLiteral("file"));
    const QCommandLineOption passwordFd(QStringLiteral("password-fd"),
                                        QStringLiteral("Open descriptor to read the user's password from."),
                                        QStringLiteral("n"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                      QStringLiteral("n"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Company of the session."),
                                     QStringLiteral("code"));
    const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("Path of libproducao.so."),
                                    QStringLiteral("file"));
    const QCommandLineOption modeless(QStringLiteral("modeless"),
                                      QStringLiteral("Open the screen without waiting (modeless)."));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("init-db: add the demo data."));
    const QCommandLineOption caixas(QStringLiteral("caixas"),
                                    QStringLiteral("init-db: add a history of N boxes to the demo plant."),
                                    QStringLiteral("N"));
    const QCommandLineOption quitAfter(
        QStringLiteral("quit-after"),
        QStringLiteral("Modeless: list the open screens and quit after this many ms (scripts)."),
        QStringLiteral("ms"));
    const QCommandLineOption signIn(
        QStringLiteral("sign-in"),
        QStringLiteral("Modeless: type the password into the screen's login and confirm it (demos)."));
    QCommandLineOption newPassword(QStringLiteral("new-password"), QStringLiteral("Refused."),
                                   QStringLiteral("password"));
    newPassword.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption newPasswordFile(
        QStringLiteral("new-password-file"),
        QStringLiteral("create-user: file holding the new user's password (mode 600); else "
                       "--new-password-fd, KORVA_NEW_PASSWORD (cleared once read) or a prompt."),
        QStringLiteral("file"));
    const QCommandLineOption newPasswordFd(QStringLiteral("new-password-fd"),
                                           QStringLiteral("create-user: open descriptor to read the new "
                                                          "user's password from."),
                                           QStringLiteral("n"));
    parser.addOptions({config, engine, folder, connection, user, password, passwordFile, passwordFd, language,
                       company, module, modeless, demo, caixas, newPassword, newPasswordFile, newPasswordFd,
                       quitAfter, signIn});
    parser.process(app);

    host::HostSettings settings = host::HostSettings::fromFile(parser.value(config));
    if (parser.isSet(engine))
        settings.database.engine =
            parser.value(engine).startsWith(QLatin1String("postgres")) ? Engine::PostgreSQL : Engine::SQLite;
    if (parser.isSet(folder))
        settings.database.sqliteFolder = parser.value(folder);
    if (parser.isSet(connection))
        settings.database.postgresConnection = parser.value(connection);
    if (parser.isSet(user))
        settings.database.user = parser.value(user);
    if (parser.isSet(language))
        settings.language = parser.value(language).toInt();
    if (parser.isSet(company))
        settings.company = parser.value(company).toInt();
    if (parser.isSet(module))
        settings.modulePath = parser.value(module);
    // Read (and cleared) before anything else runs, so no child process or later failure leaves them behind.
    const QString environmentPassword = host::password::takeFromEnvironment("KORVA_PASSWORD");
    const QString environmentNewPassword = host::password::takeFromEnvironment("KORVA_NEW_PASSWORD");
    if (parser.isSet(password) || parser.isSet(newPassword)) {
        fprintf(stderr, "korva-host: a password on the command line is visible to every user of this machine; "
                        "use a prompt, --password-file, --password-fd or KORVA_PASSWORD (and the new-password "
                        "forms for create-user)\n");
        return 2;
    }
    std::optional<QString> typed =
        readPassword(parser, passwordFile, passwordFd, environmentPassword);
    std::optional<QString> typedNew =
        readPassword(parser, newPasswordFile, newPasswordFd, environmentNewPassword);
    if (!typed || !typedNew)
        return 2;
    settings.database.password = *typed;

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    if (command == QLatin1String("init-db"))
        return initDb(settings, parser.isSet(demo), parser.value(caixas).toLongLong());
    if (command == QLatin1String("create-user")) {
        if (args.size() < 2) {
            fprintf(stderr, "korva-host: create-user needs the new user's name\n");
            return 2;
        }
        return createUser(settings, args.at(1), *typedNew);
    }
    if (command == QLatin1String("linhas") || command == QLatin1String("estacao")) {
        if (settings.database.password.isEmpty())
            settings.database.password = host::password::prompt("password: ");
        host::HostSession session(settings);
        if (!session.open())
            return 1;
        if (parser.isSet(quitAfter))
            session.quitAfter(parser.value(quitAfter).toInt());
        session.signIn(parser.isSet(signIn));
        return session.openScreen(command, !parser.isSet(modeless));
    }
    if (command == QLatin1String("paradas")) {
        if (settings.database.password.isEmpty())
            settings.database.password = host::password::prompt("password: ");
        host::HostSession session(settings);
        if (!session.open())
            return 1;
        return host::abreResumoParadas(host::HostSession::kConnection, !parser.isSet(modeless),
                                       parser.isSet(quitAfter) ? parser.value(quitAfter).toInt() : -1);
    }
    parser.showHelp(2);
}
