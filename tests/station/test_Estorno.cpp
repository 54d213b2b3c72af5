/*
 * Drives the production station through its label-reversal keyboard flow and checks both what the
 * operator is shown and what ends up in the database. Each test function, and each data row, gets
 * a fresh PlantaEstorno fixture from init(). It then opens a station and plays key sequences
 * through the helpers f11, estorna, produz and altF11, while a UiSeam::Script records shown
 * messages and answers or handles modal dialogs. Results are compared as "kind: text" lines built
 * by mostrado and as the fixture's retrato() snapshot, so an unexpected change anywhere in the
 * snapshot fails the test. Two tests use a CenarioConfirmacao instead, whose station has a live
 * label generator.
 */
#include "CenarioConfirmacao.h"
#include "FormsTestSupport.h"
#include "PlantaEstorno.h"
#include "TestRegistry.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "station/ResumoCaixas.h"
#include "station/U_ImpressaoEtiquetasDetalhe.h"

#include <db/CachedDataSet.h>
#include <db/Connections.h>
#include <hostdb/ProductionRoutines.h>
#include <widgets/LineEdit.h>
#include <widgets/UiSeam.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace korva;
using namespace korva::platform;
using korva::test::CenarioConfirmacao;
using korva::test::EstacaoEstorno;
using korva::test::PlantaEstorno;
using korva::test::PlantaProducao;

namespace {

// Messages from this window are recorded with the window name as their kind, so expected texts are
// built as kJanela + ": " + text, matching mostrado.
const QString kJanela = QStringLiteral("F_ImpressaoEtiquetasMensagem");
const QString kSucesso = kJanela + QStringLiteral(": Estorno de Etiqueta realizado com sucesso!");
const QString kPergunta = kJanela + QStringLiteral(": Deseja estornar a última pesagem?");

// Flattens the recorded output into "kind: text" lines, dropping sounds, beeps and the
// identification dialog itself, so tests compare only the messages the operator reads. For
// example, a warning with text "X" becomes "warning: X".
QStringList mostrado(const UiSeam::Script& script) {
    QStringList r;
    for (const UiSeam::Shown& s : script.shown)
        if (s.kind != QLatin1String("sound") && s.kind != QLatin1String("beep") &&
            s.kind != QLatin1String("F_ImpressaoEtiquetasDetalhe"))
            r << s.kind + QStringLiteral(": ") + s.text;
    return r;
}

// Column 1 of the summary grid holds the box number; rows are read top to bottom, so the order of
// the grid is part of every comparison.
QStringList numerosListados(const QTableWidget* grade) {
    QStringList r;
    for (int i = 0; i < grade->rowCount(); ++i)
        r << grade->item(i, 1)->text();
    return r;
}

} // namespace

// Label reversal at the station, as the operator works it: F11 with a number typed in the label
// identification dialog and a reason, Alt+F11 for the newest box. A reversal changes every row of the box
// or none; every refusal says why and leaves the database as it was.
class TestEstorno : public QObject {
    Q_OBJECT

    std::unique_ptr<PlantaEstorno> m_planta;

