#include "CenarioConfirmacao.h"
#include "TestRegistry.h"
#include "VirtualPrinterProcess.h"

#include "station/NumeroCaixaEstacao.h"
#include "station/PesosCaixa.h"
#include "station/RastreabilidadePecas.h"
#include "station/RequisicaoCaixa.h"
#include "station/U_ImpressaoEtiquetaQuantidade.h"

#include "labels/SaldosProducao.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include <db/Query.h>
#include <widgets/LineEdit.h>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

using namespace korva;
using korva::test::CenarioConfirmacao;

// The station's box confirmation: box numbers, the label's weights, the refusals and the road of a box
// from a stable weight to its row and its label.
class TestConfirmacao : public QObject {
    Q_OBJECT

private slots:
    void numeroCaixa_data() {
        QTest::addColumn<qint64>("sequencia");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<bool>("imprimeEmpresa");
        QTest::addColumn<QString>("fabrica");
        QTest::addColumn<QString>("numero");
        QTest::newRow("sem formato") << qint64(123) << "" << false << "001"
                                     << "000000123";
        QTest::newRow("sem formato com fábrica") << qint64(123) << "" << true << "1"
                                                 << "000000123001";
        QTest::newRow("formato") << qint64(123) << "000000" << false << "7"
                                 << "000123";
        QTest::newRow("formato com fábrica") << qint64(123) << "00-0000" << true << "7"
                                             << "00-0123007";
        QTest::newRow("só significativos") << qint64(5) << "#####0" << false << ""
                                           << "5";
        QTest::newRow("maior que o formato") << qint64(123456) << "0000" << false << ""
                                             << "123456";
        QTest::newRow("fábrica não numérica") << qint64(1) << "" << true << "AB"
                                              << "000000001000";
    }
    void numeroCaixa() {
        QFETCH(qint64, sequencia);
        QFETCH(QString, formato);
        QFETCH(bool, imprimeEmpresa);
        QFETCH(QString, fabrica);
        QFETCH(QString, numero);
        QCOMPARE(NumeroCaixaEstacao::montar(sequencia, formato, imprimeEmpresa, fabrica), numero);
    }

    void pesos_data() {
        QTest::addColumn<double>("gravar");
        QTest::addColumn<double>("tara");
        QTest::addColumn<double>("carretilha");
        QTest::addColumn<double>("gancheira");
        QTest::addColumn<double>("plastico");
        QTest::addColumn<double>("agregada");
        QTest::addColumn<double>("pecas");
        QTest::addColumn<bool>("retorno");
        QTest::addColumn<double>("liquido");
        QTest::addColumn<double>("bruto");
        QTest::addColumn<double>("taraEtiqueta");
        QTest::addColumn<double>("taraEmbalagem");
        QTest::addColumn<int>("qtdPC");
        // tara_embalagem 0.3 and peso_embalagem_externa 0.6 in every row
        QTest::newRow("caixa") << 20.0 << 1.2 << 0.0 << 0.0 << 0.0 << 0.0 << 2.0 << false << 20.0 << 20.0
                               << 1.2 << 0.3 << 2;
        QTest::newRow("carretilha e gancheira fora da tara")
            << 80.0 << 5.5 << 3.0 << 1.5 << 0.0 << 0.0 << 1.0 << false << 80.0 << 80.0 << 1.0 << 0.3 << 1;
        QTest::newRow("embalagem plástica")
            << 20.0 << 0.8 << 0.0 << 0.0 << 0.05 << 0.6 << 2.0 << false << 20.0 << 20.6 << 1.35 << 0.3 << 2;
        QTest::newRow("arredondamento") << 12.3456 << 1.0005 << 0.0004 << 0.0 << 0.0 << 0.0 << 2.9 << false
                                        << 12.3456 << 12.346 << 1.001 << 0.3 << 2;
        QTest::newRow("retorno por peça")
            << 10.0 << 0.9 << 0.0 << 0.0 << 0.0 << 0.3 << 3.0 << true << 3.333 << 3.433 << 0.4 << 0.1 << 1;
        QTest::newRow("retorno de uma peça")
            << 10.0 << 0.9 << 0.0 << 0.0 << 0.0 << 0.0 << 1.0 << true << 10.0 << 10.0 << 0.9 << 0.3 << 1;
    }
    void pesos() {
        QFETCH(double, gravar);
        QFETCH(double, tara);
        QFETCH(double, carretilha);
        QFETCH(double, gancheira);
        QFETCH(double, plastico);
        QFETCH(double, agregada);
        QFETCH(double, pecas);
        QFETCH(bool, retorno);
        PesosCaixa::Entrada e;
        e.Peso_Gravar = gravar;
        e.p_tara = tara;
        e.p_pesoCarretilha = carretilha;
        e.p_pesoGancheira = gancheira;
        e.peso_embalagem_agregado = plastico;
        e.taraAgregada = agregada;
        e.tara_embalagem = 0.3;
        e.peso_embalagem_externa = 0.6;
        e.p_quantidade = pecas;
        e.retornoPorPeca = retorno;
        const PesosCaixa::Resultado r = PesosCaixa::calcular(e);
        QTEST(r.pesoLiquido, "liquido");
        QTEST(r.pesoBruto, "bruto");
        QTEST(r.tara, "taraEtiqueta");
        QTEST(r.taraEmbalagem, "taraEmbalagem");
        QTEST(r.qtdPC, "qtdPC");
        const bool porPeca = retorno && pecas > 1;
        QCOMPARE(r.etiquetaRetornoMateriaPrima, porPeca);
        QCOMPARE(r.pesoRetornoMateriaPrima, porPeca ? gravar : 0.0);
        QCOMPARE(r.taraCaixa, porPeca ? 0.2 : 0.6);
    }

