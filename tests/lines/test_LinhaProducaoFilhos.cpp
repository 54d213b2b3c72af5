#include "LinhasTeste.h"
#include "TestRegistry.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "lines/U_LinhaProducaoFilhos.h"

#include <db/CachedDataSet.h>
#include <widgets/DBComboBox.h>
#include <widgets/DBGrid.h>

#include <QComboBox>
#include <QDir>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTest>

using namespace korva;
using namespace korva::test;
using korva::platform::CachedDataSet;

// The line's child rows and their sub-editors: they reach the database with the line, in its transaction,
// and cancelling the editor leaves every table as it was.
class TestLinhaProducaoFilhos : public QObject {
    Q_OBJECT

    std::unique_ptr<BancadaLinhas> m_b;

    // Runs corpo inside the line editor. The callback is registered before B_Altera is clicked
    // because the editor opens during that click. The aberto flag makes the test fail if the
    // editor never opened, since corpo's assertions would then silently not run.
    void altera(const std::function<void(QDialog&)>& corpo) {
        TF_LinhaProducao& l = m_b->lista();
        bool aberto = false;
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            aberto = true;
            corpo(d);
        });
        clica(&l, "B_Altera");
        QVERIFY(aberto);
    }
    // Only valid for the dialog handed to an altera callback, which is the line's detail editor.
    static TF_LinhaProducaoDetalhe& ed(QDialog& d) { return static_cast<TF_LinhaProducaoDetalhe&>(d); }
    // Makes the named page of PageControl1 current. Tests call it before pressing buttons or
    // reading grids that sit on that page.
    static void pagina(QDialog& d, const char* nome) {
        filho<QTabWidget>(&d, "PageControl1")->setCurrentWidget(filho<QWidget>(&d, nome));
    }
    // QComboBox::setCurrentIndex does not emit activated, which Qt reserves for user interaction.
    // Emitting it by hand lets handlers wired to activated store the chosen colour as a user's
    // pick would.
    static void escolheCor(QDialog& d, int indice) {
        auto* cor = filho<platform::DBComboBox>(&d, "cmbCor");
        cor->setCurrentIndex(indice);
        emit cor->activated(indice);
    }
    // Adds process 1 with input terminal 1 restricted to product 100.
    void incluiProcessoCompleto(QDialog& d) {
        // The callbacks nest in the order the dialogs open. The process sub-editor's callback is
        // armed before b_insereprocesso, and inside it the terminal's callback is armed before
        // btnIncluirTerminalEntrada. The search result is armed before btnIncluirProdutos.
        pagina(d, "TabSheet_Processo");
        m_b->aoAbrir("F_LinhaProducaoDetalheProcesso", [&](QDialog& p) {
            BancadaLinhas::digita(filho<QWidget>(&p, "DBEditProcesso"), "1");
            m_b->aoAbrir("F_LinhaProducaoDetalheProcessoTerminal", [&](QDialog& t) {
                BancadaLinhas::digita(filho<QWidget>(&t, "edtTerminal"), "1");
                // Arms the global search so that the search opened by btnIncluirProdutos returns
                // product 100.
                m_b->escolheNaPesquisa(100);
                clica(&t, "btnIncluirProdutos");
                clica(&t, "B_Grava");
            });
            clica(&p, "btnIncluirTerminalEntrada");
            clica(&p, "B_Grava");
        });
        clica(&d, "b_insereprocesso");
    }
    void processo(int id, int sequencia, const char* entrada, const char* saida, const char* agrupar) {
        m_b->db().exec(
            QStringLiteral(
                "INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, "
                "id_linha_producao, id_processo, sequencia, pesagem_entrada, pesagem_saida, agrupar) "
                "VALUES (:id, 1, :p, :s, :e, :sa, :a)"),
            {{"id", id}, {"p", id - 90}, {"s", sequencia}, {"e", entrada}, {"sa", saida}, {"a", agrupar}});
    }

