#include "CenarioGerador.h"
#include "TestRegistry.h"

#include "labels/GravacaoCaixa.h"
#include "labels/NumeroCaixa.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include <db/Connections.h>
#include <db/Transaction.h>

#include <QLoggingCategory>
#include <QTcpServer>
#include <QThread>

#include <QTest>
#include <QWidget>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using korva::test::TestDatabase;

// The label generator driven with label requests, as the station would send them.
class TestGerador : public QObject {
    Q_OBJECT

private slots:
    void recusas_data();
    void recusas();
    void limites_data();
    void limites();
    void numeroCaixa_data();
    void numeroCaixa();
    void numeracaoDaRequisicao();
    void numeroGravadoComoImpresso_data();
    void numeroGravadoComoImpresso();
    void textoDoProdutoNaoMudaOPrograma();
    void quantidadeDeEtiquetas_data();
    void quantidadeDeEtiquetas();
    void layoutSecundario_data();
    void layoutSecundario();
    void segundaVia_data();
    void segundaVia();
    void prateleiras_data();
    void prateleiras();
    void itemProgramadoCompleto_data();
    void itemProgramadoCompleto();
    void impressoraFora_data();
    void impressoraFora();
    void falhasDaCaixa_data();
    void falhasDaCaixa();
    void conexaoPerdida();
    void pararAposEtiquetaAtual();
    void segundaRequisicaoEspera();
    void lotesAbateEPreEtiqueta();
    void usoDoLayoutNaoPrendeOutrasEstacoes();
};

void TestGerador::recusas_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("tamanho");
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    QTest::newRow("ordem") << 1 << "Ordem de Produção não informada!\rÉ necessário Informar!" << 24;
    QTest::newRow("lote") << 2 << "Informe o Lote!" << 35;
    QTest::newRow("produto") << 3 << "Informe o Produto!" << 35;
    QTest::newRow("pecas") << 4 << "Informe a Quantidade de Peças!" << 35;
    QTest::newRow("tara") << 5 << "Tara inválida, não pode ser negativa!" << 30;
    QTest::newRow("peso zero") << 6 << "Peso inválido!\rPeso 0(zerado)!" << 30;
    QTest::newRow("peso zero no trilho") << 20 << "Peso inválido!\rPeso 0(zerado)!" << 30;
    QTest::newRow("pausa") << 9 << "Item em Pausa!" << 35;
    QTest::newRow("concluido") << 10 << "Item já concluído!" << 35;
    QTest::newRow("manual")
        << 11
        << "Operação não permitida! Já existe lançamento de produção manual para este produto 1010 e OP 50 !"
        << 18;
    QTest::newRow("validade") << 13 << "Data de Validade(" + hoje + ") inválida!!" << 20;
    QTest::newRow("fabrica")
        << 14
        << "É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! "
           "Linha código => 10"
        << 20;
    QTest::newRow("rastreabilidade") << 15
                                     << "Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças "
                                        "informada (2) ultrapassou a quantidade restante "
                                        "possível(1) em Relação a Matéria Prima que Entrou na Produção!"
                                     << 18;
    QTest::newRow("recepcao")
        << 16
        << "Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 10.00 Kg, Quantidade "
           "Produzida 0.00 Kg. Ordem de Recebimento 81 de 02/01/2026 ID. Rastreio: 80"
        << 18;
    QTest::newRow("rendimento")
        << 17
        << "Rendimento ativado!!!\rProduto 1010 não possui \"parâmetro de rendimento\" "
           "cadastrado.\rProcesso abortado!"
        << 25;
    QTest::newRow("retorno")
        << 18
        << "Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário "
           "que exista ao menos 1,234.500Kg lançados na Entrada da Produção !"
        << 25;
    QTest::newRow("retorno acima do item")
        << 19 << "Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!" << 35;
}

// Every refusal shows its own text at its size with the error sound, writes no box and prints nothing.
void TestGerador::recusas() {
    QFETCH(int, caso);
    QFETCH(QString, mensagem);
    QFETCH(int, tamanho);
    CenarioGerador c;
    TestDatabase& db = c.banco();
    TEtiqueta e = c.etiqueta();
    switch (caso) {
    case 1:
        e.idTabelaPcp = 999;
        break;
    case 2:
        e.numeroLote = 8;
        break;
    case 3:
        e.codigoProduto.clear();
        break;
    case 4:
        e.qtdPC = 0;
        break;
    case 5:
        e.tara = -0.1;
        break;
    case 6:
        e.pesoLiquido = 0.0004;
        break;
    case 9:
        db.exec("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'P'");
        break;
    case 10:
        db.exec("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C'");
        break;
    case 11:
        db.exec("UPDATE korva_pcp.item_tabela_pcp SET quantidade_produzida = 5");
        break;
    case 13:
        e.dataValidade = QDateTime(QDate::currentDate(), QTime(0, 0));
        break;
    case 14:
        db.exec("UPDATE korva_pcp.linha_producao SET codigo_fabrica = NULL");
        e.origemProcessoLinha = "T";
        e.imprimeCodigoFabricaCodBar = true;
        break;
    case 15:
        // One head entered (a deboning weighing) against two pieces.
        e.validaPcPrdRastreabilidade = true;
        db.exec("UPDATE korva_pcp.item_tabela_pcp SET fator_rastreabilidade_desossa = 1");
        db.exec("INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_linha_producao) "
                "VALUES (90, 50, 10)");
        db.exec("INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES "
                "(1, 90, 100)");
        break;
    case 16:
        e.idRastreioOrigem = 80;
        db.exec("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao) "
                "VALUES (81, 1, '2026-01-02 00:00:00')");
        db.exec(
            "INSERT INTO korva_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, "
            "sequencial_produto) VALUES (80, 81, 100)");
        db.exec(
            "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, id_rastreio_origem, "
            "id_item_recepcao_produto) VALUES (9001, 1, 10, 80, 1)");
        break;
    case 17:
        e.utilizaRendimento = true;
        break;
    case 18:
        // 0.5 kg entered in return pieces, 1,235 kg asked back.
        e.etiquetaRetornoMateriaPrima = true;
        e.pesoRetornoMateriaPrima = 1235;
        e.qtdeEtiquetaRetorno = 1;
        db.exec("INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (90, 50)");
        db.exec("INSERT INTO korva_pcp.parametros (id_parametros, codigo_empresa) VALUES (1, 1)");
        db.exec(
            "INSERT INTO korva_pcp.parametros_produto_retorno (id_parametros_produto_retorno, id_parametros, "
            "sequencial_produto, id_tipo_peca) VALUES (1, 1, 100, 4)");
        db.exec("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, id_tipo_peca) VALUES "
                "(101, 1011, 4)");
        db.exec("INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                "sequencial_produto, peso) "
                "VALUES (1, 90, 101, 0.5)");
        break;
    case 19:
        // A programmed item of 20 kg that has a box of 10 kg: a return of 15 kg would pass it.
        e.OrdemProducaoGenerica = true;
        e.etiquetaRetornoMateriaPrima = true;
        e.pesoRetornoMateriaPrima = 15;
        e.qtdeEtiquetaRetorno = 1;
        db.exec("UPDATE korva_pcp.item_tabela_pcp SET quantidade_produzir = 20");
        db.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, id_tabela_pcp, "
                "id_item_tabela_pcp, producao) VALUES (9001, 1, 10, 50, 60, 1)");
        break;
    case 20:
        // A carcass rail skips the order and lot checks, and its lot does not validate weights.
        e.origemProcessoLinha = "T";
        e.validaPeso = false;
        e.pesoLiquido = 0;
        break;
    }
    const int antes = c.caixas();
    QVERIFY(CenarioGerador::executar(e));

    const QList<CenarioGerador::Mensagem> mensagens = c.mensagens();
    QVERIFY2(!mensagens.isEmpty(), "no message");
    QCOMPARE(mensagens.first().texto, mensagem);
    QCOMPARE(mensagens.first().tamanho, tamanho);
    QVERIFY(mensagens.first().som);
    QCOMPARE(c.caixas(), antes);
    QTest::qWait(50);
    QVERIFY(c.impressora().trabalhos().isEmpty());
}

