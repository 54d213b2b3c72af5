#include "AmbienteEstacao.h"
#include "EstacaoTeste.h"
#include "FormsTestSupport.h"
#include "TestRegistry.h"

#include "station/U_ImpressaoEtiquetasLogin.h"

#include <db/CachedDataSet.h>
#include <widgets/DBLookupComboBox.h>
#include <widgets/UiSeam.h>

#include <QLabel>
#include <QTcpServer>
#include <QTest>

using namespace korva;
using korva::platform::UiSeam;
using korva::test::AmbienteEstacao;
using korva::test::EstacaoTeste;

// The station shows, while its line's integration is in contingency, that its data is only being logged.
class TestSinalEstacao : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    // Listening server whose port is handed to the environment as the port of scale 1.
    std::unique_ptr<QTcpServer> m_balanca;

private slots:
    void init() {
        m_amb = std::make_unique<AmbienteEstacao>();
        m_balanca = std::make_unique<QTcpServer>();
        // Listening without a port lets the system pick a free one, which serverPort then reports.
        QVERIFY(m_balanca->listen(QHostAddress::LocalHost));
        m_amb->balancaEmPorta(1, m_balanca->serverPort());
    }
    // Torn down in the reverse order of init.
    void cleanup() {
        m_balanca.reset();
        m_amb.reset();
    }

    void sinalDeContingencia() {
        m_amb->exec("UPDATE korva_pcp.linha_producao SET utiliza_integ_api_brivanta = 1, "
                    "modo_operacao_integracao = 1 "
                    "WHERE id_linha_producao = 10");
        // The start time of this row is what the sign shows, reformatted as 15/03/2024 08:30.
        m_amb->exec(
            "INSERT INTO korva_pcp.brivantaapi_contingencia (id_brivantaapi_contingencia, id_linha_producao, "
            "data_inicio, motivo, usuario_contingencia) VALUES (1, 10, '2024-03-15 08:30:00', 'Link fora', "
            "'SUPERVISOR')");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        login.FormShow();
        // Sets the login state by hand: connected, with the reversal-rights query of company 1
        // open.
        login.conectou = 1;
        login.Q_DireitosUsuarioEstorno->setParam(QStringLiteral("codigo_empresa"), 1);
        login.Q_DireitosUsuarioEstorno->open();
        EstacaoTeste f(login, &login);
        // The login keeps a pointer to the station form; both live in this slot, and f is
        // destroyed before login.
        login.F_ImpressaoEtiquetas = &f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* sinal = f.findChild<QLabel*>(QStringLiteral("lblContingenciaIntegracao"));
        QVERIFY(sinal);
        QCOMPARE(f.DBLookupComboBox2->currentText(), QStringLiteral("Desossa A"));
        QVERIFY(sinal->isVisible());
        QCOMPARE(sinal->text(),
                 QStringLiteral("Integração em contingência (Offline) desde 15/03/2024 08:30"));

        // Another line, online: no sign.
        QVERIFY(login.Q_Linha->locate(QStringLiteral("ID_LINHA_PRODUCAO"), 11));
        QVERIFY(f.DBLookupComboBox2CloseUp());
        QVERIFY(!sinal->isVisible());
        // Back to the first line once it went online again.
        m_amb->exec(
            "UPDATE korva_pcp.linha_producao SET modo_operacao_integracao = 0 WHERE id_linha_producao = 10");
        QVERIFY(login.Q_Linha->locate(QStringLiteral("ID_LINHA_PRODUCAO"), 10));
        QVERIFY(f.DBLookupComboBox2CloseUp());
        QVERIFY(!sinal->isVisible());
        f.close();
    }
};

KORVA_TEST_CLASS(TestSinalEstacao);
#include "test_SinalEstacao.moc"
