/*
 * Tests the label-printing station's login form against a test database that `init` builds afresh
 * for each test and `cleanup` drops. Each test builds a `UiSeam` script and its guard before the
 * form, so message boxes are recorded in `script.shown`. It then shows the form, types keys and
 * checks the form's fields, whether `aoAbrirEstacao` was called, the last recorded message and
 * rows in the database. The data-driven `login` test changes the database per row; the other tests
 * cover Enter from each field, a Spanish session's texts and a line with production stages.
 */
#include "AmbienteEstacao.h"
#include "FormsTestSupport.h"
#include "TestRegistry.h"

#include "module/LanguageDispatcher.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"
#include "station/U_ImpressaoEtiquetasMensagem.h"

#include <db/CachedDataSet.h>
#include <hostdb/Routines.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::TestDatabase;

// The station login: the password, the user's line, the line's active order and the user's production
// place, in that order, with the printer port stored first.
class TestLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;

private slots:
    // QTest calls `init` before each test function and each data row, so every row starts from an
    // untouched environment.
    void init() { m_amb = std::make_unique<AmbienteEstacao>(); }
    void cleanup() { m_amb.reset(); }

    // Rows run the same login with different database changes. A `localProducao` of -1 means no
    // production place was picked. An empty `mensagem` with a non-empty `tipo` makes `login` check
    // the text's start instead of the whole text.
    void login_data() {
        QTest::addColumn<QStringList>("preparo"); // statements run before the login opens (:op is the user)
        QTest::addColumn<QString>("digitada");    // what the operator types as the password
        QTest::addColumn<QString>("tipo");        // how the refusal is shown; empty: the station opens
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("localProducao");
        QTest::addColumn<bool>("loginFechado"); // the login form closed itself
        QTest::addColumn<QString>(
            "porta"); // the workstation's port afterwards (without a line none is loaded)

        // The expected text must match character for character, including the line break and the
        // double space before "para".
        const QString semOrdem =
            QStringLiteral("Não é possível iniciar a pesagem! ") + QLatin1Char('\n') +
            QStringLiteral("Não existe Ordem de Produção ativa  para a linha 10 - Desossa A !");
        // Only this row expects `conectou` to stay 0; every other refusal below still counts as
        // connected.
        QTest::newRow("senha errada")
            << QStringList() << "errada"
            << "critical"
            << "Senha e usuário não combinam !" << -1 << false << QStringLiteral("LPT2");
        // The typed capitals reach `Edit2` in lower case, as checked after typing, so the password
        // matches and the station opens.
        QTest::newRow("senha em maiúsculas chega em minúsculas")
            << QStringList() << "SEGREDO" << QString() << QString() << -1 << true << QStringLiteral("LPT2");
        // Without any line row the port is never written, so the workstation keeps its stored
        // "GENERIC".
        QTest::newRow("sem direito à linha")
            << QStringList{"DELETE FROM korva_pcp.usuario_linha_producao"} << "segredo"
            << "warning"
            << "O Usuário sem permissão para esta operação ! " << -1 << false << QStringLiteral("GENERIC");
        QTest::newRow("sem direito ao tipo de processo")
            << QStringList{"UPDATE korva_rh.funcionario SET imprimir_etiqueta_desossa = 0, "
                           "imprimir_etiqueta_tendal = 0"}
            << "segredo"
            << "warning"
            << "O Usuário sem permissão para esta operação ! " << -1 << false << QStringLiteral("GENERIC");
        QTest::newRow("ordem encerrada")
            << QStringList{"UPDATE korva_pcp.tabela_pcp SET data_encerramento = '2026-01-01 00:00:00'"}
            << "segredo"
            << "F_MensagemPadrao" << semOrdem << -1 << false << QStringLiteral("LPT2");
        QTest::newRow("horas da ordem encerradas")
            << QStringList{"UPDATE korva_pcp.historico_horas_tabela_pcp SET data_fim = '2026-01-01 00:00:00'"}
            << "segredo"
            << "F_MensagemPadrao" << semOrdem << -1 << false << QStringLiteral("LPT2");
        // The form closes itself here although the refusal is critical and the station does not
        // open.
        QTest::newRow("sem local de produção")
            << QStringList{"UPDATE korva_pcp.parametros SET producao_por_local = 1"} << "segredo"
            << "critical" << QString() << -1 << true << QStringLiteral("LPT2");
        // Places 7 and 3 are inserted in that order and both given to the operator; the login
        // picks 3, the smaller id, not the first row inserted.
        QTest::newRow("vários locais: o menor id")
            << QStringList{"UPDATE korva_pcp.parametros SET producao_por_local = 1",
                           "INSERT INTO korva_pcp.local_producao (id_local_producao, codigo_empresa, "
                           "descricao) "
                           "VALUES (7, 1, 'Sala 7'), (3, 1, 'Sala 3')",
                           "INSERT INTO korva_pcp.local_producao_usuario (id_parametros, id_local_producao, "
                           "usuario) "
                           "VALUES (1, 7, :op), (1, 3, :op)"}
            << "segredo" << QString() << QString() << 3 << true << QStringLiteral("LPT2");
    }

    void login() {
        QFETCH(QStringList, preparo);
        QFETCH(QString, digitada);
        QFETCH(QString, tipo);
        QFETCH(QString, mensagem);
        QFETCH(int, localProducao);
        QFETCH(bool, loginFechado);
        QFETCH(QString, porta);
        // Only statements naming `:op` get the operator bound; the rest run with no parameters.
        for (const QString& sql : preparo)
            m_amb->exec(sql, sql.contains(QLatin1String(":op")) ? QVariantMap{{"op", m_amb->operador()}}
                                                                : QVariantMap{});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        bool estacaoAberta = false;
        login.aoAbrirEstacao = [&](TF_ImpressaoEtiquetas&) { estacaoAberta = true; };
        QVERIFY(korva::test::mostra(&login));
        QCOMPARE(login.Edit1->text(), m_amb->operador());
        // The starting port is checked only in rows that expect "LPT2" afterwards, where the
        // change from "GENERIC" proves the port was stored.
        if (porta == QLatin1String("LPT2"))
            QCOMPARE(login.ComboBox1->currentText(),
                     QStringLiteral("GENERIC")); // the workstation's stored port
        // On PostgreSQL, if a connection with the wrong password "x" succeeds, the server does not
        // check passwords, so the wrong-password row cannot be tested and is skipped.
        if (TestDatabase::isPostgres() && digitada == QLatin1String("errada") &&
            login.ConectaUsuario(m_amb->operador(), QStringLiteral("x")))
            QSKIP("the server lets operators in without their password (pg_hba.conf trusts them)");
        // The new port is chosen before logging in; the query at the end shows whether the login
        // wrote it.
        login.ComboBox1->setCurrentText(QStringLiteral("LPT2"));
        QVERIFY(korva::test::foca(login.Edit2));
        QTest::keyClicks(login.Edit2, digitada);
        QCOMPARE(login.Edit2->text(), digitada.toLower());
        QTest::keyClick(login.Edit2, Qt::Key_Return); // Enter logs in

        // The station opens exactly when no refusal kind is expected.
        QCOMPARE(estacaoAberta, tipo.isEmpty());
        if (!tipo.isEmpty()) {
            QVERIFY(!script.shown.isEmpty());
            const UiSeam::Shown ultima = AmbienteEstacao::ultimaMensagem(script);
            QCOMPARE(ultima.kind, tipo);
            if (!mensagem.isEmpty())
                QCOMPARE(ultima.text, mensagem);
            else
                QVERIFY(ultima.text.startsWith(
                    QStringLiteral("Nenhhum \"Local de Produção\" cadastrado para o usuário ") +
                    m_amb->operador() +
                    QStringLiteral(".\n Informe o Local de Produção nos Parâmetros para continuar !")));
        } else {
            // A successful login must raise no message at all.
            QVERIFY(script.shown.isEmpty());
        }
        QCOMPARE(login.conectou, digitada == QLatin1String("errada") ? 0 : 1);
        QCOMPARE(login.ID_Local_Producao, localProducao);
        QCOMPARE(login.isVisible(), !loginFechado);
        // Whatever the outcome, the password field is left empty.
        QVERIFY(login.Edit2->text().isEmpty()); // the password is not kept
        // The port typed is the workstation's, whatever became of the login.
        QCOMPARE(m_amb->db()
                     .scalar("SELECT porta_impressora_1 FROM korva_pcp.parametro_balanca WHERE "
                             "id_parametro_balanca = 1")
                     .toString(),
                 porta);
        // Closing the form before the guard and script go out of scope keeps a still-visible form
        // from reaching the next row.
        login.close();
    }

    // Enter logs in from any field of the login: the password, the line, the printer port.
    void enterLogsInFromAnyField_data() {
        // `campo` is an object name, looked up with `findChild`, that gets focus before Enter is
        // pressed.
        QTest::addColumn<QString>("campo");
        QTest::newRow("senha") << "Edit2";
        QTest::newRow("linha") << "DBLookupComboBox2";
        QTest::newRow("porta") << "ComboBox1";
    }
    void enterLogsInFromAnyField() {
        QFETCH(QString, campo);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        bool estacaoAberta = false;
        login.aoAbrirEstacao = [&](TF_ImpressaoEtiquetas&) { estacaoAberta = true; };
        QVERIFY(korva::test::mostra(&login));
        QVERIFY(korva::test::foca(login.Edit2));
        QTest::keyClicks(login.Edit2, QString::fromLatin1(AmbienteEstacao::kSenha));
        auto* w = login.findChild<QWidget*>(campo);
        QVERIFY(w);
        QVERIFY(korva::test::foca(w));
        // The key goes to whichever widget holds focus after `foca`. If the station does not open,
        // the failure lists the recorded message texts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(estacaoAberta, qPrintable(script.texts().join(" | ")));
        QCOMPARE(login.conectou, 1);
    }

    // The station speaks the session's language: a Spanish session sees the login, the station, its
    // messages and its dialogs in Spanish.
    void spanishSession() {
        // Language 2 is the one whose texts the comparisons below expect in Spanish.
        TLanguageDispatcher idioma;
        idioma.setActiveLanguage(2);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        QCOMPARE(login.windowTitle(), QStringLiteral("Inicio de Sesión"));
        QCOMPARE(login.gbPortaImpressora->title(), QStringLiteral("Puerto Impresora"));
        QStringList vistos;
        // The station runs over the login as exec() runs it: the operator's keys play from its event loop.
        login.aoAbrirEstacao = [&](TF_ImpressaoEtiquetas& f) {
            // The callback runs a nested event loop. The zero-delay timer fires once that loop
            // starts, so the station's keys are handled as they would be inside its own `exec()`.
            // The timer uses `f` as its context.
            QEventLoop laco;
            QTimer::singleShot(0, &f, [&] {
                vistos << f.windowTitle() << f.B_Producao->text() << f.BitBtn3->text()
                       << f.findChild<QLabel*>(QStringLiteral("lblUltimasCaixas"))->text();
                if (korva::test::mostra(&f)) {
                    // A product without an order: the station's message.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
                    QTest::keyClicks(f.Edit2, QStringLiteral("999"));
                    QTest::keyClick(f.Edit2, Qt::Key_Return);
                }
                // The yes/no dialog's button texts come from its shared instance, read after the
                // product was entered.
                auto* janela = TF_ImpressaoEtiquetasMensagem::instancia();
                vistos << janela->SpeedButton2->text() << janela->SpeedButton3->text();
                // Closing the station and quitting the loop lets the callback return, and with it
                // the login's Enter handling.
                f.close();
                laco.quit();
            });
            laco.exec();
        };
        QVERIFY(korva::test::mostra(&login));
        QVERIFY(korva::test::foca(login.Edit2));
        QTest::keyClicks(login.Edit2, QString::fromLatin1(AmbienteEstacao::kSenha));
        QTest::keyClick(login.Edit2, Qt::Key_Return);
        // The order follows `vistos`: station title, two buttons, the label, then the dialog's yes
        // and no.
        QCOMPARE(vistos,
                 (QStringList{"Salida de la Producción", "<F1> Pr&oducción",
                              "<F5> Confirma Impresión de la Etiqueta", "Últimas Cajas", "&Sí", "&No"}));
        // The last recorded message is the station's, raised by product 999.
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                 QStringLiteral("¡No existe Orden de Producción activa para el Producto 999!"));
    }

    void lineWithStagesShowsItsProcesses() {
        m_amb->exec(
            "UPDATE korva_pcp.linha_producao SET possui_etapas_producao = 1 WHERE id_linha_producao = 11");
        m_amb->exec(
            "INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (1, 'Corte'), (2, 'Embalagem')");
        m_amb->exec(
            "INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, "
            "id_processo, sequencia, pesagem_entrada, pesagem_saida) VALUES "
            "(1, 11, 2, 2, 'M', 'M'), (2, 11, 1, 1, 'A', 'M')");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        QVERIFY(korva::test::mostra(&login));
        QCOMPARE(login.DBLookupComboBox2->currentText(), QStringLiteral("Desossa A"));
        // The form starts on the default line, which has no stages, so the process combo is
        // hidden.
        QVERIFY(login.cmbProcessos->isHidden());
        // Moving the line dataset to 11 is enough to show the process combo; no widget is clicked.
        login.Q_Linha->locate(QStringLiteral("ID_LINHA_PRODUCAO"), 11);
        QVERIFY(!login.cmbProcessos->isHidden());
        QCOMPARE(login.cmbProcessos->currentText(), QStringLiteral("Corte"));
        // Process 1 was given entry weighing 'A', which the process dataset shows as "Automática".
        QCOMPARE(login.Q_Processo->value("DESCRICAO_ENTRADA").toString(), QStringLiteral("Automática"));
        login.close();
    }
};

// Registers the class with the project's test runner; the `moc` include supplies the `Q_OBJECT`
// code for this file-local class.
KORVA_TEST_CLASS(TestLogin);
#include "test_Login.moc"