void TestGerador::limites_data() {
    QTest::addColumn<int>("pecas");
    QTest::addColumn<int>("minimo"); // pieces; 0: not checked
    QTest::addColumn<int>("maximo"); // pieces; 0: not checked
    QTest::addColumn<double>("peso");
    QTest::addColumn<double>("pesoMinimo"); // the range is checked when pesoMaximo > 0
    QTest::addColumn<double>("pesoMaximo");
    QTest::addColumn<QString>("mensagem"); // empty: the box is made
    const QString inferior =
        "Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 3 )";
    const QString superior =
        "Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 5 )";
    const QString faixa = "Peso inválido!\rDeve estar entre 1.000 Kg e 10.000 Kg";
    QTest::newRow("pieces at the minimum") << 3 << 3 << 0 << 5.0 << 0.0 << 0.0 << "";
    QTest::newRow("one piece below the minimum") << 2 << 3 << 0 << 5.0 << 0.0 << 0.0 << inferior;
    QTest::newRow("pieces at the maximum") << 5 << 0 << 5 << 5.0 << 0.0 << 0.0 << "";
    QTest::newRow("one piece above the maximum") << 6 << 0 << 5 << 5.0 << 0.0 << 0.0 << superior;
    QTest::newRow("pieces within both") << 4 << 3 << 5 << 5.0 << 0.0 << 0.0 << "";
    QTest::newRow("weight at the minimum") << 2 << 0 << 0 << 1.0 << 1.0 << 10.0 << "";
    QTest::newRow("weight at the maximum") << 2 << 0 << 0 << 10.0 << 1.0 << 10.0 << "";
    QTest::newRow("weight in range") << 2 << 0 << 0 << 5.5 << 1.0 << 10.0 << "";
    QTest::newRow("0.001 kg below") << 2 << 0 << 0 << 0.999 << 1.0 << 10.0 << faixa;
    QTest::newRow("0.001 kg above") << 2 << 0 << 0 << 10.001 << 1.0 << 10.0 << faixa;
    // 0.1 + 0.2 is 0.30000000000000004 in binary: the limit is the 0.300 kg it means.
    QTest::newRow("limit with a binary leftover") << 2 << 0 << 0 << 0.3 << 0.1 + 0.2 << 0.3 << "";
    QTest::newRow("a fourth decimal within the limit") << 2 << 0 << 0 << 10.0004 << 1.0 << 10.0 << "";
}

// The pieces and weight limits of the label checks: a box exactly on a limit is made, one piece or one gram
// beyond is refused with its message and makes nothing.
void TestGerador::limites() {
    QFETCH(int, pecas);
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    QFETCH(double, peso);
    QFETCH(double, pesoMinimo);
    QFETCH(double, pesoMaximo);
    QFETCH(QString, mensagem);
    CenarioGerador c;
    TEtiqueta e = c.etiqueta();
    e.qtdPC = pecas;
    e.validaQtdMinima = minimo > 0;
    e.qtdPcMinima = minimo;
    e.validaQtdMaxima = maximo > 0;
    e.qtdPcMaxima = maximo;
    e.pesoLiquido = peso;
    e.validaPesoMinimoMaximo = pesoMaximo > 0;
    e.pesoMinimo = pesoMinimo;
    e.pesoMaximo = pesoMaximo;
    QVERIFY(CenarioGerador::executar(e));
    if (mensagem.isEmpty()) {
        QCOMPARE(c.mensagens().size(), 0);
        QCOMPARE(c.caixas(), 1);
        QVERIFY(c.impressora().aguardarTrabalhos(1));
        return;
    }
    QCOMPARE(c.mensagens().size(), 1);
    QCOMPARE(c.mensagens().first().texto, mensagem);
    QCOMPARE(c.mensagens().first().tamanho, mensagem.startsWith("Peso") ? 23 : 20);
    QCOMPARE(c.caixas(), 0);
    QTest::qWait(50);
    QVERIFY(c.impressora().trabalhos().isEmpty());
}

