#include "CadastroTeste.h"
#include "FormsTestSupport.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "forms/base/C_Filter5.h"
#include "forms/base/C_Login.h"
#include "forms/base/C_Pesquisa5.h"

#include <db/CachedDataSet.h>
#include <db/Errors.h>
#include <widgets/LineEdit.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>

using namespace korva;
using namespace korva::test;
using korva::platform::UiSeam;

namespace {

// A dialog of the TFilter5 kind with a code field whose exit check refuses "X".
class DialogoTeste : public TFilter5 {
public:
    DialogoTeste() {
        Codigo = new platform::LineEdit(body());
        Codigo->setObjectName(QStringLiteral("Codigo"));
        Outro = new platform::LineEdit(body());
        Outro->setObjectName(QStringLiteral("Outro"));
        bodyLayout()->addWidget(Codigo);
        bodyLayout()->addWidget(Outro);
        Codigo->setOnExit([this](QWidget*) {
            ++checagens;
            if (Codigo->text() == QLatin1String("X"))
                throw platform::DbError(QStringLiteral("Código inválido."));
        });
    }
    platform::LineEdit* Codigo;
    platform::LineEdit* Outro;
    int checagens = 0;
};

class PesquisaTeste : public TF_Pesquisa5 {
public:
    int buscas = 0;
    void Localizar1Click() override { ++buscas; }
};

} // namespace

// The dialog bases, the login base and the keys every form shares.
class TestBaseForms : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<UiSeam::Script> m_script;
    std::unique_ptr<UiSeam::ScriptGuard> m_guard;

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_script = std::make_unique<UiSeam::Script>();
        m_guard = std::make_unique<UiSeam::ScriptGuard>(*m_script);
    }
    void cleanup() {
        m_guard.reset();
        m_script.reset();
        m_db.reset();
    }

    // OK runs the exit check of the field being typed first; a refusal keeps the dialog open.
    void okRunsTheExitCheckFirst() {
        DialogoTeste d;
        QVERIFY(mostra(&d));
        QVERIFY(foca(d.Codigo));
        QTest::keyClicks(d.Codigo, QStringLiteral("X"));
        clica(&d, "SpeedButton2");
        QCOMPARE(d.checagens, 1);
        QCOMPARE(m_script->texts(), QStringList{QStringLiteral("Código inválido.")});
        QVERIFY(d.isVisible());
        QVERIFY(d.Codigo->onExit());
        QVERIFY(QTest::qWaitFor([&] { return d.Codigo->hasFocus(); }, 2000));
        d.Codigo->setText(QStringLiteral("7"));
        clica(&d, "SpeedButton2");
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // Enter moves to the next field and is swallowed; leaving the field runs its exit check.
    void enterMovesToTheNextField() {
        DialogoTeste d;
        QVERIFY(mostra(&d));
        QVERIFY(foca(d.Codigo));
        QTest::keyClicks(d.Codigo, QStringLiteral("5"));
        QTest::keyClick(d.Codigo, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return d.Outro->hasFocus(); }, 2000));
        QCOMPARE(d.checagens, 1);
        QVERIFY(d.isVisible()); // Enter did not end the dialog
    }

    void enterInAGridWalksTheColumns() {
        criaCadastro(m_db->db());
        defineDireitos(m_db->db(), false, false, false);
        TF_CadastroLista lista;
        QVERIFY(mostra(&lista));
        platform::DBGrid* grade = lista.DBGrid1;
        QVERIFY(foca(grade));
        grade->setCurrentIndex(grade->model()->index(1, 1));
        QTest::keyClick(grade, Qt::Key_Return);
        QCOMPARE(grade->currentIndex().column(), 2);
        QTest::keyClick(grade, Qt::Key_Return); // from the last column back to the first
        QCOMPARE(grade->currentIndex().column(), 0);
        QCOMPARE(grade->currentIndex().row(), 1);
        QVERIFY(grade->hasFocus());
    }

    // In a detail grid Ins is the grid's own "&Adiciona", not the form's "&Novo".
    void detailGridKeysGoToTheDetailMenu() {
        criaCadastro(m_db->db());
        defineDireitos(m_db->db(), false, false, false);
        TF_CadastroLista lista;
        TF_CadastroDetalhe* ed = lista.F_Detalhe;
        int adiciona = 0, modifica = 0, novo = 0;
        connect(ed->Adiciona1, &QAction::triggered, [&] { ++adiciona; });
        connect(ed->Modifica1, &QAction::triggered, [&] { ++modifica; });
        connect(ed->Novo1, &QAction::triggered, [&] { ++novo; });
        QVERIFY(mostra(&lista));
        QVERIFY(mostra(ed));
        QVERIFY(foca(ed->DBGridItens));
        QTest::keyClick(ed->DBGridItens, Qt::Key_Insert);
        QTest::keyClick(ed->DBGridItens, Qt::Key_Return);
        QCOMPARE(adiciona, 1);
        QCOMPARE(modifica, 1);
        QCOMPARE(novo, 0);
        ed->hide();
    }

    void loginChecksThePasswordAndForgetsIt_data() {
        QTest::addColumn<QString>("usuario"); // empty: the user created for the test, typed in lower case
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("conectou");
        QTest::newRow("right") << ""
                               << "segredo" << true;
        QTest::newRow("wrong password") << ""
                                        << "errada" << false;
        QTest::newRow("unknown user") << "ninguem_aqui"
                                      << "segredo" << false;
        QTest::newRow("empty password") << ""
                                        << "" << false;
    }
    void loginChecksThePasswordAndForgetsIt() {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(bool, conectou);
        // Server roles belong to the whole cluster: a name of this test's own.
        const QString operador =
            QStringLiteral("OPER_") + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper();
        m_db->createUser(operador, QStringLiteral("segredo"));
        TCF_Login login;
        if (TestDatabase::isPostgres() && !conectou && login.ConectaUsuario(operador, QStringLiteral("x")))
            QSKIP("the server lets operators in without their password (pg_hba.conf trusts them)");
        QCOMPARE(login.ConectaUsuario(usuario.isEmpty() ? operador.toLower() : usuario, senha), conectou);
        QCOMPARE(login.Database_Login->Connected(), conectou);
        QVERIFY(!login.Database_Login->Params.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("PASSWORD"), Qt::CaseInsensitive));
    }

    void loginPasswordIsLowerCaseAndMasked() {
        TCF_Login login;
        QVERIFY(mostra(&login));
        QVERIFY(foca(login.Edit2));
        QTest::keyClicks(login.Edit2, QStringLiteral("SeGrEdO"));
        QCOMPARE(login.Edit2->text(), QStringLiteral("segredo"));
        QCOMPARE(login.Edit2->echoMode(), QLineEdit::Password);
        QCOMPARE(login.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Digite o nome e a Senha do Usuário"));
    }

    void searchWindowKeys() {
        PesquisaTeste p;
        QVERIFY(mostra(&p));
        QVERIFY(p.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QTest::keyClick(&p, Qt::Key_F9);
        QCOMPARE(p.buscas, 1);
        QTest::keyClick(&p, Qt::Key_Escape);
        QVERIFY(!p.isVisible());
    }
};

KORVA_TEST_CLASS(TestBaseForms);
#include "test_BaseForms.moc"