private slots:
    void init() {
        m_b = std::make_unique<BancadaLinhas>();
        m_b->linha(1, {{"possui_etapas_producao", 1}, {"codigo_almoxarifado_producao", 10}});
    }
    // Destroys the bench after every test, including failed ones.
    void cleanup() { m_b.reset(); }

    // A process built entirely through the sub-editors must stay in memory until the line itself
    // is stored.
    void processWithTerminalAndProductStoredWithTheLine() {
        altera([&](QDialog& d) {
            incluiProcessoCompleto(d);
            QCOMPARE(m_b->mensagens(), QStringList());
            QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo"), 0); // not before the line
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->mensagens(), QStringList());
        // The test typed only the process and the terminal. Sequence, group, weighings and flags
        // are therefore the values the editor gives a new process on this line.
        QCOMPARE(m_b->conta(
                     "korva_pcp.linha_producao_processo",
                     "sequencia = 1 AND agrupar = 'A' AND pesagem_entrada = 'M' AND pesagem_saida = 'M' AND "
                     "codigo_almoxarifado = 10 AND gerar_resultado_custo = 1 AND imprimir_etiqueta = 0"),
                 1);
        // Type E comes from adding the terminal with btnIncluirTerminalEntrada. Balance parameter
        // 1 is the terminal typed as "1".
        QCOMPARE(
            m_b->conta("korva_pcp.linha_producao_proc_terminal", "tipo = 'E' AND id_parametro_balanca = 1"),
            1);
        QCOMPARE(m_b->conta("korva_pcp.linha_proc_terminal_produto", "sequencial_produto = 1"), 1);
        // Reopened, the line shows them again.
        altera([&](QDialog& d) {
            // Reopening reloads the children from the database. The input terminal's alias is read
            // from its balance parameter row.
            QCOMPARE(ed(d).Filhos->Q_Processos->recordCount(), 1);
            QCOMPARE(ed(d).DS_TerminalEntrada->dataSet()->recordCount(), 1);
            QCOMPARE(ed(d).DS_TerminalEntrada->dataSet()->value("NOME_ALIAS").toString(),
                     QStringLiteral("Corte 1"));
            // Rejecting closes the editor without the save question, so nothing more is stored.
            d.done(QDialog::Rejected);
        });
    }

    // Cancelling the editor (closing it and answering No) stores nothing and undoes nothing stored.
    void cancelLeavesEveryTableAsItWas() {
        // Stored process 92 is deleted in the editor below. It must still exist afterwards,
        // because the cancel undoes nothing that was already stored.
        processo(92, 1, "M", "M", "A");
        altera([&](QDialog& d) {
            incluiProcessoCompleto(d);
            // Responses are queued in the order the questions come: Yes confirms deleting row 92,
            // and No refuses to save when B_Sair asks.
            QVERIFY(ed(d).Filhos->Q_Processos->locate("ID_LINHA_PRODUCAO_PROCESSO", 92));
            m_b->responde({QMessageBox::Yes});
            clica(&d, "b_excluiprocesso");
            m_b->responde({QMessageBox::No});
            clica(&d, "B_Sair");
        });
        // Only the last question is checked, the one asked on closing. The deletion's confirmation
        // came before it.
        QCOMPARE(m_b->mensagens("question").last(),
                 QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo", "id_linha_producao_processo = 92"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_proc_terminal"), 0);
        QCOMPARE(m_b->conta("korva_pcp.linha_proc_terminal_produto"), 0);
    }

    // Each row gives the text typed as the process and the first message the bench must record.
    // "2" matches seeded row 92, whose id_processo is 92 - 90 = 2.
    void processChecks_data() {
        QTest::addColumn<QString>("processo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("same process twice")
            << "2"
            << "Atenção! Este processo já está cadastrado para esta linha de produção!";
        QTest::newRow("no process") << ""
                                    << "Atenção! É obrigatório informar um Processo!";
        QTest::newRow("unknown process") << "9"
                                         << "Processo não cadastrado no sistema! Por favor, verifique! ";
    }
    // Seeds process 92, tries to add another process through the sub-editor, and checks that the
    // refusal leaves the editor's process list at the single stored row.
    void processChecks() {
        QFETCH(QString, processo);
        QFETCH(QString, mensagem);
        this->processo(92, 1, "M", "M", "A");
        altera([&](QDialog& d) {
            pagina(d, "TabSheet_Processo");
            m_b->aoAbrir("F_LinhaProducaoDetalheProcesso", [&](QDialog& p) {
                // The empty row types nothing, so the sub-editor is saved with no process at all.
                if (!processo.isEmpty())
                    BancadaLinhas::digita(filho<QWidget>(&p, "DBEditProcesso"), processo);
                clica(&p, "B_Grava");
                QVERIFY(p.isVisible()); // refused: the sub-editor stays open with what was typed
                // Queues No for the next question the bench answers, so leaving the refused
                // sub-editor stores nothing.
                m_b->responde({QMessageBox::No});
            });
            clica(&d, "b_insereprocesso");
            // Still only the seeded process: the refused one never reached the editor's child
            // rows.
            QCOMPARE(ed(d).Filhos->Q_Processos->recordCount(), 1);
            d.done(QDialog::Rejected);
        });
        // value(0) yields an empty string when nothing was recorded, so a missing message fails
        // the comparison instead of crashing.
        QCOMPARE(m_b->mensagens().value(0), mensagem);
    }

    // An automatic output needs the next process of its group weighed automatically at the input. Changed
    // processes that fail are refused before anything is asked or stored; processes stored as they are
    // never keep the line from closing.
    void closingCheck_data() {
        // Process 91 (sequence 1, group A, input A) and 92 (sequence 2) as stored; 92's input changed to
        // novaEntrada in its sub-editor (empty: nothing changed); the line then closed or saved.
        QTest::addColumn<QString>("saida91");
        // The stored values of process 92 that are varied per row; 91's input is always A.
        QTest::addColumn<QString>("entrada92");
        QTest::addColumn<QString>("saida92");
        QTest::addColumn<QString>("agrupar92");
        QTest::addColumn<QString>("novaEntrada");
        // True when the editor must refuse and stay open with the warning.
        QTest::addColumn<bool>("recusa");
        // Each case becomes two data rows, one per closing button. This checks that closing with
        // B_Sair and saving with B_Grava apply the same check.
        const struct {
            const char* nome;
            const char *saida91, *entrada92, *saida92, *agrupar92, *novaEntrada;
            bool recusa;
        } casos[] = {
            {"stored processes that fail", "A", "M", "M", "A", "", false},
            {"next of the group weighs by hand", "A", "A", "M", "A", "MANUAL", true},
            {"next of the group weighs automatically", "A", "M", "M", "A", "AUTOMÁTICA", false},
            {"next is of another group", "A", "M", "M", "B", "AUTOMÁTICA", true},
            {"no automatic output", "M", "A", "M", "A", "MANUAL", false},
            {"last step weighs by hand in and automatically out", "A", "A", "A", "A", "MANUAL", false},
        };
        // Row tags read "case name, button", for example "next is of another group, B_Sair";
        // closingCheck recovers the button from the tag.
        for (const auto& c : casos)
            for (const char* botao : {"B_Sair", "B_Grava"})
                QTest::addRow("%s, %s", c.nome, botao)
                    << c.saida91 << c.entrada92 << c.saida92 << c.agrupar92 << c.novaEntrada << c.recusa;
    }
    void closingCheck() {
        QFETCH(QString, saida91);
        QFETCH(QString, entrada92);
        QFETCH(QString, saida92);
        QFETCH(QString, agrupar92);
        QFETCH(QString, novaEntrada);
        QFETCH(bool, recusa);
        // section(", ", -1) keeps the text after the last ", ". For "no automatic output, B_Grava"
        // that gives "B_Grava". The case names contain no ", " of their own.
        const QString botao = QString::fromLatin1(QTest::currentDataTag()).section(", ", -1);
        // Process 91 is always sequence 1, group A and automatic at the input; only its output
        // varies.
        processo(91, 1, "A", qPrintable(saida91), "A");
        processo(92, 2, qPrintable(entrada92), qPrintable(saida92), qPrintable(agrupar92));
        bool aberto = false;
        altera([&](QDialog& d) {
            pagina(d, "TabSheet_Processo");
            if (!novaEntrada.isEmpty()) {
                // The process must be current in the editor's list so that b_modificaProcesso
                // opens row 92 rather than row 91.
                QVERIFY(ed(d).Filhos->Q_Processos->locate("ID_LINHA_PRODUCAO_PROCESSO", 92));
                m_b->aoAbrir("F_LinhaProducaoDetalheProcesso", [&](QDialog& p) {
                    auto* entrada = filho<platform::DBComboBox>(&p, "DBComboBoxEntrada");
                    // findText matches the combo's displayed text, such as "MANUAL" or
                    // "AUTOMÁTICA", not the stored letter. activated is emitted by hand as in
                    // escolheCor.
                    const int i = entrada->findText(novaEntrada);
                    entrada->setCurrentIndex(i);
                    emit entrada->activated(i);
                    clica(&p, "B_Grava");
                });
                clica(&d, "b_modificaProcesso");
            }
            // Yes is queued only where a passing change is closed with B_Sair, which asks whether
            // to save. B_Grava stores without asking, and the assertions below expect a refused
            // close to ask nothing.
            if (botao == "B_Sair" && !novaEntrada.isEmpty() && !recusa)
                m_b->responde({QMessageBox::Yes});
            clica(&d, qPrintable(botao));
            // A refused close leaves the editor visible, so this flag is what is compared with
            // recusa.
            aberto = d.isVisible();
            if (aberto) { // lets the test close it
                // Clears the refused child change before rejecting. The gravada check below
                // expects 92's stored input unchanged in refused cases.
                ed(d).Filhos->Cancela();
                d.done(QDialog::Rejected);
            }
        });
        QCOMPARE(aberto, recusa);
        const QString aviso = "Atenção! Para existir uma pesagem de saída marcada como Automática, é "
                              "necessário ter um processo "
                              "seguinte agrupado, cuja a Pesagem de Entrada seja Automática.";
        // Passing cases must record no message at all, not even an unrelated warning.
        QCOMPARE(m_b->mensagens(), recusa ? QStringList{aviso} : QStringList{});
        // Refused: asked nothing, stored nothing. Passed: the change is stored (asked when closing).
        QCOMPARE(m_b->mensagens("question"), botao == "B_Sair" && !novaEntrada.isEmpty() && !recusa
                                                 ? QStringList{"Dados alterados. Deseja gravar o registro?"}
                                                 : QStringList{});
        const QString gravada = m_b->valor("SELECT pesagem_entrada FROM korva_pcp.linha_producao_processo "
                                           "WHERE id_linha_producao_processo = 92")
                                    .toString();
        // The column stores one letter: "AUTOMÁTICA" is stored as "A" and "MANUAL" as "M". Refused
        // or unchanged cases keep the seeded entrada92.
        QCOMPARE(gravada, recusa || novaEntrada.isEmpty() ? entrada92 : novaEntrada.left(1));
    }

    void inputsAndIndicatorsStoredWithTheLine() {
        altera([&](QDialog& d) {
            // The inputs sub-editor is opened from SpeedButton4 on the accounting page. Its
            // callback is armed first.
            pagina(d, "TabSheetContabil");
            m_b->aoAbrir("F_LinhaProducaoDetalheInsumos", [&](QDialog& i) {
                BancadaLinhas::digita(filho<QWidget>(&i, "edtFamilia"), "1");
                BancadaLinhas::digita(filho<QWidget>(&i, "edtGrupo"), "1");
                BancadaLinhas::digita(filho<QWidget>(&i, "edtConta"), "1001");
                clica(&i, "B_Grava");
            });
            clica(&d, "SpeedButton4");
            pagina(d, "tabIndicadores");
            QVector<double> iniciais;
            m_b->aoAbrir("F_LinhaProducaoDetalheIndicadores", [&](QDialog& ind) {
                // The indicators and item sub-editors are TF_DetailGrid5 dialogs, so their
                // MainTable holds the row being edited.
                auto* self = static_cast<TF_DetailGrid5*>(&ind);
                // With no indicator stored yet, a new indicator starts on indicator 1.
                QCOMPARE(self->MainTable->value("ID_INDICADOR").toInt(), 1);
                // Two consecutive items are added, ending at 10 and then at 20. The second item's
                // initial limit is read before it is typed, to see what the sub-editor proposed.
                for (const char* final_ : {"10", "20"}) {
                    // final_ is captured by value so that each registered callback keeps its own
                    // limit rather than referring to the loop variable.
                    m_b->aoAbrir("F_LinhaProducaoDetalheIndicadoresItens", [&, final_](QDialog& it) {
                        auto* item = static_cast<TF_DetailGrid5*>(&it);
                        iniciais << item->MainTable->value("LIMITE_INICIAL").toDouble();
                        BancadaLinhas::digita(filho<QWidget>(&it, "edtFaixaFinal"), final_);
                        escolheCor(it, 3);
                        clica(&it, "B_Grava");
                    });
                    clica(&ind, "b_IncluiItem");
                }
                clica(&ind, "B_Grava");
            });
            clica(&d, "b_IncluirIndicador");
            // The first item starts at 0. The second is expected to start just above the first
            // item's final limit of 10, at 10.001.
            QCOMPARE(iniciais, (QVector<double>{0.0, 10.001}));
            // Indicators, like the other children, are not written until the line is saved.
            QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador"), 0);
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->mensagens(), QStringList());
        // The debit account stored for typed account 1001 is expected to be 501.
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_contabil",
                            "codigo_familia = 1 AND codigo_grupo = 1 AND codigo_conta_debito = 501"),
                 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador", "id_indicador = 1"), 1);
        // Colour index 3 chosen in both items is expected to be stored as '#008000'.
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador_item", "cor = '#008000'"), 2);
        QCOMPARE(
            m_b->valor("SELECT MAX(limite_final) FROM korva_pcp.linha_producao_indicador_item").toDouble(),
            20.0);
    }

    // Weight ranges of one indicator may not overlap.
    void rangeChecks_data() {
        // The range typed in the new item, its final limit, and the expected last message (empty
        // when accepted).
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("mensagem");
        const QString dentro =
            "Atenção! A Faixa %1 informada já está dentro de outro intervalo de faixa cadastrado. "
            "Por favor verifique.";
        // Seeded ranges are 0–10 and 20–30. Range 15–25 puts its final limit 25 inside 20–30, so
        // the message names the Final limit.
        QTest::newRow("encloses another's initial limit") << "15"
                                                          << "25" << dentro.arg("Final");
        // Range 5–15 starts inside 0–10, so the Inicial limit is named even though 15 falls in the
        // gap.
        QTest::newRow("encloses only another's final limit") << "5"
                                                             << "15" << dentro.arg("Inicial");
        QTest::newRow("lies inside another range") << "2"
                                                   << "3" << dentro.arg("Inicial");
        QTest::newRow("inverted range")
            << "19"
            << "11"
            << "Atenção! A Faixa Final deve ser maior ou igual à Faixa Inicial. Por favor verifique.";
        // Range 11–19 lies in the gap between 10 and 20, so it is accepted and stored as a third
        // item.
        QTest::newRow("free range") << "11"
                                    << "19"
                                    << "";
    }
    void rangeChecks() {
        QFETCH(QString, inicial);
        QFETCH(QString, final_);
        QFETCH(QString, mensagem);
        m_b->db().exec(
            "INSERT INTO korva_pcp.linha_producao_indicador (id_linha_producao_indicador, id_indicador, "
            "id_linha_producao) VALUES (1, 1, 1)");
        m_b->db().exec("INSERT INTO korva_pcp.linha_producao_indicador_item (id_linha_producao_indicador_it, "
                       "id_linha_producao_indicador, limite_inicial, limite_final, cor) VALUES "
                       "(901, 1, 0, 10, '#ff0000'), (902, 1, 20, 30, '#0000ff')");
        altera([&](QDialog& d) {
            pagina(d, "tabIndicadores");
            m_b->aoAbrir("F_LinhaProducaoDetalheIndicadores", [&](QDialog& ind) {
                QVERIFY(!filho<QWidget>(&ind, "cmbIndicadores")->isEnabled()); // it has items
                m_b->aoAbrir("F_LinhaProducaoDetalheIndicadoresItens", [&](QDialog& it) {
                    BancadaLinhas::digita(filho<QWidget>(&it, "edtFaixaInicial"), inicial);
                    BancadaLinhas::digita(filho<QWidget>(&it, "edtFaixaFinal"), final_);
                    escolheCor(it, 0);
                    clica(&it, "B_Grava");
                    // A refused item keeps its sub-editor open; No is queued for the question that
                    // leaving it brings.
                    if (!mensagem.isEmpty()) {
                        QVERIFY(it.isVisible());
                        m_b->responde({QMessageBox::No});
                    }
                });
                clica(&ind, "b_IncluiItem");
                clica(&ind, "B_Grava");
            });
            clica(&d, "B_AlteraIndicador");
            clica(&d, "B_Grava");
        });
        // ultimaMensagem is empty in the accepted case, matching the free range's empty expected
        // message.
        QCOMPARE(m_b->ultimaMensagem(), mensagem);
        // The two seeded items plus one when the new range was accepted.
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador_item"), mensagem.isEmpty() ? 3 : 2);
    }

    // A user picked from the employees of the line's company, shown by type name and shift check boxes;
    // at most one shift, a manager none; the grid's own keys add no user.
    void usersAndShifts() {
        // Database users are the server's login roles of the application on PostgreSQL (the cluster's,
        // kept between tests), rows of korva.usuario on SQLite.
        const QString usuario = QStringLiteral("OPERADOR_LINHA");
        // On PostgreSQL the user must exist as a login role, created only if it is missing.
        // Otherwise a row in korva.usuario plays that part.
        if (TestDatabase::isPostgres())
            m_b->db().exec(
                "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'operador_linha') "
                "THEN CREATE ROLE operador_linha LOGIN IN ROLE korva_user; END IF; END $$");
        else
            m_b->db().exec("INSERT INTO korva.usuario (usuario, ativo) VALUES ('OPERADOR_LINHA', 1)");
        // Employee 1 is linked to the user through username, and to company 1 below. This makes
        // the user eligible to be picked for the line.
        m_b->db().exec(
            "INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username) VALUES (1, 'Teste', :u)",
            {{"u", usuario}});
        m_b->db().exec(
            "INSERT INTO korva_rh.funcionario_empresa (codigo_funcionario, codigo_empresa) VALUES (1, 1)");
        // Turns on production shifts for the line, which shows the shift columns of the users
        // grid.
        m_b->db().exec("UPDATE korva_pcp.linha_producao SET utiliza_turno_producao = 1");
        // When this directory is set, the test saves a screenshot of the users page into it;
        // otherwise nothing is written.
        const QString pasta = qEnvironmentVariable("KORVA_GRAB_DIR");
        altera([&](QDialog& d) {
            pagina(d, "TabSheet1");
            // Arms the search opened by SpeedButton1 to return this user.
            m_b->escolheNaPesquisa(usuario);
            clica(&d, "SpeedButton1");
            CachedDataSet* u = ed(d).Filhos->Q_Usuarios;
            QCOMPARE(u->recordCount(), 1);
            auto* grade = filho<platform::DBGrid>(&d, "DBGridUsuarios");
            // Row 0 of the grid's model, the only user row in this test.
            const auto celula = [grade](int coluna) { return grade->model()->index(0, coluna); };
            // Text as the column's delegate renders it, so the check sees the type's name rather
            // than the stored code.
            const auto texto = [grade, celula](int coluna) {
                return static_cast<QStyledItemDelegate*>(grade->itemDelegateForColumn(coluna))
                    ->displayText(celula(coluna).data(), QLocale());
            };
            // Clicks the centre of the cell on the viewport, toggling the shift check box the way
            // a user's click would.
            const auto marca = [grade, celula](int coluna) {
                QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                                  grade->visualRect(celula(coluna)).center());
            };
            QCOMPARE(texto(1), QStringLiteral("Operacional"));
            QVERIFY(!grade->isColumnHidden(2) && !grade->isColumnHidden(3)); // the plant's two shifts
            QVERIFY(grade->isColumnHidden(4) && grade->isColumnHidden(5));
            // Column 2 is TURNO1 and column 3 is TURNO2, going by the fields checked after each
            // click.
            marca(2);
            QCOMPARE(u->value("TURNO1").toInt(), 1);
            marca(3); // a second shift replaces the first
            QCOMPARE(u->value("TURNO1").toInt(), 0);
            QCOMPARE(u->value("TURNO2").toInt(), 1);
            if (!pasta.isEmpty())
                d.grab().save(QDir(pasta).filePath(QStringLiteral("linha_usuarios.png")));
            // The type is chosen by its name; a manager has no shift.
            grade->setCurrentIndex(celula(1));
            // Opening the editor of the type column creates a QComboBox inside the viewport, which
            // is where it is looked up.
            grade->edit(celula(1));
            auto* tipo = grade->viewport()->findChild<QComboBox*>();
            QVERIFY(tipo);
            QCOMPARE(tipo->itemText(1), QStringLiteral("Gerencial"));
            tipo->setCurrentIndex(1);
            // Tab leaves the editor, which commits the chosen name to the row as code G.
            QTest::keyClick(tipo, Qt::Key_Tab);
            QCOMPARE(u->value("TIPO_USUARIO").toString(), QStringLiteral("G"));
            QCOMPARE(texto(1), QStringLiteral("Gerencial"));
            // Turning the user into a manager cleared the shift chosen earlier.
            QCOMPARE(u->value("TURNO2").toInt(), 0);
            // Clicking a shift for a manager leaves it unset.
            marca(2);
            QCOMPARE(u->value("TURNO1").toInt(), 0);
            // Down on the last row adds no user without a name.
            grade->setFocus();
            grade->setCurrentIndex(celula(0));
            // Down on the last row would normally append a row. The count staying at 1 shows no
            // empty user was added.
            QTest::keyClick(grade, Qt::Key_Down);
            QCOMPARE(u->recordCount(), 1);
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->mensagens(), QStringList());
        // All three shifts must be 0 for the stored manager.
        QCOMPARE(m_b->conta("korva_pcp.usuario_linha_producao",
                            "tipo_usuario = 'G' AND turno1 = 0 AND turno2 = 0 AND turno3 = 0"),
                 1);
        QCOMPARE(m_b->valor("SELECT usuario FROM korva_pcp.usuario_linha_producao").toString(), usuario);
    }

    // Inputs accounting: a family and group the line already accounts for is refused by the sub-editor;
    // another family takes the group's check again.
    void inputsChecks_data() {
        // Family typed first; the group is always 1 and the account 1001.
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("outraFamilia"); // typed after the group (empty: none)
        QTest::addColumn<QStringList>("mensagens");
        // Expected as "family/group", split on '/' when the stored row is counted.
        QTest::addColumn<QString>("gravado"); // the new row's family/group when stored
        // Seeded row 61 already accounts for family 1 and group 1, so the same pair is refused.
        QTest::newRow("family and group already accounted")
            << "1"
            << ""
            << QStringList{"Atenção! Esta família e grupo já estão cadastrados para esta linha de produção! "
                           "Por favor verifique!"}
            << "";
        QTest::newRow("another family that has the group") << "1"
                                                           << "2" << QStringList{} << "2/1";
        // Family 3 is expected to lack group 1, so the group is cleared and saving fails for want
        // of a group. Both messages are recorded in that order.
        QTest::newRow("another family without the group")
            << "1"
            << "3"
            << QStringList{"Grupo não está cadastrado ou não está ativo.",
                           "É obrigatório informar o grupo! Por favor verifique!"}
            << "";
    }
    void inputsChecks() {
        QFETCH(QString, familia);
        QFETCH(QString, outraFamilia);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, gravado);
        m_b->db().exec(
            "INSERT INTO korva_pcp.linha_producao_contabil (id_linha_producao_contabil, "
            "id_linha_producao, codigo_familia, codigo_grupo, codigo_conta_debito) VALUES (61, 1, 1, "
            "1, 501)");
        altera([&](QDialog& d) {
            pagina(d, "TabSheetContabil");
            m_b->aoAbrir("F_LinhaProducaoDetalheInsumos", [&](QDialog& i) {
                auto& sub = static_cast<TF_DetailGrid5&>(i);
                BancadaLinhas::digita(filho<QWidget>(&i, "edtFamilia"), familia);
                BancadaLinhas::digita(filho<QWidget>(&i, "edtGrupo"), "1");
                BancadaLinhas::digita(filho<QWidget>(&i, "edtConta"), "1001");
                // Retyping the family after the group re-checks the group against the new family.
                // The group and its description are expected to be cleared only when that check
                // fails.
                if (!outraFamilia.isEmpty()) {
                    BancadaLinhas::digita(filho<QWidget>(&i, "edtFamilia"), outraFamilia);
                    QCOMPARE(sub.MainTable->value("CODIGO_FAMILIA").toString(), outraFamilia);
                    QCOMPARE(sub.MainTable->value("CODIGO_GRUPO").isNull(), !mensagens.isEmpty());
                    QCOMPARE(sub.MainTable->value("DESC_GRUPO").isNull(), !mensagens.isEmpty());
                }
                clica(&i, "B_Grava");
                // A refused sub-editor stays visible; queuing No lets leaving it discard the row.
                if (i.isVisible()) { // refused: the sub-editor kept the row
                    QVERIFY(!mensagens.isEmpty());
                    m_b->responde({QMessageBox::No});
                }
            });
            clica(&d, "SpeedButton4");
            // With nothing to store, the editor's child changes are dropped before B_Grava, so the
            // count below stays at the seeded row.
            if (gravado.isEmpty()) // nothing to store: leave
                ed(d).Filhos->Cancela();
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->mensagens(), mensagens);
        // One seeded row, plus the new one when the sub-editor accepted it.
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_contabil"), gravado.isEmpty() ? 1 : 2);
        if (!gravado.isEmpty())
            QCOMPARE(m_b->conta("korva_pcp.linha_producao_contabil",
                                QStringLiteral("codigo_familia = %1 AND codigo_grupo = %2")
                                    .arg(gravado.section('/', 0, 0), gravado.section('/', 1, 1))),
                     1);
    }

    // Stored children altered and deleted in the editor reach the database with the line, and the line
    // shows them so when opened again.
    void alterAndDeleteStoredChildren() {
        // Two stored processes in group A, with an input terminal 81 on 91 and an output terminal
        // 82 on 92. There are products 71 and 72 under 81 and 73 under 82, two inputs rows, and
        // indicators 51 and 52 with one item each.
        processo(91, 1, "M", "M", "A");
        processo(92, 2, "M", "M", "A");
        for (const char* sql :
             {"INSERT INTO korva_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, "
              "id_linha_producao_processo, tipo, id_parametro_balanca) VALUES (81, 91, 'E', 1), "
              "(82, 92, 'S', 2)",
              "INSERT INTO korva_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, "
              "sequencial_produto, id_linha_producao_proc_term) VALUES (71, 1, 81), (72, 2, 81), "
              "(73, 1, 82)",
              "INSERT INTO korva_pcp.linha_producao_contabil (id_linha_producao_contabil, "
              "id_linha_producao, codigo_familia, codigo_grupo, codigo_conta_debito) VALUES "
              "(61, 1, 1, 1, 501), (62, 1, 2, 1, 501)",
              "INSERT INTO korva_pcp.linha_producao_indicador (id_linha_producao_indicador, id_indicador, "
              "id_linha_producao) VALUES (51, 1, 1), (52, 2, 1)",
              "INSERT INTO korva_pcp.linha_producao_indicador_item (id_linha_producao_indicador_it, "
              "id_linha_producao_indicador, limite_inicial, limite_final, cor) VALUES "
              "(41, 51, 0, 10, '#ff0000'), (42, 52, 0, NULL, '#0000ff')"})
            m_b->db().exec(QString::fromUtf8(sql));
        altera([&](QDialog& d) {
            // Process 91: another group; its input terminal loses product 200. Process 92 goes.
            pagina(d, "TabSheet_Processo");
            CachedDataSet* processos = ed(d).Filhos->Q_Processos;
            // The editor's process list must be on row 91 for b_modificaProcesso to open it.
            QVERIFY(processos->locate("ID_LINHA_PRODUCAO_PROCESSO", 91));
            m_b->aoAbrir("F_LinhaProducaoDetalheProcesso", [&](QDialog& p) {
                BancadaLinhas::digita(filho<QWidget>(&p, "DBEditAgrupar"), "b");
                m_b->aoAbrir("F_LinhaProducaoDetalheProcessoTerminal", [&](QDialog& t) {
                    auto* produtos = filho<platform::DBGrid>(&t, "DBGridProdutos");
                    // The grid must be on product 200 so that btnExcluirProdutos removes that
                    // product. Yes answers its confirmation.
                    QVERIFY(produtos->dataSet()->locate("CODIGO_PRODUTO", 200));
                    m_b->responde({QMessageBox::Yes});
                    clica(&t, "btnExcluirProdutos");
                    clica(&t, "B_Grava");
                });
                clica(&p, "btnAlteraTerminal");
                clica(&p, "B_Grava");
            });
            clica(&d, "b_modificaProcesso");
            // Deleting process 92 is expected to take its terminal 82 and product 73 with it when
            // the line is stored.
            QVERIFY(processos->locate("ID_LINHA_PRODUCAO_PROCESSO", 92));
            m_b->responde({QMessageBox::Yes});
            clica(&d, "b_excluiprocesso");
            // Inputs: row 61 takes account 1002 (of a branch); row 62 goes.
            pagina(d, "TabSheetContabil");
            CachedDataSet* contabil = ed(d).Filhos->Q_Contabil;
            QVERIFY(contabil->locate("ID_LINHA_PRODUCAO_CONTABIL", 61));
            m_b->aoAbrir("F_LinhaProducaoDetalheInsumos", [&](QDialog& i) {
                // Typed account 1002 is expected to be stored as debit account 502 with the
                // description "Conta da filial".
                BancadaLinhas::digita(filho<QWidget>(&i, "edtConta"), "1002");
                clica(&i, "B_Grava");
            });
            clica(&d, "SpeedButton8");
            QVERIFY(contabil->locate("ID_LINHA_PRODUCAO_CONTABIL", 62));
            m_b->responde({QMessageBox::Yes});
            clica(&d, "SpeedButton5");
            // Indicators: the item of 51 turns green; indicator 52 goes (its item with it).
            pagina(d, "tabIndicadores");
            CachedDataSet* indicadores = ed(d).Filhos->Q_Indicadores;
            // Indicator 51 is current, so B_AlteraIndicador edits its single item.
            QVERIFY(indicadores->locate("ID_LINHA_PRODUCAO_INDICADOR", 51));
            m_b->aoAbrir("F_LinhaProducaoDetalheIndicadores", [&](QDialog& ind) {
                m_b->aoAbrir("F_LinhaProducaoDetalheIndicadoresItens", [&](QDialog& it) {
                    escolheCor(it, 3);
                    clica(&it, "B_Grava");
                });
                clica(&ind, "b_AlteraItem");
                clica(&ind, "B_Grava");
            });
            clica(&d, "B_AlteraIndicador");
            QVERIFY(indicadores->locate("ID_LINHA_PRODUCAO_INDICADOR", 52));
            m_b->responde({QMessageBox::Yes});
            // Deleting indicator 52 is expected to remove its item 42 as well.
            clica(&d, "B_ExcluirIndicador");
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->mensagens(), QStringList());
        // Only process 91 remains, regrouped to B; typed "b" is stored as "B".
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo",
                            "id_linha_producao_processo = 91 AND agrupar = 'B'"),
                 1);
        // Terminal 81 and its remaining product 71 are left once product 200 and everything under
        // process 92 are gone.
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_proc_terminal"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_proc_terminal_produto"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_proc_terminal_produto", "id_linha_proc_terminal_produto = 71"),
                 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_contabil"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_contabil",
                            "id_linha_producao_contabil = 61 AND codigo_conta_debito = 502"),
                 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador_item"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador_item", "cor = '#008000'"), 1);
        // Opened again, the line shows what was stored.
        altera([&](QDialog& d) {
            TFilhosLinha& f = *ed(d).Filhos;
            QCOMPARE(f.Q_Processos->recordCount(), 1);
            QCOMPARE(f.Q_Processos->value("AGRUPAR").toString(), QStringLiteral("B"));
            QCOMPARE(ed(d).DS_TerminalEntrada->dataSet()->value("QUANTIDADE_PRODUTOS").toInt(), 1);
            QCOMPARE(f.Q_Contabil->recordCount(), 1);
            QCOMPARE(f.Q_Contabil->value("DESC_CONTA").toString(), QStringLiteral("Conta da filial"));
            QCOMPARE(f.Q_Indicadores->recordCount(), 1);
            // Itens returns the items of the given indicator, here the one remaining indicator.
            QCOMPARE(f.Itens(f.Q_Indicadores->value("ID_LINHA_PRODUCAO_INDICADOR"))->value("COR").toString(),
                     QStringLiteral("#008000"));
            d.done(QDialog::Rejected);
        });
        // The questions in the order asked: the product deletion, then one each for the process,
        // the inputs row and the indicator.
        QCOMPARE(m_b->mensagens("question"),
                 QStringList({"Deseja excluir o(s) registro(s) selecionado(s)?", "Deseja excluir registro?",
                              "Deseja excluir registro?", "Deseja excluir registro?"}));
    }

    // A child statement that fails when the line is stored stores nothing, neither the line nor any
    // other child; the editor keeps every change, and storing again once the fault is gone stores all.
    void failingChildStoresNothing() {
        altera([&](QDialog& d) {
            // A change to the line itself, so the failed save also has a parent row to keep back.
            ed(d).MainTable->setValue("DESCRICAO", "Alterada");
            incluiProcessoCompleto(d);
            // Meanwhile the workstation of the terminal is removed.
            m_b->db().exec("DELETE FROM korva_pcp.parametro_balanca WHERE id_parametro_balanca = 1");
            clica(&d, "B_Grava");
            QVERIFY(d.isVisible());
            // Exactly one critical message is expected for the whole failed save.
            QCOMPARE(m_b->mensagens("critical").size(), 1); // the database's refusal, on the error form
            // The description still reads "Linha 1", showing that the line's own update did not
            // survive the failed child insert.
            QCOMPARE(m_b->valor("SELECT descricao FROM korva_pcp.linha_producao").toString(),
                     QStringLiteral("Linha 1"));
            QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo"), 0);
            QCOMPARE(m_b->conta("korva_pcp.linha_producao_proc_terminal"), 0);
            QCOMPARE(m_b->conta("korva_pcp.linha_proc_terminal_produto"), 0);
            // The editor still holds the changed description and the new process, so saving again
            // needs no retyping.
            QCOMPARE(ed(d).MainTable->value("DESCRICAO").toString(), QStringLiteral("Alterada"));
            QCOMPARE(ed(d).Filhos->Q_Processos->recordCount(), 1);
            // The workstation is back: the same save stores everything.
            m_b->db().exec("INSERT INTO korva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, "
                           "estacao, nome_alias) VALUES (1, 1, 'PC-CORTE', 'Corte 1')");
            // Same button, same in-memory changes: the second save must write the line and all
            // three child levels.
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->valor("SELECT descricao FROM korva_pcp.linha_producao").toString(),
                 QStringLiteral("Alterada"));
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_proc_terminal"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_proc_terminal_produto"), 1);
    }
};

// Registers the class with the project's test registry. The moc include below is needed because
// the Q_OBJECT class is declared in a .cpp file.
KORVA_TEST_CLASS(TestLinhaProducaoFilhos);
#include "test_LinhaProducaoFilhos.moc"