void TestGerador::numeroCaixa_data() {
    QTest::addColumn<QString>("formato");
    QTest::addColumn<bool>("imprimeEmpresa");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("picture") << "000000" << false << "001234";
    QTest::newRow("picture and factory") << "000000" << true << "001234007";
    QTest::newRow("eight digits") << "" << false << "00001234";
    QTest::newRow("eight digits and factory") << "" << true << "00001234007";
    QTest::newRow("# and literals") << "##-0000-00" << false << "-0012-34";
    QTest::newRow("more digits than the picture") << "00" << false << "1234";
}

void TestGerador::numeroCaixa() {
    QFETCH(QString, formato);
    QFETCH(bool, imprimeEmpresa);
    QFETCH(QString, esperado);
    QCOMPARE(montarNumeroCaixa(1234, formato, imprimeEmpresa, "7"), esperado);
}

// The first label keeps the number it was given, later ones draw new numbers; a pallet label draws none.
void TestGerador::numeracaoDaRequisicao() {
    CenarioGerador c;
    TestDatabase& db = c.banco();
    db.exec("UPDATE korva_pcp.parametro_numero_etiqueta SET imprime_empresa = 1");
    TEtiqueta e = c.etiqueta();
    e.numeroCaixa = "77";
    e.qtdEtiquetas = 3;
    QVERIFY(CenarioGerador::executar(e));
    QVERIFY(c.impressora().aguardarTrabalhos(3));
    const QStringList numeros = {"77", "00000001007", "00000002007"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(c.impressora().trabalhos().at(i).contains("^FD" + numeros.at(i).toUtf8() + "^FS"));
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE numero_caixa = :n",
                           {{"n", numeros.at(i)}})
                     .toInt(),
                 1);
    }

    TEtiqueta pallet = c.etiqueta();
    pallet.numeroCaixa = "isento";
    pallet.geraLoteEntrada = false;
    pallet.validaTesteira = false;
    QVERIFY(CenarioGerador::executar(pallet));
    QVERIFY(c.impressora().aguardarTrabalhos(4));
    QVERIFY(c.impressora().trabalhos().at(3).contains("^FDisento^FS"));
    QCOMPARE(db.scalar("SELECT nextval('korva_pcp.sq_numero_caixa')").toInt(), 3);
    QCOMPARE(c.caixas(), 3);
}

void TestGerador::numeroGravadoComoImpresso_data() {
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("numero");
    QTest::newRow("leading zeros") << ""
                                   << "00000001007";
    QTest::newRow("picture with literal characters") << "00-0000"
                                                     << "00-0001007";
}

// The box row keeps the number exactly as its label prints it, and a typed or scanned number finds it.
void TestGerador::numeroGravadoComoImpresso() {
    QFETCH(QString, formato);
    QFETCH(QString, numero);
    CenarioGerador c;
    TestDatabase& db = c.banco();
    db.exec("UPDATE korva_pcp.parametro_numero_etiqueta SET imprime_empresa = 1, formato_numero_caixa = :f",
            {{"f", formato}});
    QVERIFY(CenarioGerador::executar(c.etiqueta()));
    QVERIFY(c.impressora().aguardarTrabalhos(1));
    QVERIFY(c.impressora().trabalhos().first().startsWith("^XA^FD" + numero.toUtf8() + "^FS"));
    QCOMPARE(db.scalar("SELECT numero_caixa FROM korva_pcp.lote_entrada").toString(), numero);
    QCOMPARE(
        db.scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE " + condicaoNumeroCaixa("numero_caixa"),
                  parametrosNumeroCaixa(numero))
            .toInt(),
        1);
}

// Field data never changes the label's program: a product named as ZPL commands prints as that text.
void TestGerador::textoDoProdutoNaoMudaOPrograma() {
    CenarioGerador c;
    TestDatabase& db = c.banco();
    db.exec("UPDATE korva_ven.produto SET descricao = 'A^XZ~JA' WHERE sequencial_produto = 100");
    db.exec("UPDATE korva_ven.layout_exp SET sql = :s, layout_etiqueta = :z WHERE id_layout_exp = 1",
            {{"s", "SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa, p.descricao FROM korva_ven.produto p "
                   "WHERE p.sequencial_produto = :SEQUENCIAL_PRODUTO"},
             {"z", "^XA^FD<<CAIXA>>^FS^FO10,60^FD<<DESCRICAO>>^FS^XZ"}});
    QVERIFY(CenarioGerador::executar(c.etiqueta()));
    QVERIFY(c.impressora().aguardarTrabalhos(1));
    QCOMPARE(c.impressora().trabalhos().first(),
             QByteArray("^XA^FD00000001^FS^FO10,60^FH_^FDA_5EXZ_7EJA^FS^XZ\r\n"));
    QCOMPARE(c.caixas(), 1);
}

void TestGerador::quantidadeDeEtiquetas_data() {
    QTest::addColumn<int>("pedidas");
    QTest::addColumn<int>("feitas");
    QTest::addColumn<double>("peso");
    QTest::addColumn<QString>("gravado"); // the net weight in the box row and on the label
    QTest::newRow("zero makes one") << 0 << 1 << 12.345 << "12.345";
    QTest::newRow("three") << 3 << 3 << 12.345 << "12.345";
    QTest::newRow("more than three decimals") << 1 << 1 << 12.3456 << "12.346";
}

