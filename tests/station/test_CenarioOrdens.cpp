#include "AmbienteEstacao.h"
#include "ImpressoraTeste.h"
#include "PlantaProducao.h"
#include "ProcessoSimulador.h"
#include "TestRegistry.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "station/U_ImpressaoEtiquetas.h"
#include "station/U_ImpressaoEtiquetasLogin.h"

#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace korva;
using namespace korva::platform;
using korva::test::AmbienteEstacao;
using korva::test::PlantaProducao;

namespace {

// A key as the operator presses it: to whatever has the focus.
void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* alvo = QApplication::focusWidget();
    if (!alvo)
        alvo = QApplication::activeWindow();
    QTest::keyClick(alvo, Qt::Key(key), mods);
}

void digita(const QString& texto) {
    QTest::keyClicks(QApplication::focusWidget(), texto);
}

} // namespace

// The station as an operator works it, by keys alone, with a polled scale (balanca-sim on a pseudo
// terminal: each F5 asks the scale for its weight, the answer makes the box) and the labels at a TCP
// printer.
class TestCenarioOrdens : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEstacao> m_amb;
    std::unique_ptr<PlantaProducao> m_planta;
    std::unique_ptr<ImpressoraTeste> m_impressora;
    QTemporaryDir m_pasta;

private slots:
    void init() {
        m_amb = std::make_unique<AmbienteEstacao>();
        m_planta = std::make_unique<PlantaProducao>(*m_amb);
        m_impressora = std::make_unique<ImpressoraTeste>();
        QFile ini(m_pasta.filePath("estacao.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(
            QStringLiteral("[printers]\nLPT1=\"tcp://127.0.0.1:%1\"\n").arg(m_impressora->porta()).toUtf8());
        ini.close();
        qputenv("KORVA_WORKSTATION_SETTINGS", QFile::encodeName(m_pasta.filePath("estacao.ini")));
        TGeraEtiquetaTesteira::definirPausaConfirmacao(0);

        AmbienteEstacao& a = *m_amb;
        a.exec("UPDATE korva_pcp.parametros SET dias_limite_producao = 3");
        a.exec("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, "
               "layout_etiqueta) VALUES (1, 'CAIXA', :s, 1, 1, '^XA^FD<<CAIXA>>^FS^XZ')",
               {{"s", QStringLiteral("SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa")}});
        a.exec("UPDATE korva_mat.material SET id_layout_exp = 1");
        a.exec("INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES (1, 'CAIXA', 0.5)");
        a.exec("UPDATE korva_ven.produto SET id_embalagem = 1, dias_validade = 30, quantidade_embalagem = 1");
        m_planta->linha(QStringLiteral("permite_selecionar_op"), 1);
        // Two orders of PICANHA (1001) for today: the urgent one comes first.
        m_planta->ordem(200, 10, PlantaProducao::hoje(), 1);
        m_planta->item(2000, 200, 1, 1);
        // The items of the day's orders name their production lot and their label.
        a.exec("UPDATE korva_pcp.item_tabela_pcp SET id_parametro_lote = 1, id_layout_exp = 1");
    }
    void cleanup() {
        TGeraEtiquetaTesteira::encerrarGeradores();
        TGeraEtiquetaTesteira::definirPausaConfirmacao(800);
        qunsetenv("KORVA_WORKSTATION_SETTINGS");
        m_impressora.reset();
        m_planta.reset();
        m_amb.reset();
    }

    // Two orders of one product, the second chosen in the order selector: every box goes to the second
    // and the selector keeps it.
    void segundaOrdemEscolhida() {
        const QString link = m_pasta.filePath("balanca.tty");
        ProcessoSimulador sim(BALANCA_SIM_PATH, {"--pty", "--link", link, "--poll", "5", "--script",
                                                 "stable 18.5 1; stable 19.25 1"});
        QVERIFY2(sim.onde.startsWith("pty "), qPrintable(sim.onde));
        m_amb->exec("UPDATE korva_pcp.parametro_balanca_item SET comunicacao = 'S', porta = :porta, "
                    "protocolo_captura_peso = 1, comando_leitura_balanca = 5, inicio_string = 2, "
                    "fim_string = 13, tamanho_buffer = 9, posicoes_estab = 2, caracter_estab = 'E', "
                    "posicoes_peso = 3, tamanho_string = 6, numero_decimais = 3, "
                    "utiliza_estabilizacao_balanca = 1, bits_segundos = 9600, bits_dados = 8, "
                    "bits_parada = 1, paridade = 'Nenhum'",
                    {{"porta", link}});
        m_amb->exec("UPDATE korva_pcp.parametro_balanca SET porta_impressora_1 = 'LPT1'");

        UiSeam::Script script;
        UiSeam::ScriptGuard guard(script);
        TF_ImpressaoEtiquetasLogin login;
        bool percorrido = false;
        const auto operador = [&](TF_ImpressaoEtiquetas& f) {
            f.show();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QTRY_VERIFY(QApplication::activeWindow() == &f && QApplication::focusWidget());
            tecla(Qt::Key_F1);
            QTRY_VERIFY(f.Edit2->hasFocus());
            digita(QStringLiteral("1001"));
            tecla(Qt::Key_Return);
            QCOMPARE(f.cmbPrioridadeOP->currentText(), QStringLiteral("200 - OP 200"));
            // Alt+R is the order selector; Down takes the next order.
            tecla(Qt::Key_R, Qt::AltModifier);
            QTRY_VERIFY(f.cmbPrioridadeOP->hasFocus());
            tecla(Qt::Key_Down);
            QCOMPARE(f.cmbPrioridadeOP->currentText(), QStringLiteral("100 - OP DESOSSA"));
            for (int caixa = 1; caixa <= 2; ++caixa) {
                // The polled scale offers the confirmation; F5 asks it for the weight and its answer is
                // the box.
                QTRY_VERIFY_WITH_TIMEOUT(f.BitBtn3->isEnabled(), 10000);
                tecla(Qt::Key_F5);
                QTRY_VERIFY_WITH_TIMEOUT(
                    m_amb->db().scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada").toInt() == caixa,
                    20000);
                QVERIFY(f.v_gera_etiqueta && f.v_gera_etiqueta->aguardarTermino(30000));
                QCOMPARE(f.cmbPrioridadeOP->currentText(), QStringLiteral("100 - OP DESOSSA"));
            }
            QVERIFY(m_impressora->aguardarTrabalhos(2));
            percorrido = true;
        };
        // The station runs modally over the login, as exec() runs it: the scenario plays from its event
        // loop, not from inside the login's key.
        login.aoAbrirEstacao = [&](TF_ImpressaoEtiquetas& estacao) {
            QEventLoop laco;
            QTimer::singleShot(0, &estacao, [&] {
                operador(estacao);
                estacao.close();
                laco.quit();
            });
            laco.exec();
        };
        login.show();
        QVERIFY(QTest::qWaitForWindowActive(&login));
        QTRY_VERIFY(login.Edit2->hasFocus());
        digita(QString::fromLatin1(AmbienteEstacao::kSenha));
        tecla(Qt::Key_Return);
        QVERIFY2(percorrido, qPrintable(script.texts().join(" | ")));

        QCOMPARE(m_amb->db()
                     .scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE id_tabela_pcp = 100 "
                             "AND id_item_tabela_pcp = 1000")
                     .toInt(),
                 2);
        QCOMPARE(m_amb->db().scalar("SELECT SUM(peso) FROM korva_pcp.lote_entrada").toDouble(), 36.75);
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join(" | ")));
    }
};

KORVA_TEST_CLASS(TestCenarioOrdens);
#include "test_CenarioOrdens.moc"
