#include "AmbienteEstacao.h"
#include "PlantaProducao.h"
#include "TestRegistry.h"

#include "station/GradeLoteAbate.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasAlteraLote.h"
#include "station/U_ImpressaoEtiquetasLogin.h"
#include "station/U_LoginLiberacaoPesagemDesossa.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <hostdb/Users.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::PlantaProducao;

namespace {

const QString kJanela = QStringLiteral("F_ImpressaoEtiquetasMensagem");
const QString kPadrao = QStringLiteral("F_MensagemPadrao");

// What the operator was shown, sounds left out: "kind: text".
QStringList mostrado(const UiSeam::Script& script) {
    QStringList r;
    for (const UiSeam::Shown& s : script.shown)
        if (s.kind != QLatin1String("sound") && s.kind != QLatin1String("beep"))
            r << s.kind + QStringLiteral(": ") + s.text;
    return r;
}

} // namespace

// Order, lot and process selection at the station: which order and item a product gets, the production
// lot and its change, the slaughter lots of a box and the products-per-process grid.
class TestOrdem : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    std::unique_ptr<PlantaProducao> m_planta;
    std::unique_ptr<QTcpServer> m_balanca;

    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<TF_ImpressaoEtiquetas> form;
    };
    std::unique_ptr<Estacao> abre() {
        auto e = std::make_unique<Estacao>();
        e->login.FormShow();
        e->login.conectou = 1;
        e->login.Q_DireitosUsuarioEstorno->setParam(QStringLiteral("codigo_empresa"), 1);
        e->login.Q_DireitosUsuarioEstorno->open();
        e->form = std::make_unique<TF_ImpressaoEtiquetas>(e->login, &e->login);
        e->login.F_ImpressaoEtiquetas = e->form.get();
        e->form->show();
        return e;
    }
    // The product as the product entry hands it over.
    static void localiza(TF_ImpressaoEtiquetas& f, const QString& produto) {
        f.Edit2->setText(produto);
        f.estado.codigo_produto_new = produto;
        f.LocalizaOrdemProducao(produto);
    }
    // The product details of an order item as the product entry opens them.
    static void detalhes(TF_ImpressaoEtiquetas& f, int ordem, int item, int sequencial) {
        f.detalheProduto.carregado = true;
        f.detalheProduto.ID_TABELA_PCP = ordem;
        f.detalheProduto.ID_ITEM_TABELA_PCP = item;
        f.detalheProduto.SEQUENCIAL_PRODUTO = sequencial;
    }
    static QStringList itens(const QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }

private slots:
    void init() {
        m_amb = std::make_unique<AmbienteEstacao>();
        m_planta = std::make_unique<PlantaProducao>(*m_amb);
        m_balanca = std::make_unique<QTcpServer>();
        QVERIFY(m_balanca->listen(QHostAddress::LocalHost));
        m_amb->balancaEmPorta(1, m_balanca->serverPort());
    }
    void cleanup() {
        m_balanca.reset();
        m_planta.reset();
        m_amb.reset();
    }

    void ordemDoProduto_data() {
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<double>("ordem");
        QTest::addColumn<double>("generica");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<bool>("selecionavel");
        QTest::addColumn<QString>("mensagem");

        const QString semOrdem =
            kJanela + QStringLiteral(": Não existe Ordem de Produção ativa para o Produto ");
        const QString op200 =
            QStringLiteral("INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, "
                           "id_linha_producao, descricao, situacao, prioridade, data_programacao) "
                           "VALUES (200, 1, 10, 'OP URGENTE', 'A', 1, '2026-12-15 00:00:00')");
        const QString hist200 =
            QStringLiteral("INSERT INTO korva_pcp.historico_horas_tabela_pcp "
                           "(id_historico_horas_tabela_pcp, id_tabela_pcp, situacao) VALUES "
                           "(200, 200, 'A')");
        const QString item200 =
            QStringLiteral("INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, "
                           "id_tabela_pcp, sequencial_produto, situacao, prioridade_producao) "
                           "VALUES (2000, 200, 1, 'A', 1)");
        const QString op300 =
            QStringLiteral("INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, "
                           "id_linha_producao, descricao, situacao, prioridade, data_programacao) "
                           "VALUES (300, 1, 10, 'OP ONTEM', 'A', 1, '2026-12-14 00:00:00')");
        const QString hist300 =
            QStringLiteral("INSERT INTO korva_pcp.historico_horas_tabela_pcp "
                           "(id_historico_horas_tabela_pcp, id_tabela_pcp, situacao) VALUES "
                           "(300, 300, 'S')");
        const QString item300 =
            QStringLiteral("INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, "
                           "id_tabela_pcp, sequencial_produto, situacao, prioridade_producao) "
                           "VALUES (3000, 300, 1, 'A', 1)");
        const QString selecionar =
            QStringLiteral("UPDATE korva_pcp.linha_producao SET permite_selecionar_op = 1");

        QTest::newRow("ordem do dia")
            << QStringList{selecionar} << "1001"
            << "D" << 100.0 << 0.0 << QStringList{"100 - OP DESOSSA"} << true << QString();
        QTest::newRow("produto sem ordem")
            << QStringList{} << "1003"
            << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "1003!";
        QTest::newRow("código que não é produto")
            << QStringList{} << "ABC"
            << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "ABC!";
        QTest::newRow("item encerrado") << QStringList{"UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C' "
                                                       "WHERE id_item_tabela_pcp = 1000"}
                                        << "1001"
                                        << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "1001!";
        QTest::newRow("item pausado") << QStringList{"UPDATE korva_pcp.item_tabela_pcp SET situacao = 'P' "
                                                     "WHERE id_item_tabela_pcp = 1000"}
                                      << "1001"
                                      << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "1001!";
        QTest::newRow("prioridade entre ordens do dia")
            << QStringList{selecionar, op200, hist200, item200} << "1001"
            << "D" << 200.0 << 0.0 << QStringList{"200 - OP URGENTE", "100 - OP DESOSSA"} << true
            << QString();
        QTest::newRow("linha sem escolha de ordem")
            << QStringList{op200, hist200, item200} << "1001"
            << "D" << 200.0 << 0.0 << QStringList{"200 - OP URGENTE"} << false << QString();
        QTest::newRow("ordem do dia antes de ordem anterior")
            << QStringList{selecionar, op300, hist300, item300} << "1001"
            << "D" << 100.0 << 0.0 << QStringList{"300 - OP ONTEM", "100 - OP DESOSSA"} << true << QString();
        QTest::newRow("antes da hora de início do dia")
            << QStringList{selecionar, op300, hist300, item300,
                           "UPDATE korva_pcp.parametros SET hora_inicio_dia = '2026-12-15 11:00:00'"}
            << "1001"
            << "D" << 300.0 << 0.0 << QStringList{"300 - OP ONTEM", "100 - OP DESOSSA"} << true << QString();
        QTest::newRow("industrializados pela prioridade")
            << QStringList{selecionar, op300, hist300, item300} << "1001"
            << "I" << 300.0 << 0.0 << QStringList{"300 - OP ONTEM", "100 - OP DESOSSA"} << true << QString();
        QTest::newRow("ordem não iniciada no controle de produção")
            << QStringList{"UPDATE korva_pcp.parametros SET utiliza_controle_producao = 1",
                           "UPDATE korva_pcp.historico_horas_tabela_pcp SET situacao = 'P'"}
            << "1001"
            << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "1001!";
        QTest::newRow("ordem genérica")
            << QStringList{selecionar,
                           "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, "
                           "id_linha_producao, "
                           "descricao, situacao, prioridade) VALUES (400, 1, 10, 'OP GENERICA', 'A', 1)",
                           "INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
                           "sequencial_produto, situacao) VALUES (4000, 400, 3, 'A')"}
            << "1003"
            << "D" << 400.0 << 1.0 << QStringList{"400 - OP GENERICA"} << true << QString();
    }
    void ordemDoProduto() {
        QFETCH(QStringList, preparo);
        QFETCH(QString, produto);
        QFETCH(QString, origem);
        QFETCH(double, ordem);
        QFETCH(double, generica);
        QFETCH(QStringList, lista);
        QFETCH(bool, selecionavel);
        QFETCH(QString, mensagem);
        for (const QString& sql : preparo)
            m_amb->exec(sql);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        script.shown.clear();
        e->login.v_origem = origem;
        f.Habilita_Desabilita_Botoes(1);

        localiza(f, produto);

        QCOMPARE(f.estado.vIdTabelaPcP, ordem);
        QCOMPARE(f.estado.generica, generica);
        QCOMPARE(itens(f.cmbPrioridadeOP), lista);
        QCOMPARE(f.cmbPrioridadeOP->isEnabled(), selecionavel);
        QCOMPARE(mostrado(script), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        // No order locks the entry until F1.
        QCOMPARE(f.estado.AbortaProcesso, !mensagem.isEmpty());
        if (!lista.isEmpty()) {
            QCOMPARE(f.ordemSelecionada().toDouble(), lista.first().section(' ', 0, 0).toDouble());
            QCOMPARE(f.estado.id_item_tabela_pcp_new, f.itemSelecionado().toString());
        }
        f.close();
    }

    // The key-9 list holds the orders the search found; another product replaces it.
    void listaDeOrdensSegueOProduto() {
        m_planta->linha(QStringLiteral("permite_selecionar_op"), 1);
        m_planta->ordem(200, 10, PlantaProducao::hoje(), 1);
        m_planta->item(2000, 200, 2, 1);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        localiza(f, QStringLiteral("1002"));
        QCOMPARE(itens(f.cmbPrioridadeOP), (QStringList{"200 - OP 200", "100 - OP DESOSSA"}));
        // The operator picks the second order; the same product keeps that choice.
        f.cmbPrioridadeOP->setCurrentIndex(1);
        f.estado.id_item_tabela_pcp_new = QStringLiteral("1001");
        f.LocalizaOrdemProducao(QStringLiteral("1002"));
        QCOMPARE(f.ordemSelecionada().toInt(), 100);
        QCOMPARE(f.itemSelecionado().toInt(), 1001);
        localiza(f, QStringLiteral("1001"));
        QCOMPARE(itens(f.cmbPrioridadeOP), QStringList{"100 - OP DESOSSA"});
        QCOMPARE(m_amb->db()
                     .scalar("SELECT COUNT(DISTINCT numero) FROM korva.clausula_in WHERE chave = 9")
                     .toInt(),
                 1);
        f.close();
    }

    // A finished order gives way to the next one of the product (the GTIN read counts as its product).
    void proximaOrdem() {
        m_planta->ordem(200, 10, PlantaProducao::hoje(), 9);
        m_planta->item(2000, 200, 2, 1);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_item_tabela_pcp = 1001");
        f.Edit2->setText(PlantaProducao::gtin(1002));
        f.LocalizaProximaOrdem();
        QCOMPARE(f.estado.vIdTabelaPcP, 200.0);
        QCOMPARE(f.Edit2->text(), QStringLiteral("1002"));
        QVERIFY(script.shown.isEmpty());

        // In multiple-label mode with labels pending, nothing left is said and the entry cleared.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_item_tabela_pcp = 2000");
        f.estado.multiplas_etiquetas = true;
        f.estado.replicar = 3;
        f.estado.vIdTabelaPcP = -1;
        f.LocalizaProximaOrdem();
        QCOMPARE(f.estado.vIdTabelaPcP, -1.0);
        QVERIFY(f.Edit2->text().isEmpty());
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("0.000"));
        QCOMPARE(mostrado(script),
                 QStringList{kJanela + ": Produto encerrado e não existente em outra Ordem de Produção!"});
        f.close();
    }

    // An item that prints pallet labels needs a pallet layout.
    void layoutPalletDaOrdem_data() {
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<bool>("aceita");
        const QString imprime = "UPDATE korva_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1";
        const QString layout =
            "INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES (7, "
            "'PALLET', %1)";
        QTest::newRow("sem pallet") << QStringList{} << true;
        QTest::newRow("layout do item")
            << QStringList{imprime, "UPDATE korva_pcp.item_tabela_pcp SET id_layout_etiqueta_pallet = 7"}
            << true;
        QTest::newRow("layout homogêneo ativo")
            << QStringList{imprime, layout.arg(1),
                           "UPDATE korva_pcp.parametros SET layout_pallet_homogeneo = 7"}
            << true;
        QTest::newRow("layout homogêneo inativo")
            << QStringList{imprime, layout.arg(0),
                           "UPDATE korva_pcp.parametros SET layout_pallet_homogeneo = 7"}
            << false;
        QTest::newRow("sem layout") << QStringList{imprime} << false;
    }
    void layoutPalletDaOrdem() {
        QFETCH(QStringList, preparo);
        QFETCH(bool, aceita);
        for (const QString& sql : preparo)
            m_amb->exec(sql);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        f.Habilita_Desabilita_Botoes(1);
        bool abortou = false;
        try {
            localiza(f, QStringLiteral("1001"));
        } catch (const Abort&) {
            abortou = true;
        }
        QCOMPARE(abortou, !aceita);
        QCOMPARE(f.estado.AbortaProcesso, !aceita);
        QCOMPARE(mostrado(script),
                 aceita ? QStringList{}
                        : QStringList{kPadrao +
                                      ": Não existe Layout Pallet Homogêneo configurado nos parametros de "
                                      "produção ou o mesmo encontra-se Inativo!"});
        QCOMPARE(f.PnlPallet->isVisibleTo(&f), aceita && !preparo.isEmpty());
        f.close();
    }
};

KORVA_TEST_CLASS(TestOrdem);

#include "test_Ordem.moc"