void TestGerador::quantidadeDeEtiquetas() {
    QFETCH(int, pedidas);
    QFETCH(int, feitas);
    QFETCH(double, peso);
    QFETCH(QString, gravado);
    CenarioGerador c;
    TEtiqueta e = c.etiqueta();
    e.qtdEtiquetas = pedidas;
    e.pesoLiquido = peso;
    TEtiqueta final;
    QVERIFY(CenarioGerador::executar(e, &final));
    QVERIFY(c.impressora().aguardarTrabalhos(feitas));
    QCOMPARE(c.impressora().trabalhos().size(), feitas);
    QCOMPARE(c.caixas(), feitas);
    QCOMPARE(final.iteracaoEtiquetas, feitas);
    QVERIFY(final.retornoValidacaoTesteira);
    // Every box carries its own number and its weight to three decimals.
    QCOMPARE(c.banco().scalar("SELECT COUNT(DISTINCT numero_caixa) FROM korva_pcp.lote_entrada").toInt(),
             feitas);
    QCOMPARE(c.banco().scalar("SELECT MIN(peso) FROM korva_pcp.lote_entrada").toDouble(), gravado.toDouble());
    QCOMPARE(c.banco().scalar("SELECT MAX(peso) FROM korva_pcp.lote_entrada").toDouble(), gravado.toDouble());
    for (const QByteArray& trabalho : c.impressora().trabalhos())
        QVERIFY2(trabalho.contains("^FD" + gravado.toUtf8() + " kg^FS"), trabalho.constData());
    QCOMPARE(c.banco().scalar("SELECT MIN(producao) FROM korva_pcp.lote_entrada").toInt(), 1);
}

void TestGerador::layoutSecundario_data() {
    QTest::addColumn<double>("secundario");
    QTest::addColumn<bool>("secundarioFalha"); // the secondary layout is inactive
    QTest::addColumn<int>("trabalhos");
    QTest::newRow("none") << 0.0 << false << 1;
    QTest::newRow("layout 2") << 2.0 << false << 2;
    QTest::newRow("layout 2 fails after the primary printed") << 2.0 << true << 1;
}

// A secondary layout prints after the primary one. When it fails, the box is not kept (its undo recorded)
// and the operator is told to take the primary label, already printed, off the line.
void TestGerador::layoutSecundario() {
    QFETCH(double, secundario);
    QFETCH(bool, secundarioFalha);
    QFETCH(int, trabalhos);
    CenarioGerador c;
    TEtiqueta e = c.etiqueta();
    e.idLayoutImpressaoSecundaria = secundario;
    if (secundarioFalha)
        c.banco().exec("UPDATE korva_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 2");
    TEtiqueta final;
    QVERIFY(CenarioGerador::executar(e, &final));
    QVERIFY(c.impressora().aguardarTrabalhos(trabalhos));
    QCOMPARE(c.impressora().trabalhos().size(), trabalhos);
    QCOMPARE(c.impressora().trabalhos().last().contains("^FDSEC"), trabalhos == 2);
    QCOMPARE(c.caixas(), secundarioFalha ? 0 : 1);
    QCOMPARE(final.retornoValidacaoTesteira, !secundarioFalha);
    if (!secundarioFalha) {
        QCOMPARE(c.mensagens().size(), 0);
        return;
    }
    QCOMPARE(c.desfeitas("04-Falha na impressão"), 1);
    const QList<CenarioGerador::Mensagem> mensagens = c.mensagens();
    QCOMPARE(mensagens.size(), 2);
    QCOMPARE(mensagens.at(0).texto,
             QString("O Layout Informado(2) encontra-se inativo! Por favor, verifique!"));
    QCOMPARE(mensagens.at(1).texto,
             QString("Retire da linha a etiqueta da caixa 00000001: ela foi impressa, mas a caixa não foi "
                     "gravada!"));
    QCOMPARE(mensagens.at(1).tamanho, 20);
    QVERIFY(mensagens.at(1).som);
}

void TestGerador::segundaVia_data() {
    QTest::addColumn<bool>("imprime");
    QTest::addColumn<QString>("gravado"); // the box's number as stored
    QTest::addColumn<QString>("pedido");  // the number the copy asks for, as typed or scanned
    QTest::newRow("printed") << true << "4321"
                             << "4321";
    QTest::newRow("print fails") << false << "4321"
                                 << "4321";
    QTest::newRow("number with leading zeros") << true << "000000001101"
                                               << "000000001101";
    QTest::newRow("box stored while numbers were whole numbers") << true << "1101"
                                                                 << "000000001101";
}

// A second copy marks the box and records the copy; a copy that does not print takes the mark back and
// keeps the record.
void TestGerador::segundaVia() {
    QFETCH(bool, imprime);
    QFETCH(QString, gravado);
    QFETCH(QString, pedido);
    CenarioGerador c;
    TestDatabase& db = c.banco();
    db.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, producao) VALUES (5, "
            ":n, 3, 1)",
            {{"n", gravado}});
    if (!imprime)
        c.mapearLpt1("tcp://127.0.0.1:1");
    TEtiqueta e;
    e.seta2ViaImpressa = true;
    e.imprimeTesteira = true;
    e.qtdEtiquetas = 1;
    e.numeroCaixa = pedido;
    e.portaImpressora = "LPT1";
    e.idLoteEntrada = 5;
    e.idMotivoSegundaVia = 3;
    e.nomeTerminal = "ESTACAO01";
    e.idLayoutImpressao = 1;
    QVERIFY(CenarioGerador::executar(e));
    QCOMPARE(db.scalar("SELECT segunda_via FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 5").toInt(),
             imprime ? 1 : 0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM korva_pcp.segunda_via WHERE id_lote_entrada = 5 AND "
                       "id_motivo_segunda_via = 3 AND estacao = 'ESTACAO01'")
                 .toInt(),
             1);
    QCOMPARE(c.caixas(), 1);
    if (imprime) {
        QVERIFY(c.impressora().aguardarTrabalhos(1));
        QVERIFY(c.impressora().trabalhos().first().contains("^FD" + pedido.toUtf8() + "^FS"));
    } else {
        QCOMPARE(c.mensagens().value(0).texto,
                 QString("Problemas ao abrir conexão com a porta LPT1 da impressora !"));
    }
}

