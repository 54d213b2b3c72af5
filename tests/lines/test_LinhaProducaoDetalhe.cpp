/*
 * Qt Test cases drive the production-line editor dialog through a bench object that stores lines
 * with chosen column values and records the messages the forms show. Each test registers a handler
 * for a named dialog with aoAbrir, then clicks B_Altera on the list form, so the handler runs
 * while the editor is showing. Inside, tests type codes, press F3, click options, pick combo items
 * or switch pages, then check the bound dataset's columns, the last message, the focus and the
 * widgets' states. The helper altera discards the dataset's and the children's pending edits after
 * each body, so only tests that click B_Grava themselves store anything. init builds a fresh bench
 * before each test function and data row, and cleanup destroys it afterwards.
 */
#include "LinhasTeste.h"
#include "TestRegistry.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "lines/U_LinhaProducaoFilhos.h"

#include <db/CachedDataSet.h>
#include <widgets/DBCheckBox.h>
#include <widgets/DBComboBox.h>
#include <widgets/DBEdit.h>
#include <widgets/RadioGroup.h>

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::test;
using korva::platform::CachedDataSet;

// The line editor's pages: its code fields (typed, unknown, another company's, F3), the options that
// enable, hide and clear one another, and a layout that fits a 1366x768 screen.
class TestLinhaProducaoDetalhe : public QObject {
    Q_OBJECT

    std::unique_ptr<BancadaLinhas> m_b;

    // Opens line 1 in the editor and runs the body inside it.
    void altera(const std::function<void(QDialog&, CachedDataSet&)>& corpo) {
        // The list form's MainTable is the dataset the editor is bound to; the body receives it as
        // t and reads the edited line's columns from it.
        TF_LinhaProducao& l = m_b->lista();
        // Set only when the handler runs, so the QVERIFY after the click fails if B_Altera did not
        // open the editor, instead of the body's checks being silently skipped.
        bool aberto = false;
        // The handler is registered before the click that opens the editor, so the body runs while
        // the dialog is on screen.
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            aberto = true;
            corpo(d, *l.MainTable);
            // Cancelling the dataset's pending updates and then the child records' edits means no
            // body leaves anything stored, so the next data row starts from the same stored line.
            l.MainTable->cancelUpdates();
            // The cast assumes the dialog opened under this name is a TF_LinhaProducaoDetalhe,
            // whose Filhos member holds the line's child records.
            static_cast<TF_LinhaProducaoDetalhe&>(d).Filhos->Cancela();
        });
        // Clicking B_Altera on the list opens the editor, which fires the handler registered
        // above.
        clica(&l, "B_Altera");
        QVERIFY(aberto);
    }
    // PageControl1 is the editor's tab widget; pages are looked up inside the dialog by object
    // name.
    static QTabWidget* abas(QDialog& d) { return filho<QTabWidget>(&d, "PageControl1"); }
    // Makes a page current so its fields are shown; a widget on a hidden page cannot take focus or
    // receive typed keys.
    static void mostraPagina(QDialog& d, const char* pagina) {
        abas(d)->setCurrentWidget(filho<QWidget>(&d, pagina));
    }

