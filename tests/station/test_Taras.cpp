/*
 * Opens the station's login and main label-printing forms against a seeded test environment and
 * checks the tare, recipient, standard-weight, piece-traceability, piece-range and date logic
 * through the real form. Before each test, init builds a fresh environment, seeds it through
 * PlantaProduto, and registers a local listening TCP server as scale 1. Each test calls abre to
 * open a form, then carrega to load a product's details into that form's state, and then calls the
 * form routine under test. Any SQL named preparo runs before abre, so the form reads the changed
 * rows when it opens. Tests that expect a refusal install a UiSeam script first, so the message is
 * recorded and can be compared.
 */
#include "AmbienteEstacao.h"
#include "FormsTestSupport.h"
#include "PlantaProduto.h"
#include "TestRegistry.h"

#include "labels/SaldosProducao.h"
#include "station/RastreabilidadePecas.h"
#include "station/U_DetalhesProduto.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasAlteraLote.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <common/Abort.h>
#include <db/CachedDataSet.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::PlantaProduto;

// Tares, standard weight, pieces and dates of the product details, worked out on the real main form.
class TestTaras : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    // Listens on a free localhost port, and that port is registered as scale 1. The form gets a
    // real endpoint, even though nothing is ever sent on it.
    std::unique_ptr<QTcpServer> m_balanca;

    // Keeps the login and the main form together. The form is built from the login and the login
    // stores a pointer back to it. Members are destroyed in reverse order, so the form goes before
    // the login it refers to.
    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<TF_ImpressaoEtiquetas> form;
    };
    // Shows the login, marks it connected, optionally moves the line dataset to another production
    // line, and builds the main form from it. With the default 10 no locate happens, and the line
    // already current after FormShow is used.
    std::unique_ptr<Estacao> abre(int linha = 10) {
        auto e = std::make_unique<Estacao>();
        e->login.FormShow();
        e->login.conectou = 1;
        if (linha != 10)
            e->login.Q_Linha->locate(QStringLiteral("ID_LINHA_PRODUCAO"), linha);
        e->login.v_origem = e->login.linha(QStringLiteral("TIPO_PROCESSO")).toString();
        e->form = std::make_unique<TF_ImpressaoEtiquetas>(e->login, &e->login);
        // The login is given its main form only after the form is fully constructed.
        e->login.F_ImpressaoEtiquetas = e->form.get();
        e->form->show();
        return e;
    }
    // The details of a product for an order item, as the product entry opens them.
    static void carrega(TF_ImpressaoEtiquetas& f, const QString& produto, int ordem, int item) {
        // The new product code goes into the form state before the details are opened. Tests call
        // carrega again on the same form to switch products or to pick up changed rows.
        f.estado.codigo_produto_new = produto;
        // Replaces any earlier details, using the form's current Origem; an order and item of 0
        // means no order item.
        f.detalheProduto = TDetalhesProduto::abre(ordem, item, produto, f.estado.Origem, 1);
    }

