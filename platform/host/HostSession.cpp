#include "HostSession.h"

#include <common/SessionHandle.h>
#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/HostDatabase.h>
#include <hostdb/Routines.h>
#include <hostdb/Users.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <cstring>

namespace korva::host {

using namespace korva::platform;

namespace {
using DBSyncFn = void (*)(void*, void*, void*);
using ScreenFn = void (*)(void*, bool);
using ExitFn = void (*)();

QString findModule(const QString& configured) {
    if (!configured.isEmpty())
        return configured;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libproducao.so"));
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(KORVA_MODULE_BUILD_PATH);
}
} // namespace

HostSession::HostSession(HostSettings settings) : m_settings(std::move(settings)) {}

HostSession::~HostSession() {
    if (m_open)
        Connections::close(QString::fromLatin1(kConnection));
}

bool HostSession::open() {
    hostdb::initialise();
    ConnectionSettings db = m_settings.database;
    if (db.user.isEmpty()) {
        fprintf(stderr, "korva-host: no user given (--user or [database] user=)\n");
        return false;
    }
    try {
        if (db.engine == Engine::SQLite) {
            if (!hostdb::Users::checkPassword(db, db.user, db.password)) {
                fprintf(stderr, "korva-host: user or password refused\n");
                return false;
            }
        }
        // On the server, opening the session is the password check.
        QSqlDatabase session = Connections::open(QString::fromLatin1(kConnection), db);
        m_open = true;
        hostdb::setEmpresa(session, m_settings.company);
        writeHandOverRows();
    } catch (const DbError& e) {
        fprintf(stderr, "korva-host: %s\n", qPrintable(e.message()));
        return false;
    }
    return true;
}

void HostSession::writeHandOverRows() {
    const QSqlDatabase db = Connections::database(QString::fromLatin1(kConnection));
    const QList<std::pair<QString, QString>> rows{
        {QStringLiteral("*BDE*SERVER NAME"), m_settings.database.engine == Engine::SQLite ? m_settings.database.sqliteFolder
                                                                                         : m_settings.database.postgresConnection},
        {QStringLiteral("*BDE*USER NAME"), m_settings.database.user.toUpper()},
        {QStringLiteral("*BDE*DEFAULT COMPANY"), QString::number(m_settings.company)},
        {QStringLiteral("*BDE*LANGUAGE"), QString::number(m_settings.language)},
    };
    int order = 1;
    for (const auto& [name, value] : rows)
        Query::execute(db, QStringLiteral("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES (:name, :value, :n)"),
                       {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}, {QStringLiteral("n"), order++}});
}

int HostSession::openScreen(const QString& screen, bool modal) {
    const QSqlDatabase db = Connections::database(QString::fromLatin1(kConnection));
    hostdb::setPrograma(db, QLatin1String(screen == QLatin1String("linhas") ? hostdb::kProgramaLinhas
                                                                              : hostdb::kProgramaEstacao));
    if (!m_settings.configFile.isEmpty())
        qputenv("KORVA_CONFIG", QFileInfo(m_settings.configFile).absoluteFilePath().toLocal8Bit());

    QLibrary module(findModule(m_settings.modulePath));
    if (!module.load()) {
        fprintf(stderr, "korva-host: cannot load the module: %s\n", qPrintable(module.errorString()));
        return 1;
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(module.resolve("DBSync"));
    auto linhas = reinterpret_cast<ScreenFn>(module.resolve("Ex_F_LinhaProducao"));
    auto estacao = reinterpret_cast<ScreenFn>(module.resolve("Ex_F_ImpressaoEtiquetasLogin"));
    auto libExit = reinterpret_cast<ExitFn>(module.resolve("LibExit"));
    if (!dbSync || !linhas || !estacao || !libExit) {
        fprintf(stderr, "korva-host: the module lacks one of its four entry points\n");
        return 1;
    }

    KorvaSessionHandle handle{};
    handle.version = 1;
    std::strncpy(handle.connectionName, kConnection, sizeof handle.connectionName - 1);
    int rc = 0;
    try {
        dbSync(nullptr, &handle, nullptr);
        (screen == QLatin1String("linhas") ? linhas : estacao)(nullptr, modal);
        if (!modal) {
            if (m_signIn)
                QTimer::singleShot(0, qApp, [this] { typeLoginPassword(); });
            if (m_quitAfterMs >= 0)
                QTimer::singleShot(m_quitAfterMs, qApp, [] {
                    const QWidgetList windows = QApplication::topLevelWidgets();
                    for (QWidget* w : windows)
                        if (w->isVisible())
                            printf("open: %s \"%s\"\n", qPrintable(w->objectName()), qPrintable(w->windowTitle()));
                    fflush(stdout);
                    QApplication::closeAllWindows();
                    QApplication::quit();
                });
            rc = QApplication::exec();
        }
    } catch (const std::exception& e) {
        fprintf(stderr, "korva-host: %s\n", e.what());
        rc = 1;
    }
    libExit();
    return rc;
}

// The login screens carry the password in "Edit2" and confirm with "SpeedButton2"; a screen without
// them is left alone.
void HostSession::typeLoginPassword() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (!w->isVisible())
            continue;
        auto* senha = w->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        auto* ok = w->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
        if (!senha || !ok)
            continue;
        senha->setText(m_settings.database.password);
        ok->click();
        return;
    }
}

} // namespace korva::host