void TestGerador::prateleiras_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("ocupadas"); // occupied positions (ids)
    QTest::addColumn<int>("outraEstacao"); // a position another workstation takes while this box chooses
    // The other workstation commits between the reads of this box's choice (on the server; else at once).
    QTest::addColumn<bool>("duranteEscolha");
    QTest::addColumn<int>("esperada"); // position the box goes to
    // The number stored on a box that exists already, which the request places by the number scanned from
    // its label ("000000001101") and makes no box; empty: the request makes its box.
    QTest::addColumn<QString>("existente");
    // Product shelves 1 (corridor 2: positions 11, 12, 13) and 2 (corridor 1: 21, 22, 23); general shelf 3
    // (31, 32).
    QTest::newRow("none occupied: ordem 1, first corridor") << "P"
                                                            << "" << 0 << false << 21 << "";
    QTest::newRow("next ordem after the highest occupied") << "P"
                                                           << "11,12" << 0 << false << 23 << "";
    QTest::newRow("a full shelf: lowest free of the first shelf") << "P"
                                                                  << "11,12,13,21" << 0 << false << 22 << "";
    QTest::newRow("general shelves") << "A"
                                     << "11,12,13,21,22,23" << 0 << false << 31 << "";
    QTest::newRow("the chosen position taken by another workstation") << "P"
                                                                      << "" << 21 << false << 22 << "";
    QTest::newRow("a shelf filled by another workstation while this box chooses")
        << "P"
        << "11,12,21,22" << 23 << true << 13 << "";
    QTest::newRow("a box that exists, placed by its number") << "P"
                                                             << "11,12" << 0 << false << 23 << "000000001101";
    QTest::newRow("a box stored while numbers were whole numbers, placed by its number")
        << "P"
        << "11,12" << 0 << false << 23 << "1101";
}

namespace {

// Runs a step on the test's thread just before the label thread sends its n-th statement that names a
// table, while that thread waits: another workstation acting in the middle of this box's work.
class AntesDoComando {
public:
    AntesDoComando(const QString& tabela, int n, std::function<void()> passo) {
        s_tabela = tabela;
        s_restantes = n;
        s_passo = std::move(passo);
        s_testes = QThread::currentThread();
        s_anterior = qInstallMessageHandler(&AntesDoComando::mensagem);
        QLoggingCategory::setFilterRules(QStringLiteral("korva.sql.debug=true"));
    }
    ~AntesDoComando() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_anterior);
        s_passo = {};
    }

private:
    static void mensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        if (qstrcmp(contexto.category, "korva.sql") != 0) {
            if (s_anterior)
                s_anterior(tipo, contexto, texto);
            return;
        }
        if (QThread::currentThread() != s_testes && texto.contains(s_tabela) && --s_restantes == 0)
            QMetaObject::invokeMethod(qApp, s_passo, Qt::BlockingQueuedConnection);
    }
    static inline QString s_tabela;
    static inline int s_restantes = 0;
    static inline std::function<void()> s_passo;
    static inline QThread* s_testes = nullptr;
    static inline QtMessageHandler s_anterior = nullptr;
};

} // namespace

void TestGerador::prateleiras() {
    QFETCH(QString, tipo);
    QFETCH(QString, ocupadas);
    QFETCH(int, outraEstacao);
    QFETCH(bool, duranteEscolha);
    QFETCH(int, esperada);
    QFETCH(QString, existente);
    CenarioGerador c;
    TestDatabase& db = c.banco();
    db.exec("INSERT INTO korva_pcp.prateleira (id_prateleira, numero_prateleira, corredor, "
            "sequencial_produto) VALUES (1, 1, 2, 100)");
    db.exec("INSERT INTO korva_pcp.prateleira (id_prateleira, numero_prateleira, corredor, "
            "sequencial_produto) VALUES (2, 2, 1, 100)");
    db.exec("INSERT INTO korva_pcp.prateleira (id_prateleira, numero_prateleira, corredor) VALUES (3, 3, 1)");
    for (int p : {1, 2})
        for (int o = 1; o <= 3; ++o)
            db.exec("INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) VALUES "
                    "(:id, :p, :o)",
                    {{"id", p * 10 + o}, {"p", p}, {"o", o}});
    for (int o = 1; o <= 2; ++o)
        db.exec("INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) VALUES "
                "(:id, 3, :o)",
                {{"id", 30 + o}, {"o", o}});
    int caixa = 8000;
    for (const QString& id : ocupadas.split(',', Qt::SkipEmptyParts)) {
        db.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa) VALUES (:c, :c)",
                {{"c", ++caixa}});
        db.exec("UPDATE korva_pcp.item_prateleira SET id_lote_entrada = :c WHERE id_item_prateleira = :id",
                {{"c", caixa}, {"id", id.toInt()}});
    }
    TEtiqueta e = c.etiqueta();
    e.atualizaPrateleira = true;
    e.tipoPrateleira = tipo;
    if (!existente.isEmpty()) {
        db.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto) "
                "VALUES (7000, :n, 100)",
                {{"n", existente}});
        e.geraLoteEntrada = false;
        e.numeroCaixa = "000000001101";
    }
    TEtiqueta final;
    if (outraEstacao == 0) {
        QVERIFY(CenarioGerador::executar(e, &final));
    } else {
        // The other workstation's box is on the position, not yet committed, while this one chooses.
        db.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa) VALUES (8999, '8999')");
        korva::platform::Transaction outra(db.db());
        db.exec("UPDATE korva_pcp.item_prateleira SET id_lote_entrada = 8999 WHERE id_item_prateleira = :id",
                {{"id", outraEstacao}});
        // On the server the other may commit after this box has read the shelves once (the other's position
        // still free to it); SQLite lets this box start only once the other has committed.
        std::unique_ptr<AntesDoComando> noMeio;
        if (duranteEscolha && TestDatabase::isPostgres())
            noMeio = std::make_unique<AntesDoComando>("korva_pcp.item_prateleira", 2,
                                                      [&outra] { outra.commit(); });
        const TGeraEtiquetaTesteiraPtr gerador = TGeraEtiquetaTesteira::CriarEtq(e, false);
        if (duranteEscolha && TestDatabase::isPostgres()) {
            // Committed by the step above.
        } else if (TestDatabase::isPostgres()) {
            // Until this box waits for the other's position (the statistics are read afresh each time, not
            // from the snapshot of the open transaction).
            const auto esperaPosicao = [&db] {
                db.scalar("SELECT pg_stat_clear_snapshot()");
                return db.scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                 "AND wait_event_type = 'Lock'")
                           .toInt() == 1;
            };
            QTRY_VERIFY_WITH_TIMEOUT(esperaPosicao(), 20000);
            outra.commit();
        } else {
            QTest::qWait(300);
            outra.commit();
        }
        QVERIFY(gerador->aguardarTermino(30000));
        final = gerador->etiquetaFinal();
        QCOMPARE(
            db.scalar("SELECT id_lote_entrada FROM korva_pcp.item_prateleira WHERE id_item_prateleira = :id",
                      {{"id", outraEstacao}})
                .toInt(),
            8999);
    }
    QCOMPARE(db.scalar("SELECT id_item_prateleira FROM korva_pcp.item_prateleira WHERE id_lote_entrada = :c",
                       {{"c", existente.isEmpty() ? final.idLoteEntradaGerado : QVariant(7000)}})
                 .toInt(),
             esperada);
}