    // F11 on the station; `corpo` works the identification dialog once it is shown (and leaves it with
    // Esc when it is still open).
    static void f11(UiSeam::Script& script, EstacaoEstorno& f,
                    const std::function<void(TF_ImpressaoEtiquetasDetalhe&)>& corpo) {
        // Set only when the identification dialog opens; the QVERIFY after the key click fails the
        // test if F11 never opened it.
        bool visto = false;
        // Called for every modal dialog; message boxes are skipped here and are left to the
        // script's recorded answers.
        script.onModal = [&](QDialog& d) {
            auto* dlg = qobject_cast<TF_ImpressaoEtiquetasDetalhe*>(&d);
            if (!dlg)
                return;
            visto = true;
            // A failing QVERIFY here returns from the lambda only, so corpo is skipped and the
            // outer checks still run.
            QVERIFY(korva::test::mostra(dlg));
            corpo(*dlg);
            // The modal loop must end for the F11 key click to return; Esc closes the dialog when
            // corpo left it open.
            if (dlg->isVisible())
                QTest::keyClick(dlg, Qt::Key_Escape);
        };
        // The dialog runs inside this call, so onModal and corpo have both finished when it
        // returns.
        QTest::keyClick(&f, Qt::Key_F11);
        // Cleared because the handler captures the local visto by reference; a later modal in the
        // same script must not reach it.
        script.onModal = {};
        QVERIFY(visto);
        // Whatever happened, the station is back in production, waiting for F1.
        QVERIFY(!f.estado.Estorno);
        QVERIFY(f.estado.producao);
        QVERIFY(!f.Edit2->isEnabled());
        QVERIFY(f.B_Producao->isEnabled());
    }
    // The number typed and the reason, then F5.
    static void estorna(TF_ImpressaoEtiquetasDetalhe& d, const QString& numero, const QString& motivo) {
        QVERIFY(korva::test::foca(d.Edit1));
        QTest::keyClicks(d.Edit1, numero);
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        // After Return the lookup either moves focus to the reason field or disables SpeedButton2
        // when the box is refused; QTRY_VERIFY polls until one of these holds. The refusals in
        // recusas rely on the early return below.
        QTRY_VERIFY(d.edtMotivoEstorno->hasFocus() || !d.SpeedButton2->isEnabled());
        if (!d.SpeedButton2->isEnabled())
            return;
        QTest::keyClicks(d.edtMotivoEstorno, motivo);
        // F5 on the dialog confirms the reversal with the typed reason.
        QTest::keyClick(&d, Qt::Key_F5);
    }
    // F1 and the product 1001: the recent boxes of order 100 at this workstation are listed.
    static void produz(EstacaoEstorno& f) {
        QTest::keyClick(&f, Qt::Key_F1);
        QVERIFY(korva::test::foca(f.Edit2));
        QTest::keyClicks(f.Edit2, QStringLiteral("1001"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        // The product typed selects order 100, the order the fixture's boxes belong to.
        QCOMPARE(f.estado.vIdTabelaPcP, 100.0);
    }
    // Alt+F11 reverses the newest box without the identification dialog, after a confirmation
    // question.
    static void altF11(EstacaoEstorno& f) { QTest::keyClick(&f, Qt::Key_F11, Qt::AltModifier); }

    // Reads the reversal flag of one box: 1 when reversed, 0 when still live.
    int estorno(qint64 id) {
        return m_planta
            ->scalar("SELECT estorno FROM korva_pcp.lote_entrada WHERE id_lote_entrada = :id", {{"id", id}})
            .toInt();
    }

private slots:
    // A new fixture for every function and data row, so each one starts from the same database;
    // cleanup destroys it.
    void init() { m_planta = std::make_unique<PlantaEstorno>(); }
    void cleanup() { m_planta.reset(); }

    // F11 on a box that holds a shelf slot, a process output, an internal label and a pre-label row:
    // every one of them lets the box go, the box is reversed with its reason and leaves a trace.
    void estornoCompleto() {
        // The third argument of caixa is how many seconds before the pinned clock the box was made
        // (see limiteDeTempo), so 5002 here is older than the box made by caixaCompleta only where
        // that helper sets it.
        m_planta->caixaCompleta(5001);
        m_planta->caixa(5002, PlantaEstorno::numero(5002), 3);
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        EstacaoEstorno& f = *e->form;
        produz(f);
        QCOMPARE(numerosListados(f.grdResumo),
                 (QStringList{PlantaEstorno::numero(5001), PlantaEstorno::numero(5002)}));
        // Cleared so only the messages caused by F11 are compared.
        script.shown.clear();
        f11(script, f, [](TF_ImpressaoEtiquetasDetalhe& d) { estorna(d, PlantaEstorno::numero(5001), "2"); });
        QCOMPARE(mostrado(script), QStringList{kSucesso});

        // The snapshot lists the fixture's tables, separated by "--"; only box 5001's rows and the
        // reversal trace change, while 5002's row is the same as before.
        QCOMPARE(m_planta->retrato(),
                 (QStringList{"5001|000005001001|1|0||2|0", "5002|000005002001|0|1|||0", "--", "1|", "2|",
                              "--", "--", "1|", "--", "1||REGISTRO ESTORNADO - < PESO INCORRETO > ", "--",
                              "5001|2|PESO INCORRETO", "--", "--", "--"}));
        // The trace of the reversal records the station that did it.
        QCOMPARE(
            m_planta
                ->scalar("SELECT estacao FROM korva_pcp.lote_entrada_estornado WHERE id_lote_entrada = 5001")
                .toString(),
            QStringLiteral("ESTACAO01"));
        // The recent boxes no longer list it.
        QCOMPARE(numerosListados(f.grdResumo), QStringList{PlantaEstorno::numero(5002)});
        f.close();
    }

    // Refusals before anything changes: the reason given in the operator's words.
    void recusas_data() {
        // Each row's SQL runs after the box is built and makes the reversal refusable in one way;
        // the updates have no WHERE because box 5001 is the only box.
        QTest::addColumn<QStringList>("preparo");
        QTest::addColumn<QString>("mensagem");
        const QString caixa = PlantaEstorno::numero(5001);
        QTest::newRow("estornada")
            << QStringList{"UPDATE korva_pcp.lote_entrada SET estorno = 1, producao = 0"}
            << kJanela + ": A Etiqueta " + caixa + " já passou pelo Estorno!";
        QTest::newRow("expedida") << QStringList{"UPDATE korva_pcp.lote_entrada SET expedido = 1"}
                                  << kJanela +
                                         ": Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta "
                                         "for expedida, utilize a reimpressão.";
        QTest::newRow("bloqueada") << QStringList{"UPDATE korva_pcp.lote_entrada SET bloqueado = 1"}
                                   << "warning: A Etiqueda informada [" + caixa +
                                          "] encontra-se BLOQUEADA! Não é possível efetuar o estorno!";
        // The item points to a new, inactive layout 8, which appears in the message.
        QTest::newRow("layout inativo") << QStringList{"INSERT INTO korva_ven.layout_exp (id_layout_exp, "
                                                       "descricao, ativo) VALUES (8, 'X', 0)",
                                                       "UPDATE korva_pcp.item_tabela_pcp SET id_layout_exp = "
                                                       "8 WHERE id_item_tabela_pcp = 1000"}
                                        << "warning: Layout (8) encontra-se Inativo! Alterar o layout do "
                                           "Produto Origem para prosseguir com a "
                                           "cópia! [" +
                                               caixa + "]";
        QTest::newRow("ordem encerrada") << QStringList{"UPDATE korva_pcp.tabela_pcp SET situacao = 'C'"}
                                         << kJanela + ": A Ordem de Produção 100 já foi encerrada.";
        // The box is moved to a production line of a second company.
        QTest::newRow("outra empresa")
            << QStringList{"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'OUTRA')",
                           "INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, "
                           "descricao, "
                           "tipo_processo, ativa) VALUES (20, 2, 'Desossa C', 'D', 1)",
                           "UPDATE korva_pcp.lote_entrada SET id_linha_producao = 20"}
            << kJanela + ": A Etiqueta " + caixa + " pertence a outra empresa!";
        QTest::newRow("outra área") << QStringList{"UPDATE korva_pcp.tabela_pcp SET origem = 'M'"}
                                    << kJanela + ": A Etiqueta " + caixa +
                                           " deverá ser estornada pelo Miúdos!";
        // Both origin columns are cleared for this row.
        QTest::newRow("sem área") << QStringList{"UPDATE korva_pcp.tabela_pcp SET origem = NULL",
                                                 "UPDATE korva_pcp.parametro_lote SET origem = NULL"}
                                  << kJanela + ": A Etiqueta " + caixa +
                                         " não possui área produtora válida e não pode ser estornada!";
    }
    void recusas() {
        QFETCH(QStringList, preparo);
        QFETCH(QString, mensagem);
        m_planta->caixaCompleta(5001);
        for (const QString& sql : preparo)
            m_planta->exec(sql);
        // Taken after the preparation, so the comparison below catches any change made by the
        // refused attempt.
        const QStringList antes = m_planta->retrato();
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        f11(script, *e->form,
            [](TF_ImpressaoEtiquetasDetalhe& d) { estorna(d, PlantaEstorno::numero(5001), "2"); });
        // Exactly one message: the refusal, with no success message after it.
        QCOMPARE(mostrado(script), QStringList{mensagem});
        QCOMPARE(m_planta->retrato(), antes);
        e->form->close();
    }

    // The box shown is the box acted on: a number typed again after the lookup is looked up by OK.
    void numeroAlteradoAntesDoOk() {
        m_planta->caixa(5001, PlantaEstorno::numero(5001));
        m_planta->caixa(5002, PlantaEstorno::numero(5002));
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        f11(script, *e->form, [](TF_ImpressaoEtiquetasDetalhe& d) {
            QTest::keyClicks(d.Edit1, PlantaEstorno::numero(5001));
            // Tab runs the lookup, which fills the serial number label checked next.
            QTest::keyClick(d.Edit1, Qt::Key_Tab);
            QCOMPARE(d.lblNumeroSerie->text(), PlantaEstorno::numero(5001));
            QTest::keyClicks(d.edtMotivoEstorno, QStringLiteral("2"));
            QVERIFY(korva::test::foca(d.Edit1));
            d.Edit1->selectAll();
            // The new number is typed with no Tab or Return, so no lookup runs before F5; OK must
            // look up 5002 itself and act on it, not on the box still displayed.
            QTest::keyClicks(d.Edit1, PlantaEstorno::numero(5002));
            QTest::keyClick(&d, Qt::Key_F5);
        });
        QCOMPARE(estorno(5001), 0);
        QCOMPARE(estorno(5002), 1);
        e->form->close();
    }

    // Identified by its product, the box found (the product's newest) is the one reversed.
    void porProduto() {
        m_planta->caixa(5001, PlantaEstorno::numero(5001), 3);
        m_planta->caixa(5002, PlantaEstorno::numero(5002), 2);
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        f11(script, *e->form, [](TF_ImpressaoEtiquetasDetalhe& d) {
            // The check box switches identification to the product, typed in Edit2.
            QTest::mouseClick(d.CheckBox2, Qt::LeftButton);
            QVERIFY(korva::test::foca(d.Edit2));
            QTest::keyClicks(d.Edit2, QStringLiteral("1001"));
            QTest::keyClick(d.Edit2, Qt::Key_Return);
            // 5002 was made 2 s before the clock and 5001 3 s before, so 5002 is the product's
            // newest box.
            QCOMPARE(d.lblNumeroSerie->text(), PlantaEstorno::numero(5002));
            QCOMPARE(d.Edit1->text(), QString());
            QVERIFY(korva::test::foca(d.edtMotivoEstorno));
            QTest::keyClicks(d.edtMotivoEstorno, QStringLiteral("2"));
            QTest::keyClick(&d, Qt::Key_F5);
        });
        QCOMPARE(mostrado(script), QStringList{kSucesso});
        QCOMPARE(estorno(5001), 0);
        QCOMPARE(estorno(5002), 1);
        e->form->close();
    }

    // Another station reverses the box between the lookup and OK: this one changes nothing more.
    void estornadaPorOutraEstacao() {
        m_planta->caixaCompleta(5001);
        QStringList depois;
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        f11(script, *e->form, [&](TF_ImpressaoEtiquetasDetalhe& d) {
            QTest::keyClicks(d.Edit1, PlantaEstorno::numero(5001));
            QTest::keyClick(d.Edit1, Qt::Key_Return);
            QTest::keyClicks(d.edtMotivoEstorno, QStringLiteral("2"));
            QVERIFY(d.SpeedButton2->isEnabled());
            {
                // A second connection to the same database stands for another station; the block
                // ends the handle before Connections::close, as Qt wants no live handles when a
                // connection is removed.
                QSqlDatabase outra =
                    Connections::openLike(m_planta->amb().db().name(), QStringLiteral("outra_estacao"));
                hostdb::estornaLoteEntrada(outra, 5001, 1);
            }
            Connections::close(QStringLiteral("outra_estacao"));
            // Snapshot after the other station's reversal and before F5, so any further change
            // made by this station shows up in the comparison.
            depois = m_planta->retrato();
            script.shown.clear();
            QTest::keyClick(&d, Qt::Key_F5);
        });
        QCOMPARE(mostrado(script), QStringList{kJanela + ": A Etiqueta " + PlantaEstorno::numero(5001) +
                                               " já passou pelo Estorno!"});
        // The other station's reversal alone: the shelf slot, processes, labels and pre-label row untouched.
        QCOMPARE(m_planta->retrato(), depois);
        // The shelf slot row is still there, because the other station's routine did not touch it
        // and this station did nothing more.
        QCOMPARE(
            m_planta->scalar("SELECT COUNT(*) FROM korva_pcp.item_prateleira WHERE id_lote_entrada = 5001")
                .toInt(),
            1);
        e->form->close();
    }

    // The reversal routine refuses (the company's reason does not exist): nothing is changed, and the
    // operator is told why.
    void motivoInexistente() {
        m_planta->caixaCompleta(5001);
        m_planta->exec("DELETE FROM korva_pcp.producao_automatica"); // Alt+F11 takes no pre-label box
        // Points the company's reversal reason at an id that has no row.
        m_planta->exec("UPDATE korva_pcp.parametros SET id_motivo_estorno = 99");
        const QStringList antes = m_planta->retrato();
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        produz(*e->form);
        script.shown.clear();
        altF11(*e->form);
        // The confirmation question is asked first; the routine's refusal comes after it.
        QCOMPARE(mostrado(script),
                 (QStringList{kPergunta, "critical: Motivo de estorno 99 não cadastrado."}));
        QCOMPARE(m_planta->retrato(), antes);
        // After the refusal the station leaves reversal mode and is back in production.
        QVERIFY(!e->form->estado.Estorno);
        QVERIFY(e->form->estado.producao);
        e->form->close();
    }

    // Alt+F11 within the company's time limit (an empty limit reads as 5 seconds), by the pinned clock.
    void limiteDeTempo_data() {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<QVariant>("limite");
        QTest::addColumn<bool>("estornada");
        // Example: with no limit, 5 s is still within the 5 s default and is reversed, while 6 s
        // is past it; with 60 s, 6 s is reversed and 61 s is not.
        QTest::newRow("6 s, sem limite") << 6 << QVariant() << false;
        QTest::newRow("5 s, sem limite") << 5 << QVariant() << true;
        QTest::newRow("6 s, limite de 60 s") << 6 << QVariant(60) << true;
        QTest::newRow("61 s, limite de 60 s") << 61 << QVariant(60) << false;
    }
    void limiteDeTempo() {
        QFETCH(int, segundos);
        QFETCH(QVariant, limite);
        QFETCH(bool, estornada);
        // A null QVariant binds NULL, the "empty limit" case.
        m_planta->exec("UPDATE korva_pcp.parametros SET limite_tempo_estorno_etiqueta = :l", {{"l", limite}});
        m_planta->caixa(5001, PlantaEstorno::numero(5001), segundos);
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        produz(*e->form);
        script.shown.clear();
        altF11(*e->form);
        QCOMPARE(estorno(5001), estornada ? 1 : 0);
        // The expected production time is the pinned 10:00 minus the box's age; for 6 s it is
        // 09:59:54 of the pinned day.
        const QString feita = QDateTime(PlantaProducao::hoje(), QTime(10, 0))
                                  .addSecs(-segundos)
                                  .toString("dd/MM/yyyy HH:mm:ss");
        QStringList esperado{kPergunta};
        if (!estornada)
            esperado << "warning: ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\nA mesma "
                        "ultrapassou o limite de " +
                            QString::number(limite.isNull() ? 5 : limite.toInt()) +
                            " segundos parametrizados. Data Produção Etiqueta: " + feita + "!";
        QCOMPARE(mostrado(script), esperado);
        e->form->close();
    }

    // Alt+F11 twice reverses the two newest boxes; a third time there is none left.
    void ultimaDuasVezes() {
        m_planta->caixa(5001, PlantaEstorno::numero(5001), 3);
        m_planta->caixa(5002, PlantaEstorno::numero(5002), 2);
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        EstacaoEstorno& f = *e->form;
        produz(f);
        script.shown.clear();
        // The first Alt+F11 takes 5002, made 2 s before the clock and so the newest.
        altF11(f);
        QCOMPARE(estorno(5002), 1);
        QCOMPARE(estorno(5001), 0);
        QCOMPARE(numerosListados(f.grdResumo), QStringList{PlantaEstorno::numero(5001)});
        altF11(f);
        QCOMPARE(estorno(5001), 1);
        QVERIFY(numerosListados(f.grdResumo).isEmpty());
        // With no box left the question is still asked, and the warning follows it.
        altF11(f);
        QCOMPARE(mostrado(script),
                 (QStringList{kPergunta, kPergunta, kPergunta,
                              "warning: ATENÇÃO: Não foi encontrada a última etiqueta para esta "
                              "Estação de Trabalho ou esta O.P! "}));
        // Answering "Não" changes nothing.
        m_planta->caixa(5003, PlantaEstorno::numero(5003), 1);
        // Answers are used in order by the dialogs that ask; Rejected is the "Não" to the
        // confirmation question.
        script.answers = {QDialog::Rejected};
        altF11(f);
        QCOMPARE(estorno(5003), 0);
        f.close();
    }

    // A box taken from the pre-label process is reversed with F11 only.
    void ultimaDePreEtiqueta() {
        // caixaCompleta also creates the pre-label row, which is why Alt+F11 refuses this box;
        // motivoInexistente deletes that row to avoid this.
        m_planta->caixaCompleta(5001);
        const QStringList antes = m_planta->retrato();
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        produz(*e->form);
        script.shown.clear();
        altF11(*e->form);
        QCOMPARE(mostrado(script),
                 (QStringList{kPergunta, "F_MensagemPadrao: Operação não permitida! Última etiqueta "
                                         "gerada através da Pré-Etiqueta. Utilize o botão "
                                         "\"Estorno\" !"}));
        QCOMPARE(m_planta->retrato(), antes);
        e->form->close();
    }

    // Alt+F11 right after F5: the box whose label is still being made is the one reversed, not the one
    // before it.
    void ultimaLogoAposPesagem() {
        QString operador;
        // The setup runs on the environment before the station form is built; it sets reason 1, a
        // 60 s limit and a 'U' right with reading form 'M' for the operator.
        CenarioConfirmacao c([&](test::AmbienteEstacao& a) {
            operador = a.operador();
            a.exec("INSERT INTO korva_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (1, "
                   "'ULTIMA')");
            a.exec(
                "UPDATE korva_pcp.parametros SET id_motivo_estorno = 1, limite_tempo_estorno_etiqueta = 60");
            a.exec("INSERT INTO korva_pcp.parametro_usuario_estorno (codigo_empresa, usuario, "
                   "tipo_permissao_estorno, "
                   "forma_leitura) VALUES (1, :op, 'U', 'M')",
                   {{"op", a.operador()}});
        });
        test::EstacaoConfirmacao& f = c.form();
        // Rights are loaded before the buttons are adjusted, so the buttons follow the new rights.
        f.login().AbreDireitosEstorno();
        f.AjustaBotoesEstorno();
        QTest::keyClick(&f, Qt::Key_F5);
        // The first label is fully written before the second weighing starts.
        QVERIFY(c.aguardaGerador());
        QCOMPARE(c.caixas(), 1);
        const QString primeira =
            c.ambiente().db().scalar("SELECT numero_caixa FROM korva_pcp.lote_entrada").toString();

        // The next label waits at the printer until the reversal has asked for it.
        QSemaphore liberada;
        // The hook runs before each label is written, holding the second label back.
        TGeraEtiquetaTesteira::definirAntesDaGravacao([&](const TEtiqueta&) { liberada.acquire(); });
        c.pesagem(20.5, 0.5, 20.0);
        QTest::keyClick(&f, Qt::Key_F5);
        // The second label is still being made when Alt+F11 is pressed.
        QVERIFY(f.GeradorEmAndamento());
        // Posted to the event loop, so the release runs only once Alt+F11 handling spins the loop,
        // after the reversal has started asking for the newest box.
        QTimer::singleShot(0, [&] { liberada.release(); });
        c.script().shown.clear();
        QTest::keyClick(&f, Qt::Key_F11, Qt::AltModifier);
        // Cleared so the hook does not hold back labels written later.
        TGeraEtiquetaTesteira::definirAntesDaGravacao({});
        QCOMPARE(c.caixas(), 2);
        // Exactly one box other than the first is reversed: the one that was still being made.
        QCOMPARE(
            c.ambiente()
                .db()
                .scalar(
                    "SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE estorno = 1 AND numero_caixa <> :n",
                    {{"n", primeira}})
                .toInt(),
            1);
        QCOMPARE(c.ambiente()
                     .db()
                     .scalar("SELECT estorno FROM korva_pcp.lote_entrada WHERE numero_caixa = :n",
                             {{"n", primeira}})
                     .toInt(),
                 0);
        // The summary lists only the first box, which is still live.
        QCOMPARE(numerosListados(f.grdResumo), QStringList{primeira});
    }

    // A reversed box no longer counts toward its order item: the next box does not close the item.
    void estornadaNaoConta() {
        CenarioConfirmacao c([](test::AmbienteEstacao& a) {
            // The item targets 30 and a reversed 20 sits against it; counting that 20 would change
            // when the item closes.
            a.exec("UPDATE korva_pcp.item_tabela_pcp SET quantidade_produzir = 30, tipo_unidade_medida = 'P' "
                   "WHERE id_item_tabela_pcp = 60");
            a.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
                   "peso, "
                   "producao, estorno, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal) "
                   "VALUES (9001, '000000009001', 100, 20, 0, 1, 100, 60, 10, 'ESTACAO01')");
        });
        QTest::keyClick(&c.form(), Qt::Key_F5);
        QVERIFY(c.aguardaGerador());
        // Both rows exist, the reversed one included, yet the item stays open ('A').
        QCOMPARE(c.caixas(), 2);
        QCOMPARE(c.ambiente()
                     .db()
                     .scalar("SELECT situacao FROM korva_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 60")
                     .toString(),
                 QStringLiteral("A"));
    }

    // Rights: a "U" user reverses only with Alt+F11; a user without a reading form is told to set one up.
    void direitos_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QVariant>("forma");
        QTest::addColumn<bool>("f11");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<int>("estornada"); // the box's estorno after F11 and Alt+F11
        const QString permissao =
            "warning: ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em "
            "Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno Produção.";
        // A 'U' user: the Estorno button is disabled and F11 does nothing, while Alt+F11 asks and
        // reverses.
        QTest::newRow("só a última") << "U" << QVariant("M") << false << QStringList{kPergunta} << 1;
        QTest::newRow("sem forma de leitura")
            << "T" << QVariant() << true << QStringList{permissao, kPergunta, permissao} << 0;
        // Without rights neither key shows anything or changes the box.
        QTest::newRow("sem direito") << "X" << QVariant("M") << false << QStringList{} << 0;
    }
    void direitos() {
        QFETCH(QString, tipo);
        QFETCH(QVariant, forma);
        QFETCH(bool, f11);
        QFETCH(QStringList, mensagens);
        QFETCH(int, estornada);
        m_planta->direitos(tipo, forma);
        m_planta->caixa(5001, PlantaEstorno::numero(5001));
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        EstacaoEstorno& f = *e->form;
        produz(f);
        QCOMPARE(f.B_Estorno->isEnabled(), f11);
        script.shown.clear();
        bool dialogo = false;
        // Only records whether the identification dialog opened; in every row it must not.
        script.onModal = [&](QDialog& d) {
            dialogo = dialogo || qobject_cast<TF_ImpressaoEtiquetasDetalhe*>(&d);
        };
        QTest::keyClick(&f, Qt::Key_F11);
        altF11(f);
        QVERIFY(!dialogo);
        QCOMPARE(mostrado(script), mensagens);
        QCOMPARE(estorno(5001), estornada);
        f.close();
    }

