/*
 * Checks the production-line list and editor through BancadaLinhas. init and cleanup build and
 * drop a bench for every test function and every data row, so each case starts with only the
 * seeded lookups and all rights granted. Each test stores its lines first and registers an aoAbrir
 * body for the editor. It then clicks a list button that opens the editor modally, and the body
 * drives the editor inside that click. After the click returns, the test compares the database,
 * the list's dataset and the recorded messages.
 */
#include "LinhasTeste.h"
#include "TestRegistry.h"

#include <db/CachedDataSet.h>
#include <widgets/RadioGroup.h>

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace korva;
using namespace korva::test;
using korva::platform::CachedDataSet;

// The line list, the rules of a new line and of every store, and the rights gate.
class TestLinhaProducao : public QObject {
    Q_OBJECT

    std::unique_ptr<BancadaLinhas> m_b;

private slots:
    void init() { m_b = std::make_unique<BancadaLinhas>(); }
    void cleanup() { m_b.reset(); }

    void listsActiveOrInactiveLines() {
        m_b->linha(3, {{"descricao", "Tendal"}});
        m_b->linha(
            1, {{"descricao", "Desossa"}, {"codigo_almoxarifado_producao", 10}, {"id_integracao_api", 99}});
        m_b->linha(2, {{"descricao", "Inativa"}, {"ativa", 0}});
        // Companies the user may not work for: their lines are not listed, active or not.
        m_b->linha(4, {{"descricao", "Outra empresa"}, {"codigo_empresa", 2}});
        m_b->linha(5, {{"descricao", "Outra inativa"}, {"codigo_empresa", 2}, {"ativa", 0}});
        TF_LinhaProducao& l = m_b->lista();
        QCOMPARE(l.MainTable->recordCount(), 2);
        l.MainTable->first();
        QCOMPARE(l.MainTable->value("descricao").toString(), QStringLiteral("Desossa"));
        // The bench's rows insert only company 2, so company 1's name is expected from the test
        // database itself.
        QCOMPARE(l.MainTable->value("razao_social").toString(), QStringLiteral("Empresa Teste"));
        QCOMPARE(l.MainTable->value("nome_almoxarifado_producao").toString(),
                 QStringLiteral("Almox Produção"));
        QVERIFY(
            l.MainTable->value("descricao_api").isNull()); // an outer join keeps a line with a missing code
        QTest::mouseClick(l.rgAtivosInativos->button(1), Qt::LeftButton);
        QCOMPARE(l.MainTable->recordCount(), 1);
        QCOMPARE(l.MainTable->value("descricao").toString(), QStringLiteral("Inativa"));
        QVERIFY(m_b->mensagens().isEmpty());
    }

