/*
 * Installs the demo data into a fresh database whose integration settings point at a local
 * simulator, then drives the integration API twice: once to send a cattle receipt and once to send
 * the slaughter schedule of the demo batch's date. After each call it checks the returned result
 * and what the simulator stored, counting the arrays in the payload it kept.
 */
#include "SimuladorIntegracao.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "integration/U_BrivantaAPI.h"

#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/Demo.h>

#include <QJsonDocument>
#include <QTest>

using namespace korva;
using namespace korva::test;

// The demo plant's slaughter line sends its data to the service the demo settings name: the reception of
// today's purchase order and today's slaughter schedule reach the simulator.
class TestDemoIntegracao : public QObject {
    Q_OBJECT

private slots:
    void recepcaoDoDemo() {
        SimuladorIntegracao sim;
        QVERIFY(sim.ativo());
        TestDatabase db(QStringLiteral("korva_demo_integracao"));
        // Empties the company table so the demo install starts from a database with no companies.
        db.exec("DELETE FROM korva_fis.empresa");
        platform::hostdb::DemoSettings demo;
        demo.integrationUrl = sim.url();
        demo.integrationUser = QString::fromLatin1(SimuladorIntegracao::kUsuario);
        demo.integrationPassword = QString::fromLatin1(SimuladorIntegracao::kSenha);
        // A DbError from the install fails the test with its message instead of escaping the test
        // slot.
        try {
            platform::hostdb::installDemoData(db.db(), demo);
        } catch (const platform::DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
        tBrivantaApi api(db.db());
        TResultado r;
        // Sends an insert with argument 3; the reply message and the simulator's state key both
        // carry receipt number 7003.
        api.integrarRecebimentoGado(tOperacao::tInsere, r, 3);
        QVERIFY(r.result);
        QCOMPARE(r.mensagemRetorno, QStringLiteral("Recebimento 7003 gravado"));
        // The simulator keeps its state as JSON keyed by service, then by receipt number; a
        // missing key gives an empty object, so the counts below fail rather than crash.
        const QJsonObject recebido = sim.estado().value("Recebimento").toObject().value("7003").toObject();
        QCOMPARE(recebido.value("recebimento").toArray().size(), 1);
        QCOMPARE(recebido.value("recebimento_item").toArray().at(0).toObject().value("quantidade").toInt(),
                 24);
        QCOMPARE(recebido.value("cnpj").toArray().size(), 1);

        // The schedule date comes from slaughter batch 5, not from the clock, and the simulator
        // keys schedules by that date as yyyy-MM-dd, e.g. 2024-03-15.
        const QDate hoje =
            platform::toDateTime(db.scalar("SELECT data FROM korva_pec.lote_abate WHERE id_lote_abate = 5"))
                .date();
        api.integrarEscalaAbate(tOperacao::tInsere, r, hoje);
        QVERIFY(r.result);
        const QJsonObject escala =
            sim.estado().value("EscalaAbate").toObject().value(hoje.toString("yyyy-MM-dd")).toObject();
        QCOMPARE(escala.value("lote_abate").toArray().size(), 1);
        QCOMPARE(escala.value("lote_abate_curral").toArray().size(), 1);
    }
};

KORVA_TEST_CLASS(TestDemoIntegracao);
#include "test_DemoIntegracao.moc"