private slots:
    // A new bench for each test function and each data row, so stored lines, lookup handlers and
    // recorded messages do not carry over between rows.
    void init() { m_b = std::make_unique<BancadaLinhas>(); }
    // Resetting the pointer destroys the bench after each row, before init builds the next.
    void cleanup() { m_b.reset(); }

    // A typed code fills its description; an unknown one, a text or another company's code is refused
    // with its message and leaves no code behind.
    void typedCodes_data() {
        // pagina is the page holding the field, campo the edit's object name, texto the text typed
        // into it.
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        // coluna is the code column that should hold the typed code; an empty coluna skips the
        // check that a refused code left it null.
        QTest::addColumn<QString>("coluna");
        // descricao is the description column filled by the lookup, and esperada its expected
        // text, empty when the code is refused.
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("esperada");
        // mensagem is the expected last message; empty means the code is accepted and nothing may
        // be shown.
        QTest::addColumn<QString>("mensagem");
        // Warehouse 10 is accepted on DBEdit5 and fills NOME_ALMOXARIFADO_PRODUCAO; the same code
        // 10 is the one F3 picks in f3PicksACode.
        QTest::newRow("warehouse") << "TabSheet_Geral"
                                   << "DBEdit5"
                                   << "10"
                                   << "CODIGO_ALMOXARIFADO_PRODUCAO"
                                   << "NOME_ALMOXARIFADO_PRODUCAO"
                                   << "Almox Produção"
                                   << "";
        // Code 20 is refused on this field with one message, and on the input warehouse field
        // below with a different one, so each field's own message is checked.
        QTest::newRow("warehouse of another company") << "TabSheet_Geral"
                                                      << "DBEdit5"
                                                      << "20"
                                                      << "CODIGO_ALMOXARIFADO_PRODUCAO"
                                                      << "NOME_ALMOXARIFADO_PRODUCAO"
                                                      << ""
                                                      << "Almoxarifado não cadastrado ou inativo no Sistema!";
        QTest::newRow("cost object") << "TabSheet_Geral"
                                     << "DBEdit3"
                                     << "1"
                                     << "CODIGO_OBJETO_CUSTO"
                                     << "DESC_OBJETO_CUSTO"
                                     << "Desossa"
                                     << "";
        // coluna is empty here, so only the description and the message are checked for this
        // refused cost object.
        QTest::newRow("inactive cost object") << "TabSheet_Geral"
                                              << "DBEdit3"
                                              << "2"
                                              << ""
                                              << "DESC_OBJETO_CUSTO"
                                              << ""
                                              << "Objeto de Custo inválido ou não cadastrado.";
        // Layout 5 is accepted as the pre-label layout; the same id is located by the error and
        // quantity label buttons in lookupButtonServesItsField.
        QTest::newRow("pre-label layout") << "tabAutomacao"
                                          << "DBEdit1etqprod"
                                          << "5"
                                          << "ID_LAYOUT_PRE_ETQ_PRODUTO"
                                          << "DESCRICAO_ETQPROD"
                                          << "Etiqueta OP"
                                          << "";
        // As with the inactive cost object, coluna is empty and the code column is not checked.
        QTest::newRow("inactive layout") << "tabAutomacao"
                                         << "DBEdit1etqprod"
                                         << "6"
                                         << ""
                                         << "DESCRICAO_ETQPROD"
                                         << ""
                                         << "Etiqueta não Cadastrada no Sistema!";
        // Movement type 30 is accepted for the requisition; 31 in the next row is refused here,
        // though optionRules stores 31 as the return entry movement.
        QTest::newRow("movement type") << "TabSheetMateriaPrima"
                                       << "edtTipoMov"
                                       << "30"
                                       << "TIPO_MOVIMENTACAO_REQUISICAO"
                                       << "DESC_TIPO_MOVIMENTACAO"
                                       << "Requisição"
                                       << "";
        QTest::newRow("entry movement as input movement") << "TabSheetMateriaPrima"
                                                          << "edtTipoMov"
                                                          << "31"
                                                          << "TIPO_MOVIMENTACAO_REQUISICAO"
                                                          << "DESC_TIPO_MOVIMENTACAO"
                                                          << ""
                                                          << "Tipo Movimentação inválida ou não cadastrada.";
        // Warehouse 20 on the input warehouse field: refused, with the message naming the company.
        QTest::newRow("input warehouse of another company")
            << "TabSheetMateriaPrima"
            << "edtAlmInsumos"
            << "20"
            << "CODIGO_ALMOXARIFADO_INSUMO"
            << "NOME_ALMOXARIFADO_INSUMO"
            << ""
            << "Almoxarifado inválido ou não cadastrado para essa empresa.";
        // Account 1000 is refused as a consumption account, yet accepted as the labour debit
        // account below with the description "Custos", so each field applies its own rule to the
        // same number.
        QTest::newRow("consumption account with sub-accounts")
            << "TabSheetMateriaPrima"
            << "edtContaContabilConsumo"
            << "1000"
            << "CODIGO_CONTA_CONTABIL_CONSUMO"
            << "DESC_CONTA_CONTABIL_CONSUMO"
            << ""
            << "Conta Contabil não é de ultimo nível ou não cadastrada.";
        // Account 1001 is accepted here and fills "Mão de obra".
        QTest::newRow("consumption account of the last level") << "TabSheetMateriaPrima"
                                                               << "edtContaContabilConsumo"
                                                               << "1001"
                                                               << "CODIGO_CONTA_CONTABIL_CONSUMO"
                                                               << "DESC_CONTA_CONTABIL_CONSUMO"
                                                               << "Mão de obra"
                                                               << "";
        // Account 1000 typed into the labour debit field is accepted and fills "Custos".
        QTest::newRow("labour account by number") << "TabSheetContabil"
                                                  << "DBEditContaDebMo"
                                                  << "1000"
                                                  << "CONTA_DEBITO_MAO_OBRA"
                                                  << "DESC_DEBITO_MO"
                                                  << "Custos"
                                                  << "";
        // Account 1002 is accepted on the labour credit field while 1003 in the next row is
        // refused on the same field.
        QTest::newRow("account of a branch") << "TabSheetContabil"
                                             << "DBEditContaCrMo"
                                             << "1002"
                                             << "CONTA_CREDITO_MAO_OBRA"
                                             << "DESC_CREDITO_MO"
                                             << "Conta da filial"
                                             << "";
        QTest::newRow("account of another company")
            << "TabSheetContabil"
            << "DBEditContaCrMo"
            << "1003"
            << "CONTA_CREDITO_MAO_OBRA"
            << "DESC_CREDITO_MO"
            << ""
            << "Conta Contabil não está ativa ou não está cadastrada.";
        // History 7 is accepted and history 8 in the next row is refused; both rows keep coluna,
        // so the refused one must leave ID_HISTORICO_MAO_OBRA null.
        QTest::newRow("history by code") << "TabSheetContabil"
                                         << "DBEditHistMo"
                                         << "7"
                                         << "ID_HISTORICO_MAO_OBRA"
                                         << "DESC_HIST_MO"
                                         << "Apropriação"
                                         << "";
        QTest::newRow("unknown history") << "TabSheetContabil"
                                         << "DBEditHistMo"
                                         << "8"
                                         << "ID_HISTORICO_MAO_OBRA"
                                         << "DESC_HIST_MO"
                                         << ""
                                         << "Histórico não está cadastrado.";
    }
    void typedCodes() {
        QFETCH(QString, pagina);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, coluna);
        QFETCH(QString, descricao);
        QFETCH(QString, esperada);
        QFETCH(QString, mensagem);
        m_b->linha(1);
        altera([&](QDialog& d, CachedDataSet& t) {
            mostraPagina(d, qPrintable(pagina));
            auto* edit = filho<QWidget>(&d, qPrintable(campo));
            // The checks that follow read the result right after digita returns, so the field's
            // validation and lookup must have run by then.
            BancadaLinhas::digita(edit, texto);
            // Compared in both branches, so an accepted code must leave the last message empty,
            // and a refused one must show exactly its row's text.
            QCOMPARE(m_b->ultimaMensagem(), mensagem);
            QCOMPARE(t.value(descricao).toString(), esperada);
            // Accepted: the code column holds a value and the focus has moved on from the field.
            if (mensagem.isEmpty()) {
                QVERIFY(!t.value(coluna).isNull());
                QVERIFY(!edit->hasFocus());
            } else {
                // QTRY_VERIFY keeps processing events until the condition holds or it times out,
                // giving the form time to put the focus back after its message.
                QTRY_VERIFY(edit->hasFocus()); // the operator stays in the field
                // Rows with an empty coluna skip this null check.
                if (!coluna.isEmpty())
                    QVERIFY(t.value(coluna).isNull());
            }
        });
    }

    // A text in a number field is refused before any lookup and leaves the field as it was.
    void textInNumberField() {
        // Uses the same production warehouse field, DBEdit5, as the first rows of typedCodes.
        m_b->linha(1);
        altera([&](QDialog& d, CachedDataSet& t) {
            auto* edit = filho<QWidget>(&d, "DBEdit5");
            BancadaLinhas::digita(edit, "abc");
            // Only that some message is shown is checked, not its text.
            QVERIFY(!m_b->ultimaMensagem().isEmpty());
            // The code column stays null and the focus returns to the field, as for a refused
            // code.
            QVERIFY(t.value("CODIGO_ALMOXARIFADO_PRODUCAO").isNull());
            QTRY_VERIFY(edit->hasFocus());
        });
    }

    // F3 opens the lookup on the field's query; the pick lands in the field and is checked.
    void f3PicksACode() {
        // The lookup handler is registered before the editor opens, so it is ready when F3 opens
        // F_PesquisaGlobal5 inside the body.
        m_b->linha(1);
        // Filled from inside the lookup's handler and checked after the key press returns.
        QString consulta;
        m_b->aoAbrir("F_PesquisaGlobal5", [&](QDialog&) {
            // F_PesquisaGlobal5 is the lookup form's global instance; its Query is the dataset the
            // operator picks from.
            platform::CachedDataSet* q = F_PesquisaGlobal5->Query;
            consulta = q->text();
            // The lookup's query is positioned on code 10 in its first column, the pick the body
            // then expects in the field.
            QVERIFY(q->locate(q->fieldNames().value(0), 10));
            // The count 2 is the number of warehouses this line's company has in the bench's data.
            QCOMPARE(q->recordCount(), 2); // only the line's company's warehouses
        });
        altera([&](QDialog& d, CachedDataSet& t) {
            auto* edit = filho<QWidget>(&d, "DBEdit5");
            // foca must succeed before the key is sent, so a field that cannot take focus fails
            // here rather than at the F3 check.
            QVERIFY(foca(edit));
            QTest::keyClick(edit, Qt::Key_F3);
            // The handler ran during the key click, so consulta already holds the lookup's query
            // text.
            QVERIFY(consulta.contains("v_almoxarifado"));
            QCOMPARE(t.value("CODIGO_ALMOXARIFADO_PRODUCAO").toInt(), 10);
            QCOMPARE(t.value("NOME_ALMOXARIFADO_PRODUCAO").toString(), QStringLiteral("Almox Produção"));
        });
    }

    // The options that enable, hide and clear others. Each row: the line's stored values, what the
    // operator does ("name" clicks, "name:N" chooses item N of a radio group or combo box), the values
    // expected afterwards ("NULL" for none) and the controls' states.
    void optionRules_data() {
        // linha holds lower-case stored columns passed to the bench; valores holds upper-case
        // dataset field names checked after the action.
        QTest::addColumn<QVariantMap>("linha");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QVariantMap>("valores");
        // controles maps a widget name to "visible", "hidden", "enabled", "disabled" or "tab";
        // "tab" means the widget is a page of PageControl1 whose tab must be shown.
        QTest::addColumn<QVariantMap>("controles");
        // Choosing button 1 of rgTipoProcesso on a default line stores TIPO_PROCESSO "M" and shows
        // the slaughter panel.
        QTest::newRow("slaughter line")
            << QVariantMap{} << "rgTipoProcesso:1" << QVariantMap{{"TIPO_PROCESSO", "M"}}
            << QVariantMap{{"pnlTipoAbate", "visible"},
                           {"chk_data_producao_igual_program", "enabled"},
                           {"edtDiasLimiteDataAbate", "hidden"},
                           {"pnlFormaEntrada", "hidden"},
                           {"chk_utiliza_mix_corte", "disabled"}};
        // The line starts as "M" with the programmed date ticked; choosing button 2 unticks it
        // (stored 0) and disables the box.
        QTest::newRow("carcass rail unticks the programmed date")
            << QVariantMap{{"tipo_processo", "M"}, {"data_producao_igual_program", 1}} << "rgTipoProcesso:2"
            << QVariantMap{{"DATA_PRODUCAO_IGUAL_PROGRAM", 0}}
            << QVariantMap{{"edtDiasLimiteDataAbate", "visible"},
                           {"chk_data_producao_igual_program", "disabled"},
                           {"pnlTipoAbate", "hidden"}};
        // A plain click on the mixed-cut box also changes TIPO_PROCESSO, to "D".
        QTest::newRow("mixed cut makes a deboning line")
            << QVariantMap{} << "chk_utiliza_mix_corte"
            << QVariantMap{{"TIPO_PROCESSO", "D"}, {"UTILIZA_MIX_CORTE", 1}}
            << QVariantMap{{"pnlFormaEntrada", "visible"}};
        // Unticking the order choice clears the barcode option to 0 and the entry label layout 5
        // and its description to null.
        QTest::newRow("no order choice clears the order label")
            << QVariantMap{{"permite_selecionar_op", 1},
                           {"localiza_op_said_prod_codbarra", 1},
                           {"id_layout_etq_entrada_desossa", 5}}
            << "chk_permite_selecionar_op"
            << QVariantMap{{"LOCALIZA_OP_SAID_PROD_CODBARRA", 0},
                           {"ID_LAYOUT_ETQ_ENTRADA_DESOSSA", "NULL"},
                           {"DESCRICAO_ETIQUETA", "NULL"}}
            << QVariantMap{{"chk_localiza_op_said_prod_codbarra", "disabled"}, {"btnEtiqueta", "disabled"}};
        // Unticking the technical sheet clears lot 40 and origin 8, with the origin's description.
        QTest::newRow("technical sheet off clears lot and origin")
            << QVariantMap{{"gera_materia_prima_produto", 1},
                           {"id_parametro_lote", 40},
                           {"id_procedencia", 8}}
            << "chk_gera_materia_prima_produto"
            << QVariantMap{{"NUMERO_LOTE", "NULL"},
                           {"ID_PROCEDENCIA", "NULL"},
                           {"DESCRICAO_PROCEDENCIA", "NULL"}}
            << QVariantMap{{"btnLote", "disabled"}, {"btnProcedencia", "disabled"}};
        // Return movement 31 is cleared together with its description when the return option is
        // unticked.
        QTest::newRow("return off clears its movement type")
            << QVariantMap{{"utiliza_retorno_materia_prima", 1}, {"tp_mov_entrada_retorno_des", 31}}
            << "chk_utiliza_retorno_materia_prima"
            << QVariantMap{{"TP_MOV_ENTRADA_RETORNO_DES", "NULL"}, {"DESC_MOV_ENTRADA_RETORNO_DES", "NULL"}}
            << QVariantMap{{"btnRetornoMateriaPrima", "disabled"}};
        QTest::newRow("processes page follows the stages option")
            << QVariantMap{} << "chk_possui_etapas_producao" << QVariantMap{{"POSSUI_ETAPAS_PRODUCAO", 1}}
            << QVariantMap{{"TabSheet_Processo", "tab"}};
        QTest::newRow("slaughter lots open their options")
            << QVariantMap{} << "chk_lote_abate_etiqueta" << QVariantMap{{"LOTE_ABATE_ETIQUETA", 1}}
            << QVariantMap{{"chk_lote_abate_etiqueta_op", "enabled"}, {"rgComportamentoPadrao", "disabled"}};
        QTest::newRow("partial closing opens the work-in-progress accounts")
            << QVariantMap{} << "chk_permite_fechar_op_elaboracao"
            << QVariantMap{{"PERMITE_FECHAR_OP_ELABORACAO", 1}}
            << QVariantMap{{"btnContaDebitoEla", "enabled"}, {"edtHistoricoElabo", "enabled"}};
        // Ticking one piece option stores 0 in the other and disables it; the next row unticks the
        // other option and expects this one enabled.
        QTest::newRow("piece options exclude each other")
            << QVariantMap{{"utiliza_esteira_automatizada", 1}} << "chk_pre_etiqueta_qtd_produtos"
            << QVariantMap{{"PRE_ETIQUETA_QTD_PRODUTOS", 1}, {"UTILIZA_PRE_ETQ_QUANTIDADE", 0}}
            << QVariantMap{{"chk_utiliza_pre_etq_quantidade", "disabled"}};
        QTest::newRow("unticked quantity label frees the other piece option")
            << QVariantMap{{"utiliza_esteira_automatizada", 1}, {"utiliza_pre_etq_quantidade", 1}}
            << "chk_utiliza_pre_etq_quantidade"
            << QVariantMap{{"PRE_ETIQUETA_QTD_PRODUTOS", 0}, {"UTILIZA_PRE_ETQ_QUANTIDADE", 0}}
            << QVariantMap{{"chk_pre_etiqueta_qtd_produtos", "enabled"}};
        // Choosing item 0 of the supplier combo stores "Aplipack", clears host, port, timeout and
        // pre-label layout, and sets the two pre-label options to 0 and 1.
        QTest::newRow("supplier change clears the automation")
            << QVariantMap{{"utiliza_esteira_automatizada", 1},
                           {"fornecedor_esteira_automat", "Torfresma"},
                           {"host_automatizacao", "10.0.0.1"},
                           {"port_automatizacao", 9000},
                           {"timeout_pesagem", 300},
                           {"id_layout_pre_etq_produto", 5},
                           {"pre_etiqueta_saida_producao", 1}}
            << "DBLookupComboBox1forne:0"
            << QVariantMap{{"FORNECEDOR_ESTEIRA_AUTOMAT", "Aplipack"},
                           {"HOST_AUTOMATIZACAO", "NULL"},
                           {"PORT_AUTOMATIZACAO", "NULL"},
                           {"TIMEOUT_PESAGEM", "NULL"},
                           {"ID_LAYOUT_PRE_ETQ_PRODUTO", "NULL"},
                           {"PRE_ETIQUETA_SAIDA_PRODUCAO", 0},
                           {"PRE_ETIQUETA_IDALFANUMERICO", 1}}
            << QVariantMap{{"pnlHostAutomacao", "visible"}, {"chk_pre_etiqueta_idalfanumerico", "disabled"}};
    }
    void optionRules() {
        QFETCH(QVariantMap, linha);
        QFETCH(QString, acao);
        QFETCH(QVariantMap, valores);
        QFETCH(QVariantMap, controles);
        m_b->linha(1, linha);
        altera([&](QDialog& d, CachedDataSet& t) {
            // A plain click action has no colon, so partes holds one entry and partes[1] is read
            // only for radio groups and combo boxes.
            const QStringList partes = acao.split(':');
            // QVERIFY2 on the next line fails with the widget's name when the dialog has no widget
            // of that name.
            QWidget* alvo = filho<QWidget>(&d, qPrintable(partes[0]));
            QVERIFY2(alvo, qPrintable(partes[0]));
            // Walks up from the target to the dialog; an ancestor that is a page of PageControl1
            // is made current, so the target is shown before it is operated.
            for (QWidget* p = alvo->parentWidget(); p; p = p->parentWidget())
                if (abas(d)->indexOf(p) >= 0)
                    abas(d)->setCurrentWidget(p);
            // A radio group is operated by a left mouse click on its button N, as the operator
            // would.
            if (auto* r = qobject_cast<platform::RadioGroup*>(alvo)) {
                QTest::mouseClick(r->button(partes[1].toInt()), Qt::LeftButton);
            } else if (auto* c = qobject_cast<QComboBox*>(alvo)) {
                // setCurrentIndex alone does not emit activated, which Qt emits only for a user's
                // pick, so the test emits it to run the form's reaction to a chosen item.
                c->setCurrentIndex(partes[1].toInt());
                emit c->activated(partes[1].toInt());
            } else {
                // QAbstractButton::click does nothing on a disabled button, so a disabled option
                // fails here with its name instead of later at a value check.
                QVERIFY2(alvo->isEnabled(), qPrintable(partes[0]));
                // The static_cast assumes any widget that is neither a radio group nor a combo box
                // is a button.
                static_cast<QAbstractButton*>(alvo)->click();
            }
            // Values are compared as strings, so a stored 1 matches the row's 1 and "M" matches
            // "M"; the text "NULL" instead requires a null column.
            for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
                if (it.value().toString() == QLatin1String("NULL"))
                    QVERIFY2(t.value(it.key()).isNull(), qPrintable(it.key()));
                else
                    QCOMPARE(t.value(it.key()).toString(), it.value().toString());
            }
            // Each named control is looked up and must exist before its state is read.
            for (auto it = controles.cbegin(); it != controles.cend(); ++it) {
                QWidget* w = filho<QWidget>(&d, qPrintable(it.key()));
                QVERIFY2(w, qPrintable(it.key()));
                const QString estado = it.value().toString();
                // "visible" and "hidden" test isHidden, the widget's own hidden state regardless
                // of its parents; any state other than these and "tab" tests isEnabled against
                // "enabled".
                if (estado == QLatin1String("tab"))
                    QVERIFY2(abas(d)->isTabVisible(abas(d)->indexOf(w)), qPrintable(it.key()));
                else if (estado == QLatin1String("visible") || estado == QLatin1String("hidden"))
                    QVERIFY2(w->isHidden() == (estado == QLatin1String("hidden")), qPrintable(it.key()));
                else
                    QVERIFY2(w->isEnabled() == (estado == QLatin1String("enabled")), qPrintable(it.key()));
            }
        });
    }

    // Opening a line changes none of its stored values: closing it untouched asks nothing, and saving it
    // untouched stores what was there.
    void openingChangesNothing_data() {
        // grava chooses B_Grava (true) or B_Sair (false) to close the editor untouched.
        QTest::addColumn<QVariantMap>("linha");
        QTest::addColumn<bool>("grava");
        // Each line below yields two rows, one closed and one saved, named for example "deboning
        // line with the programmed date, closed".
        const QList<QPair<const char*, QVariantMap>> linhas{
            {"conveyor line with a weighing timeout",
             {{"utiliza_esteira_automatizada", 1},
              {"fornecedor_esteira_automat", "Torfresma"},
              {"timeout_pesagem", 300},
              {"port_automatizacao", 9000},
              {"id_layout_pre_etq_produto", 5},
              {"pre_etiqueta_saida_producao", 1}}},
            {"Aplipack line with a ping timeout",
             {{"utiliza_esteira_automatizada", 1},
              {"fornecedor_esteira_automat", "Aplipack"},
              {"timeout_pesagem", 150},
              {"host_automatizacao", "10.0.0.9"},
              {"pre_etiqueta_idalfanumerico", 1}}},
            {"deboning line with the programmed date", {{"data_producao_igual_program", 1}}},
            {"order by barcode without the order choice",
             {{"localiza_op_said_prod_codbarra", 1}, {"id_layout_etq_entrada_desossa", 5}}},
            {"without a conveyor supplier", {{"utiliza_esteira_automatizada", 0}}},
        };
        // The structured binding splits each pair into the row's base name and the line's stored
        // values.
        for (const auto& [nome, linha] : linhas) {
            QTest::newRow(qPrintable(QStringLiteral("%1, closed").arg(QLatin1String(nome))))
                << linha << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, saved").arg(QLatin1String(nome)))) << linha << true;
        }
    }
    // Opens the editor directly instead of through altera, since a saving row must not have its
    // edits cancelled.
    void openingChangesNothing() {
        QFETCH(QVariantMap, linha);
        QFETCH(bool, grava);
        m_b->linha(1, linha);
        // A snapshot of the stored row taken before the editor opens; every column in it is
        // compared afterwards.
        const QVariantMap antes = m_b->linhaGravada(1);
        TF_LinhaProducao& l = m_b->lista();
        bool fechou = false;
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            // The handler closes the dialog at once, changing nothing, with the row's button.
            clica(&d, grava ? "B_Grava" : "B_Sair");
            // True only if the click hid the dialog, so a save or exit that kept the dialog open
            // fails at the QVERIFY after the click.
            fechou = !d.isVisible();
        });
        clica(&l, "B_Altera");
        QVERIFY(fechou);
        // No question may be asked on closing, and the unfiltered list of messages must be empty
        // too.
        QCOMPARE(m_b->mensagens("question"), QStringList());
        QCOMPARE(m_b->mensagens(), QStringList());
        const QVariantMap depois = m_b->linhaGravada(1);
        // Every column of the earlier snapshot must match after closing; a failure names the
        // column with its old and new values.
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            QVERIFY2(depois.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + it.value().toString() + " -> " +
                                depois.value(it.key()).toString()));
    }

    // A search button serves its own field: the pick lands there and the focus stays there (fields that
    // share the button's F3 do not take it over).
    void lookupButtonServesItsField_data() {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("coluna");
        // valor is the code located in the lookup and expected afterwards in the dataset column.
        QTest::addColumn<int>("valor");
        QTest::newRow("warehouse address") << "TabSheet_Geral"
                                           << "SpeedButton7"
                                           << "DBEdit7"
                                           << "ID_ENDERECO_ALMOXARIFADO" << 100;
        QTest::newRow("error label layout") << "tabAutomacao"
                                            << "SpeedButtonetqerro"
                                            << "DBEdit1etqerro"
                                            << "ID_LAYOUT_PRE_ETQ_ERRO" << 5;
        QTest::newRow("quantity label layout") << "tabAutomacao"
                                               << "SpeedButtonbtetqquantd"
                                               << "DBEdit1etqquantd"
                                               << "ID_LAYOUT_PRE_ETQ_QUANTIDADE" << 5;
    }
    void lookupButtonServesItsField() {
        QFETCH(QString, pagina);
        QFETCH(QString, botao);
        QFETCH(QString, campo);
        QFETCH(QString, coluna);
        QFETCH(int, valor);
        // The line starts with production warehouse 10 and the error label option ticked before
        // any button is clicked.
        m_b->linha(1, {{"codigo_almoxarifado_producao", 10}, {"imprime_etiqueta_erro", 1}});
        // Counts how many lookups open, so a single button click must open exactly one.
        int pesquisas = 0;
        m_b->aoAbrir("F_PesquisaGlobal5", [&](QDialog&) {
            ++pesquisas;
            platform::CachedDataSet* q = F_PesquisaGlobal5->Query;
            // Positions the lookup's query on the row's code in its first column, the value
            // expected in the field afterwards.
            QVERIFY(q->locate(q->fieldNames().value(0), valor));
        });
        altera([&](QDialog& d, CachedDataSet& t) {
            mostraPagina(d, qPrintable(pagina));
            clica(&d, qPrintable(botao));
            // One lookup per click, and the picked code in the button's own column.
            QCOMPARE(pesquisas, 1);
            QCOMPARE(t.value(coluna).toInt(), valor);
            QCOMPARE(m_b->mensagens(), QStringList());
            // QTRY_COMPARE polls while processing events until the focus reaches the button's own
            // field, not another field sharing the same F3.
            QTRY_COMPARE(d.focusWidget(), filho<QWidget>(&d, qPrintable(campo)));
        });
    }

    // What one line's options disabled or hid is worked out again for the next line: opening a line
    // after another shows it exactly as opening it first.
    void optionsFollowEachLine() {
        m_b->linha(1, {{"utiliza_esteira_automatizada", 1},
                       {"fornecedor_esteira_automat", "Torfresma"},
                       {"permite_selecionar_op", 1},
                       {"gera_materia_prima_produto", 1},
                       {"utiliza_retorno_materia_prima", 1},
                       {"permite_fechar_op_elaboracao", 1},
                       {"lote_abate_etiqueta", 1},
                       {"tipo_processo", "M"}});
        m_b->linha(2);
        TF_LinhaProducao& l = m_b->lista();
        // Records each named widget's state, such as "enabled", "disabled hidden" or "enabled
        // read-only", skipping unnamed widgets and Qt's internal "qt_" children.
        const auto estados = [](QDialog& d) {
            QMap<QString, QString> e;
            for (QWidget* w : d.findChildren<QWidget*>()) {
                if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                    continue;
                const auto* edit = qobject_cast<QLineEdit*>(w);
                e[w->objectName()] = QStringLiteral("%1%2%3")
                                         .arg(w->isEnabled() ? "enabled" : "disabled")
                                         .arg(w->isHidden() ? " hidden" : "")
                                         .arg(edit && edit->isReadOnly() ? " read-only" : "");
            }
            // Tab visibility is recorded separately, under "tab " followed by the page's name, as
            // "shown" or "hidden".
            auto* abas = filho<QTabWidget>(&d, "PageControl1");
            for (int i = 0; i < abas->count(); ++i)
                e["tab " + abas->widget(i)->objectName()] = abas->isTabVisible(i) ? "shown" : "hidden";
            return e;
        };
        // Positions the list on the given line id, opens its editor with the body, then cancels
        // all edits as altera does.
        const auto abre = [&](int linha, const std::function<void(QDialog&)>& corpo) {
            QVERIFY(l.MainTable->locate("ID_LINHA_PRODUCAO", linha));
            m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
                corpo(d);
                l.MainTable->cancelUpdates();
                static_cast<TF_LinhaProducaoDetalhe&>(d).Filhos->Cancela();
            });
            // The list form must be shown again before its B_Altera is clicked.
            QVERIFY(mostra(&l));
            clica(&l, "B_Altera");
        };
        QMap<QString, QString> primeira, depois;
        abre(2, [&](QDialog& d) { primeira = estados(d); });
        abre(1, [&](QDialog& d) {
            mostraPagina(d, "tabAutomacao");
            auto* fornecedor = filho<QComboBox>(&d, "DBLookupComboBox1forne");
            fornecedor->setCurrentIndex(0);
            emit fornecedor->activated(0);
            for (const char* opcao : {"chk_utiliza_pre_etq_quantidade", "chk_imprime_etiqueta_erro"})
                static_cast<QAbstractButton*>(filho<QWidget>(&d, opcao))->click();
            mostraPagina(d, "TabSheet_Geral");
            static_cast<QAbstractButton*>(filho<QWidget>(&d, "chk_permite_selecionar_op"))->click();
        });
        abre(2, [&](QDialog& d) { depois = estados(d); });
        // Only the keys of the first snapshot are compared; a widget that appears only in the
        // later one is not checked.
        for (auto it = primeira.cbegin(); it != primeira.cend(); ++it)
            QVERIFY2(depois.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + it.value() + " -> " + depois.value(it.key())));
    }

    // A line without a conveyor supplier shows "Nenhum"; choosing "Nenhum" stores none.
    void noSupplierShowsNenhum() {
        m_b->linha(1, {{"utiliza_esteira_automatizada", 1}});
        m_b->linha(2, {{"utiliza_esteira_automatizada", 1}, {"fornecedor_esteira_automat", "Asuan"}});
        // When KORVA_GRAB_DIR is set, a picture of the automation page is saved there; otherwise
        // nothing is written.
        const QString pasta = qEnvironmentVariable("KORVA_GRAB_DIR");
        altera([&](QDialog& d, CachedDataSet&) {
            mostraPagina(d, "tabAutomacao");
            QCOMPARE(filho<QComboBox>(&d, "DBLookupComboBox1forne")->currentText(), QStringLiteral("Nenhum"));
            if (!pasta.isEmpty())
                d.grab().save(QDir(pasta).filePath(QStringLiteral("linha_sem_esteira.png")));
        });
        TF_LinhaProducao& l = m_b->lista();
        QVERIFY(l.MainTable->locate("ID_LINHA_PRODUCAO", 2));
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            mostraPagina(d, "tabAutomacao");
            auto* fornecedor = filho<QComboBox>(&d, "DBLookupComboBox1forne");
            QCOMPARE(fornecedor->currentText(), QStringLiteral("Asuan"));
            // findText gives the "Nenhum" item's index, which is chosen and emitted as an
            // operator's pick before saving.
            const int nenhum = fornecedor->findText("Nenhum");
            fornecedor->setCurrentIndex(nenhum);
            emit fornecedor->activated(nenhum);
            clica(&d, "B_Grava");
        });
        QVERIFY(mostra(&l));
        clica(&l, "B_Altera");
        // Reads the stored column straight from the database: after saving "Nenhum" it must be
        // null.
        QVERIFY(m_b->valor("SELECT fornecedor_esteira_automat FROM korva_pcp.linha_producao "
                           "WHERE id_linha_producao = 2")
                    .isNull());
    }

    // An existing line keeps its company and factory code; a new one takes both.
    void companyAndFactoryCode() {
        m_b->linha(1);
        altera([&](QDialog& d, CachedDataSet&) {
            // For an existing line, the company field DBEdit2 and the factory code field are
            // disabled, and the focus starts on the description.
            QVERIFY(!filho<QWidget>(&d, "DBEdit2")->isEnabled());
            QVERIFY(!filho<QWidget>(&d, "DBEditCodigoFabrica")->isEnabled());
            QVERIFY(filho<QWidget>(&d, "DBEditDescricao")->hasFocus());
        });
    }

    // Every page fits a 1366x768 screen without scrolling sideways (KORVA_GRAB_DIR keeps a picture of each).
    void pagesFitTheScreen() {
        // The stages option is ticked so the processes page is shown and its layout checked as
        // well; warehouse 10 is set too.
        m_b->linha(1, {{"possui_etapas_producao", 1}, {"codigo_almoxarifado_producao", 10}});
        const QString pasta = qEnvironmentVariable("KORVA_GRAB_DIR");
        altera([&](QDialog& d, CachedDataSet&) {
            QTabWidget* a = abas(d);
            for (int i = 0; i < a->count(); ++i) {
                // Hidden tabs are skipped, since the operator never sees them.
                if (!a->isTabVisible(i))
                    continue;
                a->setCurrentIndex(i);
                // A short wait processes events so the new page's layout settles before its sizes
                // are read.
                QTest::qWait(20);
                const QSize minimo = d.minimumSizeHint();
                // Both the dialog's minimum size hint and its current size must stay within 1366
                // wide and 740 high; a failure names the tab.
                QVERIFY2(minimo.width() <= 1366 && minimo.height() <= 740, qPrintable(a->tabText(i)));
                QVERIFY2(d.width() <= 1366 && d.height() <= 740, qPrintable(a->tabText(i)));
                // Pictures are named after the tab's index, so the first page saves linha_0.png.
                if (!pasta.isEmpty())
                    d.grab().save(QDir(pasta).filePath(QStringLiteral("linha_%1.png").arg(i)));
            }
        });
    }
};

KORVA_TEST_CLASS(TestLinhaProducaoDetalhe);
#include "test_LinhaProducaoDetalhe.moc"
