#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Errors.h>
#include <db/Query.h>
#include <hostdb/Demo.h>

#include <QRegularExpression>
#include <QSettings>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace korva::platform;
using korva::test::TestDatabase;

namespace {

QList<QVariantMap> rows(const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {}) {
    Query q(db);
    q.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    QList<QVariantMap> result;
    while (q.next()) {
        QVariantMap row;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            row.insert(r.fieldName(i).toLower(), q.value(i));
        result << row;
    }
    return result;
}

bool validGtin13(const QString& code) {
    if (code.size() != 13 || !QRegularExpression(QStringLiteral("^\\d{13}$")).match(code).hasMatch())
        return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += code.at(i).digitValue() * (i % 2 ? 3 : 1);
    return (10 - sum % 10) % 10 == code.at(12).digitValue();
}

const QString kSerialScale = QStringLiteral("/tmp/demo/balanca.tty");

} // namespace

// The demo plant as the station will look it up: installed once on an empty database of the engine under
// test, then read with the station's own lookups.
class TestDemo : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    QByteArray m_clientName;

    QSqlDatabase db() const { return m_db->db(); }

private slots:
    void initTestCase() {
        m_clientName = qgetenv("ClientName");
        qputenv("ClientName", "balanca-desossa-07");
        m_db = std::make_unique<TestDatabase>(QStringLiteral("korva_demo_test"));
        // The demo brings its own company.
        m_db->exec("DELETE FROM korva_fis.empresa");
        hostdb::DemoSettings settings;
        settings.serialScale = kSerialScale;
        settings.networkScaleHost = QStringLiteral("127.0.0.1");
        settings.networkScalePort = 9301;
        settings.offalScale = {QStringLiteral("127.0.0.1"), 9302};
        settings.portionedScale = {QStringLiteral("127.0.0.1"), 9303};
        settings.printerPort = QStringLiteral("LPT1");
        try {
            hostdb::installDemoData(db(), settings);
        } catch (const DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
    }

    void cleanupTestCase() {
        m_db.reset();
        if (m_clientName.isEmpty())
            qunsetenv("ClientName");
        else
            qputenv("ClientName", m_clientName);
    }

    void settingsFromTheDemoFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("korva.ini"));
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("demo/users"),
                         QStringList{QStringLiteral("SUPERVISOR:a b"), QStringLiteral("operador:c:d")});
            ini.setValue(QStringLiteral("demo/serial_scale"), kSerialScale);
            ini.setValue(QStringLiteral("demo/network_scale"), QStringLiteral("10.0.0.5:9400"));
            ini.setValue(QStringLiteral("demo/offal_scale"), QStringLiteral("10.0.0.6:9401"));
            ini.setValue(QStringLiteral("demo/offal_scale_weights"), QStringLiteral("zero 2; box 11.2"));
        }
        QSettings ini(file, QSettings::IniFormat);
        const hostdb::DemoSettings s = hostdb::demoSettingsFrom(ini);
        QCOMPARE(s.users.size(), 2);
        QCOMPARE(s.users.at(1).name, QStringLiteral("operador"));
        QCOMPARE(s.users.at(1).password, QStringLiteral("c:d"));
        QCOMPARE(s.serialScale, kSerialScale);
        QCOMPARE(s.networkScaleHost, QStringLiteral("10.0.0.5"));
        QCOMPARE(s.networkScalePort, 9400);
        QCOMPARE(s.offalScale.host, QStringLiteral("10.0.0.6"));
        QCOMPARE(s.offalScale.port, 9401);
        // A scale left out is where a plant's workstation would have it.
        QCOMPARE(s.portionedScale.host, QStringLiteral("127.0.0.1"));
        QCOMPARE(s.portionedScale.port, 9303);
        const QMap<QString, QString> weights = hostdb::demoScaleWeights(ini);
        QCOMPARE(weights.keys(), QStringList{QStringLiteral("offal_scale")});
        QCOMPARE(weights.value(QStringLiteral("offal_scale")), QStringLiteral("zero 2; box 11.2"));
        QCOMPARE(s.printerPort, QStringLiteral("LPT1"));
    }

    void companyParameters() {
        const auto parametros =
            rows(db(), "SELECT p.producao, p.dias_limite_producao, t.codigo_especie, n.imprime_empresa "
                       "FROM korva_pcp.parametros p "
                       "JOIN korva_mat.tipo_movimentacao t ON t.codigo_tipo_movimentacao = p.producao "
                       "JOIN korva_pcp.parametro_numero_etiqueta n ON n.codigo_empresa = p.codigo_empresa "
                       "JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa "
                       "WHERE p.codigo_empresa = 1");
        QCOMPARE(parametros.size(), 1);
        QVERIFY(parametros.at(0).value("dias_limite_producao").toInt() > 0);
        QCOMPARE(parametros.at(0).value("codigo_especie").toString(), QStringLiteral("PRD"));
        // Box numbers carry the factory code, so every line needs one.
        QCOMPARE(parametros.at(0).value("imprime_empresa").toInt(), 1);
        QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva_pcp.linha_producao WHERE codigo_fabrica IS NULL")
                     .toInt(),
                 0);
        const auto layout =
            rows(db(), "SELECT l.ativo FROM korva_pcp.parametros p "
                       "JOIN korva_ven.layout_exp l ON l.id_layout_exp = p.layout_pallet_homogeneo");
        QCOMPARE(layout.size(), 1);
        QCOMPARE(layout.at(0).value("ativo").toInt(), 1);
    }

    void linesOfEveryKind() {
        const auto lines =
            rows(db(), "SELECT tipo_processo, possui_etapas_producao FROM korva_pcp.linha_producao "
                       "WHERE ativa = 1 AND codigo_empresa = 1");
        QStringList kinds;
        int staged = 0;
        for (const auto& l : lines) {
            kinds << l.value("tipo_processo").toString();
            staged += l.value("possui_etapas_producao").toInt();
        }
        for (const char* kind : {"D", "M", "T"})
            QVERIFY2(kinds.contains(kind), qPrintable(kind));
        QCOMPARE(staged, 1);
        // Its stages weighed by hand at the output, each with this workstation as terminal.
        const auto stages = rows(
            db(), "SELECT lp.id_linha_producao_processo, COUNT(t.id_linha_producao_proc_term) AS terminais "
                  "FROM korva_pcp.linha_producao l "
                  "JOIN korva_pcp.linha_producao_processo lp ON lp.id_linha_producao = l.id_linha_producao "
                  "JOIN korva_pcp.processo p ON p.id_processo = lp.id_processo "
                  "LEFT JOIN korva_pcp.linha_producao_proc_terminal t "
                  "  ON t.id_linha_producao_processo = lp.id_linha_producao_processo AND t.tipo = 'S' "
                  "WHERE l.possui_etapas_producao = 1 AND lp.pesagem_saida = 'M' "
                  "GROUP BY lp.id_linha_producao_processo");
        QVERIFY(stages.size() >= 2);
        for (const auto& s : stages)
            QCOMPARE(s.value("terminais").toInt(), 1);
    }

    // The operator sees every line (rights per process type, line user, company) and both may reverse
    // every label.
    void usersOfTheLines() {
        const auto lines =
            rows(db(), "SELECT l.id_linha_producao FROM korva_pcp.linha_producao l "
                       "JOIN korva_pcp.usuario_linha_producao u ON u.id_linha_producao = l.id_linha_producao "
                       "JOIN korva_rh.funcionario f ON upper(f.username) = u.usuario "
                       "WHERE l.ativa = 1 AND u.usuario = 'OPERADOR' AND "
                       "(   (l.tipo_processo = 'D' AND f.imprimir_etiqueta_desossa = 1) "
                       " OR (l.tipo_processo = 'M' AND f.imprimir_etiqueta_miudos = 1) "
                       " OR (l.tipo_processo = 'T' AND f.imprimir_etiqueta_tendal = 1))");
        QCOMPARE(lines.size(),
                 m_db->scalar("SELECT COUNT(*) FROM korva_pcp.linha_producao WHERE ativa = 1").toInt());
        QCOMPARE(m_db->scalar("SELECT tipo_permissao_estorno FROM korva_pcp.parametro_usuario_estorno "
                              "WHERE codigo_empresa = 1 AND upper(usuario) = 'SUPERVISOR'")
                     .toString(),
                 QStringLiteral("T"));
        QCOMPARE(m_db->scalar("SELECT tipo_permissao_estorno FROM korva_pcp.parametro_usuario_estorno "
                              "WHERE codigo_empresa = 1 AND upper(usuario) = 'OPERADOR'")
                     .toString(),
                 QStringLiteral("T"));
    }

    // The login's active-order check and the station's order query for today (started by the production
    // control, visible in the shift), on every active line.
    void activeOrderOfEveryLineForToday() {
        const QDateTime today = QDate::currentDate().startOfDay();
        const auto lines = rows(
            db(), "SELECT id_linha_producao, tipo_processo FROM korva_pcp.linha_producao WHERE ativa = 1");
        QVERIFY(!lines.isEmpty());
        for (const auto& line : lines) {
            const QVariant id = line.value("id_linha_producao");
            const auto open =
                rows(db(),
                     "SELECT DISTINCT h.id_tabela_pcp FROM korva_pcp.historico_horas_tabela_pcp h "
                     "JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = h.id_tabela_pcp "
                     "WHERE h.situacao IN ('A', 'S') AND t.id_linha_producao = :id_linha_producao "
                     "AND t.data_encerramento IS NULL AND h.data_fim IS NULL",
                     {{"id_linha_producao", id}});
            QCOMPARE(open.size(), 1);
            const auto items =
                rows(db(),
                     "SELECT i.id_item_tabela_pcp, i.sequencial_produto, i.id_processo FROM "
                     "korva_pcp.tabela_pcp t "
                     "JOIN korva_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp "
                     "WHERE t.codigo_empresa = 1 AND t.id_linha_producao = :id_linha_producao "
                     "AND t.data_programacao = :data AND t.situacao = 'A' AND i.situacao = 'A' "
                     "AND situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada' "
                     "AND situacao_historico(t.id_tabela_pcp) IN ('A', 'S') "
                     "AND COALESCE(visualiza_op_turno(t.id_tabela_pcp, t.id_linha_producao, 'I'), 1) = 1",
                     {{"id_linha_producao", id}, {"data", today}});
            QVERIFY2(!items.isEmpty(), qPrintable(id.toString()));
            // Every item's product is labelled in the line's producing area.
            const QString origem =
                line.value("tipo_processo").toString() == "D" ? "P" : line.value("tipo_processo").toString();
            for (const auto& item : items)
                QCOMPARE(m_db->scalar("SELECT v.origem FROM korva_ven.produto p "
                                      "JOIN korva_ven.linha v ON v.codigo_linha = p.codigo_linha "
                                      "WHERE p.sequencial_produto = :s",
                                      {{"s", item.value("sequencial_produto")}})
                             .toString(),
                         origem);
        }
    }

    // The box label of every item: the item's layout (the station prints it, not the material's, when the
    // item has one) exists, is active and can print.
    void everyItemHasAnActiveLayout() {
        const auto items = rows(
            db(), "SELECT i.id_item_tabela_pcp, l.id_layout_exp, l.ativo, l.novo_layout, l.layout_etiqueta, "
                  "  (SELECT COUNT(*) FROM korva_ven.layout_exp_registro r WHERE r.id_layout_exp = "
                  "l.id_layout_exp) AS registros, "
                  "  lm.ativo AS ativo_material "
                  "FROM korva_pcp.item_tabela_pcp i "
                  "JOIN korva_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp "
                  "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
                  "JOIN korva_mat.material m ON m.codigo_material = p.codigo_material "
                  "LEFT JOIN korva_ven.layout_exp l ON l.id_layout_exp = i.id_layout_exp "
                  "LEFT JOIN korva_ven.layout_exp lm ON lm.id_layout_exp = m.id_layout_exp "
                  "WHERE t.situacao = 'A'");
        QVERIFY(!items.isEmpty());
        for (const auto& item : items) {
            const QByteArray where = item.value("id_item_tabela_pcp").toByteArray();
            QVERIFY2(!item.value("id_layout_exp").isNull(), where);
            QVERIFY2(item.value("ativo").toInt() == 1, where);
            QVERIFY2(item.value("ativo_material").toInt() == 1, where);
            if (item.value("novo_layout").toInt() == 1)
                QVERIFY2(item.value("layout_etiqueta").toString().contains("^BC"), where);
            else
                QVERIFY2(item.value("registros").toInt() > 0, where);
        }
    }

    // The template layouts' data selects run with a label's parameters on this engine.
    void templateLayoutsFillTheirPlaceholders() {
        const auto layouts =
            rows(db(), "SELECT id_layout_exp, sql, layout_etiqueta FROM korva_ven.layout_exp "
                       "WHERE novo_layout = 1 AND ativo = 1");
        QVERIFY(layouts.size() >= 2);
        const QVariantMap label{{"numero_caixa", "000000042101"},
                                {"numero_lote", 101.0},
                                {"quantidade", 12.0},
                                {"data_producao", QDate::currentDate().startOfDay()},
                                {"data_validade", QDate::currentDate().addDays(90).startOfDay()},
                                {"peso_liquido", 18.42},
                                {"peso_bruto", 19.81},
                                {"codigo_empresa", 1.0},
                                {"sequencial_produto", 1.0},
                                {"id_pallet", 7.0}};
        for (const auto& layout : layouts) {
            Query q(db());
            q.setSql(layout.value("sql").toString());
            for (const QString& name : Query::placeholders(q.text()))
                q.bind(name, label.value(name));
            q.exec();
            QVERIFY(q.next());
            QString zpl = layout.value("layout_etiqueta").toString();
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                zpl.replace("<<" + r.fieldName(i).toUpper() + ">>", q.value(i).toString());
            QVERIFY2(!zpl.contains("<<"), qPrintable(zpl));
            if (layout.value("id_layout_exp").toInt() == 1) {
                QVERIFY2(zpl.contains("^BCN,150,Y,N,N^FD000000042101^FS"), qPrintable(zpl));
                QVERIFY2(zpl.contains("18,420 kg"), qPrintable(zpl));
                QVERIFY2(zpl.contains("Picanha"), qPrintable(zpl));
                QVERIFY2(zpl.contains(QDate::currentDate().toString("dd/MM/yyyy")), qPrintable(zpl));
            }
        }
    }

    // This workstation's peripheral settings under the computed name: the serial scale by default, the
    // network scale beside it, and the printer port.
    // A scale for every line: the deboning bench scale (serial, the default), the carcass rail's platform
    // and the offal and portioning bench scales (network).
    void workstationPeripherals() {
        const auto items = rows(
            db(),
            "SELECT p.porta_impressora_1, p.resolucao_impressora_zebra, i.padrao, i.comunicacao, "
            "  i.porta, i.ip, i.ip_porta, b.rotina "
            "FROM korva_pcp.parametro_balanca p "
            "LEFT JOIN korva_pcp.parametro_balanca_item i ON i.id_parametro_balanca = p.id_parametro_balanca "
            "LEFT JOIN korva_pcp.balanca b ON b.id_balanca = i.id_balanca "
            "WHERE p.estacao = :estacao AND p.codigo_empresa = 1 ORDER BY i.padrao DESC, "
            "i.id_parametro_balanca_item",
            {{"estacao", hostdb::demoWorkstationName()}});
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(0).value("porta_impressora_1").toString(), QStringLiteral("LPT1"));
        QCOMPARE(items.at(0).value("resolucao_impressora_zebra").toString(), QStringLiteral("1"));
        QCOMPARE(items.at(0).value("padrao").toInt(), 1);
        QCOMPARE(items.at(0).value("comunicacao").toString(), QStringLiteral("S"));
        QCOMPARE(items.at(0).value("porta").toString(), kSerialScale);
        QCOMPARE(items.at(0).value("rotina").toString(), QStringLiteral("G"));
        const int ports[] = {9301, 9302, 9303};
        for (int i = 1; i < 4; ++i) {
            QCOMPARE(items.at(i).value("padrao").toInt(), 0);
            QCOMPARE(items.at(i).value("comunicacao").toString(), QStringLiteral("I"));
            QCOMPARE(items.at(i).value("ip").toString(), QStringLiteral("127.0.0.1"));
            QCOMPARE(items.at(i).value("ip_porta").toInt(), ports[i - 1]);
        }
    }

    // Scanning a product's GTIN-13 finds it, for the company, and the codes are valid.
    void gtinFindsEveryProduct() {
        const auto products = rows(db(), "SELECT sequencial_produto, codigo_produto FROM korva_ven.produto");
        QVERIFY(products.size() >= 20);
        for (const auto& p : products) {
            const auto codes =
                rows(db(), "SELECT codigo_ean FROM korva_ven.produto_ean WHERE sequencial_produto = :s",
                     {{"s", p.value("sequencial_produto")}});
            QCOMPARE(codes.size(), 1);
            const QString gtin = codes.at(0).value("codigo_ean").toString();
            QVERIFY2(validGtin13(gtin), qPrintable(gtin));
            QCOMPARE(
                m_db->scalar(
                        "SELECT pro.codigo_produto FROM korva_ven.produto pro "
                        "JOIN korva_ven.produto_ean pre ON pre.sequencial_produto = pro.sequencial_produto "
                        "WHERE pre.codigo_empresa = :empresa AND pre.padrao = '13' AND pre.codigo_ean = "
                        ":codigo",
                        {{"empresa", 1}, {"codigo", gtin}})
                    .toInt(),
                p.value("codigo_produto").toInt());
        }
    }

    // Realistic boxes: the gross weight is the net plus packaging, within a box's weight.
    void productWeights() {
        const auto products = rows(
            db(), "SELECT codigo_produto, peso_liquido, peso_bruto, dias_validade FROM korva_ven.produto");
        for (const auto& p : products) {
            const double net = p.value("peso_liquido").toDouble();
            const double gross = p.value("peso_bruto").toDouble();
            const QByteArray where = p.value("codigo_produto").toByteArray();
            QVERIFY2(net > 0 && gross >= net && gross - net < 2.0, where);
            QVERIFY2(p.value("dias_validade").toInt() > 0, where);
        }
    }

    // Lots: a production lot of each line's area the operator may use, and slaughter lots with carcasses
    // for the carcass rail's order.
    void lots() {
        for (const char* origem : {"P", "M", "T"})
            QCOMPARE(m_db->scalar("SELECT COUNT(*) FROM korva_pcp.parametro_lote l "
                                  "JOIN korva_pcp.parametro_lote_usuario u ON u.id_parametro_lote = "
                                  "l.id_parametro_lote "
                                  "WHERE l.codigo_empresa = 1 AND l.origem = :origem AND l.operacao = 'PR' "
                                  "AND u.usuario LIKE 'OPERADOR'",
                                  {{"origem", origem}})
                             .toInt() > 0,
                     true);
        const auto slaughter = rows(
            db(), "SELECT lo.numero_lote, COUNT(c.id_carcaca_pesagem) AS carcacas "
                  "FROM korva_pcp.tabela_pcp t "
                  "JOIN korva_pcp.ordem_producao op ON op.id_tabela_pcp = t.id_tabela_pcp "
                  "JOIN korva_pcp.ordem_producao_lote opl ON opl.id_ordem_producao = op.id_ordem_producao "
                  "JOIN korva_pec.lote_abate lo ON lo.id_lote_abate = opl.id_lote_abate "
                  "LEFT JOIN korva_pec.carcaca_pesagem c ON c.id_lote_abate = lo.id_lote_abate "
                  "WHERE t.lote_abate_etiqueta = 1 AND t.situacao = 'A' GROUP BY lo.numero_lote");
        QVERIFY(!slaughter.isEmpty());
        for (const auto& lot : slaughter)
            QVERIFY(lot.value("carcacas").toInt() > 0);
    }

    // Free shelf positions for a product of the deboning line and on the general shelves.
    void freeShelfPositions() {
        QVERIFY(m_db->scalar("SELECT COUNT(*) FROM korva_pcp.prateleira p "
                             "JOIN korva_pcp.item_prateleira i ON i.id_prateleira = p.id_prateleira "
                             "WHERE p.sequencial_produto IS NOT NULL AND i.id_lote_entrada IS NULL")
                    .toInt() > 0);
        QVERIFY(m_db->scalar("SELECT COUNT(*) FROM korva_pcp.prateleira p "
                             "JOIN korva_pcp.item_prateleira i ON i.id_prateleira = p.id_prateleira "
                             "WHERE p.sequencial_produto IS NULL AND i.id_lote_entrada IS NULL")
                    .toInt() > 0);
    }

    // New rows of the screens never collide with the demo's keys.
    void sequencesPastTheDemoKeys() {
        const qint64 line = m_db->scalar("SELECT nextval('korva_pcp.sq_linha_producao')").toLongLong();
        QVERIFY(line >
                m_db->scalar("SELECT MAX(id_linha_producao) FROM korva_pcp.linha_producao").toLongLong());
        const qint64 item = m_db->scalar("SELECT nextval('korva_pcp.sq_item_tabela_pcp')").toLongLong();
        QVERIFY(item >
                m_db->scalar("SELECT MAX(id_item_tabela_pcp) FROM korva_pcp.item_tabela_pcp").toLongLong());
    }
};

KORVA_TEST_CLASS(TestDemo);

#include "test_Demo.moc"
