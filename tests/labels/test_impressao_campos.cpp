#include "AmbienteEtiqueta.h"
#include "TestRegistry.h"

#include "labels/ArquivoEtiqueta.h"
#include "labels/EnvioArquivoPorta.h"
#include "labels/ErroEtiqueta.h"
#include "labels/ImpressaoLayoutEtiqueta.h"

#include <printing/Windows1252.h>

#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

namespace {

QString pastaEtiquetas(const AmbienteEtiqueta& a) {
    return a.pasta() + "/KORVA";
}

QStringList arquivosDeEtiqueta(const AmbienteEtiqueta& a) {
    return QDir(pastaEtiquetas(a)).entryList(QDir::Files);
}

} // namespace

// Field layouts end to end: the select built from the layout's fields runs on the database, the label file
// is written and handed to the printer port, and every failure reaches the generator as a message and a
// box undo reason.
class TestImpressaoCampos : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteEtiqueta> m_a;

private slots:
    void init() { m_a = std::make_unique<AmbienteEtiqueta>(); }
    void cleanup() { m_a.reset(); }

    void recordsBecomeLinesJoinedAtThePort() {
        m_a->inserirLayout(200,
                           "SELECT numero_caixa, peso, data_producao, nome FROM korva_pcp.teste_caixa "
                           "WHERE numero_caixa = :NUMERO_CAIXA",
                           false);
        // record 3: a constant and the box number; record 4: weight, date and name, fixed width
        m_a->inserirCampo(200, 3, false, 1, "C", {}, {}, "CX ");
        m_a->inserirCampo(200, 3, false, 2, "V", {}, {}, "NUMERO_CAIXA");
        m_a->inserirCampo(200, 4, true, 1, "V", "990D000", 8, "peso");
        m_a->inserirCampo(200, 4, true, 2, "V", "DD/MM/YYYY", 11, "DATA_PRODUCAO");
        m_a->inserirCampo(200, 4, true, 3, "V", {}, 10, "Nome");
        GeradorGravador g;
        QVERIFY(AmbienteEtiqueta::imprimir(m_a->etiqueta(200), g));
        QCOMPARE(g.mensagens.size(), 0);
        QCOMPARE(g.motivos, QStringList());
        // The file had two lines, each trimmed; the port gets them joined, in Windows-1252, with one CR LF.
        QCOMPARE(AmbienteEtiqueta::ler(m_a->arquivoPorta()),
                 korva::platform::toWindows1252(QString::fromUtf8("CX 00012312,500  05/03/2024 Ação")) +
                     "\r\n");
        QCOMPARE(arquivosDeEtiqueta(*m_a), QStringList()); // the label file is gone
        QVERIFY(!m_a->banco()
                     .scalar("SELECT data_utilizacao FROM korva_ven.layout_exp WHERE id_layout_exp = 200")
                     .isNull());
    }

    void layoutWithoutFields() {
        m_a->inserirLayout(201, "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE lote = :NUMERO_LOTE",
                           false);
        GeradorGravador g;
        QVERIFY(AmbienteEtiqueta::imprimir(m_a->etiqueta(201), g));
        // Three empty lines: nothing to send.
        QVERIFY(!QFile::exists(m_a->arquivoPorta()));
        QCOMPARE(g.motivos, QStringList());
    }

    void unicodeFieldSendsOneText() {
        m_a->inserirLayout(
            202,
            "SELECT numero_caixa, nome_hex FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA",
            false);
        m_a->inserirCampo(202, 1, false, 1, "C", {}, {}, "^XA^CI28^FD");
        m_a->inserirCampo(202, 1, false, 2, "U", {}, {}, "NOME_HEX");
        m_a->inserirCampo(202, 2, false, 1, "V", {}, {}, "NUMERO_CAIXA");
        m_a->inserirCampo(202, 3, false, 1, "C", {}, {}, "^FS^XZ");
        GeradorGravador g;
        QVERIFY(AmbienteEtiqueta::imprimir(m_a->etiqueta(202), g));
        QCOMPARE(AmbienteEtiqueta::ler(m_a->arquivoPorta()),
                 QString::fromUtf8("^XA^CI28^FDAç000123^FS^XZ\r\n").toUtf8());
        QCOMPARE(arquivosDeEtiqueta(*m_a), QStringList());
    }

    void emptyResultListsTheParameters() {
        m_a->inserirLayout(
            203,
            "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA "
            "AND lote = :numero_lote",
            false);
        m_a->inserirCampo(203, 1, false, 1, "V", {}, {}, "NUMERO_CAIXA");
        TEtiqueta e = m_a->etiqueta(203);
        e.numeroCaixa = "999999";
        GeradorGravador g;
        QVERIFY(!AmbienteEtiqueta::imprimir(e, g));
        const QString mensagem = "Etiqueta não impressa, faça a pesagem novamente.Layout (203) ! Parametros: "
                                 "NUMERO_CAIXA = 999999\rNUMERO_LOTE = 7\rTotal parametros: 2";
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens[0].texto, mensagem);
        QCOMPARE(g.mensagens[0].tamanho, 20);
        QVERIFY(g.mensagens[0].som);
        // No complete file, so the hand-over fails too and undoes the box a second time.
        QCOMPARE(g.motivos, QStringList({"02-" + mensagem, "04-Falha na impressão"}));
        QVERIFY(!QFile::exists(m_a->arquivoPorta()));
    }

    void failuresUndoTheBox_data() {
        QTest::addColumn<bool>("ativo");
        QTest::addColumn<QString>("conteudo");
        QTest::addColumn<QStringList>("mensagens");
        const QString inativo = "O Layout Informado(204) encontra-se inativo! Por favor, verifique!";
        const QString cabecalho =
            "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r204 - CAIXA 204!\r\r";
        QTest::newRow("inactive layout")
            << false << "NUMERO_CAIXA" << QStringList{inativo, cabecalho + inativo};
        QTest::newRow("field naming no column")
            << true << "LOTE_X"
            << QStringList{cabecalho + "Campo LOTE_X não encontrado no Comando SQL do Layout."};
    }
    void failuresUndoTheBox() {
        QFETCH(bool, ativo);
        QFETCH(QString, conteudo);
        QFETCH(QStringList, mensagens);
        m_a->inserirLayout(
            204, "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA", false,
            ativo);
        m_a->inserirCampo(204, 1, false, 1, "V", {}, {}, conteudo);
        GeradorGravador g;
        QVERIFY(!AmbienteEtiqueta::imprimir(m_a->etiqueta(204), g));
        QStringList vistas;
        for (const auto& m : g.mensagens)
            vistas << m.texto;
        QCOMPARE(vistas, mensagens);
        QCOMPARE(g.mensagens.last().tamanho, 9);
        QCOMPARE(g.motivos, QStringList({"03-" + mensagens.last(), "04-Falha na impressão"}));
        QVERIFY(!QFile::exists(m_a->arquivoPorta()));
        QCOMPARE(arquivosDeEtiqueta(*m_a), QStringList());
    }

    void missingLayoutAbandonsTheRequest() {
        GeradorGravador g;
        QVERIFY_THROWS_EXCEPTION(EtiquetaAbandonada, AmbienteEtiqueta::imprimir(m_a->etiqueta(999), g));
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens[0].texto, QString("Verifique a existência do Layout Informado(999)!"));
        QCOMPARE(g.motivos, QStringList());
        // No secondary layout: nothing to print, and that counts as printed.
        TEtiqueta e = m_a->etiqueta(999);
        TImpressaoLayoutEtiqueta impressao(e, "Data_Base", g);
        QVERIFY(impressao.imprimirLayoutEtiqueta(true));
    }

    void printerThatRefusesTheConnection() {
        QTcpServer fechado;
        fechado.listen(QHostAddress::LocalHost, 0);
        const quint16 porta = fechado.serverPort();
        fechado.close();
        m_a->mapearPorta("LPT9", QStringLiteral("tcp://127.0.0.1:%1?timeout=2").arg(porta));
        m_a->inserirLayout(
            205, "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA", false);
        m_a->inserirCampo(205, 1, false, 1, "V", {}, {}, "NUMERO_CAIXA");
        TEtiqueta e = m_a->etiqueta(205);
        e.portaImpressora = "LPT9";
        GeradorGravador g;
        QVERIFY(!AmbienteEtiqueta::imprimir(e, g));
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens[0].texto, QString("Problemas ao abrir a porta LPT9 da impressora !"));
        QCOMPARE(g.mensagens[0].tamanho, 20);
        QCOMPARE(g.motivos, QStringList({"04-Falha na impressão"}));
    }

    void labelFileNameClash() {
        QDir().mkpath(pastaEtiquetas(*m_a));
        QFile existente(pastaEtiquetas(*m_a) + "/etiqueta_001234");
        QVERIFY(existente.open(QIODevice::WriteOnly));
        existente.write("anterior");
        existente.close();
        ArquivoEtiqueta arquivo("001234");
        QVERIFY2(QRegularExpression("/etiqueta_001234\\d{6}_\\d{2}_\\d{2}_\\d{2}$")
                     .match(arquivo.caminho())
                     .hasMatch(),
                 qPrintable(arquivo.caminho()));
        QCOMPARE(AmbienteEtiqueta::ler(existente.fileName()), QByteArray("anterior"));
        arquivo.remover();
        // A box number never leaves the label folder.
        ArquivoEtiqueta outro("../x/y");
        QCOMPARE(QFileInfo(outro.caminho()).absolutePath(),
                 QFileInfo(pastaEtiquetas(*m_a)).absoluteFilePath());
        outro.remover();
    }

    void labelFileHandOver() {
        const QString arquivo = m_a->pasta() + "/tres_linhas";
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("^XA\r\n^FO10,10^FDA\xe7\xe3o^FS\r\n^XZ\r\n");
        f.close();
        GeradorGravador g;
        QVERIFY(!enviarArquivoPorta(arquivo, "LPT1", g));
        QCOMPARE(AmbienteEtiqueta::ler(m_a->arquivoPorta()),
                 QByteArray("^XA^FO10,10^FDA\xe7\xe3o^FS^XZ\r\n"));
        // A missing file fails without a message.
        QVERIFY(enviarArquivoPorta(m_a->pasta() + "/nao_existe", "LPT1", g));
        QCOMPARE(g.mensagens.size(), 0);
        // A port that cannot be opened says so.
        QVERIFY(enviarArquivoPorta(arquivo, m_a->pasta() + "/sem/pasta", g));
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens[0].texto,
                 "Problemas ao abrir a porta " + m_a->pasta() + "/sem/pasta da impressora !");
    }
};

KORVA_TEST_CLASS(TestImpressaoCampos);
#include "test_impressao_campos.moc"
