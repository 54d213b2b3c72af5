/*
 * Tests the dialog that finds a label, driving it through a PlantaEstorno fixture while a
 * UiSeam::Script records every message the station shows. Each test opens a station and then
 * either presses F11 or builds the dialog itself. The script's onModal handler works the dialog
 * while it is modal. Most checks compare the enabled state of the OK button, the recorded messages
 * and the detail labels, and consulta also checks that a snapshot of the database taken before the
 * dialog is unchanged after it. The last test feeds a real serial reader through a simulator
 * process and is the only one that confirms a reversal.
 */
#include "FormsTestSupport.h"
#include "PlantaEstorno.h"
#include "ProcessoSimulador.h"
#include "TestRegistry.h"

#include "station/Lampada.h"
#include "station/U_ImpressaoEtiquetasDetalhe.h"

#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::platform;
using korva::test::PlantaEstorno;

namespace {

// Messages raised by the station are recorded under this kind, so each expected message is written
// as kJanela, ": " and the text.
const QString kJanela = QStringLiteral("F_ImpressaoEtiquetasMensagem");

// What the station's message window and message boxes showed, sounds and the dialog itself left out:
// "kind: text".
QStringList mostrado(const UiSeam::Script& script) {
    // Keeps the recorded order and one entry per message, so comparing with a one-element list
    // asserts that exactly one message was shown.
    QStringList r;
    for (const UiSeam::Shown& s : script.shown)
        if (s.kind != QLatin1String("sound") && s.kind != QLatin1String("beep") &&
            s.kind != QLatin1String("F_ImpressaoEtiquetasDetalhe"))
            r << s.kind + QStringLiteral(": ") + s.text;
    return r;
}

// The rows expedida, devolução, inexistente and não numérica all expect this same refusal and all
// leave the details empty, so only the prepared data tells them apart.
const QString kInexistente = QStringLiteral("Número de Etiqueta inexistente ou já expedida!\r"
                                            "Caso a etiqueta for expedida, utilize a reimpressão.");

} // namespace

// The label identification dialog as the reversal opens it with F11: what a typed, scanned or read
// number, a pre-label id or a product code finds, what it refuses and in which words, and the details it
// shows. Looking a label up never changes the database.
class TestIdentificacaoEtiqueta : public QObject {
    Q_OBJECT

    std::unique_ptr<PlantaEstorno> m_planta;

    // F11 on the station; `corpo` works the dialog once it is on the screen, and leaves it with Esc.
    void identifica(UiSeam::Script& script, const std::function<void(TF_ImpressaoEtiquetasDetalhe&)>& corpo) {
        // The station lives in e until identifica returns, so the dialog always has its station
        // form while corpo runs.
        auto e = m_planta->abreEstacao();
        // The handler captures corpo by reference, which works because it runs while the F11 press
        // below is handled; tests check afterwards through a flag that it ran at all.
        script.onModal = [&](QDialog& d) {
            auto* dlg = qobject_cast<TF_ImpressaoEtiquetasDetalhe*>(&d);
            if (!dlg)
                return; // a message of the station: recorded, answered OK
            // A failing QVERIFY or QCOMPARE inside this lambda returns from the lambda only, so
            // the F11 handling still finishes and the station is closed.
            QVERIFY(korva::test::mostra(dlg));
            corpo(*dlg);
            // A body that already closed the dialog skips Esc; the assertion that follows makes
            // sure the modal loop has ended either way.
            if (dlg->isVisible())
                QTest::keyClick(dlg, Qt::Key_Escape);
            QVERIFY(!dlg->isVisible());
        };
        QTest::keyClick(e->form.get(), Qt::Key_F11);
        // No body confirms a reversal, so the station's Estorno flag must still be false once the
        // dialog returns.
        QCOMPARE(e->form->estado.Estorno, false);
        e->form->close();
    }

private slots:
    void init() {
        // init runs before each data row, so the SQL of one row's preparo never reaches the next.
        m_planta = std::make_unique<PlantaEstorno>();
        // Box 5001 is the only box; every caixa in the rows below is this number.
        m_planta->caixa(5001, PlantaEstorno::numero(5001));
    }
    void cleanup() { m_planta.reset(); }