void TestGerador::itemProgramadoCompleto_data() {
    QTest::addColumn<bool>("retorno");
    QTest::newRow("box") << false;
    QTest::newRow("return") << true;
}

// A box that takes a programmed item past its quantity plus tolerance closes it and is itself made; a
// return that would do so is refused (and closes the item as well).
void TestGerador::itemProgramadoCompleto() {
    QFETCH(bool, retorno);
    CenarioGerador c;
    TestDatabase& db = c.banco();
    db.exec("UPDATE korva_pcp.item_tabela_pcp SET quantidade_produzir = 20, tolerancia = 10");
    db.exec("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, id_tabela_pcp, "
            "id_item_tabela_pcp, "
            "producao) VALUES (9001, 1, 10, 50, 60, 1)");
    TEtiqueta e = c.etiqueta();
    e.OrdemProducaoGenerica = true;
    e.pesoLiquido = 12.001; // 22.001 > 20 + 10 %
    if (retorno) {
        e.etiquetaRetornoMateriaPrima = true;
        e.pesoRetornoMateriaPrima = 12.001;
        e.qtdeEtiquetaRetorno = 1;
    }
    TEtiqueta final;
    QVERIFY(CenarioGerador::executar(e, &final));
    QCOMPARE(
        db.scalar("SELECT situacao FROM korva_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 60").toString(),
        QString("C"));
    QCOMPARE(c.caixas(), retorno ? 1 : 2);
    if (retorno) {
        QCOMPARE(final.pesoRetornoMateriaPrima, 0.0);
        QCOMPARE(final.qtdeEtiquetaRetorno, 0.0);
    } else {
        QVERIFY(c.impressora().aguardarTrabalhos(1));
    }

    // Exactly at quantity plus tolerance the item stays open.
    db.exec("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'A'");
    db.exec("DELETE FROM korva_pcp.lote_entrada WHERE id_lote_entrada <> 9001");
    TEtiqueta exato = c.etiqueta();
    exato.OrdemProducaoGenerica = true;
    exato.pesoLiquido = 12.0;
    QVERIFY(CenarioGerador::executar(exato));
    QCOMPARE(
        db.scalar("SELECT situacao FROM korva_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 60").toString(),
        QString("A"));
}

void TestGerador::impressoraFora_data() {
    QTest::addColumn<bool>("noMeio");
    QTest::newRow("nothing listening") << false;
    QTest::newRow("refused from the second label on") << true;
}

// A printer that does not take the label leaves no box; the undo is recorded with its reason, the
// operator is told, and the next request works.
void TestGerador::impressoraFora() {
    QFETCH(bool, noMeio);
    CenarioGerador c;
    TestDatabase& db = c.banco();
    TEtiqueta e = c.etiqueta();
    if (noMeio) {
        e.qtdEtiquetas = 3;
        c.impressora().pararAposTrabalhos(1);
    } else {
        QTcpServer fechado;
        fechado.listen(QHostAddress::LocalHost, 0);
        const quint16 porta = fechado.serverPort();
        fechado.close();
        c.mapearLpt1(QStringLiteral("tcp://127.0.0.1:%1").arg(porta));
    }
    const int impressas = noMeio ? 1 : 0;

    TEtiqueta final;
    QVERIFY(CenarioGerador::executar(e, &final));
    QCOMPARE(c.caixas(), impressas);
    QVERIFY(!final.retornoValidacaoTesteira);
    QVERIFY(final.idLoteEntradaGerado.isNull());
    const int falhas = e.qtdEtiquetas - impressas;
    QCOMPARE(c.mensagens().size(), falhas);
    for (const CenarioGerador::Mensagem& m : c.mensagens()) {
        QCOMPARE(m.texto, QString("Problemas ao abrir conexão com a porta LPT1 da impressora !"));
        QCOMPARE(m.tamanho, 20);
        QVERIFY(m.som);
    }
    if (c.registraEstornos())
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada_estornado "
                           "WHERE motivo = '04-Falha na impressão'")
                     .toInt(),
                 falhas);
    else
        qWarning("this database does not record undone boxes yet");

    c.impressora().religar();
    c.mapearLpt1(QStringLiteral("tcp://127.0.0.1:%1").arg(c.impressora().porta()));
    QVERIFY(CenarioGerador::executar(c.etiqueta(), &final));
    QVERIFY(final.retornoValidacaoTesteira);
    QVERIFY(c.impressora().aguardarTrabalhos(impressas + 1));
    QCOMPARE(c.caixas(), impressas + 1);
}

void TestGerador::falhasDaCaixa_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("trabalhos");  // labels that reached the printer
    QTest::addColumn<QString>("motivo"); // the undo's recorded reason starts so; empty: nothing recorded
    QTest::addColumn<QStringList>("mensagens"); // what the operator is told, in order (each the start)
    const QString remover = "Retire da linha a etiqueta da caixa 00000001: ela foi impressa, mas a caixa não "
                            "foi gravada!";
    const QString gerar = "Problemas ao gerar Etiqueta Testeira! \r";
    QTest::newRow("template select without rows")
        << 1 << 0 << "02-Etiqueta não impressa"
        << QStringList{
               "Etiqueta não impressa, faça a pesagem novamente.Layout (1) ! Parametros: NUMERO_CAIXA = "
               "00000001\rPESO = 12.345\rTotal parametros: 2"};
    QTest::newRow("second row of a template fails")
        << 2 << 1 << "04-Falha na impressão" << QStringList{"Etiqueta em branco", remover};
    QTest::newRow("commit fails after the print") << 3 << 1 << "05-" + gerar << QStringList{gerar, remover};
    QTest::newRow("shelf placement fails")
        << 4 << 0 << "01-" << QStringList{gerar + "A caixa não foi alocada na prateleira: "};
    QTest::newRow("box row refused") << 5 << 0 << "05-" + gerar << QStringList{gerar};
    QTest::newRow("box number not drawn")
        << 6 << 0 << "" << QStringList{gerar + "O número da caixa não foi gerado: "};
}

