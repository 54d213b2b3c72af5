#include "PlantaDemo.h"
#include "TestRegistry.h"

#include <QTest>

using korva::test::LinhaDemo;
using korva::test::PlantaDemo;

// Every line of the demo weighs and labels with its own simulated scale: the operator signs in on the
// line, chooses its scale, starts production, types a product of the line's order and confirms the weight
// the scale settles on; the box is recorded with a weight within its order item's limits and its label
// reaches the printer with its number.
class TestDemoLinhas : public QObject {
    Q_OBJECT

    std::unique_ptr<PlantaDemo> m_planta;

private slots:
    void initTestCase() { m_planta = std::make_unique<PlantaDemo>(); }
    void cleanupTestCase() { m_planta.reset(); }

    void labelsABoxOnEveryLine_data() {
        QTest::addColumn<int>("linha");
        for (const LinhaDemo& l : PlantaDemo::linhas())
            QTest::newRow(qPrintable(QStringLiteral("line %1").arg(l.id))) << l.id;
    }
    void labelsABoxOnEveryLine() {
        QFETCH(int, linha);
        LinhaDemo dados;
        for (const LinhaDemo& l : PlantaDemo::linhas())
            if (l.id == linha)
                dados = l;
        const int trabalhos = int(m_planta->impressora().trabalhos().size());
        const PlantaDemo::Caixa caixa = m_planta->etiqueta(dados);
        QVERIFY2(caixa.id > 0, qPrintable(caixa.mensagens.join(QLatin1Char('|'))));
        QVERIFY2(caixa.mensagens.isEmpty(), qPrintable(caixa.mensagens.join(QLatin1Char('|'))));
        QVERIFY(m_planta->impressora().aguardarTrabalhos(trabalhos + 1));
        QVERIFY2(m_planta->impressora().trabalhos().constLast().contains(caixa.numero.toLatin1()),
                 qPrintable(caixa.numero));
        // The box of the product typed, on the line's current order, within its item's limits.
        QCOMPARE(
            m_planta->db()
                .scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada l "
                        "JOIN korva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp "
                        "JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp "
                        "JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto "
                        "WHERE l.id_lote_entrada = :id AND p.codigo_produto = :produto AND t.situacao = 'A' "
                        "AND t.id_linha_producao = :linha AND l.peso > 0 "
                        "AND l.peso >= COALESCE(i.limite_minimo_peso, 0) "
                        "AND l.peso <= COALESCE(i.limite_maximo_peso, l.peso)",
                        {{"id", caixa.id}, {"produto", dados.produto.toInt()}, {"linha", linha}})
                .toInt(),
            1);
    }
};

KORVA_TEST_CLASS(TestDemoLinhas);
#include "test_DemoLinhas.moc"
