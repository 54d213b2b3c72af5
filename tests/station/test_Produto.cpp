/*
 * Drives the station's product entry in production mode through the real main form, using
 * simulated keys and clicks, and checks the form's state, its widgets and the messages captured by
 * a UiSeam script. Each test gets a fresh environment from init: the PlantaProduto fixture, a
 * local TCP server registered as scale 1, and the shared lookup dialogs. cleanup tears it down
 * again. The helper produzindo logs in, shows the form and presses F1, and entra types a code into
 * Edit2 and presses Enter. Data-driven tests cover each entry route and each refusal, and refusals
 * must also leave korva_pcp.lote_entrada empty.
 */
#include "AmbienteEstacao.h"
#include "PlantaProduto.h"
#include "TestRegistry.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "station/Lampada.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include "devices/U_BalancaEstacao.h"

#include <db/CachedDataSet.h>
#include <serial/SerialConnection.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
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

namespace {

// The main form with the box confirmation recorded instead of run.
class EstacaoProduto : public TF_ImpressaoEtiquetas {
public:
    using TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas;
    // Counts calls to the overridden confirmation, so tests can tell whether a box would have been
    // confirmed without running the real confirmation.
    int confirmacoes = 0;
    void ConfirmaImpressaoEtiqueta() override { ++confirmacoes; }
};

// A portioned-product label: "F", product (8), gross and net grams (6 each), pieces (3), ddMMyyyy.
QString porcionado(int produto, int brutoG, int liquidoG, int pecas, const QString& data) {
    // Each arg fills the lowest remaining placeholder, zero-padded to the given width in base 10.
    // For example, (1102, 10100, 10000, 3, "14122026") gives "F" + "00001102" + "010100" +
    // "010000" + "003" + "14122026", which is 1+8+6+6+3+8 = 32 characters.
    return QStringLiteral("F%1%2%3%4%5")
        .arg(produto, 8, 10, QLatin1Char('0'))
        .arg(brutoG, 6, 10, QLatin1Char('0'))
        .arg(liquidoG, 6, 10, QLatin1Char('0'))
        .arg(pecas, 3, 10, QLatin1Char('0'))
        .arg(data);
}

} // namespace