// Whatever fails from the box number to the commit, no box is kept without its label, the undo is recorded
// with its reason, and the operator is told, also of a label that printed for a box that was not kept.
void TestGerador::falhasDaCaixa() {
    QFETCH(int, caso);
    QFETCH(int, trabalhos);
    QFETCH(QString, motivo);
    QFETCH(QStringList, mensagens);
    CenarioGerador c;
    TestDatabase& db = c.banco();
    TEtiqueta e = c.etiqueta();
    switch (caso) {
    case 1:
        db.exec("UPDATE korva_ven.layout_exp SET sql = :s WHERE id_layout_exp = 1",
                {{"s",
                  "SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa, :PESO AS peso FROM korva.config_korva "
                  "WHERE 1 = 0"}});
        break;
    case 2:
        // The second row fills the template with nothing: a blank label, which is not printed.
        db.exec(
            "UPDATE korva_ven.layout_exp SET sql = :s, layout_etiqueta = '<<CAIXA>>' WHERE id_layout_exp = 1",
            {{"s", "SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa UNION ALL SELECT NULL"}});
        break;
    case 3:
        c.falharEm("lote_entrada", "COMMIT");
        break;
    case 4:
        db.exec(
            "INSERT INTO korva_pcp.prateleira (id_prateleira, numero_prateleira, corredor) VALUES (3, 3, 1)");
        db.exec("INSERT INTO korva_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) VALUES "
                "(31, 3, 1)");
        c.falharEm("item_prateleira", "BEFORE UPDATE");
        e.atualizaPrateleira = true;
        e.tipoPrateleira = "A";
        break;
    case 5:
        c.falharEm("lote_entrada", "BEFORE INSERT");
        break;
    case 6:
        db.exec("DROP TABLE korva_pcp.parametro_numero_etiqueta");
        break;
    }
    TEtiqueta final;
    QVERIFY(CenarioGerador::executar(e, &final));
    QVERIFY(c.impressora().aguardarTrabalhos(trabalhos));
    QTest::qWait(50);
    QCOMPARE(c.impressora().trabalhos().size(), trabalhos);
    QCOMPARE(c.caixas(), 0);
    QVERIFY(!final.retornoValidacaoTesteira);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada_estornado").toInt(),
             motivo.isEmpty() ? 0 : 1);
    if (!motivo.isEmpty())
        QCOMPARE(c.desfeitas(motivo), 1);
    const QList<CenarioGerador::Mensagem> mostradas = c.mensagens();
    QStringList textos;
    for (const CenarioGerador::Mensagem& m : mostradas)
        textos << m.texto;
    QCOMPARE(mostradas.size(), mensagens.size());
    for (int i = 0; i < mensagens.size(); ++i) {
        QVERIFY2(textos.at(i).startsWith(mensagens.at(i)), qPrintable(textos.join(" | ")));
        QVERIFY(mostradas.at(i).som);
    }
}

// The server drops the label thread's connection between two boxes: the box that meets it is not made and
// the operator reads why; the next box is made on a new connection.
void TestGerador::conexaoPerdida() {
    if (!TestDatabase::isPostgres())
        QSKIP("only a server connection can be dropped");
    CenarioGerador c;
    TestDatabase& db = c.banco();
    QVERIFY(CenarioGerador::executar(c.etiqueta()));
    QCOMPARE(c.caixas(), 1);
    QVERIFY(db.scalar("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = "
                      "current_database() AND pid <> pg_backend_pid()")
                .toInt() >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(db.scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                        "current_database() AND pid <> pg_backend_pid()")
                                  .toInt(),
                              0, 10000);
    QVERIFY(CenarioGerador::executar(c.etiqueta()));
    QCOMPARE(c.caixas(), 1);
    QCOMPARE(c.mensagens().size(), 1);
    QCOMPARE(c.mensagens().first().texto,
             QString("A conexão com o banco de dados foi perdida!\rA caixa não foi gravada: faça a pesagem "
                     "novamente."));
    TEtiqueta final;
    QVERIFY(CenarioGerador::executar(c.etiqueta(), &final));
    QVERIFY(final.retornoValidacaoTesteira);
    QCOMPARE(c.caixas(), 2);
    QVERIFY(c.impressora().aguardarTrabalhos(2));
    QCOMPARE(c.mensagens().size(), 1);
}

// Asked to stop while its first label is being confirmed, a request finishes that label and makes no more.
void TestGerador::pararAposEtiquetaAtual() {
    CenarioGerador c;
    QWidget painel;
    TEtiqueta e = c.etiqueta();
    e.qtdEtiquetas = 3;
    e.pnlConfirmaPesagem = &painel;
    const TGeraEtiquetaTesteiraPtr gerador = TGeraEtiquetaTesteira::CriarEtq(e, false);
    QTRY_VERIFY_WITH_TIMEOUT(painel.isVisible(), 20000);
    QVERIFY(!gerador->processoTerminado());
    gerador->Terminate();
    QVERIFY(gerador->aguardarTermino(20000));
    QVERIFY(!painel.isVisible());
    QVERIFY(c.impressora().aguardarTrabalhos(1));
    QCOMPARE(c.impressora().trabalhos().size(), 1);
    QCOMPARE(c.caixas(), 1);
}

