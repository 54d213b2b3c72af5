/*
 * Opens the line screen on the demo data set as the operator and as the supervisor. init replaces
 * the test company with the demo's own, gives both users every company and creates the shared
 * lookup dialogs. cleanup frees those dialogs before the database. The test picks the user and the
 * program before building the list, checks New and Delete against the row's right, then edits the
 * first line's description in the editor. It stores the edit or leaves the editor, and compares
 * the description stored afterwards.
 */
#include "FormsTestSupport.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "lines/U_LinhaProducao.h"
#include "lines/U_LinhaProducaoDetalhe.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <hostdb/Demo.h>
#include <hostdb/Routines.h>
#include <widgets/UiSeam.h>

#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::test;

// The demo plant's line setup as its two users meet it, with the rights the host asks for when it opens
// the line screen: the operator only consults a line, the supervisor changes it.
class TestLinhaProducaoDemo : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_db->exec("DELETE FROM korva_fis.empresa"); // the demo brings its own company
        platform::hostdb::DemoSettings demo;
        demo.printerPort = QStringLiteral("LPT1");
        platform::hostdb::installDemoData(m_db->db(), demo);
        // The cross join with the two names gives each user a row for every demo company.
        m_db->exec("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) "
                   "SELECT u.usuario, e.codigo_empresa FROM korva_fis.empresa e, "
                   "(SELECT 'OPERADOR' AS usuario UNION ALL SELECT 'SUPERVISOR') u");
        createSharedLookupDialogs();
    }
    void cleanup() {
        freeSharedLookupDialogs();
        m_db.reset();
    }

    void rightsOfTheDemoUsers_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("altera");
        QTest::newRow("operator") << "OPERADOR" << false;
        QTest::newRow("supervisor") << "SUPERVISOR" << true;
    }
    void rightsOfTheDemoUsers() {
        QFETCH(QString, usuario);
        QFETCH(bool, altera);
        // User and program are set before the list form is built, so the form opens under that
        // user's rights.
        platform::Connections::setSessionValue(m_db->db(), QStringLiteral("usuario"), usuario);
        platform::hostdb::setPrograma(m_db->db(), QLatin1String(platform::hostdb::kProgramaLinhas));
        platform::UiSeam::Script script;
        platform::UiSeam::ScriptGuard guard(script);
        TF_LinhaProducao lista;
        QVERIFY(mostra(&lista));
        QVERIFY(lista.MainTable->recordCount() > 0);
        QCOMPARE(lista.B_Novo->isEnabled(), altera);
        QCOMPARE(lista.B_Exclui->isEnabled(), altera);
        // The first row's id, used to read that line's description before and after the edit.
        const QVariant id = lista.MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO"));
        const QString antes =
            m_db->scalar("SELECT descricao FROM korva_pcp.linha_producao WHERE id_linha_producao = :id",
                         {{QStringLiteral("id"), id}})
                .toString();
        bool grava = false;
        aoAbrirModal(script, [&](QDialog& d) {
            auto* botao = d.findChild<QToolButton*>(QStringLiteral("B_Grava"));
            // The consultation mode comes with the editor's activation.
            QVERIFY(QTest::qWaitFor([&] { return altera || !botao->isEnabled(); }, 2000));
            grava = botao->isEnabled();
            auto* descricao = d.findChild<QWidget*>(QStringLiteral("DBEditDescricao"));
            QVERIFY(foca(descricao));
            // End before typing appends " alterada" instead of replacing the description, so the
            // expected value is the old text plus that suffix.
            QTest::keyClick(descricao, Qt::Key_End);
            QTest::keyClicks(descricao, QStringLiteral(" alterada"));
            // Grava is clicked only when it was enabled; otherwise the editor is left with Sair,
            // so the typed text must not reach the database.
            if (grava)
                clica(&d, "B_Grava");
            else
                clica(&d, "B_Sair");
        });
        clica(&lista, "B_Altera");
        QCOMPARE(grava, altera);
        QCOMPARE(m_db->scalar("SELECT descricao FROM korva_pcp.linha_producao WHERE id_linha_producao = :id",
                              {{QStringLiteral("id"), id}})
                     .toString(),
                 altera ? antes + QStringLiteral(" alterada") : antes);
        QCOMPARE(script.shown.size(), 1); // the editor itself: nothing asked, nothing refused
    }
};

KORVA_TEST_CLASS(TestLinhaProducaoDemo);
#include "test_LinhaProducaoDemo.moc"