    // A new line: its defaults, each store check with its text (the editor stays open with what was typed),
    // and what the store changes on its own.
    void newLine_data() {
        QTest::addColumn<QVariantMap>("valores");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QVariantMap>("gravado");
        // The keys are upper-case on purpose: com overrides a base value only when the row spells
        // the key the same way, since QVariantMap keys are case-sensitive.
        const QVariantMap base{{"DESCRICAO", "Nova"}, {"CODIGO_FABRICA", "07"}};
        // Fills in base values the row does not give. For example, com({{"CODIGO_FABRICA",
        // QVariant()}}) yields DESCRICAO "Nova" with a null factory code.
        const auto com = [&base](QVariantMap extra) {
            for (auto it = base.cbegin(); it != base.cend(); ++it)
                if (!extra.contains(it.key()))
                    extra.insert(it.key(), it.value());
            return extra;
        };
        // These are the values expected to be stored when only the description and factory code
        // are given.
        QTest::newRow("defaults") << base << QString()
                                  << QVariantMap{{"tipo_processo", "D"},
                                                 {"ativa", 1},
                                                 {"dias_producao", 1},
                                                 {"reabertura_producao", 2},
                                                 {"dias_limite_data_abate", 5},
                                                 {"forma_entrada_padrao", "B"},
                                                 {"valida_data_encerramento_op", "M"},
                                                 {"informar_qtde_pecas", 1},
                                                 {"imprime_etiqueta_erro", 1},
                                                 {"operacao_reclassificacao", 0},
                                                 {"pesagem", 1}};
        // Every refused row expects nothing stored, so its gravado map stays empty.
        QTest::newRow("no company") << com({{"CODIGO_EMPRESA", QVariant()}})
                                    << "É Necessário informar a Empresa!" << QVariantMap{};
        QTest::newRow("company the user may not work for")
            << com({{"CODIGO_EMPRESA", 2}}) << "Empresa não cadastrada ou não permitida para o usuário."
            << QVariantMap{};
        QTest::newRow("no factory code") << com({{"CODIGO_FABRICA", QVariant()}})
                                         << "É Necessário informar o Código Fábrica!" << QVariantMap{};
        QTest::newRow("no production days")
            << com({{"DIAS_PRODUCAO", QVariant()}}) << "É Necessário informar os Dias de duração da Produção!"
            << QVariantMap{};
        QTest::newRow("no future label days")
            << com({{"DIAS_FUTURO_DATA_ETIQUETA", QVariant()}})
            << "É Necessário informar o Limite Dias Futuro para Data Etiqueta!" << QVariantMap{};
        QTest::newRow("no reopening days")
            << com({{"REABERTURA_PRODUCAO", QVariant()}})
            << "É Necessário informar o Limite Dias Reabertura Produção!" << QVariantMap{};
        // Warehouse 10 owns address 100; address 200 belongs to warehouse 20.
        QTest::newRow("address of another warehouse")
            << com({{"CODIGO_ALMOXARIFADO_PRODUCAO", 10}, {"ID_ENDERECO_ALMOXARIFADO", 200}})
            << "Endereço Almoxarifado não cadastrado ou não pertence ao Almoxarifado informado"
            << QVariantMap{};
        QTest::newRow("pieces off with slaughter lots")
            << com({{"INFORMAR_QTDE_PECAS", 0}, {"LOTE_ABATE_ETIQUETA", 1}})
            << "Atenção! Não é possível desmarcar opção para informar a quantidade de peças na pesagem da "
               "produção "
               "quando Controle de Lote Abate na OP estiver ativado!"
            << QVariantMap{};
        QTest::newRow("return without movement type")
            << com({{"UTILIZA_RETORNO_MATERIA_PRIMA", 1}})
            << "É necessário Informar o Tipo de Movimentação de Entrada do Estoque, (Retorno de Materiais)! "
            << QVariantMap{};
        QTest::newRow("order by barcode without layout")
            << com({{"PERMITE_SELECIONAR_OP", 1}, {"LOCALIZA_OP_SAID_PROD_CODBARRA", 1}})
            << "Atenção! Caso Marcado o campo \"Permite Localizar O.P na Saída da Produção com Código de "
               "Barras\", é "
               "Obrigatório informar o Layout de Etiqueta!"
            << QVariantMap{};
        QTest::newRow("raw material without lot")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}})
            << "O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está "
               "marcado, portanto "
               "é obrigatório informar o Número do Lote. Por favor verifique."
            << QVariantMap{};
        // The seeded lot has number 4, so number 9 is not found.
        QTest::newRow("raw material, unknown lot")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 9}})
            << "ATENÇÃO! Lote não localizado. Por favor verfique." << QVariantMap{};
        // Lot 4 exists, so the check moves on to the origin.
        QTest::newRow("raw material without origin")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 4}})
            << "O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está "
               "marcado, portanto "
               "é obrigatório informar a Procedência. Por favor verifique."
            << QVariantMap{};
        // Origin 8 is seeded; 99 is not.
        QTest::newRow("raw material, unknown origin")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 4}, {"ID_PROCEDENCIA", 99}})
            << "ATENÇÃO! Procedencia não localizada. Por favor verfique." << QVariantMap{};
        // Lot number 4 of company 1 is stored as its id 40.
        QTest::newRow("raw material stores the lot's id")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 4}, {"ID_PROCEDENCIA", 8}})
            << QString() << QVariantMap{{"id_parametro_lote", 40}, {"id_procedencia", 8}};
        // Without GERA_MATERIA_PRIMA_PRODUTO, the lot and origin given here are expected to be
        // stored as null.
        QTest::newRow("no raw material clears lot and origin")
            << com({{"ID_PROCEDENCIA", 8}, {"ID_PARAMETRO_LOTE", 40}}) << QString()
            << QVariantMap{{"id_parametro_lote", QVariant()}, {"id_procedencia", QVariant()}};
        QTest::newRow("joint production without date")
            << com({{"PRODUCAO_CONJUNTA", 1}}) << "ATENÇÃO! Informe a Data Início da Produção Conjunta."
            << QVariantMap{};
        QTest::newRow("mixed cut is deboning") << com({{"UTILIZA_MIX_CORTE", 1}, {"TIPO_PROCESSO", "T"}})
                                               << QString() << QVariantMap{{"tipo_processo", "D"}};
        QTest::newRow("Aplipack reads alphanumeric ids")
            << com({{"FORNECEDOR_ESTEIRA_AUTOMAT", "Aplipack"}}) << QString()
            << QVariantMap{{"pre_etiqueta_idalfanumerico", 1}};
    }
    void newLine() {
        QFETCH(QVariantMap, valores);
        QFETCH(QString, mensagem);
        QFETCH(QVariantMap, gravado);
        // This nextval consumes one value, so the id the store draws from the same sequence is
        // expected to be one higher.
        const qint64 proximo = m_b->valor("SELECT nextval('korva_pcp.sq_linha_producao')").toLongLong() + 1;
        TF_LinhaProducao& l = m_b->lista();
        bool aberto = false, emEdicao = false;
        QString descricao;
        // The body runs while the editor is modal. It checks the new row has no company, types
        // company 1 so the exit check fills RAZAO_SOCIAL, then writes the row's values straight
        // into the dataset. It captures the editing state and description right after Grava,
        // before the dialog closes.
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            aberto = true;
            CachedDataSet* t = l.MainTable;
            QCOMPARE(t->value("CODIGO_EMPRESA"), QVariant());
            BancadaLinhas::digita(filho<QWidget>(&d, "DBEdit2"), "1");
            QCOMPARE(t->value("RAZAO_SOCIAL").toString(), QStringLiteral("Empresa Teste"));
            for (auto it = valores.cbegin(); it != valores.cend(); ++it)
                t->setValue(it.key(), it.value());
            clica(&d, "B_Grava");
            emEdicao = t->isEditing();
            descricao = t->value("DESCRICAO").toString();
        });
        QVERIFY(mostra(&l));
        clica(&l, "B_Novo");
        QVERIFY(aberto);
        // A refused store must show the expected text, keep the dataset editing with "Nova" and
        // leave the table empty.
        if (!mensagem.isEmpty()) {
            QCOMPARE(m_b->ultimaMensagem(), mensagem);
            QVERIFY(emEdicao); // the store was refused: the editor kept the row and what was typed
            QCOMPARE(descricao, QStringLiteral("Nova"));
            QCOMPARE(m_b->conta("korva_pcp.linha_producao"), 0);
            return;
        }
        QCOMPARE(m_b->mensagens(), QStringList());
        QCOMPARE(m_b->conta("korva_pcp.linha_producao"), 1);
        // The stored id must be the one after the value this test drew.
        QCOMPARE(m_b->valor("SELECT id_linha_producao FROM korva_pcp.linha_producao").toLongLong(), proximo);
        // Values are compared as text, so 1 and "1" match; a null expectation needs a null column.
        for (auto it = gravado.cbegin(); it != gravado.cend(); ++it) {
            const QVariant v = m_b->valor("SELECT " + it.key() + " FROM korva_pcp.linha_producao");
            if (it.value().isNull())
                QVERIFY2(v.isNull(), qPrintable(it.key()));
            else
                QCOMPARE(v.toString(), it.value().toString());
        }
    }

    // Switching joint production off is refused while the line has an order with joint production.
    void jointProductionOff_data() {
        QTest::addColumn<bool>("ordemConjunta");
        QTest::newRow("order with joint production") << true;
        QTest::newRow("no such order") << false;
    }
    void jointProductionOff() {
        QFETCH(bool, ordemConjunta);
        // The line starts with joint production on and a start date, so unticking the box must
        // either be refused or clear that date.
        m_b->linha(1, {{"producao_conjunta", 1}, {"inicio_producao_conjunta", "2024-03-01 00:00:00"}});
        if (ordemConjunta)
            m_b->db().exec("INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, "
                           "id_linha_producao, producao_conjunta) "
                           "VALUES (1, 1, 1, 1)");
        TF_LinhaProducao& l = m_b->lista();
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            QTest::mouseClick(filho<QWidget>(&d, "chk_producao_conjunta"), Qt::LeftButton);
            clica(&d, "B_Grava");
        });
        clica(&l, "B_Altera");
        // The start date is read in both cases but checked only where the change is allowed, where
        // it must come back null.
        const QVariant inicio = m_b->valor("SELECT inicio_producao_conjunta FROM korva_pcp.linha_producao");
        if (ordemConjunta) {
            QCOMPARE(m_b->ultimaMensagem(),
                     QStringLiteral("ATENÇÃO! Esta Linha de Produção já possui O.P com produção conjunta."));
            QCOMPARE(m_b->valor("SELECT producao_conjunta FROM korva_pcp.linha_producao").toInt(), 1);
        } else {
            QCOMPARE(m_b->mensagens(), QStringList());
            QVERIFY(inicio.isNull());
        }
    }

    // The rights gate: no insert, no delete, no update (the line is only consulted: nothing can be stored).
    void rights_data() {
        QTest::addColumn<bool>("noInsert");
        QTest::addColumn<bool>("noUpdate");
        QTest::addColumn<bool>("noDelete");
        QTest::newRow("no insert") << true << false << false;
        QTest::newRow("no update") << false << true << false;
        QTest::newRow("no delete") << false << false << true;
    }
    void rights() {
        QFETCH(bool, noInsert);
        QFETCH(bool, noUpdate);
        QFETCH(bool, noDelete);
        m_b->linha(1);
        // Rights are replaced after the line is stored and before the list is opened, so the
        // list's buttons are expected to show them.
        m_b->direitos(noInsert, noUpdate, noDelete);
        TF_LinhaProducao& l = m_b->lista();
        QCOMPARE(l.B_Novo->isEnabled(), !noInsert);
        QCOMPARE(l.B_Exclui->isEnabled(), !noDelete);
        // Alter stays enabled even without the update right, because the editor also opens to
        // consult.
        QVERIFY(l.B_Altera->isEnabled());
        bool gravaHabilitado = true;
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            // The wait only matters without the update right: it allows up to 2000 ms for Grava to
            // be disabled. Otherwise the condition holds at once.
            QVERIFY(QTest::qWaitFor(
                [&] { return !noUpdate || !filho<QToolButton>(&d, "B_Grava")->isEnabled(); }, 2000));
            gravaHabilitado = filho<QToolButton>(&d, "B_Grava")->isEnabled();
            // The change is made in the dataset and the editor is rejected, so a stored "Alterada"
            // can only come from the Yes queued below.
            l.MainTable->setValue("DESCRICAO", "Alterada");
            d.done(QDialog::Rejected);
        });
        // Answers the message box that the rejection with a pending change is expected to raise;
        // only with the update right should the change reach the database.
        m_b->responde({QMessageBox::Yes});
        clica(&l, "B_Altera");
        QCOMPARE(gravaHabilitado, !noUpdate);
        QCOMPARE(m_b->valor("SELECT descricao FROM korva_pcp.linha_producao").toString(),
                 noUpdate ? QStringLiteral("Linha 1") : QStringLiteral("Alterada"));
    }

    // "&Novo" of the editor and its key Ins store the line and start a new one: only with the insert
    // right, whatever the update right.
    void insertRightInTheEditor_data() {
        QTest::addColumn<bool>("noInsert");
        QTest::newRow("no insert") << true;
        QTest::newRow("insert") << false;
    }
    void insertRightInTheEditor() {
        QFETCH(bool, noInsert);
        m_b->linha(1);
        m_b->direitos(noInsert, false, false);
        TF_LinhaProducao& l = m_b->lista();
        bool novoHabilitado = false, novaLinha = false;
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            novoHabilitado = filho<QToolButton>(&d, "B_Novo")->isEnabled();
            auto* descricao = filho<QWidget>(&d, "DBEditDescricao");
            QVERIFY(foca(descricao));
            // Ins in the description field is the editor's key for a new line; the Insert state
            // shows whether it started one.
            QTest::keyClick(descricao, Qt::Key_Insert);
            novaLinha = l.MainTable->state() == CachedDataSet::State::Insert;
            // Cancelling and rejecting leaves nothing stored, which the count of 1 then confirms.
            l.MainTable->cancel();
            d.done(QDialog::Rejected);
        });
        clica(&l, "B_Altera");
        QCOMPARE(novoHabilitado, !noInsert);
        QCOMPARE(novaLinha, !noInsert);
        QCOMPARE(m_b->conta("korva_pcp.linha_producao"), 1);
    }

    // A line goes with its child rows, in one transaction; what the plant recorded on it keeps it, and
    // the operator is told what (never the database's text).
    void deleteLine_data() {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("mensagem");
        // A record whose reference is known only to the database has its row set to true, because
        // the refusal is expected after the question.
        QTest::addColumn<bool>("pergunta"); // known records refuse before the question
        QTest::newRow("with its child rows") << QString() << QString() << true;
        QTest::newRow("production order")
            << "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao) "
               "VALUES (1, 1, 1)"
            << "A linha de produção não pode ser excluída, pois possui: ordens de produção." << false;
        QTest::newRow("stop and contingency")
            << "INSERT INTO korva_pcp.controle_parada_producao (id_controle_parada_producao, "
               "id_linha_producao, estacao_trabalho, data_hora_inicio) VALUES (1, 1, 'PC', '2024-03-01 "
               "08:00:00'); INSERT INTO korva_pcp.brivantaapi_contingencia (id_brivantaapi_contingencia, "
               "id_linha_producao, data_inicio, motivo) VALUES (1, 1, '2024-03-01 08:00:00', 'Rede')"
            << "A linha de produção não pode ser excluída, pois possui: paradas de produção, períodos de "
               "contingência da integração."
            << false;
        QTest::newRow("cattle purchase order")
            << "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
               "id_linha_producao) VALUES (1, 1, 1)"
            << "A linha de produção não pode ser excluída, pois possui: ordens de compra de gado." << false;
        // The foreign key names the referenced table with or without its schema depending on the
        // database engine, so the same row works on both.
        QTest::newRow("a record of another program")
            << QString::fromUtf8(
                   TestDatabase::isPostgres()
                       ? "CREATE TABLE korva_pcp.outro_programa (id INTEGER PRIMARY KEY, id_linha_producao "
                         "INTEGER REFERENCES korva_pcp.linha_producao (id_linha_producao)); "
                       : "CREATE TABLE korva_pcp.outro_programa (id INTEGER PRIMARY KEY, id_linha_producao "
                         "INTEGER REFERENCES linha_producao (id_linha_producao)); ") +
                   QStringLiteral(
                       "INSERT INTO korva_pcp.outro_programa (id, id_linha_producao) VALUES (1, 1)")
            << "A linha de produção não pode ser excluída, pois outros registros do sistema a utilizam."
            << true;
    }
    void deleteLine() {
        QFETCH(QString, registro);
        QFETCH(QString, mensagem);
        QFETCH(bool, pergunta);
        m_b->linha(1, {{"possui_etapas_producao", 1}});
        m_b->linha(2);
        // Line 1's children of every kind, and one child of line 2 that must stay.
        for (const char* sql :
             {"INSERT INTO korva_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, "
              "usuario, tipo_usuario) VALUES (1, 1, 'OPERADOR', 'O'), (2, 2, 'OPERADOR', 'O')",
              "INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, "
              "id_linha_producao, id_processo, sequencia, pesagem_entrada, pesagem_saida, agrupar) VALUES "
              "(91, 1, 1, 1, 'M', 'M', 'A')",
              "INSERT INTO korva_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, "
              "id_linha_producao_processo, tipo, id_parametro_balanca) VALUES (81, 91, 'E', 1)",
              "INSERT INTO korva_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, "
              "sequencial_produto, id_linha_producao_proc_term) VALUES (71, 1, 81)",
              "INSERT INTO korva_pcp.linha_producao_contabil (id_linha_producao_contabil, "
              "id_linha_producao, codigo_familia, codigo_grupo, codigo_conta_debito) VALUES (61, 1, 1, 1, "
              "501)",
              "INSERT INTO korva_pcp.linha_producao_indicador (id_linha_producao_indicador, id_indicador, "
              "id_linha_producao) VALUES (51, 1, 1)",
              "INSERT INTO korva_pcp.linha_producao_indicador_item (id_linha_producao_indicador_it, "
              "id_linha_producao_indicador, limite_inicial, limite_final, cor) VALUES (41, 51, 0, 10, "
              "'#ff0000')"})
            m_b->db().exec(QString::fromUtf8(sql));
        // A row may hold several statements joined by "; "; splitting with SkipEmptyParts runs
        // each one and runs none for an empty registro.
        for (const QString& sql : registro.split("; ", Qt::SkipEmptyParts))
            m_b->db().exec(sql);
        const QStringList filhos{
            "korva_pcp.usuario_linha_producao",       "korva_pcp.linha_producao_processo",
            "korva_pcp.linha_producao_proc_terminal", "korva_pcp.linha_proc_terminal_produto",
            "korva_pcp.linha_producao_contabil",      "korva_pcp.linha_producao_indicador",
            "korva_pcp.linha_producao_indicador_item"};
        // Counts taken before the delete, so a refusal can be checked as leaving every child table
        // unchanged.
        QMap<QString, int> antes;
        for (const QString& t : filhos)
            antes[t] = m_b->conta(t);
        TF_LinhaProducao& l = m_b->lista();
        l.MainTable->first();
        QCOMPARE(l.MainTable->value("ID_LINHA_PRODUCAO").toInt(), 1);
        // Yes is queued only when a question is expected; the known records refuse before any
        // question is asked.
        if (pergunta)
            m_b->responde({QMessageBox::Yes});
        clica(&l, "B_Exclui");
        QCOMPARE(m_b->mensagens("question"),
                 pergunta ? QStringList{"Deseja excluir registro?"} : QStringList{});
        const bool recusada = !mensagem.isEmpty();
        QCOMPARE(m_b->mensagens(), recusada ? QStringList{mensagem} : QStringList{});
        QCOMPARE(m_b->conta("korva_pcp.linha_producao", "id_linha_producao = 1"), recusada ? 1 : 0);
        QCOMPARE(l.MainTable->recordCount(), recusada ? 2 : 1);
        for (const QString& t : filhos)
            QCOMPARE(m_b->conta(t), recusada ? antes[t] : (t.endsWith("usuario_linha_producao") ? 1 : 0));
    }
};

KORVA_TEST_CLASS(TestLinhaProducao);
#include "test_LinhaProducao.moc"