namespace {

// A printer whose queue of incoming connections is full: a new job's connection is never taken, so the
// sender waits until its time-out.
class ImpressoraLotada {
public:
    ImpressoraLotada() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 0);
        socklen_t n = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n);
        m_porta = ntohs(a.sin_port);
        for (int& f : m_enchimento) {
            f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
    }
    ~ImpressoraLotada() {
        for (int f : m_enchimento)
            ::close(f);
        ::close(m_fd);
    }
    quint16 porta() const { return m_porta; }

private:
    int m_fd = -1;
    int m_enchimento[3] = {-1, -1, -1};
    quint16 m_porta = 0;
};

} // namespace

// Every workstation prints with the same few layouts: while one box waits for its printer, recording the
// layout's use must not hold the layout's row, or the other workstations would wait for that printer too.
void TestGerador::usoDoLayoutNaoPrendeOutrasEstacoes() {
    if (!TestDatabase::isPostgres())
        QSKIP("SQLite lets one connection write at a time, whatever the row");
    CenarioGerador c;
    TestDatabase& db = c.banco();
    // A field layout: its use is recorded before the label file goes to the printer.
    db.exec("INSERT INTO korva_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) VALUES "
            "(3, 'CAMPOS', 'SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS \"CAIXA\"', 1, 0)");
    db.exec("INSERT INTO korva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) "
            "VALUES (3, 3, 1, 0)");
    db.exec(
        "INSERT INTO korva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, "
        "conteudo) VALUES (31, 3, 1, 'C', '^XA^FD'), (32, 3, 2, 'V', 'CAIXA'), (33, 3, 3, 'C', '^FS^XZ')");
    ImpressoraLotada lotada;
    c.mapearLpt1(QStringLiteral("tcp://127.0.0.1:%1").arg(lotada.porta()));
    TEtiqueta e = c.etiqueta();
    e.idLayoutImpressao = 3;
    const TGeraEtiquetaTesteiraPtr gerador = TGeraEtiquetaTesteira::CriarEtq(e, false);
    // The box's transaction sits open while the label waits for the printer.
    QTRY_VERIFY_WITH_TIMEOUT(
        db.scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                  "state = 'idle in transaction' AND now() - state_change > interval '300 milliseconds'")
                .toInt() == 1,
        20000);
    QVERIFY(!gerador->processoTerminado());
    db.exec("SET lock_timeout = '2s'");
    db.exec("UPDATE korva_ven.layout_exp SET descricao = 'OUTRA ESTACAO' WHERE id_layout_exp = 3");
    db.exec("SET lock_timeout = 0");
    QVERIFY(gerador->aguardarTermino(30000));
    QCOMPARE(c.caixas(), 0);
    // The use is recorded all the same, once the box's transaction has ended.
    QVERIFY(!db.scalar("SELECT data_utilizacao FROM korva_ven.layout_exp WHERE id_layout_exp = 3").isNull());
}

// A request from a second station connection waits for the one under way; the labels come out in order.
void TestGerador::segundaRequisicaoEspera() {
    CenarioGerador c;
    QSqlDatabase outra = korva::platform::Connections::openLike(c.banco().name(), "korva_teste_segunda");
    QWidget painel;
    TEtiqueta primeira = c.etiqueta();
    primeira.numeroCaixa = "111";
    primeira.pnlConfirmaPesagem = &painel;
    TEtiqueta segunda = c.etiqueta();
    segunda.numeroCaixa = "222";
    segunda.dataBaseName = "korva_teste_segunda";
    const TGeraEtiquetaTesteiraPtr a = TGeraEtiquetaTesteira::CriarEtq(primeira, false);
    QTRY_VERIFY_WITH_TIMEOUT(painel.isVisible(), 20000);
    const TGeraEtiquetaTesteiraPtr b = TGeraEtiquetaTesteira::CriarEtq(segunda, false);
    // The first holds the lock for its whole request, its confirmation pause included.
    while (painel.isVisible()) {
        QVERIFY(!b->processoTerminado() && c.impressora().trabalhos().size() <= 1 && c.caixas() == 1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QVERIFY(b->aguardarTermino(20000));
    QVERIFY(a->processoTerminado());
    QVERIFY(c.impressora().aguardarTrabalhos(2));
    QVERIFY(c.impressora().trabalhos().at(0).contains("^FD111^FS"));
    QVERIFY(c.impressora().trabalhos().at(1).contains("^FD222^FS"));
    QCOMPARE(c.caixas(), 2);
    TGeraEtiquetaTesteira::encerrarGeradores();
    outra = QSqlDatabase();
    korva::platform::Connections::close("korva_teste_segunda");
}

// Slaughter lots are added to the box (the same lot twice sums its pieces), only for the first label of
// the request; a pre-label leaves its automatic production record.
void TestGerador::lotesAbateEPreEtiqueta() {
    CenarioGerador c;
    TestDatabase& db = c.banco();
    TEtiqueta e = c.etiqueta();
    e.qtdEtiquetas = 2;
    e.atualizaLoteAbate = 1;
    e.listaLoteAbate = QList<TLoteAbate>{{31, 2}, {32, 1}, {31, 3}};
    e.geraProducaoAutomatica = true;
    e.PreEtiquetaID = 444;
    e.PreEtiquetasLeitura = "PRE444";
    e.PreEtiquetaQtdePecas = 2;
    QVERIFY(CenarioGerador::executar(e));
    QCOMPARE(c.caixas(), 2);
    const QVariant primeira = db.scalar("SELECT MIN(id_lote_entrada) FROM korva_pcp.lote_entrada");
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada_lote_abate").toInt(), 2);
    QCOMPARE(
        db.scalar("SELECT quantidade_peca FROM korva_pcp.lote_entrada_lote_abate WHERE id_lote_entrada = :c "
                  "AND id_lote_abate = 31",
                  {{"c", primeira}})
            .toInt(),
        5);
    QCOMPARE(db.scalar("SELECT string_plc FROM korva_pcp.producao_automatica WHERE id_lote_entrada = :c",
                       {{"c", primeira}})
                 .toString(),
             QString("PRE444%02%12345g"));
}

KORVA_TEST_CLASS(TestGerador);

#include "test_gerador.moc"
