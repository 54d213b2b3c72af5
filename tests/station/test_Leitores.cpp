#include "AmbienteEstacao.h"
#include "CenarioConfirmacao.h"
#include "EstacaoTeste.h"
#include "ProcessoSimulador.h"
#include "TestRegistry.h"

#include "station/Lampada.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include "devices/U_BalancaEstacao.h"

#include <db/CachedDataSet.h>
#include <serial/SerialConnection.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::EstacaoTeste;
using korva::test::TestDatabase;

namespace {

// The tare of the product in the tests and the product's limit of an empty scale.
constexpr double kTara = 0.35;
constexpr double kLimite = 1.0;

// "<STX>0P 012345<CR>" -> the bytes the framer delivers.
QString mensagem(QString texto) {
    texto.replace(QLatin1String("<STX>"), QString(QChar(2)));
    texto.replace(QLatin1String("<ETX>"), QString(QChar(3)));
    texto.replace(QLatin1String("<CR>"), QString(QChar(13)));
    return texto;
}

// A LibraTek line: the stability character, 17 blanks and a 7-character weight between STX and CR.
QString libra(const QString& peso, const QString& estavel = QStringLiteral("E")) {
    return QStringLiteral("<STX>") + estavel + QString(17, u' ') + peso + QStringLiteral("<CR>");
}

// The settings of each model as balanca-sim sends it (tools/balanca-sim/README.md).
QString ajusteModelo(const QString& modelo) {
    if (modelo == QLatin1String("TOLEDO"))
        return "inicio_string = 2, fim_string = 13, caracter_estab = 'P', caracter_zerada = 'I', "
               "numero_decimais = 2";
    if (modelo == QLatin1String("LIBRATEK"))
        return "inicio_string = 2, fim_string = 13, caracter_estab = 'E'";
    if (modelo == QLatin1String("DIGITRON"))
        return "inicio_string = 2, fim_string = 13, posicoes_estab = 2, caracter_estab = 'E', "
               "caracter_zerada = 'I', "
               "posicoes_peso = 3, tamanho_string = 7, numero_decimais = 3";
    if (modelo == QLatin1String("LIDER"))
        return "inicio_string = 2, fim_string = 3, caracter_zerada = 'I'";
    return "inicio_string = 2, fim_string = 13, tamanho_buffer = 9, posicoes_estab = 2, caracter_estab = "
           "'E', "
           "posicoes_peso = 3, tamanho_string = 6, numero_decimais = 3, utiliza_estabilizacao_balanca = 1";
}

} // namespace