// The production mode and the product entry on the real main form: every way a product comes in, and
// every refusal with its exact text.
class TestProduto : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    // Listening server whose port is registered as scale 1. It is reset in cleanup before the
    // environment is.
    std::unique_ptr<QTcpServer> m_balanca;

    // The login is declared before the form, so the form, which is built on the login, is
    // destroyed first.
    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<EstacaoProduto> form;
    };
    // A station in production mode (F1) on the deboning line.
    std::unique_ptr<Estacao> produzindo() {
        // FormShow prepares the login, and conectou = 1 marks it connected before the main form is
        // built from it.
        auto e = std::make_unique<Estacao>();
        e->login.FormShow();
        e->login.conectou = 1;
        e->form = std::make_unique<EstacaoProduto>(e->login, &e->login);
        // The login also gets a pointer back to the form.
        e->login.F_ImpressaoEtiquetas = e->form.get();
        e->form->show();
        // Key clicks reach only an active window, so F1 could be lost if activation fails; then
        // only a warning is issued and the tests' later checks fail instead.
        if (!QTest::qWaitForWindowActive(e->form.get()))
            qWarning("the station did not become active");
        // F1 switches the form into production mode, which productionModeOpensTheEntry checks flag
        // by flag.
        QTest::keyClick(e->form.get(), Qt::Key_F1);
        return e;
    }
    // The operator types the code (or a reader sends it) and presses Enter.
    static void entra(TF_ImpressaoEtiquetas& f, const QString& codigo) {
        f.Edit2->setFocus();
        // Clearing first keeps a previous code from prefixing the new one.
        f.Edit2->clear();
        QTest::keyClicks(f.Edit2, codigo);
        QTest::keyClick(f.Edit2, Qt::Key_Return);
    }
    // Keeps only text messages. Sounds, beeps and the lookup dialog's own entry are dropped, so an
    // empty result means the operator saw nothing.
    static QStringList mensagens(const UiSeam::Script& script) {
        QStringList t;
        for (const auto& s : script.shown)
            if (s.kind != QLatin1String("sound") && s.kind != QLatin1String("beep") &&
                s.kind != QLatin1String("F_PesquisaGlobal5"))
                t << s.text;
        return t;
    }
    // Number of boxes recorded. Every refusal must leave it at 0.
    int caixas() const { return m_amb->db().scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada").toInt(); }

private slots:
    void init() {
        m_amb = std::make_unique<AmbienteEstacao>();
        // Applied to the fresh environment; the local object is used only while it is constructed.
        PlantaProduto planta(*m_amb);
        m_balanca = std::make_unique<QTcpServer>();
        // Listening on LocalHost without a port takes a free one; if none is found the whole test
        // fails in init.
        QVERIFY(m_balanca->listen(QHostAddress::LocalHost));
        m_amb->balancaEmPorta(1, m_balanca->serverPort());
        // Needed before any route opens F_PesquisaGlobal5, whose Query the routes test reads.
        createSharedLookupDialogs();
    }
    void cleanup() {
        m_balanca.reset();
        m_amb.reset();
    }

    // After F1 the entry field, the lookup button and the pieces editor are usable, while
    // B_Producao and BitBtn3 are disabled.
    void productionModeOpensTheEntry() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        QVERIFY(f.estado.producao);
        QVERIFY(f.estado.pesagemAtiva);
        QVERIFY(f.estado.Nova_Pesagem);
        QVERIFY(f.Edit2->isEnabled());
        QVERIFY(!f.Edit2->isReadOnly());
        QVERIFY(f.SpeedButton1->isEnabled());
        QVERIFY(f.VemticSpinEdit1->isEnabled()); // the line lets the operator type pieces
        QVERIFY(!f.B_Producao->isEnabled());
        QVERIFY(!f.BitBtn3->isEnabled());
        QVERIFY(f.edtEtiqueta->isEnabled());
        QVERIFY(f.b_Liga->isChecked()); // "Pesagem Automática" unticked: the scale is switched on
        QTRY_VERIFY(f.Edit2->hasFocus());
        f.close();
    }

    // Each row gives the route, the text entered, the product code and description it must resolve
    // to, and the pieces the product brings by default.
    void routes_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<int>("pecas");
        QTest::newRow("código") << "codigo"
                                << "1101"
                                << "1101"
                                << "CONTRA FILE" << 4;
        QTest::newRow("pesquisa") << "pesquisa"
                                  << "1105"
                                  << "1105"
                                  << "FRALDINHA" << 2;
        QTest::newRow("GTIN-13") << "gtin"
                                 << "7894900011010"
                                 << "1101"
                                 << "CONTRA FILE" << 4;
        QTest::newRow("etiqueta interna") << "interna"
                                          << "=0000000000000011050000&"
                                          << "1105"
                                          << "FRALDINHA" << 2;
    }
    void routes() {
        QFETCH(QString, rota);
        QFETCH(QString, entrada);
        QFETCH(QString, produto);
        QFETCH(QString, descricao);
        QFETCH(int, pecas);
        UiSeam::Script script;
        // Runs when any modal opens; only the lookup dialog is inspected, and other modals are
        // left alone.
        script.onModal = [&](QDialog& d) {
            if (d.objectName() != QLatin1String("F_PesquisaGlobal5"))
                return;
            CachedDataSet* q = F_PesquisaGlobal5->Query;
            QStringList codigos;
            // Walks the whole lookup result set to collect the offered codes.
            for (q->first(); !q->eof(); q->next())
                codigos << q->value(QStringLiteral("Código")).toString();
            // The blocked product is not offered; the released one is.
            QVERIFY(!codigos.contains(QStringLiteral("1103")));
            QVERIFY(codigos.contains(QStringLiteral("1101")));
            // Positioning the query on the entered code is what makes the lookup return that
            // product.
            QVERIFY(q->locate(QStringLiteral("Código"), entrada.toInt()));
        };
        UiSeam::ScriptGuard guard(script);
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        if (rota == QLatin1String("codigo")) {
            entra(f, entrada);
        } else if (rota == QLatin1String("pesquisa")) {
            QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
        } else if (rota == QLatin1String("gtin")) {
            // The GTIN route calls the lookup directly, and the code read must be kept as the last
            // GTIN read.
            f.localizarCodigoEAN13(entrada);
            QCOMPARE(f.estado.codigoEAN13LidoOld, entrada);
        } else {
            // Focus is awaited because the label's characters are only intercepted while Edit2 has
            // it.
            f.Edit2->setFocus();
            QTRY_VERIFY(f.Edit2->hasFocus());
            QTest::keyClicks(f.Edit2, entrada);
            QCOMPARE(f.Edit2->text(), QString()); // the label's characters do not reach the field
            QTest::keyClick(f.Edit2, Qt::Key_Return);
        }
        // A successful route shows no message at all.
        QCOMPARE(mensagens(script).join(" | "), QString());
        QCOMPARE(f.estado.codigo_produto_new, produto);
        QCOMPARE(f.Edit2->text(), produto);
        QCOMPARE(f.Label5->text(), descricao);
        QVERIFY(f.detalheProduto.temLinha());
        QCOMPARE(f.detalheProduto.texto("CODIGO_PRODUTO"), produto);
        QCOMPARE(f.detalheProduto.inteiro("ID_TABELA_PCP"), 100);
        QCOMPARE(f.VemticSpinEdit1->value(), pecas);
        QVERIFY(f.estado.pesagemAtiva);
        // The limits come from the product's gross weight: with a PESO_BRUTO of 10 the maximum is
        // 17 and the minimum 7.
        QCOMPARE(f.estado.peso_maximo, f.detalheProduto.numero("PESO_BRUTO") * 1.7);
        QCOMPARE(f.estado.peso_minimo, f.detalheProduto.numero("PESO_BRUTO") * 0.7);
        QCOMPARE(f.estado.limite_peso, f.detalheProduto.numero("LIMITE_PESO"));
        f.close();
    }

    void portionedLabel() {
        // Set before the station opens, so the form starts with the standard weight in use.
        m_amb->exec("UPDATE korva_rh.funcionario SET utiliza_peso_padrao = 1");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        // 10100 g gross and 10000 g net with 3 pieces; the net grams divided by 1000 give
        // pesoLiquido 10.0.
        entra(f, porcionado(1102, 10100, 10000, 3, QStringLiteral("14122026")));
        QCOMPARE(mensagens(script).join(" | "), QString());
        QVERIFY(f.estado.leituraEtiquetaPorcionado);
        QCOMPARE(f.estado.codigo_produto_new, QStringLiteral("1102"));
        QCOMPARE(f.estado.etiquetaPorcionado.pesoLiquido, 10.0);
        QCOMPARE(f.estado.etiquetaPorcionado.quantidadePeca, 3);
        QCOMPARE(f.VemticSpinEdit1->value(), 3);
        // Pieces come from the label, so the editor locks at 3.
        QVERIFY(f.VemticSpinEdit1->isReadOnly());
        // The label's date is the print date, fixed; the gross weight is its net plus this tare.
        QCOMPARE(f.estado.p_data, QDate(2026, 12, 14));
        QVERIFY(f.cbDataFixa->isChecked());
        QVERIFY(!f.VemticDateTimeEdit1->isEnabled());
        QVERIFY(f.CheckBox5->isChecked());
        QCOMPARE(f.estado.etiquetaPorcionado.pesoBruto, 10.0 + f.estado.p_tara);
        // The value to record is the label's net weight, not a scale reading.
        QCOMPARE(f.estado.Peso_Gravar, 10.0);
        QVERIFY(!f.CheckBox5->isEnabled());
        // Without automatic weighing nothing is confirmed.
        QCOMPARE(f.confirmacoes, 0);
        // With automatic weighing the next label's box is confirmed at once.
        QVERIFY(f.CheckBox2->isEnabled());
        f.CheckBox2->setChecked(true);
        // 11000 g net gives 11.0 to record, and with CheckBox2 ticked the confirmation runs once.
        entra(f, porcionado(1102, 11100, 11000, 2, QStringLiteral("14122026")));
        QCOMPARE(f.estado.Peso_Gravar, 11.0);
        QCOMPARE(f.confirmacoes, 1);
        f.close();
    }

    // Each row gives the route, the text entered, the exact message expected, whether the scale
    // must end switched off with the product cleared, and SQL run before the station opens.
    void refusals_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("esquecido"); // the scale switched off and the product forgotten
        QTest::addColumn<QStringList>("preparo");
        const QString gtin = QStringLiteral("Produto não localizado. Verifique o código GTIN-13 informado.");
        const QString porcionados = QStringLiteral("Código de Barras de Porcionados inválido!");
        QTest::newRow("GTIN de outra empresa") << "gtin"
                                               << "7894900099999" << gtin << true << QStringList();
        QTest::newRow("GTIN desconhecido") << "gtin"
                                           << "7890000000000" << gtin << true << QStringList();
        QTest::newRow("produto sem ordem")
            << "codigo"
            << "9999"
            << "Não existe Ordem de Produção ativa para o Produto 9999!" << false << QStringList();
        QTest::newRow("material bloqueado")
            << "codigo"
            << "1103"
            << "O Produto informado está bloqueado. Verifique!" << true << QStringList();
        QTest::newRow("sem GTIN") << "codigo"
                                  << "1104"
                                  << "É necessário configurar o código EAN no Cadastro de Produto!" << true
                                  << QStringList();
        // Dropping the last of the 32 characters makes the label one character short.
        QTest::newRow("porcionado curto")
            << "codigo" << porcionado(1102, 10100, 10000, 3, QStringLiteral("14122026")).left(31)
            << porcionados << true << QStringList();
        // Day 31 does not exist in month 02, so the label's date is refused.
        QTest::newRow("porcionado com data inválida")
            << "codigo" << porcionado(1102, 10100, 10000, 3, QStringLiteral("31022026")) << porcionados
            << true << QStringList();
        QTest::newRow("produto fora da ordem")
            << "codigo"
            << "1106"
            << "Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?" << false << QStringList();
        // The order exists but the operator's shift does not see it: the entry says so.
        QTest::newRow("ordem fora do turno")
            << "codigo"
            << "1102"
            << "Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor "
               "verifique!"
            << false
            << QStringList{"UPDATE korva_pcp.linha_producao SET utiliza_turno_producao = 1",
                           "UPDATE korva_pcp.usuario_linha_producao SET turno1 = 1",
                           "INSERT INTO korva_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, "
                           "hora_fim) VALUES (1, 'NOITE', '22:00', '06:00')"};
    }
    void refusals() {
        QFETCH(QString, rota);
        QFETCH(QString, entrada);
        QFETCH(QString, mensagem);
        QFETCH(bool, esquecido);
        QFETCH(QStringList, preparo);
        // Preparation runs before produzindo, so the station reads the changed configuration when
        // it opens.
        for (const QString& sql : preparo)
            m_amb->exec(sql);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        // Queued before the entry, so a question such as the order replacement gets "Não".
        script.answers << QDialog::Rejected; // "Não" where a question is asked
        if (rota == QLatin1String("gtin"))
            f.localizarCodigoEAN13(entrada);
        else
            entra(f, entrada);
        // On failure, every message that was shown is printed.
        QVERIFY2(mensagens(script).contains(mensagem), qPrintable(mensagens(script).join(" | ")));
        // Only rows marked esquecido check that the scale is off and the product is cleared.
        if (esquecido) {
            QVERIFY(!f.b_Liga->isChecked());
            QVERIFY(f.estado.codigo_produto_old.isEmpty());
        }
        QCOMPARE(f.confirmacoes, 0);
        // No refusal records a box.
        QCOMPARE(caixas(), 0);
        f.close();
    }

    void sameProductAgainKeepsPiecesAndLimits() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        entra(f, "1101");
        QCOMPARE(f.VemticSpinEdit1->value(), 4);
        f.VemticSpinEdit1->setValue(2);
        // A marker value that any recomputation of the limits would overwrite.
        f.estado.peso_maximo = 99;
        entra(f, "1101");
        // Not a new entry: the pieces and limits stay, the tare is recomputed for the 2 pieces.
        QCOMPARE(f.VemticSpinEdit1->value(), 2);
        QCOMPARE(f.estado.peso_maximo, 99.0);
        // 0.62 is the tare for the 2 pieces, not for the product's default 4.
        QCOMPARE(f.estado.p_tara, 0.62);
        QCOMPARE(mensagens(script).join(" | "), QString());
        f.close();
    }

    void productChangeNeedsAZeroScale() {
        // Requires a zeroed scale before the product can change.
        m_amb->exec("UPDATE korva_pcp.parametro_balanca SET trocar_prod_balanca_zerada = 1");
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        entra(f, "1101");
        // Lighting the confirmation and setting Nova_Pesagem stand for a stable weight on the
        // scale.
        f.mostrarConfirmacao(true); // a stable weight lit the confirmation
        f.estado.Nova_Pesagem = true;
        f.Edit2->setFocus();
        QTRY_VERIFY(f.Edit2->hasFocus());
        // Editing the product code, even by one Backspace, withdraws the pending weighing: BitBtn3
        // is disabled, the LED goes off and both weighing flags clear.
        QTest::keyClick(f.Edit2, Qt::Key_Backspace);
        QVERIFY(!f.BitBtn3->isEnabled());
        QVERIFY(!f.LedConfirma->ligada());
        QVERIFY(!f.estado.Nova_Pesagem);
        QVERIFY(!f.estado.pesagemAtiva);
        f.close();
    }

    // Another product over internal labels already read asks first; "Não" is the default, so the Enter a
    // code reader sends after its code keeps the labels.
    void anotherProductKeepsTheLabelsReadByDefault() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        entra(f, "1101");
        // One internal label already read for 1101.
        f.estado.etiquetaInterna = {{1, QStringLiteral("1101"), QStringLiteral("X")}};
        f.Edit2->setFocus();
        QTRY_VERIFY(f.Edit2->hasFocus());
        // Ctrl+A selects the current code, so typing replaces it instead of appending.
        QTest::keyClick(f.Edit2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.Edit2, QStringLiteral("1105"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).kind, QStringLiteral("question"));
        QCOMPARE(AmbienteEstacao::ultimaMensagem(script).text,
                 QStringLiteral("Essa operação cancela todas as etiqueta lidas, deseja continuar?"));
        // The field and the list of labels read stay as they were.
        QCOMPARE(f.Edit2->text(), QStringLiteral("1101"));
        QCOMPARE(f.estado.etiquetaInterna.size(), 1);
        f.close();
    }

    void internalLabelOfAnotherProduct() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        entra(f, "1101");
        // One internal label already read for 1101.
        f.estado.etiquetaInterna = {{1, QStringLiteral("1101"), QStringLiteral("X")}};
        f.Edit2->setFocus();
        QTRY_VERIFY(f.Edit2->hasFocus());
        QTest::keyClicks(f.Edit2, QStringLiteral("=0000000000000011050000&"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        // The label's product differs from the one in production, so this single message is shown.
        QCOMPARE(mensagens(script),
                 QStringList{"Etiqueta pertence ao produto (1105), diferente do produto da produção!"});
        QCOMPARE(f.Edit2->text(), QStringLiteral("1101"));
        // The refused label's product is not kept.
        QVERIFY(f.estado.codigoProtudoEtiquetaInterna.isEmpty());
        f.close();
    }

    void piecesNeedAProduct() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = produzindo();
        EstacaoProduto& f = *e->form;
        // Pieces are refused until a product has been entered.
        QTest::keyClick(&f, Qt::Key_F3); // the pieces
        QCOMPARE(mensagens(script),
                 QStringList{"Operação não permitida!\nInforme o produto que será produzido."});
        f.close();
    }
};

// Registers the class with the test registry. The moc include is needed because Q_OBJECT is
// declared in this .cpp.
KORVA_TEST_CLASS(TestProduto);
#include "test_Produto.moc"
