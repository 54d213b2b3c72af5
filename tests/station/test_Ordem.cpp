/*
 * Qt Test cases that drive the label-printing station form through its order, lot, slaughter-lot
 * and process logic, each against a fresh database environment and a localhost TCP listener given
 * to the station as its scale. Each test seeds rows with SQL or PlantaProducao helpers, opens the
 * login and main forms through abre(), then calls form methods or sends keys to the focused
 * widget. It then checks the form's estado fields, its widgets and the messages collected in a
 * UiSeam script. mostrado() reduces the collected output to "kind: text" lines without sounds, so
 * message checks compare exact strings. init() builds the environment before every test function
 * and data row, and cleanup() tears it down in reverse order.
 */
#include "AmbienteEstacao.h"
#include "FormsTestSupport.h"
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
#include <widgets/DBLookupComboBox.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <QUuid>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::PlantaProducao;

namespace {

// Prefix the collected messages carry when the form's own message window shows them; expected
// strings below are built as this name, a colon, a space and the text.
const QString kJanela = QStringLiteral("F_ImpressaoEtiquetasMensagem");
// Prefix of messages raised through the default message window; the pallet-layout and
// slaughter-lot checks expect this one instead of kJanela.
const QString kPadrao = QStringLiteral("F_MensagemPadrao");

// What the operator was shown, sounds left out: "kind: text".
QStringList mostrado(const UiSeam::Script& script) {
    // Entries keep the script's order, so a test can compare the whole sequence with one
    // QStringList, and an empty list means nothing was shown.
    QStringList r;
    for (const UiSeam::Shown& s : script.shown)
        if (s.kind != QLatin1String("sound") && s.kind != QLatin1String("beep"))
            r << s.kind + QStringLiteral(": ") + s.text;
    // Dropping sound and beep entries keeps counts stable: a warning that also beeps still counts
    // as one line, as the size check after the slaughter-lot confirmation expects.
    return r;
}

} // namespace