private slots:
    // Constructing PlantaProduto over the environment seeds the data; the object itself is not
    // kept.
    void init() {
        m_amb = std::make_unique<AmbienteEstacao>();
        PlantaProduto planta(*m_amb);
        m_balanca = std::make_unique<QTcpServer>();
        // A failed listen fails the test here, before any form depends on the scale port.
        QVERIFY(m_balanca->listen(QHostAddress::LocalHost));
        m_amb->balancaEmPorta(1, m_balanca->serverPort());
    }
    // The scale server is dropped before the environment it was registered with.
    void cleanup() {
        m_balanca.reset();
        m_amb.reset();
    }

    // Product 1101 as item 1101 of table 100: every column the detail query produces, then the
    // fallbacks without an item, then the empty cases.
    void detailsColumns() {
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, "1101", 100, 1101);
        const DetalheProduto& d = f.detalheProduto;
        QVERIFY(d.temLinha());
        QCOMPARE(d.texto("DESCRICAO"), QStringLiteral("CONTRA FILE"));
        QCOMPARE(d.inteiro("ID_TABELA_PCP"), 100);
        QCOMPARE(d.inteiro("ID_ITEM_TABELA_PCP"), 1101);
        QCOMPARE(d.inteiro("QTD_MINIMA_PECAS"), 4);
        QCOMPARE(d.inteiro("DIAS_VALIDADE"), 30); // the item's, not the product's 90
        QCOMPARE(d.data("DATA_VALIDADE"), QDate(2027, 1, 12));
        QCOMPARE(d.numero("LIMITE_PESO"), 20.5); // no minimum weight nor variation on the item: the gross
        QCOMPARE(d.texto("TIPO_UNIDADE_MEDIDA"), QStringLiteral("U"));
        QCOMPARE(d.inteiro("IMPRIME_VALIDADE"), 1);
        QCOMPARE(d.texto("ORIGEM"), QStringLiteral("P"));

        // Without an order item: the product's own validity and 30 % of the gross weight.
        carrega(f, "1101", 0, 0);
        QVERIFY(f.detalheProduto.temLinha());
        // With no order item the item column comes back null rather than 0.
        QVERIFY(f.detalheProduto.valor("ID_ITEM_TABELA_PCP").isNull());
        QCOMPARE(f.detalheProduto.inteiro("DIAS_VALIDADE"), 90);
        // 30 % of the gross 20.5 gives 6.15.
        QCOMPARE(f.detalheProduto.numero("LIMITE_PESO"), 20.5 * 0.3);

        // Another producing area has no row; a code that is no number neither.
        carrega(f, "1106", 102, 1106);
        // The query ran (carregado) but found no row for the other producing area.
        QVERIFY(f.detalheProduto.carregado && !f.detalheProduto.temLinha());
        // A non-numeric code also yields no row instead of an error.
        carrega(f, "abc", 100, 0);
        QVERIFY(!f.detalheProduto.temLinha());
        f.close();
    }

    // Each row gives a product, a line, an order item, a piece count and optional setup SQL, plus
    // the expected tare, trolley and hook weights.
    void tare_data() {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("pecas");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<double>("tara");
        QTest::addColumn<double>("carretilha");
        QTest::addColumn<double>("gancheira");
        // box 0.5 + collective 0.1 + 4 pieces of 0.01
        QTest::newRow("caixa e peças") << "1101" << 10 << 100 << 1101 << 4 << "" << 0.64 << 0.0 << 0.0;
        // An item packaging tare of 0.7 replaces the composed 0.64 altogether.
        QTest::newRow("tara do item") << "1101" << 10 << 100 << 1101 << 4
                                      << "UPDATE korva_pcp.item_tabela_pcp SET tara_embalagem = 0.7 "
                                         "WHERE id_item_tabela_pcp = 1101"
                                      << 0.7 << 0.0 << 0.0;
        // order tare 0.4 + program tare 0 > 0: the program tare; minus (0.4 - plastic 0.05)
        QTest::newRow("plástico com tara da ordem")
            << "1102" << 10 << 100 << 1102 << 0 << "" << 0.05 << 0.0 << 0.0;
        // without the order tare: box 0.6 minus (0.6 - 0.05)
        QTest::newRow("plástico") << "1102" << 10 << 100 << 0 << 0 << "" << 0.05 << 0.0 << 0.0;
        // bone-in: the company's trolley (product 0), the product's hook tare; box 0.5
        QTest::newRow("carcaça com gancheira") << "3101" << 11 << 101 << 3101 << 1 << "" << 3.3 << 2.5 << 0.3;
        // Hook turned off and trolley tare 1.8 on product 17: 1.8 plus box 0.5 gives 2.3, with a
        // hook weight of 0. The row before it gives 2.5 + 0.3 + 0.5 = 3.3.
        QTest::newRow("carcaça sem gancheira") << "3101" << 11 << 101 << 3101 << 1
                                               << "UPDATE korva_ven.produto SET utiliza_gancheira = 0, "
                                                  "tara_carretilha = 1.8 WHERE sequencial_produto = 17"
                                               << 2.3 << 1.8 << 0.0;
    }
    void tare() {
        QFETCH(QString, produto);
        QFETCH(int, linha);
        QFETCH(int, ordem);
        QFETCH(int, item);
        QFETCH(int, pecas);
        QFETCH(QString, preparo);
        QFETCH(double, tara);
        QFETCH(double, carretilha);
        QFETCH(double, gancheira);
        // Run before abre so the form and the details read the changed rows.
        if (!preparo.isEmpty())
            m_amb->exec(preparo);
        auto e = abre(linha);
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, produto, ordem, item);
        // The piece count reaches Atualiza_Tara through this spin box, so it is enabled and set
        // before the tare is worked out.
        f.VemticSpinEdit1->setEnabled(true);
        f.VemticSpinEdit1->setValue(pecas);
        f.Atualiza_Tara();
        QCOMPARE(f.estado.p_tara, tara);
        QCOMPARE(f.estado.p_pesoCarretilha, carretilha);
        QCOMPARE(f.estado.p_pesoGancheira, gancheira);
        // The label shows the tare to three decimals, for example 0.64 becomes "0.640".
        QCOMPARE(f.lblTara->text(), QString::number(tara, 'f', 3));
        f.close();
    }

    void recipientAndRods() {
        // Product 11 (the row behind 1101) now uses industrial recipients, at 0.25 per rod.
        m_amb->exec("UPDATE korva_ven.produto SET utiliza_recipiente_industrial = 1, tara_vara = 0.25 "
                    "WHERE sequencial_produto = 11");
        m_amb->exec(
            "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_linha_producao, "
            "data_producao, qtde_vara, id_recipiente_industrial) VALUES (1, 11, 10, '2026-12-15 08:00:00', "
            "3, 2), (2, 11, 10, '2026-12-14 08:00:00', 5, 1)");
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, "1101", 100, 1101);
        f.VemticSpinEdit1->setEnabled(true);
        f.VemticSpinEdit1->setValue(4);
        // The recipient panel reads its product code from Edit2; switching Edit2 to 1105 later
        // changes the result without calling carrega.
        f.Edit2->setText("1101");
        f.AtualizaPainelTaraRecipiente();
        QVERIFY(f.B_Tara->isEnabled());
        // Today's last box: 3 rods on the tray.
        QCOMPARE(f.edtVaras->value(), 3);
        QCOMPARE(f.cmbRecipiente->currentText(), QStringLiteral("Bandeja"));
        // Rods times rod tare: 3 × 0.25 = 0.75.
        QCOMPARE(f.estado.vTaraTotalVara, 0.75);
        QCOMPARE(f.estado.vTaraTotalRecipiente, 2.25);
        // The recipient total is added on top of the box tare of 0.64 worked out from the details.
        QCOMPARE(f.estado.p_tara, 0.64 + 2.25);
        // Another product without recipients: no recipient tare.
        f.Edit2->setText("1105");
        f.AtualizaPainelTaraRecipiente();
        // The recipient tare button is disabled, and the rod and recipient figures are zeroed as
        // well.
        QVERIFY(!f.B_Tara->isEnabled());
        QCOMPARE(f.estado.vTaraTotalRecipiente, 0.0);
        QCOMPARE(f.edtVaras->value(), 0);
        f.close();
    }

    void negativeTareRefused() {
        // A programmed tare lighter than the packaging that the plastic discount takes away.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET tara_ordem_producao = NULL, tara_embalagem = 0.1 "
                    "WHERE id_item_tabela_pcp = 1102");
        // The script has to be in place before the form opens so the message is captured; the
        // guard removes it at the end of scope.
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, "1102", 100, 1102);
        // Atualiza_Tara shows the message and then raises Abort rather than storing a negative
        // tare.
        QVERIFY_THROWS_EXCEPTION(Abort, f.Atualiza_Tara());
        QCOMPARE(
            AmbienteEstacao::ultimaMensagem(script).text,
            QStringLiteral("O valor da tara não pode ser menor que zero! Verifique no cadastro do produto "
                           "os pesos das embalagens e taras cadastradas!"));
        f.close();
    }

    void standardWeight() {
        // Turns the standard-weight option on for every employee, which includes the operator who
        // logs in.
        m_amb->exec("UPDATE korva_rh.funcionario SET utiliza_peso_padrao = 1");
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, "1102", 100, 0);
        // AjustaOpcoesPesoPadrao works on the product code in Edit2.
        f.Edit2->setText("1102");
        f.AjustaOpcoesPesoPadrao(true);
        QVERIFY(f.CheckBox5->isChecked());
        QVERIFY(f.CheckBox5->isEnabled());
        QVERIFY(!f.CheckBox2->isChecked());
        QVERIFY(f.CheckBox1->isEnabled());
        // Net 10 + tare 0.05 (the plastic).
        QCOMPARE(f.ndtPesoPadrao->value(), 10.05);
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("10.050"));
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("10.000"));
        // The operator types 12.05: 12 kg recorded; the gross shown puts the packaging back, here the
        // order's tare that stands for it (12.05 - 0.05 + 0.4).
        f.ndtPesoPadrao->setValue(12.05);
        // The exit handler is called directly, because setValue alone does not leave the field.
        f.ndtPesoPadraoExit();
        QCOMPARE(f.estado.Peso_Gravar, 12.0);
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("12.400"));
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("12.000"));
        // Once a standard weight has been recorded, the print button is enabled.
        QVERIFY(f.BitBtn3->isEnabled());

        // On a surplus lot the automatic standard weight does not apply.
        f.estado.loteSobra = 1;
        f.AjustaOpcoesPesoPadrao(true);
        QVERIFY(!f.CheckBox5->isChecked());
        QVERIFY(!f.CheckBox5->isEnabled());
        QVERIFY(!f.CheckBox1->isEnabled());

        // Variable standard weight.
        f.estado.loteSobra = 0;
        // Variable standard weight on product 12. carrega reloads 1102 so the details reflect the
        // update before the options are adjusted again.
        m_amb->exec("UPDATE korva_ven.produto SET tipo_peso_padrao = 'V' WHERE sequencial_produto = 12");
        carrega(f, "1102", 100, 0);
        f.AjustaOpcoesPesoPadrao(true);
        QVERIFY(f.cbPesoPadraoVariavel->isChecked());
        QVERIFY(!f.cbPesoPadraoVariavel->isEnabled());
        QVERIFY(f.CheckBox5->isHidden());
        f.close();
    }

    // The standard weight goes with its product: another product, or a surplus lot, takes it away as the
    // operator's untick does (its edit, its figures, the scale switch back on).
    void standardWeightGoesWithItsProductAndLot() {
        // The operator may use the standard weight and may change the lot in the print form.
        m_amb->exec(
            "UPDATE korva_rh.funcionario SET utiliza_peso_padrao = 1, permite_alterar_lote_imp_eqta = 1");
        // Existing lot parameters become non-surplus, so only lot 104, inserted next and visible
        // to the operator, is a surplus lot.
        m_amb->exec("UPDATE korva_pcp.parametro_lote SET sobra_producao = 0");
        m_amb->exec("INSERT INTO korva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, "
                    "descricao, origem, operacao, sobra_producao) VALUES (4, 1, 104, 'SOBRA', 'P', 'PR', 1)");
        m_amb->exec(
            "INSERT INTO korva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (4, :op)",
            {{"op", m_amb->operador()}});
        // The script's onModal hook, set further down, answers the lot-change dialog.
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        // Enters a product as the operator does: F2 on whatever has focus, select all in Edit2,
        // type the code, then Return.
        const auto produto = [&f](const QString& codigo) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QTest::keyClick(f.Edit2, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.Edit2, codigo);
            QTest::keyClick(f.Edit2, Qt::Key_Return);
        };
        // The state expected once the standard weight is gone: box unticked, edit hidden and
        // zeroed, labels at zero, and the scale switch back on and usable.
        const auto semPesoPadrao = [&f] {
            QVERIFY(!f.CheckBox5->isChecked());
            QVERIFY(f.ndtPesoPadrao->isHidden());
            QCOMPARE(f.ndtPesoPadrao->value(), 0.0);
            QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.000"));
            QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("0.000"));
            QVERIFY(f.b_Liga->isChecked());
            QVERIFY(f.b_Liga->isEnabled());
        };
        // A false result fails the test before any key reaches the form.
        QVERIFY(korva::test::mostra(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        produto(QStringLiteral("1102"));
        QVERIFY(f.CheckBox5->isChecked());
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("10.000"));
        // While the standard weight applies, the scale switch is off.
        QVERIFY(!f.b_Liga->isChecked());

        produto(QStringLiteral("1105"));
        semPesoPadrao();

        produto(QStringLiteral("1102"));
        QVERIFY(f.CheckBox5->isChecked());
        // Whenever the lot-change dialog opens modally, it receives lot 104, and validation must
        // accept it.
        script.onModal = [](QDialog& d) {
            if (auto* a = qobject_cast<TF_ImpressaoEtiquetasAlteraLote*>(&d)) {
                a->Edit1->setText(QStringLiteral("104"));
                QVERIFY(a->ValidaLote());
            }
        };
        // Alt+F9 brings up the lot-change dialog; afterwards the form shows lot 104 and marks it
        // as a surplus lot.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9, Qt::AltModifier);
        QCOMPARE(f.Label22->text(), QStringLiteral("104"));
        QCOMPARE(f.estado.loteSobra, 1);
        semPesoPadrao();
        f.close();
    }

    // The piece traceability figures: heads through each item's factor, the product's pieces and its
    // composition's rounded up, the group's to two decimals; what remains is what the label check allows.
    void pieceTraceabilityAgreesWithTheLabelCheck() {
        AmbienteEstacao& a = *m_amb;
        // One family and three groups. Group 20 heads feed 5001's composition and group 10 is the
        // group shared by 5001 and 5002.
        a.exec("INSERT INTO korva_pcp.familia (id_familia, descricao) VALUES (1, 'BOVINOS')");
        a.exec("INSERT INTO korva_pcp.grupo (id_grupo, id_familia, descricao) VALUES (10, 1, 'TRASEIRO'), "
               "(20, 1, 'DIANTEIRO'), (30, 1, 'MIUDOS')");
        // Each tuple holds product sequence, code, group and traceability factor. A null QVariant
        // leaves the factor empty for 5003 and 5004.
        const QList<std::tuple<int, int, int, QVariant>> produtos = {
            {51, 5001, 10, 2}, {52, 5002, 10, 4}, {53, 5003, 20, QVariant()}, {54, 5004, 30, QVariant()}};
        for (const auto& [seq, codigo, grupo, fator] : produtos) {
            a.exec(
                "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, id_grupo_pcp) "
                "VALUES (:s, :c, 'CORTE', :g)",
                {{"s", seq}, {"c", codigo}, {"g", grupo}});
            // Item ids are 5000 + sequence, so product 51 (code 5001) becomes item 5051.
            a.exec("INSERT INTO korva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
                   "sequencial_produto, "
                   "situacao, fator_rastreabilidade_desossa) VALUES (:i, 100, :s, 'A', :f)",
                   {{"i", 5000 + seq}, {"s", seq}, {"f", fator}});
        }
        // Boxes: 7 pieces of 5001 (factor 2), 10 of 5002 (factor 4, same group), 6 of 5003, 5 of 5004.
        const QList<std::tuple<int, int, int>> caixas = {
            {1, 51, 3}, {2, 51, 4}, {3, 52, 10}, {4, 53, 6}, {5, 54, 5}};
        for (const auto& [id, seq, pecas] : caixas)
            a.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
                   "id_tabela_pcp, id_item_tabela_pcp, quantidade, peso, producao) "
                   "VALUES (:id, :id, :s, 100, :i, :q, 10, 1)",
                   {{"id", id}, {"s", seq}, {"i", 5000 + seq}, {"q", pecas}});
        // 5001 is made of the heads of group 20 too; group 10 lists 5004.
        a.exec("INSERT INTO korva_pcp.familia_composicao_produto (id_familia_composicao_produto, id_familia, "
               "id_grupo, sequencial_produto) VALUES (1, 1, 20, 51), (2, 1, 10, 54)");
        // Twenty heads entered the order's deboning.
        a.exec("INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, "
               "id_linha_producao) VALUES (1, 1, 100, 10)");
        // Twenty deboning weighings of one head each give the 20 heads the order started with.
        for (int i = 1; i <= 20; ++i)
            a.exec(
                "INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, quantidade) "
                "VALUES (:i, 1, 1)",
                {{"i", i}});

        // The traceability panel draws into a plain group box, so no station form is needed.
        QGroupBox quadro;
        RastreabilidadePecas r(quadro);
        // Figures for item 5051 and product code 5001.
        r.abre(5051, QStringLiteral("5001"));
        // Produced: ceil(7 / 2) = 4; group: 10 / 4 = 2.5 plus the composition ceil((6 + 5) / 2) = 6;
        // remaining: 20 - (4 + 2.5 + 6).
        QCOMPARE((QStringList{r.figura(0), r.figura(1), r.figura(2), r.figura(3)}),
                 (QStringList{"4", "8.50", "20", "7.50"}));
        // The standalone calculation on the same connection has to match the panel's remaining
        // figure.
        QCOMPARE(quantidadePcRestante(a.db().db(), 5051, QStringLiteral("5001")), 7.5);
        // An item of another product has no figures.
        r.abre(5051, QStringLiteral("5002"));
        QCOMPARE(r.figura(0), QStringLiteral("0"));
    }

    // From the message, the item's configured piece range is 1 to 3. The second column is the
    // lot's piece-validation flag.
    void piecesOutOfRange_data() {
        QTest::addColumn<int>("pecas");
        QTest::addColumn<int>("validaPecas");
        QTest::addColumn<QString>("mensagem");
        const QString fora = QStringLiteral(
            "A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - "
            "Detalhes Programação de Produção - Aba - Produtos a Produzir (1 a 3) !");
        QTest::newRow("dentro") << 2 << 1 << QString();
        // Zero pieces is not checked against the range.
        QTest::newRow("zero") << 0 << 1 << QString();
        QTest::newRow("fora, lote valida") << 5 << 1 << fora;
        QTest::newRow("fora, lote não valida") << 5 << 0 << QString();
    }
    // Sets the piece count, runs the exit check, and compares the captured messages.
    void piecesOutOfRange() {
        QFETCH(int, pecas);
        QFETCH(int, validaPecas);
        QFETCH(QString, mensagem);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, "1105", 100, 1105);
        f.estado.valida_qtde_peca = validaPecas;
        f.Edit2->setText("1105");
        f.VemticSpinEdit1->setEnabled(true);
        f.VemticSpinEdit1->setValue(pecas);
        f.VemticSpinEdit1Exit();
        // Weighing stays active exactly when no message is expected.
        QCOMPARE(f.estado.pesagemAtiva, mensagem.isEmpty());
        QStringList textos;
        // Sounds and beeps are also recorded in the script, so only text messages are compared.
        for (const auto& s : script.shown)
            if (s.kind != QLatin1String("sound") && s.kind != QLatin1String("beep"))
                textos << s.text;
        QCOMPARE(textos, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        f.close();
    }

    void dates_data() {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QDate>("impressao");
        QTest::addColumn<QDate>("validade");
        QTest::addColumn<QDate>("congelamento");
        // The environment's notion of today, which every expected date here is based on.
        const QDate hoje = PlantaProduto::hoje();
        // The item's label date is the print date; its 30 days count from it.
        QTest::newRow("validade do item")
            << "1101" << 1101 << "" << QDate(2026, 12, 13) << QDate(2027, 1, 12) << QDate();
        // No label date: the print date (today) plus the validity days.
        QTest::newRow("validade pelos dias")
            << "1101" << 1101 << "UPDATE korva_pcp.item_tabela_pcp SET data_etiqueta = NULL" << hoje
            << hoje.addDays(30) << QDate();
        // The item's 0 days: the product's 120; freezing 180 days.
        QTest::newRow("validade do produto")
            << "1105" << 1105 << "" << hoje << hoje.addDays(120) << hoje.addDays(180);
        // The item's production date is the production and the print date.
        QTest::newRow("data de produção do item")
            << "1105" << 1105
            << "UPDATE korva_pcp.item_tabela_pcp SET data_producao = '2026-12-14 00:00:00' "
               "WHERE id_item_tabela_pcp = 1105"
            << hoje.addDays(-1) << hoje.addDays(119) << hoje.addDays(179);
        // Before the day-start hour the production day is yesterday.
        QTest::newRow("antes do início do dia")
            << "1105" << 1105 << "UPDATE korva_pcp.parametros SET hora_inicio_dia = '2026-01-01 11:00:00'"
            << hoje.addDays(-1) << hoje.addDays(119) << hoje.addDays(179);
    }
    // CalculaDatas fills the print date both in the state and in the date edit. The box validity
    // and freezing dates are then read back; an empty QDate means no freezing date.
    void dates() {
        QFETCH(QString, produto);
        QFETCH(int, item);
        QFETCH(QString, preparo);
        QFETCH(QDate, impressao);
        QFETCH(QDate, validade);
        QFETCH(QDate, congelamento);
        if (!preparo.isEmpty())
            m_amb->exec(preparo);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, produto, 100, item);
        f.CalculaDatas();
        QCOMPARE(f.estado.p_data, impressao);
        QCOMPARE(f.VemticDateTimeEdit1->date(), impressao);
        QCOMPARE(f.DataValidadeCaixa(), validade);
        QCOMPARE(f.DataCongelamentoCaixa(), congelamento);
        f.close();
    }

    // A print date that is fixed by the operator survives loading a product that has a label date
    // of its own.
    void fixedPrintDateStays() {
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, "1105", 100, 1105);
        f.CalculaDatas();
        f.VemticDateTimeEdit1->setDate(QDate(2026, 12, 1));
        f.cbDataFixa->setChecked(true);
        // Reloading the details here stands for switching products while the date is fixed.
        carrega(f, "1101", 100, 1101); // its label date would be 13/12
        f.CalculaDatas();
        QCOMPARE(f.estado.p_data, QDate(2026, 12, 1));
        f.close();
    }

    // The permission columns are the employee flag, the line flag, and whether the order supplies
    // the label date. They are followed by the expected enabled and visible states of the date
    // controls.
    void printDatePermission_data() {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<int>("linha");
        QTest::addColumn<bool>("dataDaOrdem");
        QTest::addColumn<bool>("habilitada");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("usuário e linha permitem") << 1 << 1 << false << true << true;
        QTest::newRow("usuário sem permissão") << 0 << 1 << false << false << true;
        QTest::newRow("a ordem fixa a data") << 1 << 1 << true << false << true;
        QTest::newRow("a linha trava a data") << 1 << 0 << false << false << false;
    }
    void printDatePermission() {
        QFETCH(int, usuario);
        QFETCH(int, linha);
        QFETCH(bool, dataDaOrdem);
        QFETCH(bool, habilitada);
        QFETCH(bool, visivel);
        // Both updates apply to every row, so the flags hold whichever employee and line the form
        // uses.
        m_amb->exec("UPDATE korva_rh.funcionario SET permite_alterar_data_impressa = :u", {{"u", usuario}});
        m_amb->exec("UPDATE korva_pcp.linha_producao SET permite_alt_dt_impres_sd_prd = :l", {{"l", linha}});
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        carrega(f, "1105", 100, 1105);
        if (dataDaOrdem)
            f.estado.data_etiqueta_informada_op = PlantaProduto::hoje();
        f.CalculaDatas();
        // PermissoesData runs after CalculaDatas, so it sees the order date that was just set.
        f.PermissoesData();
        QCOMPARE(f.Checkbox_Data->isEnabled(), habilitada);
        QCOMPARE(f.Checkbox_Data->isChecked(), habilitada);
        QCOMPARE(f.VemticDateTimeEdit1->isEnabled(), habilitada);
        QCOMPARE(f.cbDataFixa->isEnabled(), habilitada);
        // Only the line flag hides the date option; in the other rows it stays visible even when
        // disabled.
        QCOMPARE(!f.Checkbox_Data->isHidden(), visivel);
        f.close();
    }

    // A print date after today is refused on exit, and both the edit and the state go back to
    // today.
    void futurePrintDateRefused() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        f.VemticDateTimeEdit1->setDate(PlantaProduto::hoje().addDays(1));
        QVERIFY_THROWS_EXCEPTION(Abort, f.VemticDateTimeEdit1Exit());
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                 QStringLiteral(" Data Não Pode Ser Maior Que A Atual !"));
        QCOMPARE(f.VemticDateTimeEdit1->date(), PlantaProduto::hoje());
        QCOMPARE(f.estado.p_data, PlantaProduto::hoje());
        f.close();
    }
};

// Registers the class with the test runner.
KORVA_TEST_CLASS(TestTaras);
#include "test_Taras.moc"
