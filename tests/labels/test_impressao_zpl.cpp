#include "AmbienteEtiqueta.h"
#include "TestRegistry.h"
#include "VirtualPrinterProcess.h"

#include "labels/ErroEtiqueta.h"
#include "labels/ImpressaoLayoutEtiqueta.h"
#include "labels/MensagensImpressao.h"
#include "labels/ParametrosLayout.h"
#include "labels/U_EtiquetaZPL.h"

#include <QDir>
#include <QImage>
#include <QTest>
// text() of a read barcode as UTF-8
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace {

const QString sqlCaixas =
    "SELECT numero_caixa, peso FROM korva_pcp.teste_caixa WHERE lote = :NUMERO_LOTE ORDER BY numero_caixa";

// Values that would come from the database, fixed for the parameter table.
class FonteFixa : public FonteValoresEtiqueta {
public:
    QVariant maquina() override { return 5; }
    QVariant codigoEmpresaLinha(double idLinha) override { return idLinha == 10 ? QVariant(3) : QVariant(); }
    QVariant empresaConectada() override { return 1; }
};

QStringList nomes(const TParametrosEtiquetaList& lista) {
    QStringList r;
    for (const auto& p : lista.Items())
        r << p.nome;
    return r;
}

} // namespace

// Template layouts: the parameter list, the template of the workstation's resolution filled per result row,
// every job through a real printer channel, and a rendered label whose barcode is read back.
class TestImpressaoZPL : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEtiqueta> m_a;

