/*
 * Drives the station's small dialogs through Qt Test: the message window, the password and release
 * logins, lot validation, the production balance grid, the label quantity limit and the printer
 * port file. Each test gets a new AmbienteEstacao from init and drops it in cleanup, so every test
 * starts from its own environment. Tests install a UiSeam::Script under a ScriptGuard for their
 * length; the script records what was shown, as kinds and texts, and can answer modal dialogs as
 * they open. Dialogs that read or change station state are built over the unshown EstacaoTeste
 * from estacao(), and the operations that form records are compared.
 */
#include "AmbienteEstacao.h"
#include "EstacaoTeste.h"
#include "FormsTestSupport.h"
#include "TestRegistry.h"

#include "core/U_MensagemPadrao.h"
#include "forms/base/TentativasLogin.h"
#include "station/U_ImpressaoEtiquetaQuantidade.h"
#include "station/U_ImpressaoEtiquetaSaldoProducao.h"
#include "station/U_ImpressaoEtiquetasAlteraLote.h"
#include "station/U_ImpressaoEtiquetasLogin.h"
#include "station/U_ImpressaoEtiquetasMensagem.h"
#include "station/U_LoginLiberacaoPesagemDesossa.h"
#include "station/U_PortaImpressao.h"
#include "station/U_VerificaSenha.h"

#include <hostdb/Users.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::EstacaoTeste;
using korva::test::TestDatabase;

// The station's small dialogs.
class TestDialogos : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;

    // A station (created, not shown) for the dialogs that read or set its state.
    struct Estacao {
        // Declared before form, so it is built first and destroyed last: form, whose Qt parent is
        // this login, is deleted by its unique_ptr before its parent goes.
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<EstacaoTeste> form;
    };
    // FormShow runs on the login before the form is built on it; origin "P" is what makes lots 5
    // and 6 of lotValidation belong to this station's area while lot 8, of origin "M", does not.
    std::unique_ptr<Estacao> estacao() {
        auto e = std::make_unique<Estacao>();
        e->login.FormShow();
        e->form = std::make_unique<EstacaoTeste>(e->login, &e->login);
        e->form->estado.Origem = QStringLiteral("P");
        return e;
    }