    // A box on a closed pallet with another box: "Não" changes nothing; "Sim" reverses it and the pallet is
    // labelled again with the one box left. A box alone on its closed pallet goes without the question.
    void palletFechado_data() {
        QTest::addColumn<int>("caixasNoPallet");
        QTest::addColumn<int>("resposta");
        QTest::newRow("não") << 2 << int(QDialog::Rejected);
        QTest::newRow("sim") << 2 << int(QDialog::Accepted);
        QTest::newRow("sozinha") << 1 << int(QDialog::Accepted);
    }
    void palletFechado() {
        QFETCH(int, caixasNoPallet);
        QFETCH(int, resposta);
        m_planta->caixa(5001, PlantaEstorno::numero(5001));
        m_planta->caixa(5002, PlantaEstorno::numero(5002));
        m_planta->exec("UPDATE korva_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1 WHERE "
                       "id_item_tabela_pcp = 1000");
        m_planta->exec("INSERT INTO korva_pcp.pallet (id_pallet, id_item_tabela_pcp, situacao, origem) "
                       "VALUES (9, 1000, 'C', 'P')");
        // With 2, boxes 5001 and 5002 are both on pallet 9; with 1, only 5001 is, and it is alone.
        m_planta->exec("UPDATE korva_pcp.lote_entrada SET id_pallet = 9 WHERE id_lote_entrada <= :ultima",
                       {{"ultima", 5000 + caixasNoPallet}});
        const QStringList antes = m_planta->retrato();
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        EstacaoEstorno& f = *e->form;
        // Answers are used in order by the dialogs that ask; the second is the reply to the pallet
        // question when it is asked.
        script.answers = {QDialog::Accepted, resposta};
        f11(script, f, [](TF_ImpressaoEtiquetasDetalhe& d) { estorna(d, PlantaEstorno::numero(5001), "2"); });
        const QString pergunta = kJanela +
                                 ": Atenção! Essa etiqueta pertence ao Pallet 9 já finalizado, caso "
                                 "confirme a operação uma nova Etiqueta de Pallet será impressa!";
        if (caixasNoPallet == 1) {
            QCOMPARE(mostrado(script), QStringList{kSucesso});
            QVERIFY(f.palletsEtiquetados.isEmpty());
        } else if (resposta == QDialog::Rejected) {
            QCOMPARE(mostrado(script), QStringList{pergunta});
            QCOMPARE(m_planta->retrato(), antes);
            QVERIFY(f.palletsEtiquetados.isEmpty());
        } else {
            QCOMPARE(mostrado(script), (QStringList{pergunta, kSucesso}));
            // The pallet is labelled again once, holding the 1 box left.
            QCOMPARE(f.palletsEtiquetados, (QList<std::pair<qint64, int>>{{9, 1}}));
        }
        // Both Accepted rows reverse the box; only the "não" row leaves it live.
        QCOMPARE(estorno(5001), resposta == QDialog::Accepted ? 1 : 0);
        f.close();
    }