private slots:
    void init() { m_a = std::make_unique<AmbienteEtiqueta>(); }
    void cleanup() { m_a.reset(); }

    void parameterTable() {
        const QStringList todos{"data",           "Rastreabilidade",
                                "ID_TABELA_PCP",  "peso",
                                "NUMERO_CAIXA",   "id_item_tabela_pcp",
                                "data_validade",  "MAQUINA",
                                "CODIGO_EMPRESA", "LOTE_X",
                                "banda"};
        TEtiqueta e = m_a->etiqueta(1);
        e.dataValidade = QDateTime(QDate(2024, 4, 5), QTime(10, 30));
        FonteFixa fonte;
        // Table order, whatever the order of the select; templates know four names field layouts do not.
        const auto modelo = montarParametrosEtiqueta(e, todos, UsoParametros::ModeloZPL, fonte);
        QCOMPARE(nomes(modelo),
                 QStringList({"NUMERO_CAIXA", "MAQUINA", "DATA", "PESO", "DATA_VALIDADE", "CODIGO_EMPRESA",
                              "BANDA", "RASTREABILIDADE", "ID_TABELA_PCP", "ID_ITEM_TABELA_PCP"}));
        const auto campos = montarParametrosEtiqueta(e, todos, UsoParametros::CamposLayout, fonte);
        QCOMPARE(nomes(campos), QStringList({"NUMERO_CAIXA", "MAQUINA", "PESO", "DATA_VALIDADE",
                                             "CODIGO_EMPRESA", "BANDA"}));
        // The expiry date is a date for field layouts, a date-time for templates.
        QCOMPARE(modelo.GetParam("data_validade")->tipoDados, TipoDadosParametro::DataHora);
        QCOMPARE(campos.GetParam("DATA_VALIDADE")->tipoDados, TipoDadosParametro::Data);
        QCOMPARE(valorConvertido(*campos.GetParam("DATA_VALIDADE")).toDateTime(),
                 QDateTime(QDate(2024, 4, 5), QTime(0, 0)));
        QCOMPARE(campos.GetParam("banda")->tipoDados, TipoDadosParametro::Inteiro);
        QCOMPARE(modelo.GetParam("CODIGO_EMPRESA")->valor.toInt(), 3); // the line's company
        QVERIFY(!modelo.GetParam("LOTE_X"));
    }

    void companyOfALineWithoutOne() {
        TEtiqueta e = m_a->etiqueta(1);
        e.idLinhaProducao = 11; // a line without a company
        e.codigoEmpresa = 4;
        FonteFixa fonte;
        // Field layouts fall back to the request's company, templates keep the line's empty value.
        QCOMPARE(
            montarParametrosEtiqueta(e, {"EMPRESA"}, UsoParametros::CamposLayout, fonte).Get(0).valor.toInt(),
            4);
        QVERIFY(
            montarParametrosEtiqueta(e, {"EMPRESA"}, UsoParametros::ModeloZPL, fonte).Get(0).valor.isNull());
        e.idLinhaProducao = 0;
        QCOMPARE(
            montarParametrosEtiqueta(e, {"EMPRESA"}, UsoParametros::ModeloZPL, fonte).Get(0).valor.toInt(),
            4);
    }

    void valuesFromTheDatabase() {
        ValoresEtiquetaBanco fonte(m_a->banco().db(), "Estacao01");
        QCOMPARE(fonte.maquina().toInt(), 5);
        QCOMPARE(fonte.codigoEmpresaLinha(10).toInt(), 1);
        QVERIFY(fonte.codigoEmpresaLinha(99).isNull());
        QCOMPARE(fonte.empresaConectada().toInt(), 1);
        QVERIFY(ValoresEtiquetaBanco(m_a->banco().db(), "OUTRA").maquina().isNull());
    }

    void valueTheParameterCannotTake() {
        TEtiqueta e = m_a->etiqueta(1);
        e.codigoCliente = "ABC";
        FonteFixa fonte;
        const auto lista = montarParametrosEtiqueta(e, {"CLIENTE"}, UsoParametros::ModeloZPL, fonte);
        try {
            valorConvertido(lista.Get(0));
            QFAIL("no error");
        } catch (const ErroEtiqueta& erro) {
            QCOMPARE(erro.mensagem(),
                     QString("Atenção Problemas no parâmetro CLIENTE com valor ABC e tipo de dados 6"));
        }
    }

    void threeRowsThreeLabels() {
        VirtualPrinterProcess impressora;
        QString por;
        QVERIFY2(impressora.start(false, &por), qPrintable(por));
        m_a->mapearPorta("ZEBRA", QStringLiteral("tcp://127.0.0.1:%1").arg(impressora.port()));
        m_a->inserirLayout(300, sqlCaixas, true, true, "^XA^FD<<NUMERO_CAIXA>>|<<PESO>>|<<LOTE>>^FS^XZ");
        TEtiqueta e = m_a->etiqueta(300);
        e.portaImpressora = "ZEBRA";
        GeradorGravador g;
        QVERIFY(AmbienteEtiqueta::imprimir(e, g));
        QCOMPARE(g.mensagens.size(), 0);
        for (int job = 1; job <= 3; ++job)
            QVERIFY(!impressora.waitForLine(QStringLiteral("job %1: ").arg(job)).isEmpty());
        QCOMPARE(impressora.jobFiles().size(), 3);
        QCOMPARE(AmbienteEtiqueta::ler(impressora.folder() + "/job-000001.prn"),
                 QByteArray("^XA^FD000123|12.5|<<LOTE>>^FS^XZ\r\n"));
        QCOMPARE(AmbienteEtiqueta::ler(impressora.folder() + "/job-000002.prn"),
                 QByteArray("^XA^FD000124|8.25|<<LOTE>>^FS^XZ\r\n"));
        QCOMPARE(AmbienteEtiqueta::ler(impressora.folder() + "/job-000003.prn"),
                 QByteArray("^XA^FD000125|10|<<LOTE>>^FS^XZ\r\n"));
        QCOMPARE(m_a->usosDoLayout(300), 3);
    }

    void templateOfTheResolution_data() {
        QTest::addColumn<QString>("resolucao"); // null: the workstation has no peripheral settings
        QTest::addColumn<QString>("zpl300");
        QTest::addColumn<QByteArray>("saida");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("203 dpi") << "1"
                                 << "^XA300^XZ" << QByteArray("^XA203^XZ\r\n") << "";
        QTest::newRow("300 dpi") << "2"
                                 << "^XA300^XZ" << QByteArray("^XA300^XZ\r\n") << "";
        QTest::newRow("600 dpi") << "3"
                                 << "^XA300^XZ" << QByteArray("^XA600^XZ\r\n") << "";
        QTest::newRow("no settings: 203 dpi") << QString() << "" << QByteArray("^XA203^XZ\r\n") << "";
        QTest::newRow("300 dpi template empty")
            << "2"
            << "  " << QByteArray()
            << "O campo Código ZPL 300 dpi do Layout Etiqueta (301) está vazio. Por favor verifique.";
        QTest::newRow("unknown resolution")
            << "9"
            << "^XA300^XZ" << QByteArray()
            << "Resolução da impressora (9) não prevista para o Layout Etiqueta (301). Por favor verifique "
               "os parâmetros da estação.";
    }
    void templateOfTheResolution() {
        QFETCH(QString, resolucao);
        QFETCH(QString, zpl300);
        QFETCH(QByteArray, saida);
        QFETCH(QString, mensagem);
        m_a->definirResolucao(resolucao);
        m_a->inserirLayout(
            301, "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE numero_caixa = :numero_caixa", true,
            true, "^XA203^XZ", zpl300, "^XA600^XZ");
        GeradorGravador g;
        QCOMPARE(AmbienteEtiqueta::imprimir(m_a->etiqueta(301), g), mensagem.isEmpty());
        QCOMPARE(AmbienteEtiqueta::ler(m_a->arquivoPorta()), saida);
        if (!mensagem.isEmpty()) {
            QCOMPARE(g.mensagens.size(), 1);
            QCOMPARE(g.mensagens[0].texto, mensagem);
            QCOMPARE(g.mensagens[0].tamanho, 20);
            QVERIFY(g.mensagens[0].som);
        }
        QCOMPARE(g.motivos, QStringList()); // templates never undo the box
    }

    void layoutErrors_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("ativo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("parameter the routine does not know")
            << "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE peso > :PESO AND lote = :Lote_X" << true
            << "Parâmetro (Lote_X) informado no SQL do Layout de Etiqueta (302) não previsto na Rotina de "
               "Impressão";
        QTest::newRow("empty select")
            << "  " << true
            << "O campo Comando SQL do Layout Etiqueta (302) está vazio. Por favor verifique.";
        QTest::newRow("inactive layout")
            << sqlCaixas << false << "O Layout Informado(302) encontra-se inativo! Por favor, verifique!";
    }
    void layoutErrors() {
        QFETCH(QString, sql);
        QFETCH(bool, ativo);
        QFETCH(QString, mensagem);
        m_a->inserirLayout(302, sql, true, ativo, "^XA<<NUMERO_CAIXA>>^XZ");
        GeradorGravador g;
        QVERIFY(!AmbienteEtiqueta::imprimir(m_a->etiqueta(302), g));
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens[0].texto, mensagem);
        QCOMPARE(g.motivos, QStringList());
        QVERIFY(!QFile::exists(m_a->arquivoPorta()));
    }

    void textToThePort() {
        // Nothing to print opens nothing.
        enviarTextoImpressora("  \r\n", "LPT1", false);
        QVERIFY(!QFile::exists(m_a->arquivoPorta()));
        enviarTextoImpressora(QString::fromUtf8("^XA^FDAção^XZ"), "LPT1", true);
        QCOMPARE(AmbienteEtiqueta::ler(m_a->arquivoPorta()), QString::fromUtf8("^XA^FDAção^XZ\r\n").toUtf8());
    }

    // Every way a text can fail to reach a printer raises, so the label counts as not printed; a port name
    // is never written to a file of that name.
    void textThatGoesNowhere() {
        const SemServidorDeImpressao semServidor;
        const QString semPasta = QDir::tempPath() + "/korva-nao-existe/LPT1";
        const QList<QPair<QString, QString>> casos{
            {semPasta, "Problemas ao abrir conexão com a porta " + semPasta + " da impressora !"},
            {"GENERIC", "Problemas ao abrir conexão com a porta GENERIC da impressora !"},
            {"COM2", mensagemPortaNaoMapeada("COM2")},
            {"\\\\SRV\\ZEBRA", mensagemPortaNaoMapeada("\\\\SRV\\ZEBRA")}};
        for (const auto& [porta, mensagem] : casos) {
            try {
                enviarTextoImpressora("^XA^XZ", porta, false);
                QFAIL(qPrintable("no error for " + porta));
            } catch (const ErroEtiqueta& erro) {
                QCOMPARE(erro.mensagem(), mensagem);
            }
            QVERIFY(!QFile::exists(porta));
        }
    }

    void templateLabelNotPrinted_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("recusaUso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("use of the layout not recorded")
            << "^XA<<NUMERO_CAIXA>>^XZ" << true
            << "Problemas ao registrar o uso do Layout de Etiqueta (304): ";
        QTest::newRow("template filled with blanks")
            << "<<NOME_VAZIO>>" << false << mensagemEtiquetaEmBranco("304", 1);
    }
    void templateLabelNotPrinted() {
        QFETCH(QString, modelo);
        QFETCH(bool, recusaUso);
        QFETCH(QString, mensagem);
        m_a->inserirLayout(304,
                           "SELECT numero_caixa, CAST(NULL AS TEXT) AS nome_vazio FROM korva_pcp.teste_caixa "
                           "WHERE numero_caixa = :NUMERO_CAIXA",
                           true, true, modelo);
        if (recusaUso)
            m_a->recusarRegistroDeUso();
        GeradorGravador g;
        QVERIFY(!AmbienteEtiqueta::imprimir(m_a->etiqueta(304), g));
        QCOMPARE(g.mensagens.size(), 1);
        QVERIFY2(g.mensagens[0].texto.startsWith(mensagem), qPrintable(g.mensagens[0].texto));
        QCOMPARE(m_a->usosDoLayout(304), 0);
    }

    // The whole road of a template label: filled, sent over TCP, rendered by the virtual printer, and its
    // Code 128 read back as the box number.
    void renderedBarcodeCarriesTheBoxNumber() {
        VirtualPrinterProcess impressora;
        QString por;
        QVERIFY2(impressora.start(true, &por, {"--width-mm", "101.6", "--height-mm", "50.8"}),
                 qPrintable(por));
        if (!impressora.rendering())
            QSKIP(qPrintable("ZPL render test skipped: " + impressora.rendererStatus()));
        m_a->mapearPorta("ZEBRA", QStringLiteral("tcp://127.0.0.1:%1").arg(impressora.port()));
        m_a->inserirLayout(
            303, "SELECT numero_caixa, peso FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA",
            true, true,
            "^XA^FO40,40^BY3^BCN,120,Y,N,N^FD<<NUMERO_CAIXA>>^FS^FO40,220^A0N,40,40^FDPESO <<PESO>> "
            "KG^FS^XZ");
        TEtiqueta e = m_a->etiqueta(303);
        e.numeroCaixa = "000124";
        e.portaImpressora = "ZEBRA";
        GeradorGravador g;
        QVERIFY(AmbienteEtiqueta::imprimir(e, g));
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
        QCOMPARE(QString::fromStdString(lido.text()), QString("000124"));
    }
};

KORVA_TEST_CLASS(TestImpressaoZPL);
#include "test_impressao_zpl.moc"
