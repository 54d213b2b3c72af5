/*
 * Tests the module's error handling and standard message box against a database session named
 * host_session. Errors thrown inside EventGuard::run reach the screens through UiSeam, whose
 * Script records each window or sound instead of showing it and can run an onModal hook on the
 * open dialog. Every test depends on init: the module is loaded first and the session is
 * synchronised second, and cleanup undoes this in the reverse order. The accounting tests seed
 * korva_fis.inconsistencia_contabil_pendente through pendingInconsistency and then check that the
 * error path empties that table.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "module/Module.h"
#include "module/U_Erro.h"
#include "core/U_MensagemPadrao.h"
#include "module/U_ProcessarContabilizacaoInconsistencia.h"

#include <common/Abort.h>
#include <db/Errors.h>
#include <db/Transaction.h>
#include <hostdb/Routines.h>
#include <widgets/EventGuard.h>
#include <widgets/UiSeam.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace korva;
using namespace korva::platform;
using korva::test::TestDatabase;

// The error form and the standard message.
class TestErro : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    // Adds one pending accounting inconsistency for user TESTE and company 1, with the given key;
    // the other columns are fixed, so rows differ only by key.
    void pendingInconsistency(const QString& chave) {
        m_db->exec("INSERT INTO korva_fis.inconsistencia_contabil_pendente (usuario, codigo_empresa, data, "
                   "chave, especie, "
                   "documento, descricao_erro) VALUES ('TESTE', 1, sysdate(), :c, 'NF', '123', 'Conta sem "
                   "centro de custo')",
                   {{"c", chave}});
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>(QStringLiteral("host_session"));
        inicializarModulo();
        sincronizarSessao(m_db->name());
    }
    void cleanup() {
        finalizarModulo();
        m_db.reset();
    }

    // Inserting id 1 a second time breaks the primary key, so the DbError goes through the guard
    // to F_Erro. The shown text is the translated message, which names the table in upper case,
    // and the technical text is kept separately in sMensagemTecnica.
    void guardSendsErrorsToTheFormTranslated() {
        m_db->exec("CREATE TABLE korva.teste_erro (id INTEGER PRIMARY KEY)");
        m_db->exec("INSERT INTO korva.teste_erro (id) VALUES (1)");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        EventGuard::run([this] { m_db->exec("INSERT INTO korva.teste_erro (id) VALUES (1)"); });
        QCOMPARE(script.shown.size(), 1);
        QCOMPARE(script.shown[0].kind, QStringLiteral("F_Erro"));
        QVERIFY2(script.shown[0].text.startsWith(
                     QStringLiteral("Registro duplicado: já existe um registro na tabela TESTE_ERRO")),
                 qPrintable(script.shown[0].text));
        QVERIFY(!F_Erro->sMensagemTecnica.isEmpty());

        // Copying puts both texts on the clipboard under their headers, with one blank line
        // between the shown text and the technical header.
        F_Erro->Copiarinformaestcnicas1Click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringList({"****** Mensagem Exibida ******", script.shown[0].text, QString(),
                              "****** Mensagem Técnica ******", F_Erro->sMensagemTecnica})
                     .join('\n'));
    }

    void abortIsSilent() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        // An Abort thrown inside the guard is swallowed without opening any window or playing any
        // sound.
        EventGuard::run([] { throw Abort(); });
        QVERIFY(script.shown.isEmpty());
    }

    void onlineAccountingErrorListsInconsistencies_data() {
        QTest::addColumn<int>("pending");
        QTest::newRow("none: no window") << 0;
        QTest::newRow("two") << 2;
    }
    // The same accounting error opens the inconsistency list only when pending rows exist, and the
    // hook reads how many rows that form lists while it is still open. In both rows the pending
    // table and korva_fis.inconsistencia_contabilizacao end up empty.
    void onlineAccountingErrorListsInconsistencies() {
        QFETCH(int, pending);
        for (int i = 0; i < pending; ++i)
            pendingInconsistency(QString::number(i));
        UiSeam::Script script;
        int listed = -1;
        script.onModal = [&listed](QDialog& form) {
            listed = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(form).quantidade();
        };
        UiSeam::ScriptGuard guard(script);
        EventGuard::run([] { throw DbError(QStringLiteral("ORA-20001: CTB_ONLINE conta inválida")); });
        QCOMPARE(script.shown.size(), pending ? 1 : 0);
        if (pending) {
            QCOMPARE(script.shown[0].kind, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
            QCOMPARE(listed, pending);
        }
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva_fis.inconsistencia_contabilizacao").toInt(), 0);
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva_fis.inconsistencia_contabil_pendente").toInt(), 0);
    }

    // The host's transaction is open when its accounting fails: the clearing runs inside it and neither
    // commits it nor fails because of it.
    void inconsistencyClearingJoinsTheHostsTransaction() {
        m_db->exec("CREATE TABLE korva.teste_host (id INTEGER PRIMARY KEY)");
        pendingInconsistency(QStringLiteral("1"));
        // The transaction is opened before the failure so the guard runs while the host's insert
        // is still uncommitted.
        Transaction::begin(m_db->db());
        m_db->exec("INSERT INTO korva.teste_host (id) VALUES (1)");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        EventGuard::run([] { throw DbError(QStringLiteral("ORA-20001: CTB_ONLINE conta inválida")); });
        QCOMPARE(script.shown.size(), 1);
        QCOMPARE(script.shown[0].kind, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
        // The clearing left the host's transaction open, and the rollback below then shows that
        // the insert was never committed.
        QVERIFY(Transaction::inTransaction(m_db->db()));
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva_fis.inconsistencia_contabil_pendente").toInt(), 0);
        Transaction::rollback(m_db->db()); // the host changes its mind: nothing of it was committed
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva.teste_host").toInt(), 0);
    }

    void inconsistencyReportPrints() {
        pendingInconsistency(QStringLiteral("CH-77"));
        // gravaInconsistencia is called directly on the seeded row so the form's query has
        // something to list, without going through the guard.
        platform::hostdb::gravaInconsistencia(m_db->db());
        TF_ProcessarContabilizacaoInconsistencia form;
        form.Q_InconsistenciaOpen();
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("r.pdf"));
        form.imprimirRelatorio(printer);
        QProcess p;
        // The PDF is turned back into text with pdftotext; the test is skipped, not failed, when
        // that tool cannot be started.
        p.start("pdftotext", {dir.filePath("r.pdf"), "-"});
        if (!p.waitForStarted())
            QSKIP("pdftotext is not installed");
        p.waitForFinished();
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(text.contains(QStringLiteral("Relação Inconsistências Contabilização")));
        QVERIFY(text.contains(QStringLiteral("EMPRESA TESTE")));
        QVERIFY(text.contains(QStringLiteral("CH-77")));
    }

    void standardMessage_data() {
        QTest::addColumn<bool>("sound");
        QTest::newRow("silent") << false;
        QTest::newRow("with error sound") << true;
    }
    void standardMessage() {
        QFETCH(bool, sound);
        UiSeam::Script script;
        int size = 0;
        bool okOnly = false;
        // The hook runs while the modal message is open and records the label's point size and
        // which buttons are visible.
        script.onModal = [&](QDialog& d) {
            auto& form = static_cast<TF_MensagemPadrao&>(d);
            size = form.lblMsg->font().pointSize();
            okOnly = !form.btnOk->isHidden() && form.btnSim->isHidden() && form.btnNao->isHidden();
        };
        UiSeam::ScriptGuard guard(script);
        // The text has spaces and a newline around it; the recorded text shows that the message
        // trims them.
        ExibeMensagemPadrao(QStringLiteral("  Caixa pesada  \n"), 24, sound);
        QCOMPARE(script.shown.value(0).kind, QStringLiteral("F_MensagemPadrao"));
        QCOMPARE(script.shown.value(0).text, QStringLiteral("Caixa pesada"));
        QCOMPARE(size, 24);
        QVERIFY(okOnly);
        // With sound on, the Script holds a second entry of kind "sound" after the message itself.
        QCOMPARE(script.shown.size(), sound ? 2 : 1);
        if (sound)
            QCOMPARE(script.shown[1].kind, QStringLiteral("sound"));
    }
};

KORVA_TEST_CLASS(TestErro);
#include "test_Erro.moc"
