#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/Demo.h>
#include <hostdb/DemoVolume.h>

#include <QTest>

using namespace korva::platform;
using korva::test::TestDatabase;

// A plant's history written over the demo plant keeps to the plant's own rules, so the screens and the
// plan test meet the data a running plant has.
class TestDemoVolume : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    hostdb::VolumeReport m_report;
    qint64 m_positions = 0;

    static constexpr qint64 kBoxes = 12000;

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>(QStringLiteral("korva_historico_test"));
        m_db->exec("DELETE FROM korva_fis.empresa");
        try {
            hostdb::installDemoData(m_db->db(), {});
            m_positions = m_db->scalar("SELECT COUNT(*) FROM korva_pcp.item_prateleira").toLongLong();
            m_report = hostdb::seedBoxes(m_db->db(), kBoxes, {}, 500);
        } catch (const DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanupTestCase() { m_db.reset(); }

    void counts() {
        QCOMPARE(m_report.boxes, kBoxes);
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada").toLongLong(), kBoxes);
        QCOMPARE(m_db->scalar("SELECT COUNT(DISTINCT numero_caixa) FROM korva_pcp.lote_entrada").toLongLong(),
                 kBoxes);
        // 500 boxes a line a day on the four lines: six days of closed orders.
        QCOMPARE(m_report.orders, qint64(6 * 4));
        QVERIFY(m_report.pallets > 0);
        QVERIFY(m_report.lotRows > 0);
        QVERIFY(m_report.shelfPositions > 0);
        // The shelves keep the positions they have.
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva_pcp.item_prateleira").toLongLong(), m_positions);
    }

    // Each rule: a count of the rows that break it.
    void keepsToThePlant_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("pallets open, closed or discarded")
            << "SELECT COUNT(*) FROM korva_pcp.pallet WHERE situacao NOT IN ('I', 'C', 'E')";
        QTest::newRow("pallets only of items that print pallet labels")
            << "SELECT COUNT(*) FROM korva_pcp.lote_entrada l JOIN korva_pcp.item_tabela_pcp i ON "
               "i.id_item_tabela_pcp = l.id_item_tabela_pcp WHERE l.id_pallet IS NOT NULL AND "
               "COALESCE(i.imprime_etiqueta_pallet, 0) = 0";
        QTest::newRow("no pallet over its programmed boxes")
            << "SELECT COUNT(*) FROM (SELECT l.id_pallet FROM korva_pcp.lote_entrada l JOIN "
               "korva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp WHERE l.id_pallet "
               "IS "
               "NOT NULL GROUP BY l.id_pallet, i.quantidade_produzida_pallet HAVING COUNT(*) > "
               "i.quantidade_produzida_pallet) x";
        QTest::newRow("the company's production movement and its species")
            << "SELECT COUNT(*) FROM korva_pcp.lote_entrada l JOIN korva_pcp.linha_producao n ON "
               "n.id_linha_producao = l.id_linha_producao JOIN korva_pcp.parametros p ON p.codigo_empresa = "
               "n.codigo_empresa LEFT JOIN korva_mat.tipo_movimentacao m ON m.codigo_tipo_movimentacao = "
               "l.tipo_movimento WHERE l.tipo_movimento <> p.producao OR m.codigo_especie IS NULL OR "
               "l.especie_movimento <> m.codigo_especie";
        QTest::newRow("weights within the item's limits")
            << "SELECT COUNT(*) FROM korva_pcp.lote_entrada l JOIN korva_pcp.item_tabela_pcp i ON "
               "i.id_item_tabela_pcp = l.id_item_tabela_pcp WHERE l.peso < i.limite_minimo_peso OR l.peso > "
               "i.limite_maximo_peso";
        QTest::newRow("pieces within the item's limits")
            << "SELECT COUNT(*) FROM korva_pcp.lote_entrada l JOIN korva_pcp.item_tabela_pcp i ON "
               "i.id_item_tabela_pcp = l.id_item_tabela_pcp WHERE l.quantidade < i.qtd_minima_pecas OR "
               "l.quantidade > i.qtd_maxima_pecas";
        QTest::newRow("a standard weight box carries the standard net")
            << "SELECT COUNT(*) FROM korva_pcp.lote_entrada l JOIN korva_ven.produto p ON "
               "p.sequencial_produto = l.sequencial_produto WHERE p.permite_peso_padrao = 1 AND "
               "ABS(l.peso - p.peso_liquido) > 0.0005";
        QTest::newRow("slaughter lots only on the orders that carry them")
            << "SELECT COUNT(*) FROM korva_pcp.lote_entrada_lote_abate a JOIN korva_pcp.lote_entrada l ON "
               "l.id_lote_entrada = a.id_lote_entrada JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = "
               "l.id_tabela_pcp WHERE COALESCE(t.lote_abate_etiqueta, 0) = 0";
        QTest::newRow("every box of those orders has its lot")
            << "SELECT COUNT(*) FROM korva_pcp.lote_entrada l JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp "
               "= "
               "l.id_tabela_pcp WHERE t.lote_abate_etiqueta = 1 AND NOT EXISTS (SELECT 1 FROM "
               "korva_pcp.lote_entrada_lote_abate a WHERE a.id_lote_entrada = l.id_lote_entrada)";
        QTest::newRow("slaughter lots numbered within their day")
            << "SELECT COUNT(*) FROM korva_pec.lote_abate WHERE sequencia NOT IN (1, 2)";
        QTest::newRow("closed orders with finished hours")
            << "SELECT COUNT(*) FROM korva_pcp.tabela_pcp t WHERE t.situacao = 'C' AND NOT EXISTS (SELECT 1 "
               "FROM "
               "korva_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp = t.id_tabela_pcp AND "
               "h.situacao = "
               "'F' AND h.data_fim IS NOT NULL)";
        QTest::newRow("a product shelf holds its product")
            << "SELECT COUNT(*) FROM korva_pcp.item_prateleira i JOIN korva_pcp.prateleira s ON "
               "s.id_prateleira = i.id_prateleira JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = "
               "i.id_lote_entrada WHERE s.sequencial_produto IS NOT NULL AND s.sequencial_produto <> "
               "l.sequencial_produto";
        QTest::newRow("every shelf keeps free positions")
            << "SELECT COUNT(*) FROM korva_pcp.prateleira s WHERE NOT EXISTS (SELECT 1 FROM "
               "korva_pcp.item_prateleira i WHERE i.id_prateleira = s.id_prateleira AND i.id_lote_entrada IS "
               "NULL)";
    }
    void keepsToThePlant() {
        QFETCH(QString, sql);
        QCOMPARE(m_db->scalar(sql).toLongLong(), qint64(0));
    }
};

KORVA_TEST_CLASS(TestDemoVolume);
#include "test_DemoVolume.moc"
