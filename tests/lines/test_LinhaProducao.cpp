#include "TestDatabase.h"
#include "TestRegistry.h"

#include "lines/U_LinhaProducao.h"

#include <db/CachedDataSet.h>
#include <hostdb/Routines.h>
#include <widgets/UiSeam.h>

#include <QTest>

using namespace korva;
using namespace korva::platform;
using korva::test::TestDatabase;

// The production line list: active lines of every company, in company and line order.
class TestLinhaProducao : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        hostdb::setPrograma(m_db->db(), QStringLiteral("LINHA_PRODUCAO"));
        m_db->exec("INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa) VALUES "
                   "(3, 1, 'Tendal', 1), (1, 1, 'Desossa', 1), (2, 1, 'Inativa', 0)");
    }
    void cleanup() { m_db.reset(); }

    void listsActiveLines() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_LinhaProducao form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.MainTable->recordCount(), 2);
        form.MainTable->first();
        QCOMPARE(form.MainTable->value("descricao").toString(), QStringLiteral("Desossa"));
        QCOMPARE(form.MainTable->value("razao_social").toString(), QStringLiteral("Empresa Teste"));
        QVERIFY(script.shown.isEmpty());
        form.close();
    }
};

KORVA_TEST_CLASS(TestLinhaProducao);
#include "test_LinhaProducao.moc"