// Order, lot and process selection at the station: which order and item a product gets, the production
// lot and its change, the slaughter lots of a box and the products-per-process grid.
class TestOrdem : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    // Built over *m_amb in init(), so cleanup() resets it before the environment it refers to.
    std::unique_ptr<PlantaProducao> m_planta;
    // Only listens; init() registers its port so the station finds a scale port that accepts
    // connections.
    std::unique_ptr<QTcpServer> m_balanca;

    // The main form is built with references to the login form, so the login must outlive it;
    // members are destroyed in reverse order, so form goes before login.
    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<TF_ImpressaoEtiquetas> form;
    };
    // Opens the station as a login would leave it: the login form is shown, marked connected and
    // its rights query opened for company 1, then the main form is built on it, linked back from
    // the login and shown.
    std::unique_ptr<Estacao> abre() {
        auto e = std::make_unique<Estacao>();
        e->login.FormShow();
        // Marks the login as connected without going through the login dialog itself.
        e->login.conectou = 1;
        e->login.Q_DireitosUsuarioEstorno->setParam(QStringLiteral("codigo_empresa"), 1);
        e->login.Q_DireitosUsuarioEstorno->open();
        e->form = std::make_unique<TF_ImpressaoEtiquetas>(e->login, &e->login);
        // The login reaches the main form through this raw pointer; it points into e->form, so it
        // is valid only while the returned Estacao lives.
        e->login.F_ImpressaoEtiquetas = e->form.get();
        e->form->show();
        return e;
    }
    // The operator's F1: production starts and the product entry opens.
    static void f1(TF_ImpressaoEtiquetas& f) {
        // F1 goes to whatever widget has the focus, so the form must be shown and active first; a
        // failing QVERIFY returns from this helper only, the test is still marked failed.
        QVERIFY(korva::test::mostra(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // An enabled Edit2 is the sign that production started and the product field takes input.
        QVERIFY(f.Edit2->isEnabled());
    }
    // A key to what has the focus; text typed there.
    static void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Sends to the current focus widget, not a fixed one, so the effect depends on where the
        // previous step left the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
    }
    // The product as the product entry hands it over.
    static void localiza(TF_ImpressaoEtiquetas& f, const QString& produto) {
        // Sets the field and estado.codigo_produto_new, then runs the order search directly,
        // without the key and exit handlers the field itself would run.
        f.Edit2->setText(produto);
        f.estado.codigo_produto_new = produto;
        f.LocalizaOrdemProducao(produto);
    }
    // The product details of an order item as the product entry opens them.
    static void detalhes(TF_ImpressaoEtiquetas& f, int ordem, int item, int sequencial) {
        // Sets the loaded details by hand, so lot and slaughter-lot logic can run for an order and
        // item without the lookup the product entry would do.
        f.detalheProduto.carregado = true;
        f.detalheProduto.ID_TABELA_PCP = ordem;
        f.detalheProduto.ID_ITEM_TABELA_PCP = item;
        f.detalheProduto.SEQUENCIAL_PRODUTO = sequencial;
    }
    // Texts of every selector entry in order, e.g. {"200 - OP URGENTE", "100 - OP DESOSSA"}, so a
    // whole listing is compared at once.
    static QStringList itens(const QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }

private slots:
    // Runs before each test function and each data row, so every row starts from its own database
    // and seeded plant.
    void init() {
        m_amb = std::make_unique<AmbienteEstacao>();
        m_planta = std::make_unique<PlantaProducao>(*m_amb);
        m_balanca = std::make_unique<QTcpServer>();
        // listen() without a port lets the system pick a free one, which is then handed to
        // balancaEmPorta with 1.
        QVERIFY(m_balanca->listen(QHostAddress::LocalHost));
        m_amb->balancaEmPorta(1, m_balanca->serverPort());
    }
    void cleanup() {
        // Reverse of construction: the listener and the plant helper go before the environment
        // they were set up against.
        m_balanca.reset();
        m_planta.reset();
        m_amb.reset();
    }

    // Row columns: SQL run before the station opens, the product typed, the login's origin, the
    // order id and generic flag expected in estado, the selector's entries, whether it is enabled,
    // and the one message expected (empty for none).
    void ordemDoProduto_data() {
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<double>("ordem");
        QTest::addColumn<double>("generica");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<bool>("selecionavel");
        QTest::addColumn<QString>("mensagem");

        // Text shown when no order is found; the rows append the product code and "!".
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
        // Order 300 with the same line and priority as 200 but programmed one day earlier, with
        // its own history row and item 3000 for sequence 1.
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
        // Lets the operator choose the order on the line; rows without it expect the selector
        // disabled.
        const QString selecionar =
            QStringLiteral("UPDATE korva_pcp.linha_producao SET permite_selecionar_op = 1");

        // Only the seeded order 100 offers 1001, so it is chosen and listed alone, and nothing is
        // shown.
        QTest::newRow("ordem do dia")
            << QStringList{selecionar} << "1001"
            << "D" << 100.0 << 0.0 << QStringList{"100 - OP DESOSSA"} << true << QString();
        // 1003 has no item in any dated order: no order (-1), estado.generica 1 and the entry
        // locked with the message; every row that finds nothing expects generica 1.
        QTest::newRow("produto sem ordem")
            << QStringList{} << "1003"
            << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "1003!";
        // A code that is not a product gives the same message as a product without an order.
        QTest::newRow("código que não é produto")
            << QStringList{} << "ABC"
            << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "ABC!";
        // Closing item 1000 (C), like pausing it (P) in the next row, takes order 100 out of the
        // search for 1001.
        QTest::newRow("item encerrado") << QStringList{"UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C' "
                                                       "WHERE id_item_tabela_pcp = 1000"}
                                        << "1001"
                                        << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "1001!";
        QTest::newRow("item pausado") << QStringList{"UPDATE korva_pcp.item_tabela_pcp SET situacao = 'P' "
                                                     "WHERE id_item_tabela_pcp = 1000"}
                                      << "1001"
                                      << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "1001!";
        // Two orders for 1001: 200 is chosen and listed ahead of 100.
        QTest::newRow("prioridade entre ordens do dia")
            << QStringList{selecionar, op200, hist200, item200} << "1001"
            << "D" << 200.0 << 0.0 << QStringList{"200 - OP URGENTE", "100 - OP DESOSSA"} << true
            << QString();
        // Without the line's selection flag the order is still found and listed, but the selector
        // stays disabled.
        QTest::newRow("linha sem escolha de ordem")
            << QStringList{op200, hist200, item200} << "1001"
            << "D" << 200.0 << 0.0 << QStringList{"200 - OP URGENTE"} << false << QString();
        // Order 300, programmed a day earlier, is listed first, yet the chosen order is 100; the
        // next row shows moving hora_inicio_dia makes 300 the choice.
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
        // With production control on and every order history row set to P, order 100 counts as not
        // started and 1001 finds nothing.
        QTest::newRow("ordem não iniciada no controle de produção")
            << QStringList{"UPDATE korva_pcp.parametros SET utiliza_controle_producao = 1",
                           "UPDATE korva_pcp.historico_horas_tabela_pcp SET situacao = 'P'"}
            << "1001"
            << "D" << -1.0 << 1.0 << QStringList{} << false << semOrdem + "1001!";
        // Order 400 has no programming date and its item offers sequence 3, so 1003 finds it, with
        // generica 1 and the selector listing it.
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
        // Seeding runs before abre(), so the form sees these rows from the moment it opens.
        for (const QString& sql : preparo)
            m_amb->exec(sql);
        UiSeam::Script script;
        // From here until the guard leaves scope, what the form shows is collected in
        // script.shown, where mostrado() reads it.
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        // Messages from opening are dropped, and again after F1, so only the search's own messages
        // are compared.
        script.shown.clear();
        // The row's origin is put on the login before F1 and the search run.
        e->login.v_origem = origem;
        f1(f);
        script.shown.clear();

        localiza(f, produto);

        // vIdTabelaPcP is a double; -1 means no order was found.
        QCOMPARE(f.estado.vIdTabelaPcP, ordem);
        QCOMPARE(f.estado.generica, generica);
        QCOMPARE(itens(f.cmbPrioridadeOP), lista);
        QCOMPARE(f.cmbPrioridadeOP->isEnabled(), selecionavel);
        QCOMPARE(mostrado(script), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        // No order locks the entry until F1.
        QCOMPARE(f.estado.AbortaProcesso, !mensagem.isEmpty());
        // With any order listed, the selector's current entry and estado agree on the order and
        // the item the boxes will take.
        if (!lista.isEmpty()) {
            // The selector shows the order found: the boxes go to the order it shows.
            QCOMPARE(f.ordemSelecionada().toDouble(), ordem);
            QCOMPARE(f.estado.id_item_tabela_pcp_new, f.itemSelecionado().toString());
        }
        f.close();
    }

    // The key-9 list holds the orders the search found; another product replaces it.
    void listaDeOrdensSegueOProduto() {
        // Order 200 dated today, with item 2000, puts product 1002 in a second order besides 100.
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
        // A different product rebuilds the list with only its own order.
        localiza(f, QStringLiteral("1001"));
        QCOMPARE(itens(f.cmbPrioridadeOP), QStringList{"100 - OP DESOSSA"});
        // The search's order list is stored under key 9 in korva.clausula_in; one distinct numero
        // means the earlier list was replaced, not added to.
        QCOMPARE(m_amb->db()
                     .scalar("SELECT COUNT(DISTINCT numero) FROM korva.clausula_in WHERE chave = 9")
                     .toInt(),
                 1);
        f.close();
    }

    // Choosing an order in the selector (Alt+R, Down) enters the product again for that order: its item,
    // its pallet handling and its label date (which decides whether the print date may change).
    void escolhaDeOrdem() {
        m_planta->linha(QStringLiteral("permite_selecionar_op"), 1);
        m_planta->ordem(200, 10, PlantaProducao::hoje(), 1);
        m_planta->item(2000, 200, 1, 1);
        // Packaging 1 weighs 0.5 kg; the next line gives it to every product, one per package.
        m_amb->exec(
            "INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES (1, 'CAIXA', 0.5)");
        m_amb->exec("UPDATE korva_ven.produto SET id_embalagem = 1, quantidade_embalagem = 1");
        // Every item of every order uses lot parameter 1.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET id_parametro_lote = 1");
        // The operator may change the print date unless the item fixes it.
        m_amb->exec("UPDATE korva_rh.funcionario SET permite_alterar_data_impressa = 1");
        // The urgent order fixes its label date; order 100 leaves the date to the operator.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET data_etiqueta = '2026-12-14 00:00:00' "
                    "WHERE id_item_tabela_pcp = 2000");
        // Layout 7 is active, and only item 1000 of order 100 prints pallet labels with it.
        m_amb->exec(
            "INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES (7, 'PALLET', 1)");
        m_amb->exec(
            "UPDATE korva_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1, id_layout_etiqueta_pallet = 7 "
            "WHERE id_item_tabela_pcp = 1000");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        f1(f);
        // Real key input here: typing 1001 and Return runs the field's own handlers, which pick
        // order 200, its item and its label date.
        QTest::keyClicks(f.Edit2, QStringLiteral("1001"));
        tecla(Qt::Key_Return);
        QCOMPARE(f.ordemSelecionada().toInt(), 200);
        QCOMPARE(f.detalheProduto.ID_ITEM_TABELA_PCP.toInt(), 2000);
        // Item 2000 prints no pallet labels and fixes its label date, so the pallet button is
        // hidden and the date checkbox disabled.
        QVERIFY(f.btnEtqPallet->isHidden());
        QVERIFY(!f.Checkbox_Data->isEnabled());
        QCOMPARE(f.VemticDateTimeEdit1->date(), QDate(2026, 12, 14));

        // Alt+R puts the focus on the order selector; Down then selects the next entry, order 100,
        // which enters the product again for it.
        tecla(Qt::Key_R, Qt::AltModifier);
        QVERIFY(f.cmbPrioridadeOP->hasFocus());
        tecla(Qt::Key_Down);
        QCOMPARE(f.ordemSelecionada().toInt(), 100);
        // The order moves in every place at once: estado's number and string ids and the loaded
        // details.
        QCOMPARE(f.estado.vIdTabelaPcP, 100.0);
        QCOMPARE(f.estado.id_tabela_pcp_new, QStringLiteral("100"));
        QCOMPARE(f.detalheProduto.ID_TABELA_PCP.toInt(), 100);
        QCOMPARE(f.detalheProduto.ID_ITEM_TABELA_PCP.toInt(), 1000);
        // Item 1000's pallet layout brings back the pallet button and panel.
        QVERIFY(!f.btnEtqPallet->isHidden());
        QVERIFY(f.PnlPallet->isVisibleTo(&f));
        QVERIFY(f.Checkbox_Data->isEnabled());
        // Item 1000 has no label date, so the date edit goes back to the plant helper's today and
        // the checkbox is enabled again.
        QCOMPARE(f.VemticDateTimeEdit1->date(), PlantaProducao::hoje());
        // QVERIFY2 prints the collected messages when the list is not empty.
        QVERIFY2(mostrado(script).isEmpty(), qPrintable(mostrado(script).join(" | ")));
        f.close();
    }

    // A finished order gives way to the next one of the product (the GTIN read counts as its product).
    void proximaOrdem() {
        // A second order, 200 dated today, with item 2000 for 1002.
        m_planta->ordem(200, 10, PlantaProducao::hoje(), 9);
        m_planta->item(2000, 200, 2, 1);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        // Closing item 1001 after the form opened leaves 1002 only in order 200.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_item_tabela_pcp = 1001");
        // The field holds the GTIN of 1002, not its code; the search finds order 200 and writes
        // the code 1002 back into the field.
        f.Edit2->setText(PlantaProducao::gtin(1002));
        f.LocalizaProximaOrdem();
        QCOMPARE(f.estado.vIdTabelaPcP, 200.0);
        QCOMPARE(f.Edit2->text(), QStringLiteral("1002"));
        QVERIFY(script.shown.isEmpty());

        // In multiple-label mode with labels pending, nothing left is said and the entry cleared.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_item_tabela_pcp = 2000");
        // Multiple-label mode with 3 labels pending; vIdTabelaPcP is set to -1 first, so the check
        // proves the search assigned no order.
        f.estado.multiplas_etiquetas = true;
        f.estado.replicar = 3;
        f.estado.vIdTabelaPcP = -1;
        f.LocalizaProximaOrdem();
        QCOMPARE(f.estado.vIdTabelaPcP, -1.0);
        QVERIFY(f.Edit2->text().isEmpty());
        // The net weight label goes back to zero with three decimals.
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("0.000"));
        QCOMPARE(mostrado(script),
                 QStringList{kJanela + ": Produto encerrado e não existente em outra Ordem de Produção!"});
        f.close();
    }

    // An item that prints pallet labels needs a pallet layout.
    void layoutPalletDaOrdem_data() {
        // Each row: SQL run before opening and whether the search accepts item 1000's pallet
        // setup.
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<bool>("aceita");
        const QString imprime = "UPDATE korva_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1";
        // %1 is the layout's active flag: 1 in the active row, 0 in the inactive one.
        const QString layout =
            "INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES (7, "
            "'PALLET', %1)";
        // Without pallet printing no layout is needed.
        QTest::newRow("sem pallet") << QStringList{} << true;
        // The item's own layout is enough with no homogeneous layout in the parameters.
        QTest::newRow("layout do item")
            << QStringList{imprime, "UPDATE korva_pcp.item_tabela_pcp SET id_layout_etiqueta_pallet = 7"}
            << true;
        QTest::newRow("layout homogêneo ativo")
            << QStringList{imprime, layout.arg(1),
                           "UPDATE korva_pcp.parametros SET layout_pallet_homogeneo = 7"}
            << true;
        // A homogeneous layout that is inactive counts as none and is refused.
        QTest::newRow("layout homogêneo inativo")
            << QStringList{imprime, layout.arg(0),
                           "UPDATE korva_pcp.parametros SET layout_pallet_homogeneo = 7"}
            << false;
        // Pallet printing with neither an item layout nor a homogeneous one is refused.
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
        f1(f);
        script.shown.clear();
        bool abortou = false;
        // A refused layout ends the search by throwing Abort, which is caught here to check it
        // happened.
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
        // The pallet panel shows only when a layout was accepted for pallet printing; the row with
        // no SQL prints no pallets.
        QCOMPARE(f.PnlPallet->isVisibleTo(&f), aceita && !preparo.isEmpty());
        f.close();
    }

    // The order chosen earlier became inactive: the operator is told and the entry locked.
    void ordemInativa() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        f1(f);
        localiza(f, QStringLiteral("1001"));
        // Order 100 becomes inactive after the search already found it.
        m_amb->exec("UPDATE korva_pcp.tabela_pcp SET situacao = 'I' WHERE id_tabela_pcp = 100");
        script.shown.clear();
        // The product entry took the item found as the current one.
        f.estado.id_item_tabela_pcp_old = f.estado.id_item_tabela_pcp_new;
        // Searching the same product again sees the chosen order inactive; the message names it by
        // id and description.
        f.LocalizaOrdemProducao(QStringLiteral("1001"));
        QCOMPARE(
            mostrado(script),
            QStringList{kJanela +
                        ": A Ordem de Produção escolhida como padrão (100 - OP DESOSSA) está Inativa! "});
        QVERIFY(f.estado.AbortaProcesso);
        // Reprint and reversal of the last label are disabled along with the lock.
        QVERIFY(!f.B_SegundaVia->isEnabled());
        QVERIFY(!f.b_EstornaUltimaEtiqueta->isEnabled());
        f.close();
    }

    // ---- Production lot ----

    void loteDeProducao_data() {
        // Row columns: SQL run first, whether an order item is loaded, whether the operator fixed
        // a lot, the lot number and description shown, whether the lot reclassifies, and the one
        // message expected.
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<bool>("comItem");
        QTest::addColumn<bool>("fixado");
        QTest::addColumn<QString>("lote");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("reclassifica");
        QTest::addColumn<QString>("mensagem");
        const QString semLote = kJanela +
                                ": Lote não cadastrado nos lotes de produção para este tipo de operação ou "
                                "usuário sem permissão para o mesmo!";
        // Points item 1000 at lot parameter 3.
        const QString loteItem = "UPDATE korva_pcp.item_tabela_pcp SET id_parametro_lote = 3 WHERE "
                                 "id_item_tabela_pcp = 1000";
        // Without an item the lot comes from the area and operation: 101 DESOSSA.
        QTest::newRow("lote da área e operação") << QStringList{} << false << false << "101"
                                                 << "DESOSSA" << false << QString();
        // A programmed order's item uses its own lot, 103 RECLASSIFICACAO, which sets
        // estado.reclassifica.
        QTest::newRow("lote do item da ordem programada") << QStringList{loteItem} << true << false << "103"
                                                          << "RECLASSIFICACAO" << true << QString();
        // An item with no lot parameter shows no lot and the message.
        QTest::newRow("item sem lote") << QStringList{} << true << false << ""
                                       << "" << false << semLote;
        // With the order's programming date cleared the area lot 101 is used, even though the item
        // names lot 3.
        QTest::newRow("ordem genérica usa o lote da área")
            << QStringList{loteItem, "UPDATE korva_pcp.tabela_pcp SET data_programacao = NULL"} << true
            << false << "101"
            << "DESOSSA" << false << QString();
        // With the user's lot permissions deleted the area lot is refused as well.
        QTest::newRow("lote de outro usuário")
            << QStringList{"DELETE FROM korva_pcp.parametro_lote_usuario"} << false << false << ""
            << "" << false << semLote;
        // A lot fixed by the operator is kept as it stands in the labels.
        QTest::newRow("lote fixado pelo operador") << QStringList{} << false << true << "555"
                                                   << "FIXO" << false << QString();
    }
    void loteDeProducao() {
        QFETCH(QStringList, preparo);
        QFETCH(bool, comItem);
        QFETCH(bool, fixado);
        QFETCH(QString, lote);
        QFETCH(QString, descricao);
        QFETCH(bool, reclassifica);
        QFETCH(QString, mensagem);
        for (const QString& sql : preparo)
            m_amb->exec(sql);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        script.shown.clear();
        // The item state is set by hand as the product entry would leave it, with order 100.
        if (comItem) {
            f.Edit2->setText(QStringLiteral("1001"));
            detalhes(f, 100, 1000, 1);
            f.estado.vIdTabelaPcP = 100;
        }
        // The fixed lot is set as the flag plus the two labels BuscaLote then leaves alone.
        if (fixado) {
            f.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = true;
            f.Label22->setText(QStringLiteral("555"));
            f.Label16->setText(QStringLiteral("FIXO"));
        }
        f.BuscaLote();
        QCOMPARE(f.Label22->text(), lote);
        // An empty description and an empty expected lot both compare as a null string.
        QCOMPARE(f.Label16->text().isEmpty() ? QString() : f.Label16->text(),
                 lote.isEmpty() ? QString() : descricao);
        QCOMPARE(f.estado.reclassifica, reclassifica);
        QCOMPARE(mostrado(script), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        // A lot fixed by the operator shows in red, the others in blue.
        QCOMPARE(f.Label22->palette().color(QPalette::WindowText),
                 fixado ? QColor(Qt::red) : QColor(Qt::blue));
        // parametro_lote follows the lot found: 1 for 101, 3 for 103.
        if (!lote.isEmpty() && !fixado)
            QCOMPARE(f.estado.parametro_lote, lote == "101" ? 1.0 : 3.0);
        f.close();
    }

    void loteInvalido() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        script.shown.clear();
        // 999 matches no lot, so loading its parameters shows the warning.
        f.Label22->setText(QStringLiteral("999"));
        f.CarregaParametrosLote();
        QCOMPARE(mostrado(script), QStringList{kJanela + ": Lote inválido!"});
        f.close();
    }

    // Who may change the lot: the operator's right, or a releasing user's right proven by a password.
    void direitoDeAlterarLote_data() {
        QTest::addColumn<QString>("direito");   // permite_alterar_lote_imp_eqta, solicita_senha_altera_lote
        QTest::addColumn<QString>("liberador"); // "", "supervisor", "supervisor sem direito", "senha errada"
        QTest::addColumn<bool>("abreLote");
        QTest::addColumn<QString>("negadoA"); // "", "operador", "supervisor"
        // Without the right the operator is denied at once, with no password dialog and no lot
        // dialog.
        QTest::newRow("sem direito") << "0,0"
                                     << "" << false << "operador";
        QTest::newRow("com direito") << "1,0"
                                     << "" << true << "";
        QTest::newRow("senha de quem tem direito") << "1,1"
                                                   << "supervisor" << true << "";
        QTest::newRow("senha de quem não tem direito") << "1,1"
                                                       << "supervisor sem direito" << false << "supervisor";
        QTest::newRow("senha errada") << "1,1"
                                      << "senha errada" << false << "";
    }
    void direitoDeAlterarLote() {
        QFETCH(QString, direito);
        QFETCH(QString, liberador);
        QFETCH(bool, abreLote);
        QFETCH(QString, negadoA);
        // The two flags of the row are split at the comma and given to every employee, the
        // operator included.
        m_amb->exec("UPDATE korva_rh.funcionario SET permite_alterar_lote_imp_eqta = :p, "
                    "solicita_senha_altera_lote = :s",
                    {{"p", direito.section(',', 0, 0).toInt()}, {"s", direito.section(',', 1, 1).toInt()}});
        // A unique name per row, so the database user created next does not clash with one from an
        // earlier row.
        const QString supervisor =
            QStringLiteral("SUP_") + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper();
        // The supervisor is a real database user with password chefe, so the release dialog checks
        // an actual login.
        hostdb::Users::createUser(m_amb->db().db(), supervisor, QStringLiteral("chefe"));
        // Employee 2 links to that user; only the row "supervisor sem direito" gives it no right.
        m_amb->exec("INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, "
                    "permite_alterar_lote_imp_eqta) VALUES (2, 'Supervisor', :u, :p)",
                    {{"u", supervisor}, {"p", liberador == QLatin1String("supervisor sem direito") ? 0 : 1}});

        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        // Loads lot 101 first, the value the last check expects to still see.
        f.BuscaLote();
        script.shown.clear();
        QStringList dialogos;
        // Every modal dialog is recorded by object name; the release dialog gets the supervisor's
        // name and the right or wrong password and is confirmed with its button.
        script.onModal = [&](QDialog& d) {
            dialogos << d.objectName();
            if (auto* l = qobject_cast<TF_LoginLiberacaoPesagemDesossa*>(&d)) {
                l->Edit1->setText(supervisor);
                l->Edit2->setText(liberador == QLatin1String("senha errada") ? QStringLiteral("errada")
                                                                             : QStringLiteral("chefe"));
                l->SpeedButton2Click();
            }
        };
        // Scripted dialog results; whatever the row, the last check expects the lot unchanged at
        // 101.
        script.answers = {QDialog::Accepted, QDialog::Rejected};
        // Enabled by hand so the click handler runs whatever state the button was left in.
        f.B_Lote->setEnabled(true);
        f.B_LoteClick();
        QCOMPARE(dialogos.contains(QStringLiteral("F_ImpressaoEtiquetasAlteraLote")), abreLote);
        QCOMPARE(dialogos.contains(QStringLiteral("F_LoginLiberacaoPesagemDesossa")), !liberador.isEmpty());
        // The denied user is the operator or the supervisor; when negadoA is empty the name is not
        // used.
        const QString negado = negadoA == QLatin1String("operador") ? m_amb->operador() : supervisor;
        // Only permission messages are compared, so other output of the click does not count.
        QCOMPARE(mostrado(script).filter(QStringLiteral("não possui permissão")),
                 negadoA.isEmpty() ? QStringList{}
                                   : QStringList{kJanela + ": O usuário \"" + negado +
                                                 "\" não possui permissão para alterar o lote!"});
        // A cancelled lot dialog leaves the lot as it was.
        QCOMPARE(f.Label22->text(), QStringLiteral("101"));
        f.close();
    }

    // Row columns: lot typed in the dialog, whether it is definitive, whether an order was found,
    // the lot shown after, whether it stays fixed at the station, the lot written to item 1000
    // (invalid for none) and the message.
    void alteraLote_data() {
        QTest::addColumn<QString>("lote");
        QTest::addColumn<bool>("definitivo");
        QTest::addColumn<bool>("comOrdem");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("fixo");
        QTest::addColumn<QVariant>("loteDoItem");
        QTest::addColumn<QString>("mensagem");
        // A lot for this station only is shown as a fixed lot and not written to the item.
        QTest::newRow("só nesta estação")
            << "102" << false << false << "102" << true << QVariant() << QString();
        // A definitive lot with an order found is written to item 1000 as parameter 2 and not
        // fixed at the station.
        QTest::newRow("definitivo no item da ordem")
            << "102" << true << true << "102" << false << QVariant(2) << QString();
        // A definitive lot without an order is refused with a message and written nowhere, though
        // the label shows 102.
        QTest::newRow("definitivo sem ordem")
            << "102" << true << false << "102" << false << QVariant()
            << kJanela +
                   ": O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!";
        // No lot typed: the dialog closes with parameter 999 and the station keeps 101.
        QTest::newRow("lote não permitido")
            << "" << false << false << "101" << false << QVariant()
            << kJanela + ": Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado "
                         "nos lotes "
                         "de produção ou se o usuário possui permissão para o mesmo!";
    }
    void alteraLote() {
        QFETCH(QString, lote);
        QFETCH(bool, definitivo);
        QFETCH(bool, comOrdem);
        QFETCH(QString, esperado);
        QFETCH(bool, fixo);
        QFETCH(QVariant, loteDoItem);
        QFETCH(QString, mensagem);
        m_amb->exec("UPDATE korva_rh.funcionario SET permite_alterar_lote_imp_eqta = 1");
        // Lot parameter 2, number 102, for the same area and operation as the operator's lot.
        m_planta->loteProducao(2, 102, QStringLiteral("DESOSSA TARDE"), QStringLiteral("P"),
                               QStringLiteral("PR"));
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        if (comOrdem) {
            localiza(f, QStringLiteral("1001"));
            detalhes(f, 100, 1000, 1);
        }
        f.BuscaLote();
        script.shown.clear();
        // The lot dialog gets the row's definitive flag and lot; for the empty row the form's
        // parameter is set to 999 instead.
        script.onModal = [&](QDialog& d) {
            if (auto* a = qobject_cast<TF_ImpressaoEtiquetasAlteraLote*>(&d)) {
                a->cbAlterarDefinitivo->setChecked(definitivo);
                if (lote.isEmpty()) {
                    f.estado.parametro_lote = 999; // a lot the user may not use
                } else {
                    a->Edit1->setText(lote);
                    // ValidaLote must accept 102 for the dialog to hand it back.
                    QVERIFY(a->ValidaLote());
                }
            }
        };
        f.AlteraLote();
        QCOMPARE(f.Label22->text(), esperado);
        QCOMPARE(f.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario, fixo);
        QCOMPARE(f.B_Lote->text(),
                 fixo ? QStringLiteral("<Alt+F9>&Voltar Lote") : QStringLiteral("<Alt+F9>&Lote"));
        // Whatever the outcome, weighing is active again after the change.
        QVERIFY(f.estado.pesagemAtiva);
        const QVariant gravado = m_amb->db().scalar(
            "SELECT id_parametro_lote FROM korva_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 1000");
        // A null column reads as 0, so rows that write nothing expect 0.
        QCOMPARE(gravado.isNull() ? 0 : gravado.toInt(), loteDoItem.isValid() ? loteDoItem.toInt() : 0);
        // filter keeps only the form's own messages.
        QCOMPARE(mostrado(script).filter(kJanela),
                 mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        if (fixo) {
            // The same key gives the lot back to the order and the area.
            f.AlteraLote();
            QVERIFY(!f.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario);
            QCOMPARE(f.B_Lote->text(), QStringLiteral("<Alt+F9>&Lote"));
            QCOMPARE(f.Label22->text(), QStringLiteral("101"));
        }
        f.close();
    }

    // ---- Slaughter lots ----

    void painelLoteAbate_data() {
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<bool>("comProduto");
        QTest::addColumn<bool>("mostra");
        // The order asks for slaughter lots on its labels.
        const QString flag = "UPDATE korva_pcp.tabela_pcp SET lote_abate_etiqueta = 1";
        // The line takes the requirement from the destination instead of from the order alone.
        const QString destino = "UPDATE korva_pcp.linha_producao SET lote_abate_etiqueta_op_destino = 1";
        // Default destination 1; %1 sets its lote_abate_testeira flag.
        const QString padrao =
            "INSERT INTO korva_pec.destino_abate (id_destino_abate, descricao, mercado_interno, "
            "tipo_destino, lote_abate_testeira) VALUES (1, 'MERCADO INTERNO', 1, 'D', %1)";
        // Export destination 2, which asks for lots, reached through sales order 1 linked to every
        // item.
        const QStringList vendaExporta = {"INSERT INTO korva_pec.destino_abate (id_destino_abate, descricao, "
                                          "mercado_interno, tipo_destino, "
                                          "lote_abate_testeira) VALUES (2, 'EXPORTACAO', 0, 'E', 1)",
                                          "INSERT INTO korva_ven.ordem_venda (id_ordem_venda, "
                                          "codigo_empresa, id_destino_abate) VALUES (1, 1, 2)",
                                          "UPDATE korva_pcp.item_tabela_pcp SET id_ordem_venda = 1"};
        // Rows: the order's flag decides, no product hides the panel, and with the destination
        // rule the default destination's flag decides unless the sales order's destination asks
        // for lots.
        QTest::newRow("ordem sem lote de abate") << QStringList{} << true << false;
        QTest::newRow("ordem com lote de abate") << QStringList{flag} << true << true;
        QTest::newRow("sem produto") << QStringList{flag} << false << false;
        QTest::newRow("destino padrão exige") << QStringList{flag, destino, padrao.arg(1)} << true << true;
        QTest::newRow("destino padrão não exige")
            << QStringList{flag, destino, padrao.arg(0)} << true << false;
        QTest::newRow("destino da venda exige")
            << (QStringList{flag, destino, padrao.arg(0)} + vendaExporta) << true << true;
    }
    void painelLoteAbate() {
        QFETCH(QStringList, preparo);
        QFETCH(bool, comProduto);
        QFETCH(bool, mostra);
        for (const QString& sql : preparo)
            m_amb->exec(sql);
        // The line lets the operator type pieces, so a read-only field shows the lot panel took
        // over.
        m_planta->linha(QStringLiteral("informar_qtde_pecas"), 1);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        if (comProduto)
            detalhes(f, 100, 1000, 1);
        f.AjustaPainelLoteAbate();
        QCOMPARE(f.pnlLoteAbate->isVisibleTo(&f), mostra);
        QCOMPARE(f.pnlResumoLote->isVisibleTo(&f), mostra);
        // The lots give the pieces; without them the line lets the operator type them.
        QCOMPARE(f.VemticSpinEdit1->isReadOnly(), mostra);
        f.close();
    }

    // Typing the lots of a box: checked against the order's lots; F5 hands the pieces to the weighing.
    void gradeLoteAbate() {
        m_amb->exec("UPDATE korva_pcp.tabela_pcp SET lote_abate_etiqueta = 1");
        // 0.1 kg of packaging per piece: the tare follows the pieces the lots give.
        m_amb->exec("UPDATE korva_ven.produto SET embalagem_individual = 0.1 WHERE sequencial_produto = 1");
        // Order 100 uses slaughter lots 501 and 502; typed value 7 below is not among them and is
        // refused.
        m_planta->loteAbateDaOrdem(100, 501);
        m_planta->loteAbateDaOrdem(100, 502);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        localiza(f, QStringLiteral("1001"));
        detalhes(f, 100, 1000, 1);
        f.AjustaPainelLoteAbate();
        f.CarregaLotesAbateOrdem();
        QVERIFY(f.pnlLoteAbate->isVisibleTo(&f));
        TGradeLoteAbate* g = f.grdLoteAbate;
        script.shown.clear();

        // F3 opens the grid: confirm enabled, weight confirmation off, weighing paused, cursor on
        // the lot column.
        f.AbreGradeLoteAbate(); // F3
        QVERIFY(f.b_confirmaLote->isEnabled());
        QVERIFY(!f.BitBtn3->isEnabled());
        QVERIFY(!f.estado.pesagemAtiva);
        QCOMPARE(g->currentColumn(), int(TGradeLoteAbate::ColunaLote));
        // Confirming an empty grid is refused with a message.
        f.ConfirmaLotesAbate();
        QCOMPARE(mostrado(script),
                 QStringList{kPadrao + ": É necessário Informar Lote Abate e a Quantidade de Peças!"});
        script.shown.clear();

        f.AbreGradeLoteAbate();
        // Lot and Return move to the pieces column; pieces and Return post the row and append an
        // empty one.
        QTest::keyClicks(g, "1");
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentColumn(), int(TGradeLoteAbate::ColunaPecas));
        QTest::keyClicks(g, "3");
        QTest::keyClick(g, Qt::Key_Return); // posted, a new row for the next lot
        QCOMPARE(g->quantidadeLinhas(), 2);
        // The box's pieces and tare follow the posted rows: 3 pieces, 0.300 kg.
        QCOMPARE(f.VemticSpinEdit1->value(), 3);
        QCOMPARE(f.lblTara->text(), QStringLiteral("0.300"));
        QCOMPARE(g->lotes().first().id_lote_abate.toInt(), 501);
        QCOMPARE(g->lotes().first().numero_lote.toInt(), 348);

        // A lot the order does not use is refused and stays to be corrected.
        QTest::keyClicks(g, "7");
        QTest::keyClick(g, Qt::Key_Return);
        QTest::keyClicks(g, "2");
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(mostrado(script),
                 QStringList{kPadrao + ": Lote de Abate 7 não informado na Matéria-Prima da OP!"});
        QCOMPARE(g->currentColumn(), int(TGradeLoteAbate::ColunaLote));
        QTest::keyClick(g, Qt::Key_Backspace);
        QTest::keyClicks(g, "2");
        // Down posts a row whose pieces are filled: 3 + 2 pieces give 5 and a tare of 0.500.
        f.MoveLinhaGradeLote(true); // Down posts it (pieces filled) and appends a row
        QCOMPARE(g->quantidadeLinhas(), 3);
        QCOMPARE(f.VemticSpinEdit1->value(), 5);
        QCOMPARE(f.lblTara->text(), QStringLiteral("0.500"));
        // A row with 0 pieces is taken without checks and left off the box.
        QTest::keyClicks(g, "9");
        f.MoveFocoGradeLote(true);
        QTest::keyClicks(g, "0");
        f.MoveLinhaGradeLote(false); // Up posts it
        QCOMPARE(g->quantidadeLinhas(), 3);
        // Ctrl+Delete removes the current row (the second lot).
        QCOMPARE(g->currentRow(), 1);
        QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.VemticSpinEdit1->value(), 3);

        // The window must be active so the focus check after F5 means something.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        g->setFocus();
        // F5 closes the grid, turns weighing back on and hands over only the rows with pieces: lot
        // 501 with 3.
        f.ConfirmaLotesAbate(); // F5
        QVERIFY(!f.b_confirmaLote->isEnabled());
        // The weight waits for the scale's next accepted reading; the focus leaves the grid.
        QVERIFY(!f.BitBtn3->isEnabled());
        QVERIFY(!g->hasFocus());
        QVERIFY(f.estado.pesagemAtiva);
        QCOMPARE(f.VemticSpinEdit1->value(), 3);
        const QList<LoteAbateCaixa> caixa = f.LotesAbateCaixa();
        QCOMPARE(caixa.size(), 1);
        QCOMPARE(caixa.first().id_lote_abate.toInt(), 501);
        QCOMPARE(caixa.first().quantidade_peca, 3);
        // The only message since the last clear is the refusal of lot 7.
        QCOMPARE(mostrado(script).size(), 1);
        // Readings that offer the weight and take it back (an unsettled weight) leave the lots closed.
        f.mostrarConfirmacao(true);
        QVERIFY(f.BitBtn3->isEnabled());
        f.mostrarConfirmacao(false);
        QVERIFY(!f.b_confirmaLote->isEnabled());
        QVERIFY(f.estado.pesagemAtiva);

        // Closing the list clears the box's pieces.
        f.FechaListaLotesAbate();
        QCOMPARE(f.VemticSpinEdit1->value(), 0);
        QCOMPARE(g->quantidadeLinhas(), 0);
        f.close();
    }

    // F3 on an empty list brings back the lots of the last box of the product and order.
    void lotesDaUltimaCaixa() {
        m_amb->exec("UPDATE korva_pcp.tabela_pcp SET lote_abate_etiqueta = 1");
        m_planta->loteAbateDaOrdem(100, 501);
        // Boxes 9001 and 9002 for order 100, item 1000; 9002 has lots 501×4 and 502×2; box 9003
        // belongs to item 1001.
        m_planta->caixa(9001, 100, 1000, 1, 20, {{501, 1}});
        m_planta->caixa(9002, 100, 1000, 1, 20, {{501, 4}, {502, 2}});
        m_planta->caixa(9003, 100, 1001, 2, 18, {{503, 7}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        localiza(f, QStringLiteral("1001"));
        detalhes(f, 100, 1000, 1);
        f.AjustaPainelLoteAbate();
        f.CarregaLotesAbateOrdem();
        // F3 on an empty grid brings back box 9002's two lots: 4 + 2 pieces give 6.
        f.AbreGradeLoteAbate();
        const QList<LoteAbateCaixa> lotes = f.grdLoteAbate->lotes();
        QCOMPARE(lotes.size(), 2);
        QCOMPARE(lotes.at(0).sequencia.toInt(), 1);
        QCOMPARE(lotes.at(0).quantidade_peca, 4);
        QCOMPARE(lotes.at(1).id_lote_abate.toInt(), 502);
        QCOMPARE(f.VemticSpinEdit1->value(), 6);
        // The lots of a recorded box.
        f.AtualizaResumoLote(9002);
        QCOMPARE(f.pnlResumoLote->rowCount(), 2);
        QCOMPARE(f.pnlResumoLote->item(1, 1)->text(), QStringLiteral("2"));
        f.close();
    }

    // ---- Processes and the products-per-process grid ----

    void gradeProdutosProcessos_data() {
        QTest::addColumn<QString>("ordenacao");
        QTest::addColumn<bool>("minhaEstacao");
        QTest::addColumn<QStringList>("produtos");
        QTest::addColumn<QStringList>("barras"); // percent and text of each bar
        // Bar value, then the format text of produced / to-produce weight: 1001 made 20.5 + 19.5 =
        // 40 of 10 × 20 = 200 kg, so 20.
        const QString p1001 = "20 40.0 / 200.0 KG";
        // 1002 made nothing of 360 kg.
        const QString p1002 = "0 0.0 / 360.0 KG";
        // 1003 made one 10 kg box of 5 × 10 = 50 kg; the row expects its bar at 100.
        const QString p1003 = "100 10.0 / 50.0 KG";
        // By description 1002, 1003, 1001; by code ascending; by most produced 40 kg, 10 kg, 0 kg.
        QTest::newRow("por descrição") << "DESCRICAO" << false << QStringList{"1002", "1003", "1001"}
                                       << QStringList{p1002, p1003, p1001};
        QTest::newRow("por código") << "CODIGO_PRODUTO" << false << QStringList{"1001", "1002", "1003"}
                                    << QStringList{p1001, p1002, p1003};
        QTest::newRow("mais produzido") << "MAIS_PRODUZIDO" << false << QStringList{"1001", "1003", "1002"}
                                        << QStringList{p1001, p1003, p1002};
        // Only the products of this station's terminal: 1002.
        QTest::newRow("minha estação")
            << "CODIGO_PRODUTO" << true << QStringList{"1002"} << QStringList{p1002};
    }
    void gradeProdutosProcessos() {
        QFETCH(QString, ordenacao);
        QFETCH(bool, minhaEstacao);
        QFETCH(QStringList, produtos);
        QFETCH(QStringList, barras);
        // 10 boxes of 20 kg to make of 1001, 360 kg of 1002, 5 boxes of 10 kg of 1003 (item closed).
        m_amb->exec(
            "UPDATE korva_pcp.item_tabela_pcp SET quantidade_produzir = 10 WHERE id_item_tabela_pcp = 1000");
        m_amb->exec(
            "UPDATE korva_pcp.item_tabela_pcp SET quantidade_produzir = 360, tipo_unidade_medida = 'P' "
            "WHERE id_item_tabela_pcp = 1001");
        // Item 1002 of order 100 for product sequence 3, 5 to make.
        m_planta->item(1002, 100, 3, 3, QStringLiteral("C"), {}, 5);
        m_planta->caixa(9001, 100, 1000, 1, 20.5);
        m_planta->caixa(9002, 100, 1000, 1, 19.5);
        m_planta->caixa(9003, 100, 1002, 3, 10);
        // Zeroing producao leaves this 50 kg box out, so 1001 counts 2 boxes and 40 kg.
        m_planta->caixa(9004, 100, 1000, 1, 50);
        m_amb->exec(
            "UPDATE korva_pcp.lote_entrada SET producao = 0 WHERE id_lote_entrada = 9004"); // reversed
        // This workstation's output terminal makes 1002 only.
        m_amb->exec("INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (1, 'DESOSSA')");
        m_amb->exec(
            "INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, "
            "id_processo, sequencia) VALUES (1, 10, 1, 1)");
        m_amb->exec("INSERT INTO korva_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, "
                    "id_linha_producao_processo, tipo, id_parametro_balanca) VALUES (1, 1, 'S', 1)");
        m_amb->exec("INSERT INTO korva_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, "
                    "id_linha_producao_proc_term, sequencial_produto) VALUES (1, 1, 2)");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        // The last argument set to 999 below leaves the grid empty; 0 here lists the order's
        // products.
        f.atualizarGridProdutosProcessos(QString::fromLatin1(AmbienteEstacao::kEstacao), ordenacao,
                                         minhaEstacao, 0, 0);
        QTableWidget* g = f.grdProdutosProcessos;
        QStringList codigos, figuras;
        for (int r = 0; r < g->rowCount(); ++r) {
            codigos << g->item(r, 0)->text();
            // Column 2 holds a progress bar widget; its value and format make the compared figure.
            auto* barra = qobject_cast<QProgressBar*>(g->cellWidget(r, 2));
            figuras << QString::number(barra->value()) + " " + barra->format();
        }
        QCOMPARE(codigos, produtos);
        QCOMPARE(figuras, barras);
        if (!minhaEstacao) {
            // The balance dataset behind the grid: 1001 has 2 boxes, 200 kg from 10 to make and 20
            // percent produced; 1002 counts 20 to make.
            CachedDataSet& saldo = *f.Q_SaldoProducao;
            QVERIFY(saldo.locate("codigo_produto", 1001));
            QCOMPARE(saldo.value("caixas").toInt(), 2);
            QCOMPARE(saldo.value("peso_produzir").toDouble(), 200.0);
            QCOMPARE(saldo.value("pecas_produzir").toDouble(), 10.0);
            QCOMPARE(saldo.value("percentual_produzido").toDouble(), 20.0);
            QVERIFY(saldo.locate("codigo_produto", 1002));
            QCOMPARE(saldo.value("pecas_produzir").toDouble(), 20.0);
        }
        // Another order shows nothing.
        f.atualizarGridProdutosProcessos(QString::fromLatin1(AmbienteEstacao::kEstacao), ordenacao,
                                         minhaEstacao, 0, 999);
        QCOMPARE(g->rowCount(), 0);
        f.close();
    }

    // Choosing a process starts the entry over and lists that process's products; a click on one enters it.
    void processoEscolhido() {
        // The line has production stages, so the process panel shows on opening.
        m_planta->linha(QStringLiteral("possui_etapas_producao"), 1);
        m_amb->exec("INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (1, 'DESOSSA'), (2, "
                    "'EMBALAGEM')");
        m_amb->exec(
            "INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, "
            "id_processo, sequencia) VALUES (1, 10, 1, 1), (2, 10, 2, 2)");
        // Item 1000 gets process 1 and item 1001 process 2 (id − 999).
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET id_processo = id_item_tabela_pcp - 999");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre();
        TF_ImpressaoEtiquetas& f = *e->form;
        QVERIFY(f.pnlProcesso->isVisibleTo(&f));
        // The first process is current on opening and the grid lists its one product, 1001.
        QCOMPARE(f.processoAtual(), 1);
        QCOMPARE(f.grdProdutosProcessos->rowCount(), 1);
        QCOMPARE(f.grdProdutosProcessos->item(0, 0)->text(), QStringLiteral("1001"));

        f1(f);
        // Set so the check below proves the process change clears it.
        f.estado.reclassifica = true;
        // The operator picks the second process in the selector.
        QVERIFY(korva::test::foca(f.cmbProcessoDetalhe));
        // Down in the focused selector picks process 2: the entry closes, reclassifica clears, the
        // operation becomes PR and the grid lists 1002.
        tecla(Qt::Key_Down);
        QCOMPARE(f.processoAtual(), 2);
        QVERIFY(!f.Edit2->isEnabled());
        QVERIFY(!f.estado.reclassifica);
        QCOMPARE(f.estado.Operacao, QStringLiteral("PR"));
        QCOMPARE(f.grdProdutosProcessos->rowCount(), 1);
        QCOMPARE(f.grdProdutosProcessos->item(0, 0)->text(), QStringLiteral("1002"));
        // F1 opens the entry again for the new process.
        QVERIFY(f.B_Producao->isEnabled());
        // F1 reopens the entry for process 2 with the focus in the product field.
        f1(f);
        QVERIFY(f.Edit2->hasFocus());

        // The product of the other process has no order here.
        script.shown.clear();
        // 1001 belongs to process 1's item and finds no order here; 1002 finds order 100 and item
        // 1001.
        localiza(f, QStringLiteral("1001"));
        QCOMPARE(f.estado.vIdTabelaPcP, -1.0);
        localiza(f, QStringLiteral("1002"));
        QCOMPARE(f.estado.vIdTabelaPcP, 100.0);
        QCOMPARE(f.itemSelecionado().toInt(), 1001);

        // A click on a product puts it into the field and runs the product entry.
        f1(f);
        QStringList entradas;
        // The exit handler records the field's text, showing the click ran the entry with 1002.
        f.Edit2->setOnExit([&](QWidget*) { entradas << f.Edit2->text(); });
        // Row 0 of the grid is 1002, the only product of process 2.
        f.grdProdutosProcessosClick(0);
        QCOMPARE(entradas, QStringList{"1002"});
        f.close();
    }
};

KORVA_TEST_CLASS(TestOrdem);

#include "test_Ordem.moc"