    // Until pallet assembly prints pallet labels, and whenever it refuses one, the operator learns that the
    // reversal is done and the new pallet label is not.
    void palletSemEtiqueta_data() {
        QTest::addColumn<int>("pallet");
        QTest::newRow("sem montagem de pallets") << int(EstacaoEstorno::Pallet::Estacao);
        QTest::newRow("etiqueta recusada") << int(EstacaoEstorno::Pallet::Recusa);
    }
    void palletSemEtiqueta() {
        QFETCH(int, pallet);
        m_planta->caixa(5001, PlantaEstorno::numero(5001));
        m_planta->caixa(5002, PlantaEstorno::numero(5002));
        m_planta->exec("UPDATE korva_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1 WHERE "
                       "id_item_tabela_pcp = 1000");
        m_planta->exec("INSERT INTO korva_pcp.pallet (id_pallet, id_item_tabela_pcp, situacao, origem) "
                       "VALUES (9, 1000, 'C', 'P')");
        m_planta->exec("UPDATE korva_pcp.lote_entrada SET id_pallet = 9");
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        // Set before F11 so the reversal uses this pallet-label mode.
        e->form->pallet = EstacaoEstorno::Pallet(pallet);
        f11(script, *e->form,
            [](TF_ImpressaoEtiquetasDetalhe& d) { estorna(d, PlantaEstorno::numero(5001), "2"); });
        // mid(1) skips the first message, the closed-pallet question; success must come before the
        // note that no pallet label was printed.
        QCOMPARE(mostrado(script).mid(1),
                 (QStringList{kSucesso, kJanela + ": A nova Etiqueta do Pallet 9 não foi impressa!"}));
        QCOMPARE(estorno(5001), 1);
        e->form->close();
    }