    void movimento_data() {
        QTest::addColumn<QString>("operacaoLote");
        QTest::addColumn<bool>("reclassifica");
        QTest::addColumn<QString>("especieReprocessamento");
        QTest::addColumn<double>("tipo");
        QTest::addColumn<QString>("especie");
        QTest::newRow("produção") << "PR" << false << "RPX" << 1.0 << "PRD";
        QTest::newRow("reprocesso") << "RP" << false << "RPX" << 2.0 << "RPX";
        QTest::newRow("reprocesso sem espécie") << "RP" << false << "" << 2.0 << "REP";
        QTest::newRow("lote de reclassificação") << "RC" << false << "" << 3.0 << "RCL";
        QTest::newRow("reclassificando") << "PR" << true << "" << 3.0 << "RCL";
    }
    void movimento() {
        QFETCH(QString, operacaoLote);
        QFETCH(bool, reclassifica);
        QFETCH(QString, especieReprocessamento);
        DadosRequisicao d;
        d.tipo_movimento = 1;
        d.v_especieMovimento = "PRD";
        d.v_especieReprocessamento = especieReprocessamento;
        d.REPROCESSAMENTO = 2;
        d.RECLASSIFICACAO = 3;
        d.operacaoLote = operacaoLote;
        d.reclassifica = reclassifica;
        const RequisicaoCaixa::Movimento m = RequisicaoCaixa::movimento(d);
        QTEST(m.tipo, "tipo");
        QTEST(m.especie, "especie");
    }

    void datas_data() {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QVariant>("dataValidade");
        QTest::addColumn<QVariant>("diasDetalhe");
        QTest::addColumn<int>("validadeEmDias");
        QTest::addColumn<bool>("congela");
        const QDate base(2026, 12, 15);
        QTest::newRow("data da ordem")
            << "P" << QVariant(QDateTime(base.addDays(40), QTime(0, 0))) << QVariant(10) << 40 << true;
        QTest::newRow("dias do item") << "P" << QVariant() << QVariant(10) << 10 << true;
        QTest::newRow("dias do produto") << "P" << QVariant() << QVariant() << 90 << true;
        QTest::newRow("tendal") << "T" << QVariant(QDateTime(base.addDays(40), QTime(0, 0))) << QVariant(14)
                                << 14 << false;
    }
    void datas() {
        QFETCH(QString, origem);
        QFETCH(QVariant, dataValidade);
        QFETCH(QVariant, diasDetalhe);
        QFETCH(int, validadeEmDias);
        QFETCH(bool, congela);
        DadosRequisicao d;
        d.Origem = origem;
        d.p_data = QDate(2026, 12, 15);
        d.dataValidadeDetalhe = dataValidade;
        d.diasValidadeDetalhe = diasDetalhe;
        d.diasValidadeProduto = 90;
        d.diasCongelamento = 2;
        d.sexoDetalhe = "M";
        const RequisicaoCaixa::Datas s = RequisicaoCaixa::datas(d);
        QCOMPARE(s.dataValidade, QDateTime(d.p_data.addDays(validadeEmDias), QTime(0, 0)));
        QCOMPARE(s.dataCongelamento.isNull(), !congela);
        QCOMPARE(s.sexo.isNull(), !congela);
    }

