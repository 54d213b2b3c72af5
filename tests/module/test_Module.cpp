/*
 * Tests the module's lifetime around a host session named host_session: loading and unloading the
 * shared objects, sincronizarSessao taking over the *BDE* hand-over rows into Database1, opening
 * its own connection, and showing screens through ExibeTela. handOver seeds korva.korva_session
 * before a sync. init loads the module, and cleanup clears any local clock override before
 * unloading it. Tests that unload the module in the middle reload it at the end, so that cleanup's
 * finalizarModulo still has objects to free. UiSeam scripts record windows instead of showing
 * them.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "module/Module.h"
#include "module/U_DataModule_Library.h"
#include "module/U_Erro.h"
#include "core/U_KORVA.h"
#include "core/U_MensagemPadrao.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <db/Errors.h>
#include <db/Field.h>
#include <widgets/UiSeam.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::platform;
using korva::test::TestDatabase;

// The module's lifetime: taking the host's session over, and opening screens.
class TestModule : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // Each tuple is one korva_session row of name, c_value and n_value; the n_value decides the
    // order in which the sync takes the rows over.
    void handOver(const QList<std::tuple<QString, QString, int>>& rows) {
        for (const auto& [name, value, n] : rows)
            m_db->exec(QStringLiteral(
                           "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES (:n, :v, :o)"),
                       {{"n", name}, {"v", value}, {"o", n}});
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>(QStringLiteral("host_session"));
        inicializarModulo();
    }
    void cleanup() {
        // An empty function removes any fixed local clock set by clockCheckOnlyForModalScreens, so
        // later tests read the real clock.
        definirRelogioLocal({});
        finalizarModulo();
        m_db.reset();
    }

    void sharedObjectsLiveFromLoadToExit() {
        QVERIFY(F_PesquisaGlobal5 && F_Erro && DataModule_Library);
        finalizarModulo();
        QVERIFY(!F_PesquisaGlobal5 && !F_Erro && !DataModule_Library);
        // The module is loaded again so that cleanup has the shared objects to free.
        inicializarModulo();
    }

    void dbSyncTakesTheHandOverRowsOver() {
        handOver({{"*BDE*LANGUAGE", "3", 2},
                  {"*BDE*SERVER NAME", "srv", 1},
                  {"*BDE*LANGUAGE", "2", 3},
                  {"*BDE*X*BDE*Y", "z", 4},
                  {"OTHER", "kept", 5}});
        sincronizarSessao(m_db->name());
        NamedConnection* db = DataModule_Library->Database1;
        // The parameters follow n_value order, each *BDE* marker is stripped (X*BDE*Y becomes XY),
        // and both LANGUAGE rows are kept; a lookup matches the name regardless of case and
        // returns the first LANGUAGE, so the active language becomes 3.
        QCOMPARE(db->params(), (QStringList{"SERVER NAME=srv", "LANGUAGE=3", "LANGUAGE=2", "XY=z"}));
        QCOMPARE(db->param(QStringLiteral("language")), QStringLiteral("3"));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 3);
        QVERIFY(db->isAttached());
        // The sync deletes every *BDE* row and keeps the OTHER row, so exactly one row is left.
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.korva_session WHERE name LIKE '*BDE*%'"))
                .toInt(),
            0);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM korva.korva_session")).toInt(), 1);
        QCOMPARE(Connections::resolve(QStringLiteral("DATA_BASE")), m_db->name());
    }

    void languageFallsBackToPortuguese_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("missing") << QString();
        QTest::newRow("not a number") << "EN";
    }
    // Language 2 is set first so that the fallback to 1 can be seen, for both a missing LANGUAGE
    // row and one that is not a number.
    void languageFallsBackToPortuguese() {
        QFETCH(QString, value);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(2);
        if (!value.isNull())
            handOver({{"*BDE*LANGUAGE", value, 1}});
        sincronizarSessao(m_db->name());
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
        if (value.isNull())
            QVERIFY(DataModule_Library->Database1->params().isEmpty());
    }

    void ownConnectionSetsTheDefaultCompany_data() {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<int>("company");
        QTest::newRow("given") << "DEFAULT COMPANY=2" << 2;
        QTest::newRow("not a number") << "DEFAULT COMPANY=dois" << 1;
        QTest::newRow("missing") << QString() << 1;
    }
    // Company 2 is added so that "given" has a company that exists; a value that is not a number,
    // or a missing parameter, leaves company 1.
    void ownConnectionSetsTheDefaultCompany() {
        QFETCH(QString, parameter);
        QFETCH(int, company);
        m_db->exec(QStringLiteral(
            "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Filial')"));
        DataModule_Library->Database1->setParams(parameter.isNull() ? QStringList() : QStringList{parameter});
        DataModule_Library->abrirConexaoPropria(m_db->settings());
        // The own connection takes the Data_Base alias, so the alias no longer resolves to the
        // test database's name.
        QVERIFY(Connections::resolve(QStringLiteral("Data_Base")) != m_db->name());
        QCOMPARE(EmpresaAtual(), company);
    }

    // An after-connect step that fails (here the company) leaves no half-open session behind the name.
    void failedAfterConnectClosesTheConnection() {
        // Company 99 does not exist in the test data, so the step after the connect fails.
        DataModule_Library->Database1->setParams({QStringLiteral("DEFAULT COMPANY=99")});
        try {
            DataModule_Library->abrirConexaoPropria(m_db->settings());
            QFAIL("a session without its company was opened");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), QStringLiteral("Empresa 99 não cadastrada."));
        }
        // After the failure the alias is gone, Database1 is detached and the named Qt connection
        // is removed.
        QVERIFY(Connections::resolve(QStringLiteral("Data_Base")).isEmpty());
        QVERIFY(!DataModule_Library->Database1->isAttached());
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("korva_own_data_base")));
    }

    // DBSync closes what the screens read from the previous session; datasets on other connections stay.
    void dbSyncClosesTheDataSetsOfTheConnection() {
        // A first sync is needed so that data_base resolves to the session before the shared
        // dataset opens.
        sincronizarSessao(m_db->name());
        CachedDataSet shared(QStringLiteral("data_base"));
        shared.setSql(QStringLiteral("SELECT * FROM korva_fis.empresa"));
        shared.open();
        CachedDataSet other(m_db->name());
        other.setSql(QStringLiteral("SELECT * FROM korva_fis.empresa"));
        other.open();
        QCOMPARE(shared.recordCount(), 1);
        // A second sync closes the dataset opened through the alias, which drops its rows, while
        // the dataset opened under the database's own name stays active.
        sincronizarSessao(m_db->name());
        QVERIFY(!shared.isActive());
        QCOMPARE(shared.recordCount(), 0);
        QVERIFY(other.isActive());
    }

    // A screen whose opening fails at the clock read is freed; screens left open without waiting go
    // with the module.
    void screensAreFreed() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        Connections::removeAlias(QStringLiteral("Data_Base")); // no session: the server clock cannot be read
        QPointer<QDialog> failed = new QDialog;
        // A modal opening checks the server clock; without a session that read throws, and the
        // dialog is deleted before the exception leaves ExibeTela.
        QVERIFY_THROWS_EXCEPTION(DbError, ExibeTela(failed, true));
        QVERIFY(failed.isNull());
        QVERIFY(script.shown.isEmpty());

        sincronizarSessao(m_db->name());
        QPointer<QDialog> modeless = new QDialog;
        // The modeless screen is shown without the clock check, and the module deletes it when it
        // is unloaded.
        ExibeTela(modeless, false);
        QVERIFY(modeless && modeless->isVisible());
        finalizarModulo();
        QVERIFY(modeless.isNull());
        inicializarModulo();
    }

    // The module's notation is its own: the host's default locale stays what the host chose.
    void moduleKeepsItsNotationToItself() {
        finalizarModulo();
        // The host's locale is captured after the module has loaded, so it proves that loading
        // left the default locale as the host set it.
        const QLocale anterior;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        inicializarModulo();
        const QLocale hospedeiro;
        // The previous default is restored before the checks, so a failing comparison does not
        // leave the German locale for later tests.
        QLocale::setDefault(anterior);
        QCOMPARE(hospedeiro.name(), QStringLiteral("de_DE"));
        Field valor = Field::make(QStringLiteral("VALOR"), FieldType::Float);
        valor.displayFormat = QStringLiteral("###,##0.000");
        // The field formats and parses with '.' for thousands and ',' for decimals, whatever the
        // default locale is.
        QCOMPARE(valor.displayText(1234.5), QStringLiteral("1.234,500"));
        QCOMPARE(valor.fromText(QStringLiteral("1,5")).toDouble(), 1.5);
        QCOMPARE(valor.fromText(QStringLiteral("1.500")).toDouble(), 1.5); // never fifteen hundred
    }

    // The shared dialogs are built at load, before DBSync says which language the host speaks.
    void sharedDialogsFollowTheLanguageOfDBSync_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lookupTitle");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("qtYes");
        QTest::newRow("Spanish") << "2"
                                 << "Búsqueda "
                                 << "&Cancelar"
                                 << "Copiar información técnica"
                                 << "&Sí";
        QTest::newRow("Portuguese") << "1"
                                    << "Pesquisa "
                                    << "&Cancela"
                                    << "Copiar informações técnicas"
                                    << "&Sim";
    }
    void sharedDialogsFollowTheLanguageOfDBSync() {
        QFETCH(QString, language);
        QFETCH(QString, lookupTitle);
        QFETCH(QString, cancel);
        QFETCH(QString, copy);
        QFETCH(QString, qtYes);
        // The Yes button text comes from Qt's own Spanish catalog, so the test is skipped when
        // that file is not installed.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_es.qm")))
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        // The dialogs start in language 3, so the sync must retranslate them to the language in
        // the row.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3); // built in another language
        handOver({{"*BDE*LANGUAGE", language, 1}});
        sincronizarSessao(m_db->name());
        QCOMPARE(F_PesquisaGlobal5->windowTitle(), lookupTitle);
        QCOMPARE(F_PesquisaGlobal5->B_Cancela->text(), cancel);
        QCOMPARE(F_PesquisaGlobal2->B_Cancela->text(), cancel);
        QCOMPARE(F_Erro->Copiarinformaestcnicas1->text(), copy);
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), qtYes);
        // Language 1 is set again so that later tests do not build screens in Spanish.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
    }

    void screensFollowTheActiveLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("Portuguese") << 1 << "Mensagem";
        QTest::newRow("Spanish") << 2 << "Mensaje";
        QTest::newRow("English") << 3 << "Message";
        // A language number outside the known ones falls back to the Portuguese title.
        QTest::newRow("out of range") << 7 << "Mensagem";
    }
    void screensFollowTheActiveLanguage() {
        QFETCH(int, language);
        QFETCH(QString, title);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
        TF_MensagemPadrao form;
        QCOMPARE(form.windowTitle(), title);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
    }

    // The rows show that a difference of exactly three hours passes and one second more fails in
    // either direction; modeless screens skip the check even five hours apart.
    void clockCheckOnlyForModalScreens_data() {
        QTest::addColumn<int>("serverAheadSeconds");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("shown");
        QTest::newRow("modal, 3 h ahead") << 3 * 3600 << true << true;
        QTest::newRow("modal, 3 h 1 s ahead") << 3 * 3600 + 1 << true << false;
        QTest::newRow("modal, 3 h 1 s behind") << -(3 * 3600 + 1) << true << false;
        QTest::newRow("modeless, 5 h ahead") << 5 * 3600 << false << true;
    }
    void clockCheckOnlyForModalScreens() {
        QFETCH(int, serverAheadSeconds);
        QFETCH(bool, modal);
        QFETCH(bool, shown);
        sincronizarSessao(m_db->name());
        const QDateTime local(QDate(2026, 6, 1), QTime(12, 0, 0));
        // The local clock is fixed and the server clock is set to an offset from it, so the
        // difference is exact.
        definirRelogioLocal([local] { return local; });
        Connections::setSessionValue(m_db->db(), QStringLiteral("relogio"),
                                     local.addSecs(serverAheadSeconds));
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        QPointer<QDialog> form = new QDialog;
        form->setObjectName(QStringLiteral("F_Tela"));
        ExibeTela(form, modal);
        const QStringList warning{
            QStringLiteral("Data/hora do servidor é muito diferente do computador local.")};
        if (modal) {
            // A modal screen that passes is recorded with empty text, and one that fails is
            // replaced by the warning; in both cases the dialog is freed once ExibeTela returns.
            QCOMPARE(script.texts(), shown ? QStringList{QString()} : warning);
            QVERIFY(form.isNull()); // freed in both cases
        } else {
            QVERIFY(script.shown.isEmpty());
            QVERIFY(form && form->isVisible());
            // The modeless dialog is not freed by ExibeTela, so the test deletes it.
            delete form;
        }
    }
};

KORVA_TEST_CLASS(TestModule);
#include "test_Module.moc"