    // With the approval workflow the reversal waits: the box stays live and whole, the operator is told so,
    // and the box is not sent a second time.
    void aprovacao() {
        m_planta->caixaCompleta(5001);
        // Turns on the production approval workflow.
        m_planta->exec("INSERT INTO korva.config_korva (id_config, utiliza_wf_producao) VALUES (1, 1)");
        UiSeam::Script script;
        UiSeam::ScriptGuard guarda(script);
        auto e = m_planta->abreEstacao();
        f11(script, *e->form,
            [](TF_ImpressaoEtiquetasDetalhe& d) { estorna(d, PlantaEstorno::numero(5001), "2"); });
        QCOMPARE(mostrado(script), QStringList{kJanela + ": Estorno encaminhado para aprovação!"});
        // The box row keeps its live flags, and the extra row at the end marks the pending
        // request.
        QCOMPARE(m_planta->retrato(),
                 (QStringList{"5001|000005001001|0|1||2|0", "--", "1|5001", "2|", "--", "1|5001", "--",
                              "1|5001", "--", "1|5001|", "--", "--", "5001|P", "--", "--"}));
        script.shown.clear();
        // A second request for the same box is refused while the first one waits.
        f11(script, *e->form,
            [](TF_ImpressaoEtiquetasDetalhe& d) { estorna(d, PlantaEstorno::numero(5001), "2"); });
        QCOMPARE(mostrado(script), QStringList{kJanela + ": O Estorno da Etiqueta " +
                                               PlantaEstorno::numero(5001) + " já aguarda aprovação!"});
        e->form->close();
    }
};

// Registers the class with the suite's test registry.
KORVA_TEST_CLASS(TestEstorno);
#include "test_Estorno.moc"