    // A refused box shows its message, makes no box row, prints nothing and leaves the station weighing.
    void recusas_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("tamanho");
        const QString f = "dd/MM/yyyy";
        const QDate hoje = QDate::currentDate();
        QTest::newRow("etiquetas internas") << 1 << "F_MensagemPadrao"
                                            << "É necessário informar as etiquetas Internas <F3>" << 18;
        QTest::newRow("lotes") << 2 << "F_MensagemPadrao"
                               << "É necessário confirmar os Lotes <F3>" << 18;
        QTest::newRow("item concluído") << 3 << "F_MensagemPadrao"
                                        << "Item já concluído!" << 18;
        QTest::newRow("ordem inválida") << 4 << "F_MensagemPadrao"
                                        << "Ordem de Produção inválida!\nVerifique se a OP existe e foi "
                                           "iniciada pelo controle de Produção"
                                        << 18;
        const QString janela = "Data de Impressão não permitida! \nSão válidas apenas datas entre " +
                               hoje.addDays(-3).toString(f) + " e " + hoje.addDays(3).toString(f) +
                               " conforme limite de 3 dias configurado nos parametros de produção, aba "
                               "Pesagem Desossa!";
        QTest::newRow("data depois da janela") << 5 << "warning" << janela << 0;
        QTest::newRow("data antes da janela") << 6 << "warning" << janela << 0;
        QTest::newRow("peso negativo")
            << 7 << "F_MensagemPadrao"
            << "Peso Líquido inválido!\nVerifique o peso para não ser negativo" << 18;
        QTest::newRow("pré-etiqueta") << 8 << "F_MensagemPadrao"
                                      << "É Necessário ler a Pré-Etiqueta!" << 18;
        QTest::newRow("peso padrão variável")
            << 9 << "F_MensagemPadrao"
            << "Peso Líquido Inválido\nDeve estar entre 9.500 Kg e 10.500 Kg !" << 20;
        QTest::newRow("peso padrão variável 0.001 kg abaixo")
            << 10 << "F_MensagemPadrao"
            << "Peso Líquido Inválido\nDeve estar entre 9.500 Kg e 10.500 Kg !" << 20;
        QTest::newRow("peso padrão variável 0.001 kg acima")
            << 11 << "F_MensagemPadrao"
            << "Peso Líquido Inválido\nDeve estar entre 9.500 Kg e 10.500 Kg !" << 20;
    }
    void recusas() {
        QFETCH(int, caso);
        CenarioConfirmacao c;
        auto& f = c.form();
        const QDate hoje = QDate::currentDate();
        switch (caso) {
        case 1:
            f.estado.vProdutoExigeLeituraEtiqueta = true;
            break;
        case 2:
            f.exigeLotes = true;
            f.pnlLoteAbate->setVisible(true);
            // The lots are not being edited: their confirm button is off.
            f.b_confirmaLote->setEnabled(false);
            break;
        case 3:
            c.ambiente().exec("UPDATE korva_pcp.item_tabela_pcp SET situacao = 'C'");
            f.estado.id_item_tabela_pcp_new.clear();
            break;
        case 4:
            f.estado.vIdTabelaPcP = -1;
            break;
        case 5:
            f.VemticDateTimeEdit1->setDate(hoje.addDays(4));
            break;
        case 6:
            f.VemticDateTimeEdit1->setDate(hoje.addDays(-4));
            break;
        case 7:
            c.pesagem(0.2, 0.5, -0.3);
            break;
        case 8:
            f.estado.vUtilizaPrePesagem = true;
            break;
        case 9:
        case 10:
        case 11:
            c.ambiente().exec("UPDATE korva_ven.produto SET variacao_peso_padrao_minimo = 0.5, "
                              "variacao_peso_padrao_maximo = 0.5");
            f.cbPesoPadraoVariavel->setChecked(true);
            if (caso == 10)
                c.pesagem(9.999, 0.5, 9.499);
            if (caso == 11)
                c.pesagem(11.001, 0.5, 10.501);
            break;
        }
        f.estado.pesagemAtiva = false;
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(!f.v_gera_etiqueta);
        const auto mensagens = c.mensagens();
        QCOMPARE(mensagens.size(), 1);
        QTEST(mensagens[0].tipo, "tipo");
        QTEST(mensagens[0].texto, "mensagem");
        QTEST(mensagens[0].tamanho, "tamanho");
        QCOMPARE(mensagens[0].som, mensagens[0].tipo == QLatin1String("F_MensagemPadrao"));
        QCOMPARE(c.caixas(), 0);
        QVERIFY(c.impressora().trabalhos().isEmpty());
        QVERIFY(f.estado.pesagemAtiva);
    }

    // From a stable weight to the box row and its label; a print date at either end of the window is
    // accepted.
    void caixaImpressa_data() {
        QTest::addColumn<int>("dias");
        QTest::newRow("hoje") << 0;
        QTest::newRow("limite anterior") << -3;
        QTest::newRow("limite posterior") << 3;
    }
    void caixaImpressa() {
        QFETCH(int, dias);
        CenarioConfirmacao c;
        auto& f = c.form();
        const QDate data = QDate::currentDate().addDays(dias);
        f.VemticDateTimeEdit1->setDate(data);
        f.cbDataFixa->setChecked(true); // the dates are recomputed for every box unless the date is fixed
        f.CheckBox2->setChecked(true);
        f.ConfirmacaoAutomatica();
        QVERIFY(c.aguardaGerador());
        QVERIFY(c.impressora().aguardarTrabalhos(1));
        const QString numero = f.ultimoNumeroCaixa();
        QCOMPARE(numero.size(), 12);
        QVERIFY(numero.endsWith("001"));
        QCOMPARE(c.caixas(), 1);
        QSqlQuery q(c.ambiente().db().db());
        QVERIFY(
            q.exec("SELECT numero_caixa, peso, quantidade, tara_total, tara_embalagem, tara_caixa, producao, "
                   "reimpressao, reprocessamento, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, "
                   "nome_terminal, tipo_movimento, especie_movimento, id_parametro_lote, tipo_embalagem, "
                   "data_impressa, data_validade FROM korva_pcp.lote_entrada"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), numero);
        QCOMPARE(q.value(1).toDouble(), 20.0);
        QCOMPARE(q.value(2).toInt(), 2);
        QCOMPARE(q.value(3).toDouble(), 0.5);
        QCOMPARE(q.value(4).toDouble(), 0.1);
        QCOMPARE(q.value(5).toDouble(), 0.4);
        QCOMPARE(q.value(6).toInt(), 1);
        QCOMPARE(q.value(7).toInt(), 0);
        QCOMPARE(q.value(8).toInt(), 0);
        QCOMPARE(q.value(9).toInt(), 100);
        QCOMPARE(q.value(10).toInt(), 60);
        QCOMPARE(q.value(11).toInt(), 10);
        QCOMPARE(q.value(12).toString(), QString(test::AmbienteEstacao::kEstacao));
        QCOMPARE(q.value(13).toInt(), 1);
        QCOMPARE(q.value(14).toString(), QString("PRD"));
        QCOMPARE(q.value(15).toInt(), 70);
        QCOMPARE(q.value(16).toInt(), 1);
        QCOMPARE(platform::toDateTime(q.value(17)).date(), data);
        QCOMPARE(platform::toDateTime(q.value(18)).date(), data.addDays(30));
        QVERIFY(c.impressora().textoDosTrabalhos().contains("^FD" + numero + "^FS"));
        // The recent boxes list shows it once the generator has reopened it.
        QTRY_COMPARE(f.grdResumo->rowCount(), 1);
        QCOMPARE(f.grdResumo->item(0, 1)->text(), numero);
        QCOMPARE(f.grdResumo->item(0, 3)->text(), QString("20.000"));
        QVERIFY(f.estado.pesagemAtiva);
        QVERIFY(c.mensagens().isEmpty());
    }

    // The label of a confirmed box, rendered by the virtual printer: its Code 128 is the box number.
    void codigoDeBarrasDaCaixa() {
        VirtualPrinterProcess impressora;
        QString porque;
        QVERIFY2(impressora.start(true, &porque, {"--width-mm", "101.6", "--height-mm", "50.8"}),
                 qPrintable(porque));
        if (!impressora.rendering())
            QSKIP(qPrintable("ZPL render test skipped: " + impressora.rendererStatus()));
        CenarioConfirmacao c;
        c.mapearLpt1(QStringLiteral("tcp://127.0.0.1:%1").arg(impressora.port()));
        QTest::keyClick(&c.form(), Qt::Key_F5);
        QVERIFY(c.aguardaGerador());
        QCOMPARE(c.caixas(), 1);
        const QString linha = impressora.waitForLine("job 1: rendered", 60000);
        QVERIFY2(!linha.isEmpty(), qPrintable(impressora.lines().join(" | ")));
        QImage imagem(impressora.folder() + "/job-000001.png");
        QVERIFY(!imagem.isNull());
        imagem = imagem.convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints dicas;
        dicas.setFormats(ZXing::BarcodeFormat::Code128);
        const ZXing::Result lido =
            ZXing::ReadBarcode(ZXing::ImageView(imagem.constBits(), imagem.width(), imagem.height(),
                                                ZXing::ImageFormat::Lum, int(imagem.bytesPerLine())),
                               dicas);
        QVERIFY(lido.isValid());
        QCOMPARE(QString::fromStdString(lido.text()), c.form().ultimoNumeroCaixa());
    }

    // A variable standard weight in range, also exactly on either limit: the box carries the product's net
    // (to three decimals, on the box row and on the label) and keeps the weighed one.
    void pesoPadraoVariavel_data() {
        QTest::addColumn<double>("padrao");  // the product's net weight
        QTest::addColumn<double>("liquido"); // weighed
        QTest::addColumn<QString>("peso");   // the box's net weight, stored and printed
        QTest::addColumn<double>("real");    // the weighed net the box keeps
        QTest::newRow("dentro da faixa") << 10.0 << 10.3 << "10" << 10.3;
        QTest::newRow("no limite inferior") << 10.0 << 9.5 << "10" << 9.5;
        QTest::newRow("no limite superior") << 10.0 << 10.5 << "10" << 10.5;
        QTest::newRow("padrão com mais de três casas") << 12.3456 << 12.3 << "12.346" << 12.3;
        // A scale of four decimals: the weighed net is the 10.500 kg it rounds to, on the limit.
        QTest::newRow("pesado com mais de três casas, no limite superior") << 10.0 << 10.5004 << "10" << 10.5;
    }
    void pesoPadraoVariavel() {
        QFETCH(double, padrao);
        QFETCH(double, liquido);
        QFETCH(QString, peso);
        CenarioConfirmacao c;
        c.ambiente().exec(
            "UPDATE korva_ven.layout_exp SET sql = :s, layout_etiqueta = :z WHERE id_layout_exp = 1",
            {{"s", "SELECT CAST(:NUMERO_CAIXA AS VARCHAR(30)) AS caixa, :PESO AS peso"},
             {"z", "^XA^FD<<CAIXA>>^FS^FD<<PESO>> kg^FS^XZ"}});
        auto& f = c.form();
        c.ambiente().exec("UPDATE korva_ven.produto SET peso_liquido = :p, variacao_peso_padrao_minimo = 0.5, "
                          "variacao_peso_padrao_maximo = 0.5",
                          {{"p", padrao}});
        f.cbPesoPadraoVariavel->setChecked(true);
        c.pesagem(liquido + 0.5, 0.5, liquido);
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(c.aguardaGerador());
        QVERIFY(c.mensagens().isEmpty());
        QCOMPARE(c.ambiente().db().scalar("SELECT peso FROM korva_pcp.lote_entrada").toDouble(),
                 peso.toDouble());
        QTEST(c.ambiente().db().scalar("SELECT peso_padrao_real FROM korva_pcp.lote_entrada").toDouble(),
              "real");
        QVERIFY(c.impressora().aguardarTrabalhos(1));
        QVERIFY2(c.impressora().trabalhos().first().contains("^FD" + peso.toUtf8() + " kg^FS"),
                 c.impressora().trabalhos().first().constData());
    }

    // An item with nothing left to produce is closed at its automatic confirmation.
    void itemConcluidoNaConfirmacaoAutomatica_data() {
        QTest::addColumn<QVariant>("produzir");
        QTest::newRow("zero") << QVariant(0);
        QTest::newRow("nulo") << QVariant();
    }
    void itemConcluidoNaConfirmacaoAutomatica() {
        QFETCH(QVariant, produzir);
        CenarioConfirmacao c;
        c.ambiente().exec("UPDATE korva_pcp.item_tabela_pcp SET quantidade_produzir = :q", {{"q", produzir}});
        auto& f = c.form();
        f.estado.generica = 0;
        f.ConfirmacaoAutomatica();
        QCOMPARE(c.ambiente().db().scalar("SELECT situacao FROM korva_pcp.item_tabela_pcp").toString(),
                 QString("C"));
        QCOMPARE(c.ambiente()
                     .db()
                     .scalar("SELECT situacao FROM korva_pcp.tabela_pcp WHERE id_tabela_pcp = 100")
                     .toString(),
                 QString("C"));
    }

    // Several labels of one weighing through the quantity dialog: three boxes, each of its own number.
    void multiplasEtiquetas() {
        CenarioConfirmacao c;
        auto& f = c.form();
        f.CheckBox1->setChecked(true);
        c.script().onModal = [&f](QDialog& d) {
            if (auto* q = qobject_cast<TF_ImpressaoEtiquetaQuantidade*>(&d)) {
                q->nedQtdEtq->setValue(3);
                q->Imprimir();
                QVERIFY(f.v_gera_etiqueta && f.v_gera_etiqueta->aguardarTermino(30000));
            }
        };
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(c.impressora().aguardarTrabalhos(3));
        QCOMPARE(c.caixas(), 3);
        QCOMPARE(c.ambiente()
                     .db()
                     .scalar("SELECT COUNT(DISTINCT numero_caixa) FROM korva_pcp.lote_entrada")
                     .toInt(),
                 3);
        QCOMPARE(c.ambiente().db().scalar("SELECT SUM(peso) FROM korva_pcp.lote_entrada").toDouble(), 60.0);
        QVERIFY(!f.CheckBox1->isChecked());
        QVERIFY(f.estado.clausula_in.isEmpty());
    }

    // The lists the generator refreshes after every box: the piece traceability (its four figures, which
    // agree with the label check's balance) and the products of the process.
    void listasAtualizadasAposCaixa() {
        CenarioConfirmacao c([](test::AmbienteEstacao& a) {
            // Piece traceability: the domestic destination asks for it; five heads entered deboning.
            a.exec("UPDATE korva_pcp.tabela_pcp SET operacao = 'P'");
            a.exec("INSERT INTO korva_pec.destino_abate (id_destino_abate, descricao, mercado_interno, "
                   "tipo_destino, utiliza_controle_peca) VALUES (1, 'MERCADO INTERNO', 1, 'D', 1)");
            a.exec("INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, "
                   "id_linha_producao) VALUES (1, 1, 100, 10)");
            for (int i = 1; i <= 5; ++i)
                a.exec("INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                       "quantidade) VALUES (:i, 1, 1)",
                       {{"i", i}});
            // A line with stages: the item is made in its first process.
            a.exec("UPDATE korva_pcp.linha_producao SET possui_etapas_producao = 1 WHERE id_linha_producao = "
                   "10");
            a.exec("INSERT INTO korva_pcp.processo (id_processo, descricao) VALUES (1, 'DESOSSA')");
            a.exec("INSERT INTO korva_pcp.linha_producao_processo (id_linha_producao_processo, "
                   "id_linha_producao, id_processo, sequencia, pesagem_saida) VALUES (1, 10, 1, 1, 'M')");
            a.exec("UPDATE korva_pcp.item_tabela_pcp SET id_processo = 1");
        });
        auto& f = c.form();
        const auto figuras = [&f] {
            QStringList t;
            for (int i = 0; i < 4; ++i)
                t << f.rastreabilidade->figura(i);
            return t;
        };
        const auto barra = [&f] {
            auto* b = qobject_cast<QProgressBar*>(f.grdProdutosProcessos->cellWidget(0, 2));
            return b ? b->format() : QString();
        };
        QVERIFY(!f.gbRastreabilidade->isHidden());
        QCOMPARE(figuras(), (QStringList{"0", "0", "5", "5"}));
        QCOMPARE(f.grdProdutosProcessos->rowCount(), 1);
        QCOMPARE(barra(), QStringLiteral("0.0 / 1,000.0 KG"));

        QTest::keyClick(f.VemticSpinEdit1, Qt::Key_F5);
        QVERIFY(c.aguardaGerador());
        QCOMPARE(c.caixas(), 1);
        // Two pieces boxed of five heads.
        QTRY_COMPARE(figuras(), (QStringList{"2", "0", "5", "3"}));
        QCOMPARE(quantidadePcRestante(c.ambiente().db().db(), 60, QStringLiteral("1010")), 3.0);
        QTRY_COMPARE(barra(), QStringLiteral("20.0 / 1,000.0 KG"));
    }

    // A box the database refuses is never recorded: its number, shown at once in the recent boxes, goes
    // away when the request ends.
    void caixaRecusadaSaiDasUltimas() {
        CenarioConfirmacao c;
        auto& f = c.form();
        if (test::TestDatabase::isPostgres()) {
            c.ambiente().exec("CREATE FUNCTION korva_pcp.recusa_caixa() RETURNS trigger AS $$ BEGIN "
                              "RAISE EXCEPTION 'caixa recusada'; END $$ LANGUAGE plpgsql");
            c.ambiente().exec("CREATE TRIGGER recusa_caixa BEFORE INSERT ON korva_pcp.lote_entrada "
                              "FOR EACH ROW EXECUTE FUNCTION korva_pcp.recusa_caixa()");
        } else {
            c.ambiente().exec("CREATE TRIGGER korva_pcp.recusa_caixa BEFORE INSERT ON lote_entrada "
                              "BEGIN SELECT RAISE(ABORT, 'caixa recusada'); END");
        }
        QTest::keyClick(f.VemticSpinEdit1, Qt::Key_F2); // the operator is back at the product
        QVERIFY(f.Edit2->hasFocus());
        QTest::keyClick(f.Edit2, Qt::Key_F5);
        QCOMPARE(f.grdResumo->rowCount(), 1); // shown at once
        QVERIFY(c.aguardaGerador());
        QCOMPARE(c.caixas(), 0);
        QTRY_COMPARE(f.grdResumo->rowCount(), 0);
    }

    // A printer that does not take the label: no box, the operator is told, and the next box prints.
    void impressoraFora() {
        CenarioConfirmacao c;
        auto& f = c.form();
        c.mapearLpt1("tcp://127.0.0.1:1");
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(c.aguardaGerador());
        QCOMPARE(c.caixas(), 0);
        QVERIFY(!c.mensagens().isEmpty());

        c.mapearLpt1(QStringLiteral("tcp://127.0.0.1:%1").arg(c.impressora().porta()));
        c.pesagem(21.5, 0.5, 21.0);
        QTest::keyClick(&f, Qt::Key_F5);
        QVERIFY(c.aguardaGerador());
        QVERIFY(c.impressora().aguardarTrabalhos(1));
        QCOMPARE(c.caixas(), 1);
        QCOMPARE(f.grdResumo->rowCount(), 1);
        QCOMPARE(f.grdResumo->item(0, 1)->text(), f.ultimoNumeroCaixa());
    }
};

KORVA_TEST_CLASS(TestConfirmacao);
#include "test_Confirmacao.moc"