// The scale model readers on the station main form: what the screen shows, when the confirmation lamp
// lights and the confirm button is enabled, and when automatic weighing confirms, for scripted message
// sequences of each model, the hand-over file and the simulator.
class TestLeitores : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    std::unique_ptr<QTemporaryDir> m_pasta;

    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<EstacaoTeste> form;
    };
    // A logged-in station on line 10 with the scale model of the workstation's only scale. Unless a
    // test connects it ("S", serial), the scale is not opened: the tests hand its messages to the packet
    // handler.
    std::unique_ptr<Estacao> abre(const QString& modelo, const QString& comunicacao = QStringLiteral("X")) {
        const QString rotina = modelo == QLatin1String("GENERICA") ? QStringLiteral("G") : modelo.left(1);
        m_amb->exec("UPDATE korva_pcp.balanca SET nome_modelo_balanca = :modelo, rotina = :rotina "
                    "WHERE id_balanca = 1",
                    {{"modelo", modelo}, {"rotina", rotina}});
        m_amb->exec(
            QStringLiteral("UPDATE korva_pcp.parametro_balanca_item SET comunicacao = :comunicacao, %1 "
                           "WHERE id_parametro_balanca_item = 1")
                .arg(ajusteModelo(modelo)),
            {{"comunicacao", comunicacao}});
        auto e = std::make_unique<Estacao>();
        e->login.FormShow();
        e->login.conectou = 1;
        e->login.Q_DireitosUsuarioEstorno->setParam(QStringLiteral("codigo_empresa"), 1);
        e->login.Q_DireitosUsuarioEstorno->open();
        e->form = std::make_unique<EstacaoTeste>(e->login, &e->login);
        e->login.F_ImpressaoEtiquetas = e->form.get();
        e->form->show();
        return e;
    }

    // The weighing screen waits for a weight: product entered, tare and limit of the product.
    static void pesando(EstacaoTeste& f, bool validacao, bool automatica, bool armada,
                        const QString& produto = QStringLiteral("Picanha")) {
        f.Edit2->setText(QStringLiteral("1001"));
        f.Label5->setText(produto);
        f.detalheProduto.carregado = true;
        f.estado.p_tara = kTara;
        f.estado.limite_peso = kLimite;
        f.estado.validaPesoMinimoMaximo = validacao;
        f.CheckBox2->setChecked(automatica);
        f.estado.Nova_Pesagem = armada;
        f.estado.pesagemAtiva = true;
        f.mostrarConfirmacao(false);
        f.balanca->configurarObjBalanca();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        m_pasta = std::make_unique<QTemporaryDir>();
        qputenv("KORVA_WORKSTATION_SETTINGS", m_pasta->filePath("estacao.ini").toLocal8Bit());
    }
    void cleanupTestCase() {
        QStandardPaths::setTestModeEnabled(false);
        qunsetenv("KORVA_WORKSTATION_SETTINGS");
        m_pasta.reset();
    }
    void init() { m_amb = std::make_unique<AmbienteEstacao>(); }
    void cleanup() { m_amb.reset(); }

    void sequences_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("validacao");  // the lot validates minimum and maximum weight
        QTest::addColumn<bool>("automatica"); // "Pesagem Automática"
        QTest::addColumn<bool>("armada");     // Nova_Pesagem before the first message
        QTest::addColumn<QString>("produto"); // Label5
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("liquido");
        QTest::addColumn<bool>("lampada"); // lamp on and confirm button enabled
        QTest::addColumn<int>("confirmacoes");

        const QString p = QStringLiteral("Picanha");
        auto linha = [&](const char* nome, const char* modelo, bool validacao, bool automatica, bool armada,
                         const QString& produto, const QStringList& mensagens, const char* bruto,
                         const char* liquido, bool lampada, int confirmacoes) {
            QTest::newRow(nome) << QString::fromLatin1(modelo) << validacao << automatica << armada << produto
                                << mensagens << QString::fromLatin1(bruto) << QString::fromLatin1(liquido)
                                << lampada << confirmacoes;
        };

        // Toledo, two decimals: STX, status, P (stable) or I (oscillating), blank, six digits, CR.
        const QString A = "<STX>0P 012345<CR>"; // 123.45
        const QString B = "<STX>0P 012346<CR>";
        const QString O = "<STX>0I 012345<CR>";
        const QString Z = "<STX>0P 000000<CR>";
        linha("toledo duas leituras iguais confirmam", "TOLEDO", false, false, true, p, {A, A}, "123.450",
              "123.100", true, 0);
        linha("toledo uma leitura não basta", "TOLEDO", false, false, true, p, {A}, "123.450", "123.100",
              false, 0);
        linha("toledo oscilando recusa", "TOLEDO", false, false, true, p, {A, A, O}, "123.450", "123.100",
              false, 0);
        linha("toledo leituras diferentes", "TOLEDO", false, false, true, p, {A, B}, "123.460", "123.110",
              false, 0);
        linha("toledo automática: uma etiqueta por carga", "TOLEDO", false, true, true, p, {A, A, A, A},
              "123.450", "123.100", false, 1);
        linha("toledo esvaziada rearma", "TOLEDO", false, true, true, p, {A, A, Z, A, A}, "123.450",
              "123.100", false, 2);
        linha("toledo zero estável", "TOLEDO", false, false, true, p, {A, A, Z}, "0.000", "-0.350", true, 0);
        linha("toledo não armada recusa", "TOLEDO", false, false, false, p, {A, A}, "123.450", "123.100",
              false, 0);
        linha("toledo não armada confirma depois de esvaziar", "TOLEDO", false, false, false, p,
              {A, A, Z, A, A}, "123.450", "123.100", true, 0);
        linha("toledo abaixo do limite rearma", "TOLEDO", true, true, false, p,
              {A, A, "<STX>0P 000080<CR>", A, A}, "123.450", "123.100", false, 1);
        linha("toledo líquido de 1 kg recusado", "TOLEDO", true, false, true, p,
              {"<STX>0P 000135<CR>", "<STX>0P 000135<CR>"}, "1.350", "1.000", false, 0);
        linha("toledo líquido acima de 1 kg confirma", "TOLEDO", true, false, true, p,
              {"<STX>0P 000136<CR>", "<STX>0P 000136<CR>"}, "1.360", "1.010", true, 0);
        linha("toledo 2 kg depois de esvaziar precisa de duas leituras", "TOLEDO", false, false, true, p,
              {Z, "<STX>0P 000200<CR>"}, "2.000", "1.650", false, 0);
        linha("toledo sem produto", "TOLEDO", false, false, true, "-", {A, A}, "0.000", "0.000", false, 0);
        linha("toledo lixo entre mensagens", "TOLEDO", false, false, true, p, {A, "<STX>0P 01a345<CR>", A},
              "123.450", "123.100", true, 0);
        linha("toledo sobrecarga mantém a tela", "TOLEDO", false, false, true, p,
              {A, A, "<STX>0P OL    <CR>"}, "123.450", "123.100", true, 0);
        linha("toledo sem delimitadores", "TOLEDO", false, false, true, p, {A, "0P 012345"}, "123.450",
              "123.100", false, 0);

        // LibraTek: 25 characters between STX and CR, the weight in the 7 from position 19.
        const QString L = libra("001.351");
        linha("libratek duas leituras iguais confirmam", "LIBRATEK", true, false, true, p, {L, L}, "1.351",
              "1.001", true, 0);
        linha("libratek líquido de 1 kg recusado", "LIBRATEK", true, false, true, p,
              {libra("001.350"), libra("001.350")}, "1.350", "1.000", false, 0);
        linha("libratek linha de 24 caracteres", "LIBRATEK", false, false, true, p,
              {libra("01.351"), libra("01.351")}, "0.000", "0.000", false, 0);
        linha("libratek sem estabilidade", "LIBRATEK", false, false, true, p,
              {libra("001.351", "U"), libra("001.351", "U")}, "0.000", "0.000", false, 0);
        linha("libratek peso zero recusa", "LIBRATEK", false, false, true, p, {L, L, libra("000.000")},
              "0.000", "-0.350", false, 0);
        linha("libratek lixo entre mensagens", "LIBRATEK", false, false, true, p, {L, libra("0a1.351"), L},
              "1.351", "1.001", true, 0);
        linha("libratek automática", "LIBRATEK", false, true, true, p, {L, L, L}, "1.351", "1.001", false, 1);
        linha("libratek sem produto", "LIBRATEK", false, false, true, "", {L, L}, "0.000", "0.000", false, 0);

        // Digitron: STX, E (stable) or I, the weight with its point in 7 characters, CR.
        const QString D = "<STX>E002.000<CR>";
        linha("digitron duas leituras iguais confirmam", "DIGITRON", false, false, true, p, {D, D}, "2.000",
              "1.650", true, 0);
        linha("digitron oscilando", "DIGITRON", false, false, true, p, {D, D, "<STX>I002.000<CR>"}, "2.000",
              "1.650", false, 0);
        linha("digitron sem delimitadores relê a linha anterior", "DIGITRON", false, false, true, p,
              {D, "E005.000"}, "2.000", "1.650", true, 0);
        linha("digitron sinal negativo", "DIGITRON", false, false, true, p,
              {"<STX>E-02.000<CR>", "<STX>E-02.000<CR>"}, "0.000", "0.000", false, 0);
        linha("digitron esvaziada rearma", "DIGITRON", false, true, true, p,
              {D, D, "<STX>E000.000<CR>", D, D}, "2.000", "1.650", false, 2);
        linha("digitron lixo entre mensagens", "DIGITRON", false, false, true, p, {D, "<STX>E0x2.000<CR>", D},
              "2.000", "1.650", true, 0);

        // Lider: STX, the weight with its point, status (I oscillating), ETX; four equal readings.
        const QString S = "<STX>0002.000E<ETX>";
        const QString T = "<STX>0002.500E<ETX>";
        linha("lider quatro leituras iguais confirmam", "LIDER", false, false, true, p, {S, S, S, S},
              "002.000", "001.650", true, 0);
        linha("lider três não bastam", "LIDER", false, false, true, p, {S, S, S}, "002.000", "001.650", false,
              0);
        linha("lider novo peso na quarta leitura", "LIDER", false, false, true, p, {S, S, S, S, T, T, T, T},
              "002.500", "002.150", true, 0);
        linha("lider novo peso na terceira leitura", "LIDER", false, false, true, p, {S, S, S, S, T, T, T},
              "002.500", "002.150", false, 0);
        linha("lider oscilando", "LIDER", false, false, true, p,
              QStringList(4, QStringLiteral("<STX>0002.000I<ETX>")), "002.000", "001.650", false, 0);
        linha("lider sem produto mostra o peso", "LIDER", false, false, true, "-", {S, S, S, S}, "002.000",
              "001.650", true, 0);
        linha("lider lixo entre mensagens", "LIDER", false, false, true, p,
              {S, S, "<STX>00x2.000E<ETX>", S, S}, "002.000", "001.650", true, 0);
        linha("lider vale o último quadro", "LIDER", false, false, true, p,
              {"<ETX><STX>0001.000E<ETX><STX>0002.000E<ETX><STX>0003"}, "002.000", "001.650", false, 0);
        linha("lider abaixo do limite", "LIDER", true, false, true, p,
              QStringList(4, QStringLiteral("<STX>0000.800E<ETX>")), "000.800", "000.450", false, 0);
        linha("lider automática", "LIDER", false, true, true, p, {S, S, S, S, S}, "002.000", "001.650", false,
              1);

        // Generic parser: STX, E (stable) or I, six digits with 3 implied decimals, CR; one reading.
        const QString G = "<STX>E002000<CR>";
        const QString U = "<STX>I002000<CR>";
        linha("genérica uma leitura estável confirma", "GENERICA", false, false, true, p, {G}, "2.000",
              "1.650", true, 0);
        linha("genérica instável recusa", "GENERICA", false, false, true, p, {G, U}, "2.000", "1.650", false,
              0);
        linha("genérica zero estável só muda os pesos", "GENERICA", false, false, true, p,
              {G, "<STX>E000000<CR>"}, "0.000", "-0.350", true, 0);
        linha("genérica não armada recusa", "GENERICA", false, false, false, p, {G}, "2.000", "1.650", false,
              0);
        linha("genérica zero instável rearma", "GENERICA", false, false, false, p, {G, "<STX>I000000<CR>", G},
              "2.000", "1.650", true, 0);
        linha("genérica lixo estável não confirma", "GENERICA", false, false, true, p,
              {U, "<STX>E00a000<CR>"}, "2.000", "1.650", false, 0);
        linha("genérica mensagem curta", "GENERICA", false, false, true, p, {U, "<STX>E0020<CR>"}, "2.000",
              "1.650", false, 0);
        linha("genérica automática", "GENERICA", false, true, true, p, {G, G, G}, "2.000", "1.650", false, 1);
        linha("genérica líquido negativo com validação", "GENERICA", true, false, true, p,
              {"<STX>E000300<CR>"}, "0.300", "-0.050", false, 0);
        linha("genérica sem produto mostra o peso", "GENERICA", false, false, true, "-", {G}, "2.000",
              "1.650", true, 0);
    }
    void sequences() {
        QFETCH(QString, modelo);
        QFETCH(bool, validacao);
        QFETCH(bool, automatica);
        QFETCH(bool, armada);
        QFETCH(QString, produto);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, bruto);
        QFETCH(QString, liquido);
        QFETCH(bool, lampada);
        QFETCH(int, confirmacoes);

        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(modelo);
        EstacaoTeste& f = *e->form;
        pesando(f, validacao, automatica, armada, produto);
        for (const QString& m : std::as_const(mensagens))
            f.balanca->ComDataPacketBalancaPacket(mensagem(m));

        QCOMPARE(f.lblPesoBruto->text(), bruto);
        QCOMPARE(f.lblPesoLiq->text(), liquido);
        if (bruto != QLatin1String("0.000") || liquido != QLatin1String("0.000"))
            QCOMPARE(f.lblTara->text(), QStringLiteral("0.350"));
        QCOMPARE(f.LedConfirma->ligada(), lampada);
        QCOMPARE(f.BitBtn3->isEnabled(), lampada);
        QCOMPARE(f.operacoes.count(QStringLiteral("Confirma")), confirmacoes);
        QCOMPARE(f.estado.Peso_Gravar, LePeso(liquido));
        QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));
        f.close();
    }

    // Weighing suspended (the operator is editing): no reader touches the screen.
    void suspendedWeighingReadsNothing_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("toledo") << "TOLEDO"
                                << "<STX>0P 012345<CR>";
        QTest::newRow("libratek") << "LIBRATEK" << libra("001.351");
        QTest::newRow("digitron") << "DIGITRON"
                                  << "<STX>E002.000<CR>";
        QTest::newRow("lider") << "LIDER"
                               << "<STX>0002.000E<ETX>";
        QTest::newRow("genérica") << "GENERICA"
                                  << "<STX>E002000<CR>";
    }
    void suspendedWeighingReadsNothing() {
        QFETCH(QString, modelo);
        QFETCH(QString, mensagem);
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(modelo);
        EstacaoTeste& f = *e->form;
        pesando(f, false, true, true);
        f.estado.pesagemAtiva = false;
        for (int i = 0; i < 4; ++i)
            f.balanca->ComDataPacketBalancaPacket(::mensagem(mensagem));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.000"));
        QVERIFY(!f.LedConfirma->ligada());
        QVERIFY(f.operacoes.isEmpty());
        f.close();
    }

    // Without scale settings a LibraTek weight reads as zero: it is shown, never confirmed.
    void libraTekWithoutSettingsNeverConfirms() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(QStringLiteral("LIBRATEK"));
        EstacaoTeste& f = *e->form;
        pesando(f, false, true, true);
        f.estado.parametrizado = false;
        for (int i = 0; i < 3; ++i)
            f.balanca->ComDataPacketBalancaPacket(mensagem(libra("001.351")));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.000"));
        QVERIFY(!f.LedConfirma->ligada());
        QVERIFY(f.operacoes.isEmpty());
        f.close();
    }

    // Right after the switch is turned on, a Lider load above the product's limit reads as zero until the
    // scale has once shown a weight not above it.
    void liderAfterSwitchOnWaitsForAnEmptyScale() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(QStringLiteral("LIDER"));
        EstacaoTeste& f = *e->form;
        pesando(f, false, false, true);
        f.b_Liga->setChecked(true);
        QCOMPARE(f.estado.ligou, 1);
        const QString carga = mensagem("<STX>0002.000E<ETX>");
        for (int i = 0; i < 6; ++i)
            f.balanca->ComDataPacketBalancaPacket(carga);
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("002.000"));
        QVERIFY(!f.LedConfirma->ligada());
        QCOMPARE(f.estado.ligou, 1);

        f.balanca->ComDataPacketBalancaPacket(mensagem("<STX>0001.000E<ETX>"));
        QCOMPARE(f.estado.ligou, 0);
        for (int i = 0; i < 3; ++i)
            f.balanca->ComDataPacketBalancaPacket(carga);
        QVERIFY(!f.LedConfirma->ligada());
        f.balanca->ComDataPacketBalancaPacket(carga);
        QVERIFY(f.LedConfirma->ligada());
        QVERIFY(f.BitBtn3->isEnabled());
        f.close();
    }

    // Plastic packaging: the gross on screen is the net with the packaging weight put back.
    void plasticPackagingShowsTheNetWithThePackaging() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(QStringLiteral("GENERICA"));
        EstacaoTeste& f = *e->form;
        pesando(f, false, false, true);
        f.estado.vUtilizaEmbalagemPlastica = 1;
        f.estado.taraAgregada = 0.2;
        f.balanca->ComDataPacketBalancaPacket(mensagem("<STX>E002000<CR>"));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("1.850"));
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("1.650"));
        QCOMPARE(f.estado.Peso_Gravar, 1.65);
        f.close();
    }

    // The generic reader's wait before each message keeps the messages in their order.
    void genericWaitKeepsTheOrder() {
        m_amb->exec("UPDATE korva_pcp.parametro_balanca_item SET sleep = 30");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(QStringLiteral("GENERICA"));
        EstacaoTeste& f = *e->form;
        pesando(f, false, false, true);
        QCOMPARE(f.balanca->parametroPeriferico.TempoEspera, 30);
        for (const char* m : {"<STX>I001000<CR>", "<STX>E002000<CR>", "<STX>I003000<CR>"})
            f.balanca->ComDataPacketBalancaPacket(mensagem(QString::fromLatin1(m)));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.000"));
        QTRY_COMPARE(f.lblPesoBruto->text(), QStringLiteral("3.000"));
        // The stable reading went by in its turn: the lamp lit and went off again.
        QVERIFY(!f.LedConfirma->ligada());
        QVERIFY(f.estado.Nova_Pesagem);
        f.close();
    }

    void retornaValor_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("valor");
        QTest::newRow("um quadro") << "<STX>0001.500E<ETX>"
                                   << "0001.500E";
        QTest::newRow("o último de dois") << "<STX>1E<ETX><STX>2E<ETX>"
                                          << "2E";
        QTest::newRow("fim perdido antes do início") << "9E<ETX><STX>2E<ETX>"
                                                     << "2E";
        QTest::newRow("último incompleto") << "<STX>1E<ETX><STX>2E"
                                           << "1E";
        QTest::newRow("sem quadro") << "<ETX><STX>"
                                    << "";
        QTest::newRow("vazio") << ""
                               << "";
    }
    void retornaValor() {
        QFETCH(QString, texto);
        QFETCH(QString, valor);
        QCOMPARE(TF_ImpressaoEtiquetas::RetornaValor(QString(QChar(2)), QString(QChar(3)), mensagem(texto)),
                 valor);
    }

    void testaReal_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numero");
        QTest::newRow("decimal") << "0012.50" << true;
        QTest::newRow("brancos em volta") << " 012345 " << true;
        QTest::newRow("negativo") << "-1.5" << true;
        QTest::newRow("expoente") << "1e3" << false;
        QTest::newRow("dois pontos") << "1.2.3" << false;
        QTest::newRow("vírgula") << "0,5" << false;
        QTest::newRow("branco no meio") << "00 123" << false;
        QTest::newRow("letra") << "01a345" << false;
        QTest::newRow("infinito") << "inf" << false;
        QTest::newRow("só o ponto") << "." << false;
        QTest::newRow("vazio") << "" << false;
    }
    void testaReal() {
        QFETCH(QString, texto);
        QFETCH(bool, numero);
        QCOMPARE(TF_ImpressaoEtiquetas::TestaReal(texto), numero);
    }

    // The hand-over file another program writes: one reading each time the timer finds it, then deleted.
    void handOverFile_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("origem"); // the line's process type
        QTest::addColumn<bool>("validacao");
        QTest::addColumn<bool>("automatica");
        QTest::addColumn<bool>("ligado");   // the switch was just turned on (ligou 1)
        QTest::addColumn<bool>("detalhes"); // product details open
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("liquido");
        QTest::addColumn<bool>("lampada");
        QTest::addColumn<int>("confirmacoes");
        QTest::addColumn<bool>("apagado");

        const QStringList tres(3, QStringLiteral("0002.000"));
        QTest::newRow("toledo tendal divide por 10")
            << "TOLEDO"
            << "T" << false << false << false << true << QStringList{"abc012345"} << "1234.500"
            << "1234.150" << false << 0 << true;
        QTest::newRow("toledo desossa divide por 100")
            << "TOLEDO"
            << "D" << false << false << false << true << QStringList(3, "abc012345") << "123.450"
            << "123.100" << true << 0 << true;
        QTest::newRow("lider primeira e terceira iguais")
            << "LIDER"
            << "D" << false << false << false << true << tres << "2.000"
            << "1.650" << true << 0 << true;
        QTest::newRow("digitron duas não bastam")
            << "DIGITRON"
            << "D" << false << false << false << true << QStringList(2, "0002.000") << "2.000"
            << "1.650" << false << 0 << true;
        QTest::newRow("leituras diferentes") << "LIDER"
                                             << "D" << false << false << false << true
                                             << QStringList{"0002.000", "0002.000", "0002.500"} << "2.500"
                                             << "2.150" << false << 0 << true;
        QTest::newRow("automática confirma") << "LIDER"
                                             << "D" << false << true << false << true << tres << "2.000"
                                             << "1.650" << false << 1 << true;
        QTest::newRow("lixo apaga o arquivo")
            << "LIDER"
            << "D" << false << true << false << true << QStringList{"abcdefgh"} << "0.000"
            << "0.000" << false << 0 << true;
        QTest::newRow("abaixo do limite com validação")
            << "LIDER"
            << "D" << true << true << false << true << QStringList(3, "0000.800") << "0.800"
            << "0.450" << false << 0 << true;
        QTest::newRow("zero não confirma")
            << "LIDER"
            << "D" << false << true << false << true << QStringList(3, "0000.000") << "0.000"
            << "-0.350" << false << 0 << true;
        QTest::newRow("após ligar a carga lê zero") << "LIDER"
                                                    << "D" << false << true << true << true << tres << "0.000"
                                                    << "-0.350" << false << 0 << true;
        QTest::newRow("após ligar e esvaziar confirma")
            << "LIDER"
            << "D" << false << false << true << true
            << QStringList{"0002.000", "0000.500", "0002.000", "0002.000"} << "2.000"
            << "1.650" << true << 0 << true;
        QTest::newRow("3 kg depois de abaixo do limite precisa de três leituras")
            << "LIDER"
            << "D" << true << false << false << true << QStringList{"0000.800", "0003.000"} << "3.000"
            << "2.650" << false << 0 << true;
        QTest::newRow("sem detalhes do produto o arquivo fica")
            << "LIDER"
            << "D" << false << true << false << false << tres << "0.000"
            << "0.000" << false << 0 << false;
    }
    void handOverFile() {
        QFETCH(QString, modelo);
        QFETCH(QString, origem);
        QFETCH(bool, validacao);
        QFETCH(bool, automatica);
        QFETCH(bool, ligado);
        QFETCH(bool, detalhes);
        QFETCH(QStringList, linhas);
        QFETCH(QString, bruto);
        QFETCH(QString, liquido);
        QFETCH(bool, lampada);
        QFETCH(int, confirmacoes);
        QFETCH(bool, apagado);

        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("peso.txt");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(modelo);
        EstacaoTeste& f = *e->form;
        e->login.arquivo_balanca = arquivo;
        e->login.v_origem = origem;
        pesando(f, validacao, automatica, true);
        f.detalheProduto.carregado = detalhes;
        f.estado.ligou = ligado ? 1 : 0;

        for (const QString& l : std::as_const(linhas)) {
            QFile f1(arquivo);
            QVERIFY(f1.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f1.write(l.toLatin1() + "\r\nsegunda linha\r\n");
            f1.close();
            f.Timer2Timer();
        }
        QCOMPARE(QFile::exists(arquivo), !apagado);
        QCOMPARE(f.lblPesoBruto->text(), bruto);
        QCOMPARE(f.lblPesoLiq->text(), liquido);
        QCOMPARE(f.LedConfirma->ligada(), lampada);
        QCOMPARE(f.BitBtn3->isEnabled(), lampada);
        QCOMPARE(f.estado.habilita_botao, lampada);
        QCOMPARE(f.operacoes.count(QStringLiteral("Confirma")), confirmacoes);
        QVERIFY(script.shown.isEmpty());
        f.close();
    }

    // The switch starts the hand-over file timer: the file is read and deleted by it.
    void switchRunsTheHandOverFileTimer() {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("peso.txt");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(QStringLiteral("LIDER"));
        EstacaoTeste& f = *e->form;
        e->login.arquivo_balanca = arquivo;
        pesando(f, false, false, true);
        f.estado.limite_peso = 5;
        f.b_Liga->setChecked(true);
        QVERIFY(f.balanca->Timer2().isActive());
        QFile f1(arquivo);
        QVERIFY(f1.open(QIODevice::WriteOnly));
        f1.write("0002.000\n");
        f1.close();
        QTRY_VERIFY(!QFile::exists(arquivo));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("2.000"));
        f.b_Liga->setChecked(false);
        QVERIFY(!f.balanca->Timer2().isActive());
        f.close();
    }

    // A Toledo scale simulator on TCP plays empty scale, a box and empty scale again: automatic weighing
    // confirms that box exactly once.
    void toledoThroughTheSimulator() {
        if (TestDatabase::isPostgres())
            QSKIP("The readers do not read the database; the simulator path runs once, on SQLite");
        ProcessoSimulador sim(BALANCA_SIM_PATH,
                              {"--tcp", "0", "--wait-client", "--shape", "toledo", "--decimals", "2",
                               "--rate", "20", "--once", "--script", "zero 2; box 12.5"});
        QVERIFY2(sim.onde.startsWith("tcp "), qPrintable(sim.onde));
        // Over TCP the station cuts the 10 characters after STX out of the stream: "0P 001250<CR>".
        m_amb->exec("UPDATE korva_pcp.parametro_balanca_item SET ip = '127.0.0.1', ip_porta = :porta, "
                    "tamanho_buffer = 10",
                    {{"porta", int(sim.portaTcp())}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = abre(QStringLiteral("TOLEDO"), QStringLiteral("I"));
        EstacaoTeste& f = *e->form;
        pesando(f, false, true, true);
        f.balanca->cmbBalancaClick();
        QTRY_VERIFY_WITH_TIMEOUT(f.operacoes.size() == 1 && f.lblPesoBruto->text() == QLatin1String("0.000"),
                                 20000);
        QCOMPARE(f.operacoes, QStringList{"Confirma"});
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("-0.350"));
        QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));
        f.close();
    }
};

