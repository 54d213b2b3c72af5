#include "LinhasTeste.h"
#include "TestRegistry.h"

#include "forms/base/C_PesquisaGlobal5.h"
#include "lines/U_LinhaProducaoFilhos.h"

#include <db/CachedDataSet.h>
#include <widgets/DBComboBox.h>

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
    static TF_LinhaProducaoDetalhe& ed(QDialog& d) { return static_cast<TF_LinhaProducaoDetalhe&>(d); }
    static void pagina(QDialog& d, const char* nome) {
        filho<QTabWidget>(&d, "PageControl1")->setCurrentWidget(filho<QWidget>(&d, nome));
    }
    static void escolheCor(QDialog& d, int indice) {
        auto* cor = filho<platform::DBComboBox>(&d, "cmbCor");
        cor->setCurrentIndex(indice);
        emit cor->activated(indice);
    }
    // Adds process 1 with input terminal 1 restricted to product 100.
    void incluiProcessoCompleto(QDialog& d) {
        pagina(d, "TabSheet_Processo");
        m_b->aoAbrir("F_LinhaProducaoDetalheProcesso", [&](QDialog& p) {
            BancadaLinhas::digita(filho<QWidget>(&p, "DBEditProcesso"), "1");
            m_b->aoAbrir("F_LinhaProducaoDetalheProcessoTerminal", [&](QDialog& t) {
                BancadaLinhas::digita(filho<QWidget>(&t, "edtTerminal"), "1");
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
    void cleanup() { m_b.reset(); }

    void processWithTerminalAndProductStoredWithTheLine() {
        altera([&](QDialog& d) {
            incluiProcessoCompleto(d);
            QCOMPARE(m_b->mensagens(), QStringList());
            QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo"), 0); // not before the line
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->mensagens(), QStringList());
        QCOMPARE(m_b->conta(
                     "korva_pcp.linha_producao_processo",
                     "sequencia = 1 AND agrupar = 'A' AND pesagem_entrada = 'M' AND pesagem_saida = 'M' AND "
                     "codigo_almoxarifado = 10 AND gerar_resultado_custo = 1 AND imprimir_etiqueta = 0"),
                 1);
        QCOMPARE(
            m_b->conta("korva_pcp.linha_producao_proc_terminal", "tipo = 'E' AND id_parametro_balanca = 1"),
            1);
        QCOMPARE(m_b->conta("korva_pcp.linha_proc_terminal_produto", "sequencial_produto = 1"), 1);
        // Reopened, the line shows them again.
        altera([&](QDialog& d) {
            QCOMPARE(ed(d).Filhos->Q_Processos->recordCount(), 1);
            QCOMPARE(ed(d).DS_TerminalEntrada->dataSet()->recordCount(), 1);
            QCOMPARE(ed(d).DS_TerminalEntrada->dataSet()->value("NOME_ALIAS").toString(),
                     QStringLiteral("Corte 1"));
            d.done(QDialog::Rejected);
        });
    }

    // Cancelling the editor (closing it and answering No) stores nothing and undoes nothing stored.
    void cancelLeavesEveryTableAsItWas() {
        processo(92, 1, "M", "M", "A");
        altera([&](QDialog& d) {
            incluiProcessoCompleto(d);
            QVERIFY(ed(d).Filhos->Q_Processos->locate("ID_LINHA_PRODUCAO_PROCESSO", 92));
            m_b->responde({QMessageBox::Yes});
            clica(&d, "b_excluiprocesso");
            m_b->responde({QMessageBox::No});
            clica(&d, "B_Sair");
        });
        QCOMPARE(m_b->mensagens("question").last(),
                 QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_processo", "id_linha_producao_processo = 92"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_proc_terminal"), 0);
        QCOMPARE(m_b->conta("korva_pcp.linha_proc_terminal_produto"), 0);
    }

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
    void processChecks() {
        QFETCH(QString, processo);
        QFETCH(QString, mensagem);
        this->processo(92, 1, "M", "M", "A");
        altera([&](QDialog& d) {
            pagina(d, "TabSheet_Processo");
            m_b->aoAbrir("F_LinhaProducaoDetalheProcesso", [&](QDialog& p) {
                if (!processo.isEmpty())
                    BancadaLinhas::digita(filho<QWidget>(&p, "DBEditProcesso"), processo);
                clica(&p, "B_Grava");
                QVERIFY(p.isVisible()); // refused: the sub-editor stays open with what was typed
                m_b->responde({QMessageBox::No});
            });
            clica(&d, "b_insereprocesso");
            QCOMPARE(ed(d).Filhos->Q_Processos->recordCount(), 1);
            d.done(QDialog::Rejected);
        });
        QCOMPARE(m_b->mensagens().value(0), mensagem);
    }

    // An automatic output needs the next process of its group weighed automatically at the input.
    void closingCheck_data() {
        QTest::addColumn<QString>("entradaSeguinte");
        QTest::addColumn<QString>("agruparSeguinte");
        QTest::addColumn<QString>("saidaPrimeiro");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("next of the group weighs by hand") << "M"
                                                          << "A"
                                                          << "A" << false;
        QTest::newRow("next of the group weighs automatically") << "A"
                                                                << "A"
                                                                << "A" << true;
        QTest::newRow("next is of another group") << "A"
                                                  << "B"
                                                  << "A" << false;
        QTest::newRow("no automatic output") << "M"
                                             << "A"
                                             << "M" << true;
    }
    void closingCheck() {
        QFETCH(QString, entradaSeguinte);
        QFETCH(QString, agruparSeguinte);
        QFETCH(QString, saidaPrimeiro);
        QFETCH(bool, fecha);
        processo(91, 1, "A", qPrintable(saidaPrimeiro), "A");
        processo(92, 2, qPrintable(entradaSeguinte), "M", qPrintable(agruparSeguinte));
        bool aberto = true;
        altera([&](QDialog& d) {
            d.done(QDialog::Rejected);
            aberto = d.isVisible();
            if (aberto) {
                ed(d).Filhos->Q_Processos->cancelUpdates();
                ed(d).Filhos->Q_Processos->close(); // lets the test close it
            }
        });
        QCOMPARE(!aberto, fecha);
        if (!fecha)
            QCOMPARE(m_b->ultimaMensagem(),
                     QStringLiteral(
                         "Atenção! Para existir uma pesagem de saída marcada como Automática, é necessário "
                         "ter um processo seguinte agrupado, cuja a Pesagem de Entrada seja Automática."));
    }

    void inputsAndIndicatorsStoredWithTheLine() {
        altera([&](QDialog& d) {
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
                auto* self = static_cast<TF_DetailGrid5*>(&ind);
                QCOMPARE(self->MainTable->value("ID_INDICADOR").toInt(), 1);
                for (const char* final_ : {"10", "20"}) {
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
            QCOMPARE(iniciais, (QVector<double>{0.0, 10.001}));
            QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador"), 0);
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->mensagens(), QStringList());
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_contabil",
                            "codigo_familia = 1 AND codigo_grupo = 1 AND codigo_conta_debito = 501"),
                 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador", "id_indicador = 1"), 1);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador_item", "cor = '#008000'"), 2);
        QCOMPARE(
            m_b->valor("SELECT MAX(limite_final) FROM korva_pcp.linha_producao_indicador_item").toDouble(),
            20.0);
    }

    // Weight ranges of one indicator may not overlap.
    void rangeChecks_data() {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final_");
        QTest::addColumn<QString>("mensagem");
        const QString dentro =
            "Atenção! A Faixa %1 informada já está dentro de outro intervalo de faixa cadastrado. "
            "Por favor verifique.";
        QTest::newRow("encloses another's initial limit") << "15"
                                                          << "25" << dentro.arg("Final");
        QTest::newRow("encloses only another's final limit") << "5"
                                                             << "15" << dentro.arg("Inicial");
        QTest::newRow("lies inside another range") << "2"
                                                   << "3" << dentro.arg("Inicial");
        QTest::newRow("inverted range")
            << "19"
            << "11"
            << "Atenção! A Faixa Final deve ser maior ou igual à Faixa Inicial. Por favor verifique.";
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
        QCOMPARE(m_b->ultimaMensagem(), mensagem);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao_indicador_item"), mensagem.isEmpty() ? 3 : 2);
    }

    // A user picked from the employees of the line's company; at most one shift, a manager none.
    void usersAndShifts() {
        // Database users are the server's roles on PostgreSQL, rows of korva.usuario on SQLite.
        QString usuario = QStringLiteral("OPERADOR_LINHA");
        if (TestDatabase::isPostgres()) {
            usuario = m_b->valor("SELECT MIN(username) FROM korva.all_users").toString();
            if (usuario.isEmpty())
                QSKIP("the server has no application users");
        } else {
            m_b->db().exec("INSERT INTO korva.usuario (usuario, ativo) VALUES ('OPERADOR_LINHA', 1)");
        }
        m_b->db().exec(
            "INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username) VALUES (1, 'Teste', :u)",
            {{"u", usuario}});
        m_b->db().exec(
            "INSERT INTO korva_rh.funcionario_empresa (codigo_funcionario, codigo_empresa) VALUES (1, 1)");
        altera([&](QDialog& d) {
            pagina(d, "TabSheet1");
            m_b->escolheNaPesquisa(usuario);
            clica(&d, "SpeedButton1");
            CachedDataSet* u = ed(d).Filhos->Q_Usuarios;
            QCOMPARE(u->recordCount(), 1);
            u->edit();
            u->setValue("TURNO1", 1);
            u->setValue("TURNO2", 1);
            QCOMPARE(u->value("TURNO1").toInt(), 0);
            u->setValue("TIPO_USUARIO", "G");
            QCOMPARE(u->value("TURNO2").toInt(), 0);
            u->setValue("TIPO_USUARIO", "O");
            u->setValue("TURNO3", 1);
            u->post();
            clica(&d, "B_Grava");
        });
        QCOMPARE(m_b->conta("korva_pcp.usuario_linha_producao",
                            "tipo_usuario = 'O' AND turno1 = 0 AND turno2 = 0 AND turno3 = 1"),
                 1);
        QCOMPARE(m_b->valor("SELECT usuario FROM korva_pcp.usuario_linha_producao").toString(), usuario);
    }
};

KORVA_TEST_CLASS(TestLinhaProducaoFilhos);
#include "test_LinhaProducaoFilhos.moc"
