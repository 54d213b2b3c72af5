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
        TF_LinhaProducao& l = m_b->lista();
        QCOMPARE(l.MainTable->recordCount(), 2);
        l.MainTable->first();
        QCOMPARE(l.MainTable->value("descricao").toString(), QStringLiteral("Desossa"));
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
        const QVariantMap base{{"DESCRICAO", "Nova"}, {"CODIGO_FABRICA", "07"}};
        const auto com = [&base](QVariantMap extra) {
            for (auto it = base.cbegin(); it != base.cend(); ++it)
                if (!extra.contains(it.key()))
                    extra.insert(it.key(), it.value());
            return extra;
        };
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
        QTest::newRow("raw material, unknown lot")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 9}})
            << "ATENÇÃO! Lote não localizado. Por favor verfique." << QVariantMap{};
        QTest::newRow("raw material without origin")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 4}})
            << "O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está "
               "marcado, portanto "
               "é obrigatório informar a Procedência. Por favor verifique."
            << QVariantMap{};
        QTest::newRow("raw material, unknown origin")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 4}, {"ID_PROCEDENCIA", 99}})
            << "ATENÇÃO! Procedencia não localizada. Por favor verfique." << QVariantMap{};
        QTest::newRow("raw material stores the lot's id")
            << com({{"GERA_MATERIA_PRIMA_PRODUTO", 1}, {"NUMERO_LOTE", 4}, {"ID_PROCEDENCIA", 8}})
            << QString() << QVariantMap{{"id_parametro_lote", 40}, {"id_procedencia", 8}};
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
        const qint64 proximo = m_b->valor("SELECT nextval('korva_pcp.sq_linha_producao')").toLongLong() + 1;
        TF_LinhaProducao& l = m_b->lista();
        bool aberto = false, emEdicao = false;
        QString descricao;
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
        if (!mensagem.isEmpty()) {
            QCOMPARE(m_b->ultimaMensagem(), mensagem);
            QVERIFY(emEdicao); // the store was refused: the editor kept the row and what was typed
            QCOMPARE(descricao, QStringLiteral("Nova"));
            QCOMPARE(m_b->conta("korva_pcp.linha_producao"), 0);
            return;
        }
        QCOMPARE(m_b->mensagens(), QStringList());
        QCOMPARE(m_b->conta("korva_pcp.linha_producao"), 1);
        QCOMPARE(m_b->valor("SELECT id_linha_producao FROM korva_pcp.linha_producao").toLongLong(), proximo);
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
        m_b->direitos(noInsert, noUpdate, noDelete);
        TF_LinhaProducao& l = m_b->lista();
        QCOMPARE(l.B_Novo->isEnabled(), !noInsert);
        QCOMPARE(l.B_Exclui->isEnabled(), !noDelete);
        QVERIFY(l.B_Altera->isEnabled());
        bool gravaHabilitado = true;
        m_b->aoAbrir("F_LinhaProducaoDetalhe", [&](QDialog& d) {
            QVERIFY(QTest::qWaitFor(
                [&] { return !noUpdate || !filho<QToolButton>(&d, "B_Grava")->isEnabled(); }, 2000));
            gravaHabilitado = filho<QToolButton>(&d, "B_Grava")->isEnabled();
            l.MainTable->setValue("DESCRICAO", "Alterada");
            d.done(QDialog::Rejected);
        });
        m_b->responde({QMessageBox::Yes});
        clica(&l, "B_Altera");
        QCOMPARE(gravaHabilitado, !noUpdate);
        QCOMPARE(m_b->valor("SELECT descricao FROM korva_pcp.linha_producao").toString(),
                 noUpdate ? QStringLiteral("Linha 1") : QStringLiteral("Alterada"));
    }

    void deleteLine() {
        m_b->linha(1);
        m_b->linha(2);
        TF_LinhaProducao& l = m_b->lista();
        l.MainTable->first();
        m_b->responde({QMessageBox::Yes});
        clica(&l, "B_Exclui");
        QCOMPARE(m_b->mensagens("question"), QStringList{"Deseja excluir registro?"});
        QCOMPARE(m_b->conta("korva_pcp.linha_producao"), 1);
        QCOMPARE(l.MainTable->recordCount(), 1);
    }
};

KORVA_TEST_CLASS(TestLinhaProducao);
#include "test_LinhaProducao.moc"