KORVA_TEST_CLASS(TestLeitores);

// From the scale to the label: a network scale (the simulator) settles on a load; automatic weighing
// confirms it and the generator records and prints exactly one box with the scale's weight less the tare.
class TestLeitorAteCaixa : public QObject {
    Q_OBJECT
private slots:
    void automaticWeighingRecordsOneBoxPerLoad() {
        ProcessoSimulador sim(BALANCA_SIM_PATH, {"--tcp", "0", "--wait-client", "--rate", "20", "--once",
                                                 "--script", "zero 3; osc 20.5 0.05 3; stable 20.5 8"});
        QVERIFY2(sim.onde.startsWith("tcp "), qPrintable(sim.onde));
        korva::test::CenarioConfirmacao c;
        auto& f = c.form();
        // The generic shape over TCP: the 8 characters after STX, "E020500<CR>".
        c.ambiente().exec("UPDATE korva_pcp.parametro_balanca_item SET ip = '127.0.0.1', ip_porta = :porta, "
                          "inicio_string = 2, tamanho_buffer = 8, posicoes_estab = 1, caracter_estab = 'E', "
                          "posicoes_peso = 2, tamanho_string = 6, numero_decimais = 3, "
                          "utiliza_estabilizacao_balanca = 1",
                          {{"porta", int(sim.portaTcp())}});
        f.balanca->liberarConexoes();
        f.balanca->criarListaBalancas();
        f.balanca->cmbBalancaClick();
        f.CheckBox2->setChecked(true);
        f.estado.Nova_Pesagem = true;

        QTRY_VERIFY_WITH_TIMEOUT(f.v_gera_etiqueta != nullptr, 20000);
        QVERIFY(c.aguardaGerador());
        QVERIFY(c.impressora().aguardarTrabalhos(1));
        QCOMPARE(c.ambiente().db().scalar("SELECT peso FROM korva_pcp.lote_entrada").toDouble(), 20.0);
        // The rest of the load is read too, and makes no second box.
        QTest::qWait(400);
        QCOMPARE(c.caixas(), 1);
    }