private slots:
    // A new environment per test function and per data row.
    void init() { m_amb = std::make_unique<AmbienteEstacao>(); }
    // Drops the environment after each test.
    void cleanup() { m_amb.reset(); }

    // simNao picks the Sim/Não window instead of the OK one; botao is the button to click, "Enter"
    // for a Return key or empty for Escape; resultado is the code the window keeps and aceito what
    // mostra returns.
    void messageWindowAnswers_data() {
        QTest::addColumn<bool>("simNao");
        QTest::addColumn<QString>("botao"); // empty: Esc
        QTest::addColumn<int>("resultado");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("OK") << false << "SpeedButton1" << 1 << true;
        QTest::newRow("Sim") << true << "SpeedButton2" << 6 << true;
        QTest::newRow("Não") << true << "SpeedButton3" << 7 << false;
        QTest::newRow("Esc é Não") << true << "" << 7 << false;
        // A code reader's trailing Enter never says "Sim"; it does say OK.
        QTest::newRow("Enter não é Sim") << true << "Enter" << 7 << false;
        QTest::newRow("Enter é OK") << false << "Enter" << 1 << true;
    }
    // The window is modal, so the answer is given from the script's open-modal hook while mostra
    // is still waiting.
    void messageWindowAnswers() {
        QFETCH(bool, simNao);
        QFETCH(QString, botao);
        QFETCH(int, resultado);
        QFETCH(bool, aceito);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        korva::test::aoAbrirModal(script, [&](QDialog& d) {
            // Return goes to the focused widget, as a code reader's Enter would: it closes an OK
            // window, but a Sim/Não window must stay open and is then answered with Escape.
            if (botao == QLatin1String("Enter")) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                if (!simNao)
                    return;
                QVERIFY(d.isVisible()); // still asking
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else if (botao.isEmpty()) {
                QTest::keyClick(&d, Qt::Key_Escape);
            } else {
                // Clicks the child button with that object name.
                korva::test::clica(&d, botao.toLatin1().constData());
            }
        });
        // mostra only returns after the hook has answered, so the row's answer is already in
        // place.
        QCOMPARE(TF_ImpressaoEtiquetasMensagem::mostra(QStringLiteral("Etiqueta impressa com sucesso"),
                                                       Qt::darkGreen, simNao),
                 aceito);
        // The result code is read from instancia() after the window has closed.
        QCOMPARE(TF_ImpressaoEtiquetasMensagem::instancia()->resultado, resultado);
        // The error sound plays for every message, a success too.
        QCOMPARE(script.shown.first().kind == QLatin1String("sound") ||
                     script.shown.first().kind == QLatin1String("beep"),
                 true);
        // The message text is the last thing recorded, after the sound.
        QCOMPARE(script.shown.last().text, QStringLiteral("Etiqueta impressa com sucesso"));
        // Releases the window that instancia() returned once its result has been read, before the
        // next row.
        TF_ImpressaoEtiquetasMensagem::libera();
    }

    // Escape confirms like Enter; only a wrong password leaves the dialog open.
    void passwordConfirmation_data() {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("conectou");
        QTest::newRow("Enter, senha certa") << "segredo" << int(Qt::Key_Return) << true;
        QTest::newRow("Esc também confirma") << "segredo" << int(Qt::Key_Escape) << true;
        QTest::newRow("senha errada") << "errada" << int(Qt::Key_Return) << false;
    }
    // The user field is filled with the operator before anything is typed; only the password is
    // entered.
    void passwordConfirmation() {
        QFETCH(QString, senha);
        QFETCH(int, tecla);
        QFETCH(bool, conectou);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_VerificaSenha d;
        QVERIFY(korva::test::mostra(&d));
        QCOMPARE(d.Usuario->text(), m_amb->operador());
        // On PostgreSQL the wrong-password row is only meaningful if the server checks passwords,
        // so a probe login with password "x" is tried first and the row is skipped if it gets in.
        if (TestDatabase::isPostgres() && !conectou) {
            TF_LoginLiberacaoPesagemDesossa sonda;
            if (sonda.ConectaUsuario(m_amb->operador(), QStringLiteral("x")))
                QSKIP("the server lets operators in without their password (pg_hba.conf trusts them)");
        }
        // Focus reaches the password field after the dialog shows, so the typing waits up to 2 s
        // for it.
        QVERIFY(QTest::qWaitFor([&] { return d.Senha->hasFocus(); }, 2000));
        QTest::keyClicks(d.Senha, senha);
        QTest::keyClick(d.Senha, Qt::Key(tecla));
        QCOMPARE(d.Conectou, conectou);
        // A failed confirmation keeps the dialog open for another try; a good one closes it.
        QCOMPARE(d.isVisible(), !conectou);
        if (!conectou)
            QCOMPARE(script.texts(), QStringList{QStringLiteral("Senha e usuário não combinam !")});
        // Closes the dialog when the wrong password left it open.
        d.close();
    }

    // Wrong passwords close the user's logins for a while: the attempt after the free ones is refused
    // even with the right password, saying how long to wait; after the wait the right one opens again.
    void wrongPasswordsSlowTheLoginDown() {
        // The clock is a local value captured by reference, so adding to agora below moves
        // TentativasLogin's time without waiting.
        auto agora = std::chrono::steady_clock::now();
        TentativasLogin::definirRelogio([&agora] { return agora; });
        TentativasLogin::acertou(m_amb->operador()); // earlier tests of this process typed wrong ones too
        // Each attempt gets its own script, so texts().value(0) is this attempt's first message,
        // or an empty string when none was shown.
        const auto tenta = [this](const QString& senha) {
            UiSeam::Script script;
            UiSeam::ScriptGuard guard(script);
            TF_VerificaSenha d;
            // QVERIFY returns on failure, and tenta must return a pair, so the check runs in a
            // lambda of its own.
            [&] { QVERIFY(korva::test::mostra(&d)); }();
            QTest::keyClicks(d.Senha, senha);
            QTest::keyClick(d.Senha, Qt::Key_Return);
            const QString texto = script.texts().value(0);
            d.close();
            return std::make_pair(d.Conectou, texto);
        };
        // Every free attempt with a wrong password gets only the mismatch message.
        for (int i = 0; i < TentativasLogin::tentativasLivres; ++i)
            QCOMPARE(tenta(QStringLiteral("errada")),
                     std::make_pair(false, QStringLiteral("Senha e usuário não combinam !")));
        // The next attempt is refused even with the right password, naming the operator in upper
        // case and a 2 s wait.
        QCOMPARE(tenta(QStringLiteral("segredo")),
                 std::make_pair(false, QStringLiteral("Senhas erradas demais para %1: tente de novo em 2 s.")
                                           .arg(m_amb->operador().toUpper())));
        // 2100 ms passes the 2 s wait, so the right password opens again.
        agora += std::chrono::milliseconds(2100);
        QCOMPARE(tenta(QStringLiteral("segredo")), std::make_pair(true, QString()));
        QCOMPARE(tenta(QStringLiteral("errada")).first, false);
        QCOMPARE(tenta(QStringLiteral("segredo")).first, true); // one wrong password after a right one is free
        // An empty function restores the real clock for later tests.
        TentativasLogin::definirRelogio({});
    }

    // A server login that is no user of this system opens a session, but releases nothing.
    void releaseLoginRefusesAnOutsider() {
        // The embedded database has no server roles of its own to create.
        if (!TestDatabase::isPostgres())
            QSKIP("every login of the embedded database is a user of the system");
        // A new role name per run: "fora_" and the first 10 characters of a UUID written as 32 hex
        // digits with no braces or dashes.
        const QString role = QStringLiteral("fora_%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(10));
        // A server login with a password but with no user of this system behind it.
        m_amb->db().exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'segredo-de-fora'").arg(role));
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        {
            // Scoped, so the dialog is destroyed before the wait for the role's sessions below.
            TF_LoginLiberacaoPesagemDesossa d;
            QVERIFY(korva::test::mostra(&d));
            d.Edit1->setText(role.toUpper());
            QTest::keyClicks(d.Edit2, QStringLiteral("segredo-de-fora"));
            QTest::keyClick(d.Edit2, Qt::Key_Return);
            // The role's own login does not count as a release: no connection flag and UserCode 0.
            QVERIFY(!d.Conected);
            QCOMPARE(d.UserCode, qint64(0));
            QCOMPARE(script.texts(), QStringList{QStringLiteral("Senha e usuário não combinam !")});
        }
        // Polls up to 100 times at 50 ms, about 5 s, until pg_stat_activity shows no session of
        // the role, and only then drops it.
        for (int i = 0; i < 100 && m_amb->db()
                                         .scalar("SELECT COUNT(*) FROM pg_catalog.pg_stat_activity WHERE usename = :r",
                                                 {{"r", role}})
                                         .toInt() > 0;
             ++i)
            QTest::qWait(50);
        m_amb->db().exec(QStringLiteral("DROP ROLE %1").arg(role));
    }

    // The release dialog proposes the operator and returns their name and their user_id from
    // korva.all_users.
    void releaseLoginReturnsTheUser() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_LoginLiberacaoPesagemDesossa d;
        QVERIFY(korva::test::mostra(&d));
        QCOMPARE(d.Edit1->text(), m_amb->operador());
        // The password field takes focus after show; typing waits up to 2 s for it.
        QVERIFY(QTest::qWaitFor([&] { return d.Edit2->hasFocus(); }, 2000));
        QTest::keyClicks(d.Edit2, QStringLiteral("segredo"));
        QTest::keyClick(d.Edit2, Qt::Key_Return);
        QVERIFY(d.Conected);
        QCOMPARE(d.Username, m_amb->operador());
        // Reads the operator's user_id again each time it is called, so the check after the new
        // password sees the current value.
        const auto numero = [this] {
            return m_amb->db()
                .scalar("SELECT user_id FROM korva.all_users WHERE username = :u", {{"u", m_amb->operador()}})
                .toLongLong();
        };
        QVERIFY(d.UserCode > 0);
        QCOMPARE(d.UserCode, numero());
        QVERIFY(!d.isVisible());
        // The number is the user's own: another user has another, and a new password keeps it.
        hostdb::Users::createUser(m_amb->db().db(), m_amb->operador() + QStringLiteral("B"),
                                  QStringLiteral("x"));
        QVERIFY(m_amb->db()
                    .scalar("SELECT user_id FROM korva.all_users WHERE username = :u",
                            {{"u", m_amb->operador() + QStringLiteral("B")}})
                    .toLongLong() != d.UserCode);
        // Creating the operator again with the environment's password replaces the password; the
        // user_id must stay the same.
        hostdb::Users::createUser(m_amb->db().db(), m_amb->operador(),
                                  QString::fromLatin1(AmbienteEstacao::kSenha));
        QCOMPARE(numero(), d.UserCode);
    }

    // The text typed in the lot field and whether ValidaLote accepts it.
    void lotValidation_data() {
        QTest::addColumn<QString>("lote");
        QTest::addColumn<bool>("valido");
        QTest::newRow("lote do usuário") << "5" << true;
        QTest::newRow("lote não ligado ao usuário") << "6" << false;
        QTest::newRow("lote de outra área") << "8" << false;
        QTest::newRow("vazio vale 0") << "" << false;
    }
    void lotValidation() {
        QFETCH(QString, lote);
        QFETCH(bool, valido);
        // Lot 5 (id 50) checks weight, which sets validaPesoMinimoMaximo; lots 5 and 6 are of
        // origin "P" like the station, lot 8 of origin "M".
        m_amb->exec("INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, "
                    "descricao, "
                    "origem, operacao, valida_peso, valida_qtde_peca) VALUES "
                    "(50, 1, 5, 'Lote cinco', 'P', 'PR', 1, 1), (60, 1, 6, 'Lote seis', 'P', 'PR', 0, 0), "
                    "(80, 1, 8, 'Lote oito', 'M', 'PR', 0, 0)");
        // The operator is linked to lots 50 and 80, not 60: lot 6 fails for the user and lot 8
        // fails for its area despite the link.
        m_amb->exec(
            "INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (50, :op), "
            "(80, :op)",
            {{"op", m_amb->operador()}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = estacao();
        // The lot dialog writes into the station form it is given.
        TF_ImpressaoEtiquetasAlteraLote d(*e->form);
        d.Edit1->setText(lote);
        // On success the lot number goes to Label22, its description to Label16 and its id to
        // estado.parametro_lote, as a double.
        QCOMPARE(d.ValidaLote(), valido);
        if (valido) {
            QCOMPARE(e->form->Label22->text(), QStringLiteral("5"));
            QCOMPARE(e->form->Label16->text(), QStringLiteral("Lote cinco"));
            QCOMPARE(e->form->estado.parametro_lote, 50.0);
            QVERIFY(e->form->estado.validaPesoMinimoMaximo);
            QVERIFY(script.shown.isEmpty());
        } else {
            QVERIFY(e->form->Label22->text().isEmpty());
            QCOMPARE(script.shown.last().kind, QStringLiteral("F_ImpressaoEtiquetasMensagem"));
            QCOMPARE(script.shown.last().text,
                     QStringLiteral("Lote inválido ou não permitido para o usuário!"));
        }
        // An empty field is rewritten to "0" and validated as lot 0.
        if (lote.isEmpty())
            QCOMPARE(d.Edit1->text(), QStringLiteral("0"));
        // The refusal used the message window instance; it is released so later rows and tests
        // start without it.
        TF_ImpressaoEtiquetasMensagem::libera();
    }

    // Each expected row joins columns 0, 1, 3, 4 and 5 with '|'; the refusal reversal "RE" shows
    // an empty grid.
    void productionBalance_data() {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QStringList>("linhas"); // one text per row: order | to produce | produced | missing
        QTest::newRow("produção") << "PR"
                                  << QStringList{"100|1 - Exportação|1,000.000|30.750|969.250",
                                                 "100||5.000|2.000|3.000"};
        QTest::newRow("estorno não mostra nada") << "RE" << QStringList();
    }
    void productionBalance() {
        QFETCH(QString, operacao);
        QFETCH(QStringList, linhas);
        m_amb->exec("INSERT INTO korva_pcp.contrato (id_contrato, codigo_empresa, descricao) VALUES (1, 1, "
                    "'Exportação')");
        // Worked figures for order 100, product 7: items 1 and 2 of contract 1 give 600 + 400 =
        // 1,000.000 to produce; item 3, without a contract and in units, gives 5. Item 4 is
        // product 8 and is not listed.
        m_amb->exec(
            "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "id_contrato, quantidade_produzir, tipo_unidade_medida) VALUES "
            "(1, 100, 7, 1, 600, 'P'), (2, 100, 7, 1, 400, 'P'), (3, 100, 7, NULL, 5, 'U'), "
            "(4, 100, 8, NULL, 50, 'P')");
        // Weighed boxes of items 1 and 3; a box that is not production and one of another product do not
        // count.
        m_amb->exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, "
                    "sequencial_produto, peso, producao) VALUES "
                    "(1, 100, 1, 7, 10.5, 1), (2, 100, 1, 7, 20.25, 1), (3, 100, 1, 7, 99, 0), "
                    "(4, 100, 3, 7, 1, 1), (5, 100, 3, 7, 1, 1), (6, 100, 4, 8, 7, 1)");
        // Boxes 1 and 2 make 10.5 + 20.25 = 30.750 produced and 969.250 missing; box 3 has
        // producao 0; boxes 4 and 5 make item 3's 2.000 of 5, so 3.000 missing.
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = estacao();
        // Reset first, so only the fields set here describe the product whose balance is read.
        e->form->detalheProduto = {};
        e->form->detalheProduto.carregado = true;
        e->form->detalheProduto.ID_TABELA_PCP = 100;
        e->form->detalheProduto.SEQUENCIAL_PRODUTO = 7;
        e->form->detalheProduto.ID_ITEM_TABELA_PCP = 1;
        e->form->estado.Operacao = operacao;
        // The balance window belongs to the station form, which fills it from detalheProduto and
        // estado.
        TF_ImpressaoEtiquetaSaldoProducao& saldo = *e->form->F_SaldoProducao;
        saldo.show(); // filled at once
        // Showing it starts a refresh every 2000 ms, and closing it stops the timer.
        QVERIFY(saldo.TimerSaldo->isActive());
        QCOMPARE(saldo.TimerSaldo->interval(), 2000);
        QStringList vistas;
        for (int r = 0; r < saldo.grdSaldo->rowCount(); ++r) {
            QStringList c;
            // Column 2 is left out of the comparison.
            for (int col : {0, 1, 3, 4, 5})
                c << saldo.grdSaldo->item(r, col)->text();
            vistas << c.join(QLatin1Char('|'));
        }
        QCOMPARE(vistas, linhas);
        if (!linhas.isEmpty()) {
            // The row the operator selected stays selected across the refreshes.
            saldo.grdSaldo->setCurrentCell(1, 0);
            // Calls the timer handler directly, so a refresh happens without waiting 2 s.
            saldo.TimerSaldoTimer();
            QCOMPARE(saldo.grdSaldo->currentRow(), 1);
        }
        // The function keys are the station's, also while this window has the keyboard.
        QTest::keyClick(saldo.grdSaldo, Qt::Key_F8);
        // The station records the F8 key as its last-label operation.
        QCOMPARE(e->form->operacoes, QStringList{QStringLiteral("UltimaEtiqueta")});
        saldo.close();
        QVERIFY(!saldo.TimerSaldo->isActive());
    }

    // maximo is the parameter quantidade_max_etiq_multipla, 0 meaning no limit; mensagem is the
    // expected refusal, and empty means the labels print.
    void labelQuantityLimit_data() {
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("mensagem"); // empty: printed
        // The limit message is two lines joined by a carriage return; with limit 10, 11 labels are
        // refused, 10 pass, and with no limit 11 pass; 0 labels is refused with its own message.
        const QString acima =
            QStringLiteral("A quantidade máxima de etiquetas múltiplas não pode exceder o valor de 10!") +
            QLatin1Char('\r') + QStringLiteral("Este parâmetro está definido na guia Etiquetas.");
        QTest::newRow("acima do máximo") << 10 << 11 << acima;
        QTest::newRow("no máximo") << 10 << 10 << QString();
        QTest::newRow("sem máximo") << 0 << 11 << QString();
        QTest::newRow("zero") << 0 << 0 << QStringLiteral("Informe a quantidade de Etiquetas!");
    }
    void labelQuantityLimit() {
        QFETCH(int, maximo);
        QFETCH(int, quantidade);
        QFETCH(QString, mensagem);
        // Sets the limit on every parameter row before the station reads it.
        m_amb->exec("UPDATE korva_pcp.parametros SET quantidade_max_etiq_multipla = :m", {{"m", maximo}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        // What the standard message shows: its carriage returns as line breaks, in plain text.
        QStringList mostradas;
        // Every standard message must keep plain text, so its carriage return is shown as a line
        // break and no markup is read.
        script.onModal = [&](QDialog& dlg) {
            if (auto* m = qobject_cast<TF_MensagemPadrao*>(&dlg)) {
                QCOMPARE(m->lblMsg->textFormat(), Qt::PlainText);
                mostradas << m->lblMsg->text();
            }
        };
        auto e = estacao();
        // The quantity window belongs to the station form; showing it turns on multiple labels,
        // proposes the limit (0 when there is none) and disables cancel until a print.
        TF_ImpressaoEtiquetaQuantidade& d = *e->form->F_Quantidade;
        d.show();
        QCOMPARE(d.quantidadeMaxima, maximo);
        QCOMPARE(d.nedQtdEtq->value(), maximo); // the limit is proposed
        QVERIFY(e->form->estado.multiplas_etiquetas);
        QVERIFY(!d.btnCancela->isEnabled());
        // The operator types the quantity and presses Enter ("&Imprimir").
        QVERIFY(korva::test::mostra(&d));
        QVERIFY(korva::test::foca(d.nedQtdEtq));
        // Ctrl+A selects the proposed value so the typed quantity replaces it instead of being
        // added to it.
        QTest::keyClick(d.nedQtdEtq, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.nedQtdEtq, QString::number(quantidade));
        QTest::keyClick(d.nedQtdEtq, Qt::Key_Return);
        // Leaving the quantity afterwards says nothing more: the limit message shows once.
        d.nedQtdEtq->clearFocus();
        if (!mensagem.isEmpty()) {
            QCOMPARE(script.texts().count(mensagem), 1);
            // The label shows each carriage return as a line feed.
            QCOMPARE(mostradas, QStringList{QString(mensagem).replace(QLatin1Char('\r'), QLatin1Char('\n'))});
        }
        if (mensagem.isEmpty()) {
            // A print records "Imprime N" with the typed quantity, keeps it in qtde_etiquetas and
            // enables cancel.
            QCOMPARE(e->form->operacoes, QStringList{QStringLiteral("Imprime %1").arg(quantidade)});
            QCOMPARE(d.qtde_etiquetas, quantidade);
            QVERIFY(d.btnCancela->isEnabled());
            QVERIFY(script.shown.isEmpty());
        } else {
            QVERIFY(e->form->operacoes.isEmpty());
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).kind, QStringLiteral("F_MensagemPadrao"));
            QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text, mensagem);
        }
        d.close();
        // Closing the window turns multiple labels off again.
        QVERIFY(!e->form->estado.multiplas_etiquetas);
    }

    // The dialog reads and writes PORT.INI in the current directory, so a temporary directory is
    // made current for the test and the earlier one restored at the end.
    void printerPortFile() {
        QTemporaryDir pasta;
        const QString anterior = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        {
            TF_PortaImpressao d;
            QVERIFY(korva::test::mostra(&d));
            // With no port chosen OK refuses with a message and the dialog stays open.
            d.ComboBox1->setCurrentText(QString());
            d.B_OKClick();
            QCOMPARE(script.texts(),
                     QStringList{QStringLiteral("A porta de impressão não foi selecionada!")});
            QVERIFY(d.isVisible());
            // A chosen port is accepted and closes the dialog.
            d.ComboBox1->setCurrentText(QStringLiteral("LPT2"));
            d.B_OKClick();
            QVERIFY(!d.isVisible());
        }
        QFile f(QDir(pasta.path()).filePath(QStringLiteral("PORT.INI")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file's first line holds the section and the port: "[PORTA] LPT2".
        QCOMPARE(QString::fromUtf8(f.readLine()).trimmed(), QStringLiteral("[PORTA] LPT2"));
        f.close();
        {
            // A new dialog proposes the port read back from the file.
            TF_PortaImpressao d;
            QVERIFY(korva::test::mostra(&d));
            QCOMPARE(d.ComboBox1->currentText(), QStringLiteral("LPT2"));
            d.close();
        }
        // Restored before pasta goes out of scope and its directory is removed.
        QDir::setCurrent(anterior);
    }
};

KORVA_TEST_CLASS(TestDialogos);
#include "test_Dialogos.moc"