    // tipo picks the field typed into, leitor (when not empty) sets the reader type, preparo runs
    // first, ok is the expected OK state, an empty mensagem means no message, and numero and
    // situacao are the expected detail labels.
    void consulta_data() {
        QTest::addColumn<QString>("tipo"); // N label number, P pre-label, R product
        QTest::addColumn<QString>("leitor");
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("numero"); // the number the details show
        QTest::addColumn<QString>("situacao");

        const QString caixa = PlantaEstorno::numero(5001);
        // Every P row runs this first, and the body then expects the pre-label panel to be
        // visible.
        const QString esteira = "UPDATE korva_pcp.linha_producao SET utiliza_esteira_automatizada = 1";
        const QString teclado = "UPDATE korva_pcp.parametro_balanca SET tipo_leitor = 'L'";
        // Order 101 has situacao 'C'; together with naOrdem101, which moves the box into it, the
        // box is found and shown but refused with the fechada message.
        const QString encerrada =
            "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, situacao, "
            "origem) VALUES (101, 1, 10, 'C', 'P')";
        const QString naOrdem101 = "UPDATE korva_pcp.lote_entrada SET id_tabela_pcp = 101";
        const QString fechada = kJanela + ": A Ordem de Produção 101 já foi encerrada.";
        QTest::newRow("existente") << "N"
                                   << "" << QStringList{} << caixa << true << "" << caixa << "Ativa";
        // The short form typed by hand must find the same box, and the details show the stored
        // caixa, not what was typed.
        QTest::newRow("digitada sem os zeros")
            << "N"
            << "" << QStringList{} << "5001001" << true << "" << caixa << "Ativa";
        // Here the stored number is the short form, and typing the full caixa still finds it; the
        // details show the stored value.
        QTest::newRow("gravada antes como número")
            << "N"
            << "" << QStringList{"UPDATE korva_pcp.lote_entrada SET numero_caixa = '5001001'"} << caixa
            << true << ""
            << "5001001"
            << "Ativa";
        QTest::newRow("expedida") << "N"
                                  << "" << QStringList{"UPDATE korva_pcp.lote_entrada SET expedido = 1"}
                                  << caixa << false << kJanela + ": " + kInexistente << ""
                                  << "";
        QTest::newRow("devolução")
            << "N"
            << "" << QStringList{"UPDATE korva_pcp.lote_entrada SET id_item_lote_devolucao = 3"} << caixa
            << false << kJanela + ": " + kInexistente << ""
            << "";
        // Unlike the other refusals, a reversed box is still shown, with the number and situacao
        // Estornada.
        QTest::newRow("estornada")
            << "N"
            << "" << QStringList{"UPDATE korva_pcp.lote_entrada SET estorno = 1, producao = 0"} << caixa
            << false << kJanela + ": A Etiqueta " + caixa + " já passou pelo Estorno!" << caixa
            << "Estornada";
        QTest::newRow("inexistente") << "N"
                                     << "" << QStringList{} << "000009999001" << false
                                     << kJanela + ": " + kInexistente << ""
                                     << "";
        // A quote in the input must only fail the lookup; the snapshot comparison at the end
        // proves nothing was written.
        QTest::newRow("não numérica")
            << "N"
            << "" << QStringList{} << "5001'--" << false << kJanela + ": " + kInexistente << ""
            << "";
        QTest::newRow("pré-etiqueta")
            << "P"
            << ""
            << QStringList{esteira, "INSERT INTO korva_pcp.producao_automatica (id_producao_automatica, "
                                    "id_pre_etiqueta, id_lote_entrada) VALUES (1, 777, 5001)"}
            << "777" << true << "" << caixa << "Ativa";
        // A pre-label without a production lot and a non-numeric pre-label get the same refusal
        // text.
        QTest::newRow("pré-etiqueta sem produção")
            << "P"
            << ""
            << QStringList{esteira, "INSERT INTO korva_pcp.producao_automatica (id_producao_automatica, "
                                    "id_pre_etiqueta) VALUES (1, 778)"}
            << "778" << false << kJanela + ": Pré-etiqueta não possui produção relacionada.!"
            << ""
            << "";
        QTest::newRow("pré-etiqueta não numérica")
            << "P"
            << "" << QStringList{esteira} << "77A" << false
            << kJanela + ": Pré-etiqueta não possui produção relacionada.!"
            << ""
            << "";
        QTest::newRow("ordem encerrada digitada")
            << "N"
            << "" << QStringList{encerrada, naOrdem101} << caixa << false << fechada << caixa << "Ativa";
        // The same closed order, but with the reader type set to L through the leitor column.
        QTest::newRow("ordem encerrada lida")
            << "N"
            << "L" << QStringList{encerrada, naOrdem101} << caixa << false << fechada << caixa << "Ativa";
        // With reader type L, a longer code built around caixa must still yield the box number in
        // the details.
        QTest::newRow("código com os dígitos da fábrica")
            << "N"
            << "L" << QStringList{} << "1001" + caixa + "7777" << true << "" << caixa << "Ativa";
        // With imprime_empresa = 0 the code has another layout, and the row expects the stored
        // 000005001 to be taken out of it.
        QTest::newRow("código sem os dígitos da fábrica")
            << "N"
            << "L"
            << QStringList{"UPDATE korva_pcp.parametro_numero_etiqueta SET imprime_empresa = 0",
                           "UPDATE korva_pcp.lote_entrada SET numero_caixa = '000005001'"}
            << "1001000005001" + QStringLiteral("0017777") << true << ""
            << "000005001"
            << "Ativa";
        // The box moves to a line of company 2: it is shown with its details, but the OK button
        // stays off.
        QTest::newRow("outra empresa")
            << "N"
            << ""
            << QStringList{"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'OUTRA')",
                           "INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, "
                           "descricao, "
                           "tipo_processo, ativa) VALUES (20, 2, 'Desossa C', 'D', 1)",
                           "UPDATE korva_pcp.lote_entrada SET id_linha_producao = 20"}
            << caixa << false << kJanela + ": A Etiqueta " + caixa + " pertence a outra empresa!" << caixa
            << "Ativa";
        QTest::newRow("produto") << "R"
                                 << "" << QStringList{} << "1001" << true << "" << caixa << "Ativa";
        // Product 1003 has no box, so the product lookup is refused and the details stay empty.
        QTest::newRow("produto sem caixas")
            << "R"
            << "" << QStringList{} << "1003" << false
            << kJanela + ": Produto inválido ou com caixas já expedidas!\rCaso as caixas forem expedidas, "
                         "utilize a reimpressão."
            << ""
            << "";
    }
    void consulta() {
        QFETCH(QString, tipo);
        QFETCH(QString, leitor);
        QFETCH(QStringList, preparo);
        QFETCH(QString, texto);
        QFETCH(bool, ok);
        QFETCH(QString, mensagem);
        QFETCH(QString, numero);
        QFETCH(QString, situacao);
        // Preparation and the reader setting run before the snapshot, so only the dialog's own
        // writes would change it.
        for (const QString& sql : preparo)
            m_planta->exec(sql);
        if (!leitor.isEmpty())
            m_planta->exec("UPDATE korva_pcp.parametro_balanca SET tipo_leitor = :t", {{"t", leitor}});
        const QStringList antes = m_planta->retrato();
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        // Without this flag, a dialog that never opened would skip every check in the body and the
        // row would pass.
        bool visto = false;
        identifica(script, [&](TF_ImpressaoEtiquetasDetalhe& d) {
            visto = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Estorno de Etiqueta"));
            QVERIFY(d.pnlMotivoEstorno->isVisible());
            QVERIFY(!d.pnlMotivoSegundaVia->isVisible());
            QVERIFY(!d.SpeedButton2->isEnabled());
            QVERIFY(d.VemticRadioButton2->isChecked()); // no serial reader: manual entry
            LineEdit* campo = d.Edit1;
            // N stays on Edit1; P ticks CheckBox3 and types into Edit4; R ticks CheckBox2 and
            // types into Edit2.
            if (tipo == QLatin1String("P")) {
                QVERIFY(d.pnlPreEtiqueta->isVisible());
                QTest::mouseClick(d.CheckBox3, Qt::LeftButton);
                campo = d.Edit4;
            } else if (tipo == QLatin1String("R")) {
                QTest::mouseClick(d.CheckBox2, Qt::LeftButton);
                campo = d.Edit2;
            }
            QVERIFY(!d.CheckBox1->isChecked() || tipo == QLatin1String("N"));
            QVERIFY(korva::test::foca(campo));
            // Drops whatever was recorded while the dialog opened, so only the lookup's messages
            // are compared.
            script.shown.clear();
            QTest::keyClicks(campo, texto);
            QTest::keyClick(campo, Qt::Key_Return);
            QCOMPARE(d.SpeedButton2->isEnabled(), ok);
            QCOMPARE(mostrado(script), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
            QCOMPARE(d.lblNumeroSerie->text(), numero);
            QCOMPARE(d.lblSituacao->text(), situacao);
            QCOMPARE(d.Q_Etiqueta().encontrada(), ok);
            if (ok) {
                QCOMPARE(d.Q_Etiqueta().numeroCaixa(), numero);
                QCOMPARE(d.lblProduto->text(), QStringLiteral("00001001 - PICANHA"));
                QCOMPARE(d.lblPesoLiquido->text(), QStringLiteral("20.125"));
                QCOMPARE(d.lblPesoBruto->text(), QStringLiteral("20.625"));
                QCOMPARE(d.lblSegundasVias->text(), QStringLiteral("0"));
                QCOMPARE(d.pnlIDPreEtiqueta->isVisible(), tipo == QLatin1String("P"));
            } else if (numero.isEmpty()) {
                QCOMPARE(d.lblPesoLiquido->text(), QStringLiteral("0.0"));
                QTRY_VERIFY(campo->hasFocus()); // ready for the next number
            }
        });
        // The F11 handler must have reached the body.
        QVERIFY(visto);
        QCOMPARE(m_planta->retrato(), antes);
    }

    // The details tell how many second copies the box has had.
    void segundasVias() {
        // Two second-copy rows for the box; the details must count them as "2".
        m_planta->exec("INSERT INTO korva_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao) "
                       "VALUES (5001, 1, 'ESTACAO01'), (5001, 2, 'ESTACAO01')");
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        identifica(script, [&](TF_ImpressaoEtiquetasDetalhe& d) {
            QTest::keyClicks(d.Edit1, PlantaEstorno::numero(5001));
            QTest::keyClick(d.Edit1, Qt::Key_Return);
            QCOMPARE(d.lblSegundasVias->text(), QStringLiteral("2"));
        });
    }

    // Cancel, then the focus leaving the number: nothing is looked up any more.
    void cancelaSemConsultar() {
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        identifica(script, [&](TF_ImpressaoEtiquetasDetalhe& d) {
            QTest::keyClicks(d.Edit1, QStringLiteral("000009999001"));
            // F4 cancels the dialog and sets cancelou before the focus leaves the field.
            QTest::keyClick(&d, Qt::Key_F4);
            QVERIFY(d.cancelou);
            // 000009999001 is the number the inexistente row refuses with a message on Return, so
            // an empty list here shows no lookup ran on focus-out.
            d.Edit1->clearFocus();
            // On failure, the recorded messages are printed joined by '|'.
            QVERIFY2(mostrado(script).isEmpty(), qPrintable(mostrado(script).join('|')));
        });
    }

    // As the second copy opens it ("NORMAL"): a reversed box is refused in the same words, and OK asks for
    // a second-copy reason that exists (a reason is a number: anything else is not found).
    void segundaVia_data() {
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<bool>("confirmado");
        const QString caixa = PlantaEstorno::numero(5001);
        // The reversed box is refused in the second-copy dialog too, even with an existing reason
        // typed.
        QTest::newRow("estornada")
            << QStringList{"UPDATE korva_pcp.lote_entrada SET estorno = 1, producao = 0"} << "1"
            << QStringList{kJanela + ": A Etiqueta " + caixa + " já passou pelo Estorno!"} << false;
        QTest::newRow("sem motivo") << QStringList{} << ""
                                    << QStringList{kJanela + ": É necessário informar o motivo!"} << false;
        // The refusal repeats the reason exactly as typed, in parentheses.
        QTest::newRow("motivo inexistente")
            << QStringList{} << "9"
            << QStringList{kJanela + ": O Motivo de Estorno informado(9) não foi encontrado!"} << false;
        QTest::newRow("motivo não numérico")
            << QStringList{} << "1;"
            << QStringList{kJanela + ": O Motivo de Estorno informado(1;) não foi encontrado!"} << false;
        QTest::newRow("motivo") << QStringList{} << "1" << QStringList{} << true;
    }
    void segundaVia() {
        QFETCH(QStringList, preparo);
        QFETCH(QString, motivo);
        QFETCH(QStringList, mensagens);
        QFETCH(bool, confirmado);
        // Reason 1 is the only reason, so "9" and "1;" are not found.
        m_planta->exec("INSERT INTO korva_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) "
                       "VALUES (1, 'ETIQUETA DANIFICADA')");
        for (const QString& sql : preparo)
            m_planta->exec(sql);
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        // The dialog is built directly rather than through F11, so the test sets its title and
        // empresaLinha itself before running it.
        TF_ImpressaoEtiquetasDetalhe d(e->form.get(), e->form.get());
        d.setWindowTitle(QStringLiteral("Segunda Via"));
        d.empresaLinha = 1;
        // Here the dialog is known, so other dialogs are told apart by address.
        script.onModal = [&](QDialog& aberto) {
            if (&aberto != &d)
                return; // a message of the station: recorded, answered OK
            QVERIFY(korva::test::mostra(&d));
            QVERIFY(d.pnlMotivoSegundaVia->isVisible());
            QVERIFY(!d.pnlMotivoEstorno->isVisible());
            QVERIFY(korva::test::foca(d.Edit1));
            QTest::keyClicks(d.Edit1, PlantaEstorno::numero(5001));
            QTest::keyClick(d.Edit1, Qt::Key_Return);
            QTest::keyClicks(d.Edit3, motivo);
            // F5 confirms; when it is refused the dialog stays open and Esc closes it.
            QTest::keyClick(&d, Qt::Key_F5);
            if (d.isVisible())
                QTest::keyClick(&d, Qt::Key_Escape);
        };
        // Clears what opening the station recorded, so the comparison covers only the dialog's
        // messages.
        script.shown.clear();
        UiSeam::execModal(d);
        QCOMPARE(mostrado(script), mensagens);
        // Only the "motivo" row confirms; then the lot, the typed reason and the reason's
        // description are checked.
        QCOMPARE(d.confirmado(), confirmado);
        if (confirmado) {
            QCOMPARE(d.Q_Etiqueta().idLoteEntrada(), qint64(5001));
            QCOMPARE(d.motivo(), motivo);
            QCOMPARE(d.Label21->text(), QStringLiteral("ETIQUETA DANIFICADA"));
        }
        e->form->close();
    }

    // The workstation's serial reader: the dialog opens on reader entry with its lamp lit; a code a
    // barcode layout reads finds its box with the confirmation sound, a code of another length is
    // ignored without a word, and the box is reversed with the reason typed.
    void leitorSerial() {
        // Holds the pty link for the simulator and is removed when the test ends.
        QTemporaryDir pasta;
        const QString link = pasta.filePath(QStringLiteral("leitor.tty"));
        // The start and stop strings given here match the ones stored in the reader settings
        // below.
        ProcessoSimulador sim(LEITOR_SIM_PATH,
                              {"--pty", "--link", link, "--start", "\\x02", "--stop", "\\r", "--stdin"});
        // The simulator must report a pty; otherwise its report is printed.
        QVERIFY2(sim.onde.startsWith("pty "), qPrintable(sim.onde));
        m_planta->direitos(QStringLiteral("T"), QStringLiteral("A"));
        // Reader type S on the simulator's link, at 9600 baud with 8 data bits, 1 stop bit and no
        // parity, framed by the same start and end strings.
        m_planta->exec("UPDATE korva_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = :p, "
                       "string_inicio_leitor = :i, string_fim_leitor = :f, bits_segundos_leitor = 9600, "
                       "bits_dados_leitor = 8, bits_parada_leitor = 1, paridade_leitor = 'Nenhum'",
                       {{"p", link}, {"i", QStringLiteral("\x02")}, {"f", QStringLiteral("\r")}});
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        bool visto = false;
        auto e = m_planta->abreEstacao();
        script.onModal = [&](QDialog& dlg) {
            auto* d = qobject_cast<TF_ImpressaoEtiquetasDetalhe*>(&dlg);
            if (!d)
                return;
            visto = true;
            QVERIFY(korva::test::mostra(d));
            QVERIFY(d->VemticRadioButton1->isChecked());
            QVERIFY(d->ComLed3->ligada());
            QVERIFY(d->Edit1->isReadOnly());
            sim.processo.write("12345\n"); // no layout reads five characters
            // A longer code around the box number, which must leave the plain number in Edit1.
            sim.processo.write(("1001" + PlantaEstorno::numero(5001) + "7777\n").toLatin1());
            // Reading from the port is asynchronous, so the test polls for up to ten seconds for
            // the OK button.
            QTRY_VERIFY_WITH_TIMEOUT(d->SpeedButton2->isEnabled(), 10000);
            QCOMPARE(d->Edit1->text(), PlantaEstorno::numero(5001));
            QCOMPARE(mostrado(script), QStringList{});
            // Exactly one confirmation sound: the five-character line made none.
            QVERIFY(script.texts().filter(QStringLiteral("Ok.wav")).size() == 1);
            QVERIFY(korva::test::foca(d->edtMotivoEstorno));
            QTest::keyClicks(d->edtMotivoEstorno, QStringLiteral("2"));
            // Reason 2 is typed and F5 confirms the reversal, which must close the dialog and turn
            // the lamp off.
            QTest::keyClick(d, Qt::Key_F5);
            QVERIFY(!d->isVisible());
            QVERIFY(!d->ComLed3->ligada());
        };
        QTest::keyClick(e->form.get(), Qt::Key_F11);
        QVERIFY(visto);
        // This is the one test that writes: the box is marked as reversed.
        QCOMPARE(m_planta->scalar("SELECT estorno FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 5001")
                     .toInt(),
                 1);
        // The script was not cleared, so the only message recorded in the whole run is the success
        // message.
        QCOMPARE(mostrado(script), QStringList{kJanela + ": Estorno de Etiqueta realizado com sucesso!"});
        e->form->close();
    }
};

KORVA_TEST_CLASS(TestIdentificacaoEtiqueta);
#include "test_IdentificacaoEtiqueta.moc"
