#include "AmbienteEstacao.h"
#include "PlantaProducao.h"
#include "TestRegistry.h"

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

// The station main form with the box confirmation recorded instead of printed: a confirmation does to the
// weighing what the print cycle does (the next weighing waits until the load has left the scale). Once
// `recusa` is set, the station refuses every confirmation, as when one of its checks fails: nothing is
// printed and the weighing is left as the reader left it.
class EstacaoLeitores : public TF_ImpressaoEtiquetas {
public:
    using TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas;
    QStringList operacoes;
    bool recusa = false;
    void ConfirmaImpressaoEtiqueta() override {
        operacoes << QStringLiteral("Confirma");
        if (recusa)
            return;
        if (estado.parametrizado)
            estado.Nova_Pesagem = false;
        mostrarConfirmacao(false);
    }
};

// The scale model readers on the station main form: what the screen shows, when the confirmation lamp
// lights and the confirm button is enabled, and when automatic weighing confirms, for scripted message
// sequences of each model, the hand-over file and the simulator. The station is in production (F1) with
// a product typed in, as the operator leaves it; the scale's messages reach its packet handler from the
// test.
class TestLeitores : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    std::unique_ptr<QTemporaryDir> m_pasta;

    struct Estacao {
        TF_ImpressaoEtiquetasLogin login;
        std::unique_ptr<EstacaoLeitores> form;
    };
    // A logged-in station on line 10 with the scale model of the workstation's only scale, which is not
    // opened: the tests hand its messages to the packet handler.
    std::unique_ptr<Estacao> abre(const QString& modelo, const QString& comunicacao = QStringLiteral("X")) {
        const QString rotina = modelo == QLatin1String("GENERICA") ? QStringLiteral("G") : modelo.left(1);
        m_amb->exec("UPDATE korva_pcp.balanca SET nome_modelo_balanca = :modelo, rotina = :rotina "
                    "WHERE id_balanca = 1",
                    {{"modelo", modelo}, {"rotina", rotina}});
        m_amb->exec(QStringLiteral("UPDATE korva_pcp.parametro_balanca_item SET comunicacao = :comunicacao, %1 "
                                   "WHERE id_parametro_balanca_item = 1")
                        .arg(ajusteModelo(modelo)),
                    {{"comunicacao", comunicacao}});
        auto e = std::make_unique<Estacao>();
        e->login.FormShow();
        e->login.conectou = 1;
        e->login.Q_DireitosUsuarioEstorno->setParam(QStringLiteral("codigo_empresa"), 1);
        e->login.Q_DireitosUsuarioEstorno->open();
        e->form = std::make_unique<EstacaoLeitores>(e->login, &e->login);
        e->login.F_ImpressaoEtiquetas = e->form.get();
        e->form->show();
        if (!QTest::qWaitForWindowActive(e->form.get()))
            qWarning("the station did not become active");
        return e;
    }

    // The weighing screen waits for a weight, as the operator leaves it: F1, product 1001 typed and Enter
    // (tare 0.350 kg, limit of an empty scale 1.000 kg), automatic weighing ticked or not. The production
    // lot validates weights or not.
    std::unique_ptr<Estacao> pesando(const QString& modelo, bool validacao, bool automatica,
                                     bool produto = true, const QString& comunicacao = QStringLiteral("X")) {
        m_amb->exec(QStringLiteral("UPDATE korva_pcp.parametro_lote SET valida_peso = %1").arg(validacao ? 1 : 0));
        auto e = abre(modelo, comunicacao);
        EstacaoLeitores& f = *e->form;
        QTest::keyClick(&f, Qt::Key_F1);
        if (produto) {
            QTest::keyClicks(f.Edit2, QStringLiteral("1001"));
            QTest::keyClick(f.Edit2, Qt::Key_Return);
        }
        if (f.CheckBox2->isChecked() != automatica)
            QTest::mouseClick(f.CheckBox2, Qt::LeftButton);
        return e;
    }

    // A message of the scale, "F5": the operator confirms, or "RECUSA": from now on the station refuses
    // the confirmations.
    static void recebe(EstacaoLeitores& f, const QString& m) {
        if (m == QLatin1String("F5"))
            QTest::keyClick(&f, Qt::Key_F5);
        else if (m == QLatin1String("RECUSA"))
            f.recusa = true;
        else
            f.balanca->ComDataPacketBalancaPacket(mensagem(m));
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
    void init() {
        m_amb = std::make_unique<AmbienteEstacao>();
        korva::test::PlantaProducao planta(*m_amb);
        m_amb->exec("INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES (9, 'Caixa', 0.3)");
        m_amb->exec("UPDATE korva_ven.produto SET id_embalagem = 9 WHERE codigo_produto = 1001");
        // The tare programmed on the order item.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET tara_embalagem = :tara, limite_minimo_peso = :limite "
                    "WHERE id_item_tabela_pcp = 1000",
                    {{"tara", kTara}, {"limite", kLimite}});
    }
    void cleanup() { m_amb.reset(); }

    void sequences_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("validacao");  // the lot validates minimum and maximum weight
        QTest::addColumn<bool>("automatica"); // "Pesagem Automática"
        QTest::addColumn<bool>("produto");    // a product was entered
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("liquido");
        QTest::addColumn<bool>("lampada"); // lamp on and confirm button enabled
        QTest::addColumn<int>("confirmacoes");

        auto linha = [&](const char* nome, const char* modelo, bool validacao, bool automatica, bool produto,
                         const QStringList& mensagens, const char* bruto, const char* liquido, bool lampada,
                         int confirmacoes) {
            QTest::newRow(nome) << QString::fromLatin1(modelo) << validacao << automatica << produto << mensagens
                                << QString::fromLatin1(bruto) << QString::fromLatin1(liquido) << lampada
                                << confirmacoes;
        };
        // "F5" in a sequence: the operator confirms the weighing; "RECUSA": the station refuses from then on.

        // Toledo, two decimals: STX, status, P (stable) or I (oscillating), blank, six digits, CR.
        const QString A = "<STX>0P 012345<CR>"; // 123.45
        const QString B = "<STX>0P 012346<CR>";
        const QString O = "<STX>0I 012345<CR>";
        const QString Z = "<STX>0P 000000<CR>";
        const QString ZI = "<STX>0I 000000<CR>";
        linha("toledo duas leituras iguais confirmam", "TOLEDO", false, false, true, {A, A}, "123.450", "123.100",
              true, 0);
        linha("toledo uma leitura não basta", "TOLEDO", false, false, true, {A}, "123.450", "123.100", false, 0);
        linha("toledo oscilando recusa", "TOLEDO", false, false, true, {A, A, O}, "123.450", "123.100", false, 0);
        linha("toledo leituras diferentes", "TOLEDO", false, false, true, {A, B}, "123.460", "123.110", false, 0);
        linha("toledo automática: uma etiqueta por carga", "TOLEDO", false, true, true, {A, A, A, A}, "123.450",
              "123.100", false, 1);
        linha("toledo automática: esvaziada, a próxima carga", "TOLEDO", false, true, true, {A, A, Z, A, A},
              "123.450", "123.100", false, 2);
        linha("toledo automática: zero instável rearma", "TOLEDO", false, true, true, {A, A, ZI, A, A}, "123.450",
              "123.100", false, 2);
        // A confirmation the station refused still took the load: it is not offered again while it stays.
        linha("toledo automática recusada: a carga que fica não confirma de novo", "TOLEDO", false, true, true,
              {"RECUSA", A, A, A, A, A}, "123.450", "123.100", false, 1);
        linha("toledo vazia apaga a lâmpada", "TOLEDO", false, false, true, {A, A, Z}, "0.000", "-0.350", false,
              0);
        linha("toledo confirmada: a mesma carga recusa", "TOLEDO", false, false, true, {A, A, "F5", A, A},
              "123.450", "123.100", false, 1);
        linha("toledo confirmada: esvaziada, a próxima carga", "TOLEDO", false, false, true,
              {A, A, "F5", Z, A, A}, "123.450", "123.100", true, 1);
        linha("toledo abaixo do limite rearma", "TOLEDO", true, true, true, {A, A, "<STX>0P 000080<CR>", A, A},
              "123.450", "123.100", false, 2);
        linha("toledo líquido de 1 kg recusado", "TOLEDO", true, false, true,
              {"<STX>0P 000135<CR>", "<STX>0P 000135<CR>"}, "1.350", "1.000", false, 0);
        linha("toledo líquido acima de 1 kg confirma", "TOLEDO", true, false, true,
              {"<STX>0P 000136<CR>", "<STX>0P 000136<CR>"}, "1.360", "1.010", true, 0);
        linha("toledo 2 kg depois de esvaziar precisa de duas leituras", "TOLEDO", false, false, true,
              {Z, "<STX>0P 000200<CR>"}, "2.000", "1.650", false, 0);
        linha("toledo sem produto", "TOLEDO", false, false, false, {A, A}, "0.000", "0.000", false, 0);
        linha("toledo lixo entre mensagens", "TOLEDO", false, false, true, {A, "<STX>0P 01a345<CR>", A}, "123.450",
              "123.100", true, 0);
        linha("toledo sobrecarga recusa e mantém a tela", "TOLEDO", false, false, true,
              {A, A, "<STX>0P OL    <CR>"}, "123.450", "123.100", false, 0);
        linha("toledo sem delimitadores", "TOLEDO", false, false, true, {A, A, "0P 012345"}, "123.450", "123.100",
              false, 0);

        // LibraTek: 25 characters between STX and CR, the weight in the 7 from position 19.
        const QString L = libra("001.351");
        const QString LZ = libra("000.000");
        linha("libratek duas leituras iguais confirmam", "LIBRATEK", true, false, true, {L, L}, "1.351", "1.001",
              true, 0);
        linha("libratek líquido de 1 kg recusado", "LIBRATEK", true, false, true,
              {libra("001.350"), libra("001.350")}, "1.350", "1.000", false, 0);
        linha("libratek linha de 24 caracteres", "LIBRATEK", false, false, true,
              {libra("01.351"), libra("01.351")}, "0.000", "0.000", false, 0);
        linha("libratek instável mostra o peso e recusa", "LIBRATEK", false, false, true,
              {L, L, libra("001.351", "U")}, "1.351", "1.001", false, 0);
        linha("libratek peso zero recusa", "LIBRATEK", false, false, true, {L, L, LZ}, "0.000", "-0.350", false,
              0);
        linha("libratek lixo entre mensagens", "LIBRATEK", false, false, true, {L, libra("0a1.351"), L}, "1.351",
              "1.001", true, 0);
        linha("libratek automática", "LIBRATEK", false, true, true, {L, L, L}, "1.351", "1.001", false, 1);
        linha("libratek automática: esvaziada, a próxima carga", "LIBRATEK", false, true, true,
              {L, L, libra("000.000", "U"), L, L}, "1.351", "1.001", false, 2);
        linha("libratek confirmada: esvaziada, a próxima carga", "LIBRATEK", false, false, true,
              {L, L, "F5", L, LZ, L, L}, "1.351", "1.001", true, 1);
        linha("libratek sem produto", "LIBRATEK", false, false, false, {L, L}, "0.000", "0.000", false, 0);

        // Digitron: STX, E (stable) or I, the weight with its point in 7 characters, CR.
        const QString D = "<STX>E002.000<CR>";
        const QString DZ = "<STX>E000.000<CR>";
        linha("digitron duas leituras iguais confirmam", "DIGITRON", false, false, true, {D, D}, "2.000", "1.650",
              true, 0);
        linha("digitron oscilando", "DIGITRON", false, false, true, {D, D, "<STX>I002.000<CR>"}, "2.000", "1.650",
              false, 0);
        linha("digitron sem delimitadores recusa e não relê a linha", "DIGITRON", false, false, true,
              {D, "E005.000"}, "2.000", "1.650", false, 0);
        linha("digitron sinal negativo", "DIGITRON", false, false, true, {"<STX>E-02.000<CR>", "<STX>E-02.000<CR>"},
              "0.000", "0.000", false, 0);
        linha("digitron automática: esvaziada, a próxima carga", "DIGITRON", false, true, true, {D, D, DZ, D, D},
              "2.000", "1.650", false, 2);
        linha("digitron confirmada: esvaziada, a próxima carga", "DIGITRON", false, false, true,
              {D, D, "F5", D, "<STX>I000.000<CR>", D, D}, "2.000", "1.650", true, 1);
        linha("digitron lixo entre mensagens", "DIGITRON", false, false, true, {D, "<STX>E0x2.000<CR>", D},
              "2.000", "1.650", true, 0);

        // Lider: STX, the weight with its point, status (I oscillating), ETX; four equal readings. After the
        // scale switch went on (F1), a load counts only once the scale has shown it empty: each sequence
        // starts on the empty scale.
        const QString S = "<STX>0002.000E<ETX>";
        const QString T = "<STX>0002.500E<ETX>";
        const QString SZ = "<STX>0000.000E<ETX>";
        linha("lider quatro leituras iguais confirmam", "LIDER", false, false, true, {SZ, S, S, S, S}, "002.000",
              "001.650", true, 0);
        linha("lider três não bastam", "LIDER", false, false, true, {SZ, S, S, S}, "002.000", "001.650", false, 0);
        linha("lider novo peso na quarta leitura", "LIDER", false, false, true, {SZ, S, S, S, S, T, T, T, T}, "002.500",
              "002.150", true, 0);
        linha("lider novo peso na terceira leitura", "LIDER", false, false, true, {SZ, S, S, S, S, T, T, T}, "002.500",
              "002.150", false, 0);
        linha("lider oscilando", "LIDER", false, false, true, QStringList{SZ} + QStringList(4, QStringLiteral("<STX>0002.000I<ETX>")),
              "002.000", "001.650", false, 0);
        linha("lider sem produto mostra o peso e recusa", "LIDER", false, false, false, {S, S, S, S}, "002.000",
              "002.000", false, 0);
        linha("lider lixo entre mensagens", "LIDER", false, false, true, {SZ, S, S, "<STX>00x2.000E<ETX>", S, S},
              "002.000", "001.650", true, 0);
        linha("lider ilegível recusa", "LIDER", false, false, true, {SZ, S, S, S, S, "<STX>00x2.000E<ETX>"}, "002.000",
              "001.650", false, 0);
        linha("lider vale o último quadro", "LIDER", false, false, true,
              {SZ, "<ETX><STX>0001.000E<ETX><STX>0002.000E<ETX><STX>0003"}, "002.000", "001.650", false, 0);
        linha("lider abaixo do limite", "LIDER", true, false, true,
              QStringList(4, QStringLiteral("<STX>0000.800E<ETX>")), "000.800", "000.450", false, 0);
        linha("lider automática", "LIDER", false, true, true, {SZ, S, S, S, S, S}, "002.000", "001.650", false, 1);
        linha("lider automática: esvaziada, a próxima carga", "LIDER", false, true, true,
              {SZ, S, S, S, S, S, SZ, S, S, S, S}, "002.000", "001.650", false, 2);
        linha("lider confirmada: esvaziada, a próxima carga", "LIDER", false, false, true,
              {SZ, S, S, S, S, "F5", S, "<STX>0000.000I<ETX>", S, S, S, S}, "002.000", "001.650", true, 1);

        // Generic parser: STX, E (stable) or I, six digits with 3 implied decimals, CR; one reading.
        const QString G = "<STX>E002000<CR>";
        const QString U = "<STX>I002000<CR>";
        const QString GZ = "<STX>E000000<CR>";
        linha("genérica uma leitura estável confirma", "GENERICA", false, false, true, {G}, "2.000", "1.650", true,
              0);
        linha("genérica instável recusa", "GENERICA", false, false, true, {G, U}, "2.000", "1.650", false, 0);
        linha("genérica vazia apaga a lâmpada", "GENERICA", false, false, true, {G, GZ}, "0.000", "-0.350", false,
              0);
        linha("genérica confirmada: a mesma carga recusa", "GENERICA", false, false, true, {G, "F5", G}, "2.000",
              "1.650", false, 1);
        linha("genérica confirmada: zero instável rearma", "GENERICA", false, false, true,
              {G, "F5", "<STX>I000000<CR>", G}, "2.000", "1.650", true, 1);
        linha("genérica automática: zero estável rearma", "GENERICA", false, true, true, {G, G, GZ, G}, "2.000",
              "1.650", false, 2);
        // 0.800 kg lies under the product's limit: the load wobbling is still the load, the scale's zero is not.
        linha("genérica automática: carga leve oscilando, uma etiqueta", "GENERICA", false, true, true,
              {"<STX>E000800<CR>", "<STX>I000780<CR>", "<STX>I000820<CR>", "<STX>E000800<CR>", "<STX>I000000<CR>",
               "<STX>E000800<CR>"},
              "0.800", "0.450", false, 2);
        linha("genérica automática: abaixo do limite e da metade da carga rearma", "GENERICA", false, true, true,
              {G, "<STX>I000900<CR>", G}, "2.000", "1.650", false, 2);
        linha("genérica lixo estável não confirma", "GENERICA", false, false, true, {U, "<STX>E00a000<CR>"},
              "2.000", "1.650", false, 0);
        linha("genérica ilegível recusa", "GENERICA", false, false, true, {G, "<STX>E00a000<CR>"}, "2.000",
              "1.650", false, 0);
        linha("genérica mensagem curta", "GENERICA", false, false, true, {G, "<STX>E0020<CR>"}, "2.000", "1.650",
              false, 0);
        linha("genérica automática", "GENERICA", false, true, true, {G, G, G}, "2.000", "1.650", false, 1);
        linha("genérica líquido negativo com validação", "GENERICA", true, false, true, {"<STX>E000300<CR>"},
              "0.300", "-0.050", false, 0);
        linha("genérica sem produto mostra o peso", "GENERICA", false, false, false, {G}, "2.000", "2.000", true,
              0);
    }
    void sequences() {
        QFETCH(QString, modelo);
        QFETCH(bool, validacao);
        QFETCH(bool, automatica);
        QFETCH(bool, produto);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, bruto);
        QFETCH(QString, liquido);
        QFETCH(bool, lampada);
        QFETCH(int, confirmacoes);

        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = pesando(modelo, validacao, automatica, produto);
        EstacaoLeitores& f = *e->form;
        QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));
        for (const QString& m : std::as_const(mensagens))
            recebe(f, m);

        QCOMPARE(f.lblPesoBruto->text(), bruto);
        QCOMPARE(f.lblPesoLiq->text(), liquido);
        if (bruto != QLatin1String("0.000") || liquido != QLatin1String("0.000"))
            QCOMPARE(LePeso(f.lblTara->text()), LePeso(bruto) - LePeso(liquido));
        QCOMPARE(f.LedConfirma->ligada(), lampada);
        QCOMPARE(f.BitBtn3->isEnabled(), lampada);
        QCOMPARE(f.operacoes.count(QStringLiteral("Confirma")), confirmacoes);
        QCOMPARE(f.estado.Peso_Gravar, LePeso(liquido));
        QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));
        f.close();
    }

    // Weighing suspended (the operator is editing the product): no reader touches the screen.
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
        auto e = pesando(modelo, false, true);
        EstacaoLeitores& f = *e->form;
        QTest::keyClick(f.Edit2, Qt::Key_Backspace);
        for (int i = 0; i < 4; ++i)
            f.balanca->ComDataPacketBalancaPacket(::mensagem(mensagem));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.000"));
        QVERIFY(!f.LedConfirma->ligada());
        QVERIFY(f.operacoes.isEmpty());
        f.close();
    }

    // A polled scale missing from its port: the station says so at start-up and shows the scale as lost;
    // entering the product does not offer the weighing for confirmation, and F5 asks nothing.
    void lostScaleNeverOffersAConfirmation() {
        m_amb->exec("UPDATE korva_pcp.parametro_balanca_item SET porta = :porta, protocolo_captura_peso = 1, "
                    "comando_leitura_balanca = 5",
                    {{"porta", m_pasta->filePath("sem-balanca.tty")}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = pesando(QStringLiteral("GENERICA"), false, false, true, QStringLiteral("S"));
        EstacaoLeitores& f = *e->form;
        QCOMPARE(script.texts().value(0),
                 QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
                     .arg(m_pasta->filePath("sem-balanca.tty")));
        QVERIFY(f.balanca->balancaPerdida());
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("Aguardando pesagem..."));
        QVERIFY(f.lblPesoBruto->property("pesoPerdido").toBool());
        QVERIFY(!f.BitBtn3->isEnabled());
        QVERIFY(!f.LedConfirma->ligada());
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(f.operacoes.isEmpty());
        f.close();
    }

    // Without scale settings (a workstation without a serial scale) a LibraTek weight reads as zero: it is
    // shown, never confirmed.
    void libraTekWithoutSettingsNeverConfirms() {
        m_amb->exec("UPDATE korva_pcp.parametro_balanca SET terminal_sem_porta_serial = 1");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = pesando(QStringLiteral("LIBRATEK"), false, true);
        EstacaoLeitores& f = *e->form;
        QVERIFY(!f.estado.parametrizado);
        for (int i = 0; i < 3; ++i)
            f.balanca->ComDataPacketBalancaPacket(mensagem(libra("001.351")));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.000"));
        QVERIFY(!f.LedConfirma->ligada());
        QVERIFY(f.operacoes.isEmpty());
        f.close();
    }

    // Production started with the scale switch on: a Lider load above the product's limit reads as zero
    // until the scale has once shown a weight not above it.
    void liderAfterSwitchOnWaitsForAnEmptyScale() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = pesando(QStringLiteral("LIDER"), false, false);
        EstacaoLeitores& f = *e->form;
        QVERIFY(f.b_Liga->isChecked());
        const QString carga = mensagem("<STX>0002.000E<ETX>");
        for (int i = 0; i < 6; ++i)
            f.balanca->ComDataPacketBalancaPacket(carga);
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("002.000"));
        QVERIFY(!f.LedConfirma->ligada());

        f.balanca->ComDataPacketBalancaPacket(mensagem("<STX>0001.000E<ETX>"));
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
        m_amb->exec("INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso, utiliza_embalagem_plastica, "
                    "peso_embalagem_plastica) VALUES (1, 'Caixa a vácuo', 0.2, 1, 0.05)");
        m_amb->exec("UPDATE korva_ven.produto SET id_embalagem = 1 WHERE codigo_produto = 1001");
        // Packaging 0.500 programmed on the order, less the 0.150 the vacuum bag spares: tare 0.350.
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET tara_embalagem = 0.5 WHERE id_item_tabela_pcp = 1000");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = pesando(QStringLiteral("GENERICA"), false, false);
        EstacaoLeitores& f = *e->form;
        f.balanca->ComDataPacketBalancaPacket(mensagem("<STX>E002000<CR>"));
        QCOMPARE(f.lblTara->text(), QStringLiteral("0.350"));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("1.850"));
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("1.650"));
        QCOMPARE(f.estado.Peso_Gravar, 1.65);
        f.close();
    }

    // The generic reader's wait before each message never puts the screen behind the scale: of the messages
    // that arrive during the wait only the newest is read, and clearing the scale buffer (the routine every
    // edit of the weighing and every confirmation runs) drops the one still waiting.
    void genericWaitReadsTheNewest() {
        m_amb->exec("UPDATE korva_pcp.parametro_balanca_item SET sleep = 30");
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = pesando(QStringLiteral("GENERICA"), false, true);
        EstacaoLeitores& f = *e->form;
        QCOMPARE(f.balanca->parametroPeriferico.TempoEspera, 30);
        for (const char* m : {"<STX>I001000<CR>", "<STX>E002000<CR>", "<STX>I003000<CR>"})
            f.balanca->ComDataPacketBalancaPacket(mensagem(QString::fromLatin1(m)));
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.000"));
        QTRY_COMPARE(f.lblPesoBruto->text(), QStringLiteral("3.000"));
        // The stable reading was overtaken before it was read: nothing was confirmed.
        QTest::qWait(100);
        QVERIFY(f.operacoes.isEmpty());

        f.balanca->ComDataPacketBalancaPacket(mensagem("<STX>E004000<CR>"));
        f.LimpaBufferBalanca();
        QTest::qWait(100);
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("3.000"));
        QVERIFY(f.operacoes.isEmpty());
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
    // Production started with the scale switch on, so a load counts once the file has shown the scale
    // empty. "F5": the operator confirms.
    void handOverFile_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("origem"); // the line's process type
        QTest::addColumn<bool>("validacao");
        QTest::addColumn<bool>("automatica");
        QTest::addColumn<bool>("produto");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("liquido");
        QTest::addColumn<bool>("lampada");
        QTest::addColumn<int>("confirmacoes");
        QTest::addColumn<bool>("apagado");

        const QString z = QStringLiteral("0000.000");
        const QStringList tres(3, QStringLiteral("0002.000"));
        const QStringList outra(3, QStringLiteral("0002.500"));
        const QStringList leve(3, QStringLiteral("0000.800"));
        QTest::newRow("toledo tendal divide por 10")
            << "TOLEDO"
            << "T" << false << false << true << QStringList{"abc000000", "abc012345"} << "1234.500"
            << "1234.150" << false << 0 << true;
        QTest::newRow("toledo desossa divide por 100")
            << "TOLEDO"
            << "D" << false << false << true << (QStringList{"abc000000"} + QStringList(3, "abc012345"))
            << "123.450"
            << "123.100" << true << 0 << true;
        QTest::newRow("lider primeira e terceira iguais")
            << "LIDER"
            << "D" << false << false << true << (QStringList{z} + tres) << "2.000"
            << "1.650" << true << 0 << true;
        QTest::newRow("digitron duas não bastam")
            << "DIGITRON"
            << "D" << false << false << true << QStringList{z, "0002.000", "0002.000"} << "2.000"
            << "1.650" << false << 0 << true;
        QTest::newRow("leituras diferentes") << "LIDER"
                                             << "D" << false << false << true
                                             << QStringList{z, "0002.000", "0002.000", "0002.500"} << "2.500"
                                             << "2.150" << false << 0 << true;
        QTest::newRow("automática confirma") << "LIDER"
                                             << "D" << false << true << true << (QStringList{z} + tres) << "2.000"
                                             << "1.650" << false << 1 << true;
        QTest::newRow("automática: a carga que fica não tem segunda etiqueta, a seguinte sim")
            << "LIDER"
            << "D" << false << true << true << (QStringList{z} + tres + tres + QStringList{z} + outra) << "2.500"
            << "2.150" << false << 2 << true;
        QTest::newRow("automática: carga leve que oscila e fica, uma etiqueta")
            << "LIDER"
            << "D" << false << true << true << (QStringList{z} + leve + QStringList{"0000.780"} + leve)
            << "0.800"
            << "0.450" << false << 1 << true;
        QTest::newRow("confirmada: esvaziada, a carga seguinte")
            << "LIDER"
            << "D" << false << false << true << (QStringList{z} + tres + QStringList{"F5", z} + outra) << "2.500"
            << "2.150" << true << 1 << true;
        QTest::newRow("lixo apaga o arquivo e recusa")
            << "LIDER"
            << "D" << false << true << true << QStringList{"abcdefgh"} << "0.000"
            << "0.000" << false << 0 << true;
        QTest::newRow("abaixo do limite com validação")
            << "LIDER"
            << "D" << true << true << true << leve << "0.800"
            << "0.450" << false << 0 << true;
        QTest::newRow("zero não confirma") << "LIDER"
                                           << "D" << false << true << true << QStringList(3, z) << "0.000"
                                           << "-0.350" << false << 0 << true;
        QTest::newRow("após ligar a carga lê zero") << "LIDER"
                                                    << "D" << false << true << true << tres << "0.000"
                                                    << "-0.350" << false << 0 << true;
        QTest::newRow("após ligar e esvaziar confirma")
            << "LIDER"
            << "D" << false << false << true << QStringList{"0002.000", "0000.500", "0002.000", "0002.000"}
            << "2.000"
            << "1.650" << true << 0 << true;
        QTest::newRow("3 kg depois de abaixo do limite precisa de três leituras")
            << "LIDER"
            << "D" << true << false << true << QStringList{"0000.800", "0003.000"} << "3.000"
            << "2.650" << false << 0 << true;
        QTest::newRow("sem produto o arquivo fica") << "LIDER"
                                                    << "D" << false << true << false << tres << "0.000"
                                                    << "0.000" << false << 0 << false;
    }
    void handOverFile() {
        QFETCH(QString, modelo);
        QFETCH(QString, origem);
        QFETCH(bool, validacao);
        QFETCH(bool, automatica);
        QFETCH(bool, produto);
        QFETCH(QStringList, linhas);
        QFETCH(QString, bruto);
        QFETCH(QString, liquido);
        QFETCH(bool, lampada);
        QFETCH(int, confirmacoes);
        QFETCH(bool, apagado);

        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("peso.txt");
        m_amb->exec("INSERT INTO korva.config_korva (id_config, arquivo_balanca) VALUES (1, :arquivo)",
                    {{"arquivo", arquivo}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = pesando(modelo, validacao, automatica, produto);
        EstacaoLeitores& f = *e->form;
        QCOMPARE(e->login.arquivo_balanca, arquivo);
        // The rail line's Toledo file carries one decimal: the process type of the login's line.
        e->login.v_origem = origem;

        for (const QString& l : std::as_const(linhas)) {
            if (l == QLatin1String("F5")) {
                QTest::keyClick(&f, Qt::Key_F5);
                continue;
            }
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
        QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));
        f.close();
    }

    // The switch starts the hand-over file timer: the file is read and deleted by it, and each reading
    // takes the product's tare as it is now.
    void switchRunsTheHandOverFileTimer() {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("peso.txt");
        m_amb->exec("INSERT INTO korva.config_korva (id_config, arquivo_balanca) VALUES (1, :arquivo)",
                    {{"arquivo", arquivo}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        auto e = pesando(QStringLiteral("LIDER"), false, false);
        EstacaoLeitores& f = *e->form;
        QVERIFY(f.b_Liga->isChecked());
        QVERIFY(f.balanca->Timer2().isActive());
        auto escreve = [&](const char* linha) {
            QFile f1(arquivo);
            QVERIFY(f1.open(QIODevice::WriteOnly));
            f1.write(linha);
            f1.close();
            QTRY_VERIFY(!QFile::exists(arquivo));
        };
        escreve("0000.500\n");
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("0.500"));
        QCOMPARE(f.lblTara->text(), QStringLiteral("0.350"));
        m_amb->exec("UPDATE korva_pcp.item_tabela_pcp SET tara_embalagem = 0.6 WHERE id_item_tabela_pcp = 1000");
        escreve("0002.000\n");
        QCOMPARE(f.lblPesoBruto->text(), QStringLiteral("2.000"));
        QCOMPARE(f.lblTara->text(), QStringLiteral("0.600"));
        QCOMPARE(f.lblPesoLiq->text(), QStringLiteral("1.400"));
        f.b_Liga->setChecked(false);
        QVERIFY(!f.balanca->Timer2().isActive());
        QVERIFY2(script.shown.isEmpty(), qPrintable(script.texts().join('|')));
        f.close();
    }
};

KORVA_TEST_CLASS(TestLeitores);

#include "test_Leitores.moc"