    // The polled protocol on a serial scale: the scale says nothing until the operator's confirmation
    // sends the read command; its answer is shown and confirmed, and the box carries that weight.
    void polledScaleAnswersTheReadCommand() {
        QTemporaryDir pasta;
        const QString link = pasta.filePath("prix.tty");
        ProcessoSimulador sim(BALANCA_SIM_PATH,
                              {"--pty", "--link", link, "--poll", "5", "--script", "stable 21.5 1"});
        QVERIFY2(sim.onde.startsWith("pty "), qPrintable(sim.onde));
        korva::test::CenarioConfirmacao c;
        auto& f = c.form();
        c.ambiente().exec("UPDATE korva_pcp.parametro_balanca_item SET comunicacao = 'S', porta = :porta, "
                          "protocolo_captura_peso = 1, comando_leitura_balanca = 5, inicio_string = 2, "
                          "fim_string = 13, tamanho_buffer = 9, posicoes_estab = 2, caracter_estab = 'E', "
                          "posicoes_peso = 3, tamanho_string = 6, numero_decimais = 3, "
                          "utiliza_estabilizacao_balanca = 1, bits_segundos = 9600, bits_dados = 8, "
                          "bits_parada = 1, paridade = 'Nenhum'",
                          {{"porta", link}});
        f.balanca->liberarConexoes();
        f.balanca->criarListaBalancas();
        f.balanca->cmbBalancaClick();
        QVERIFY2(f.balanca->ComPortBalanca() && f.balanca->ComPortBalanca()->isOpen(),
                 qPrintable(c.script().texts().join('|')));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("Aguardando pesagem..."));
        QVERIFY(f.BitBtn3->isEnabled());

        // Unasked, the scale says nothing.
        QTest::qWait(300);
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("Aguardando pesagem..."));

        f.BitBtn3Click();
        QTRY_VERIFY_WITH_TIMEOUT(f.v_gera_etiqueta != nullptr, 20000);
        QVERIFY(c.aguardaGerador());
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("21.500"));
        QCOMPARE(c.caixas(), 1);
        QCOMPARE(c.ambiente().db().scalar("SELECT peso FROM korva_pcp.lote_entrada").toDouble(), 21.0);
    }
};

KORVA_TEST_CLASS(TestLeitorAteCaixa);
#include "test_Leitores.moc"
