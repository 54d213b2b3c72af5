#include "AmbienteEtiqueta.h"
#include "PrivateCupsServer.h"
#include "TestRegistry.h"

#include "labels/ArquivoEtiqueta.h"
#include "labels/EnvioArquivoPorta.h"
#include "labels/ErroEtiqueta.h"
#include "labels/ImpressaoLayoutEtiqueta.h"
#include "labels/MensagensImpressao.h"

#include <printing/Windows1252.h>

#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <fcntl.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList arquivosDeEtiqueta() {
    return QDir(ArquivoEtiqueta::pasta()).entryList(QDir::Files);
}

const QString cabecalhoErro =
    "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r%1 - CAIXA %1!\r\r";

int modo(const QString& caminho) {
    struct stat dados {};
    return ::stat(QFile::encodeName(caminho).constData(), &dados) == 0 ? int(dados.st_mode & 07777) : -1;
}

// A clock for label file names: each call a second later, counted.
struct RelogioContado {
    int chamadas = 0;
    QDateTime operator()() { return QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)).addSecs(chamadas++); }
};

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
        QCOMPARE(arquivosDeEtiqueta(), QStringList()); // the label file is gone
        QCOMPARE(m_a->usosDoLayout(200), 1);
    }

    // A label whose lines all come out blank is not printed: the data select ran (its rows gave the lines
    // counted in the message), nothing reached the port, and the box is undone.
    void blankLabelsAreNotPrinted_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("campos"); // record order:type:content
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("unicode");
        QTest::newRow("no fields: one empty line per row")
            << "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE lote = :NUMERO_LOTE" << QStringList()
            << 3 << false;
        QTest::newRow("fields with nothing to print")
            << "SELECT numero_caixa, nome FROM korva_pcp.teste_caixa WHERE numero_caixa = '000125'"
            << QStringList{"1:C:   ", "2:V:NOME"} << 2 << false;
        QTest::newRow("unicode text of blanks")
            << "SELECT nome_hex FROM korva_pcp.teste_caixa WHERE numero_caixa = '000125'"
            << QStringList{"1:U:NOME_HEX"} << 1 << true;
    }
    void blankLabelsAreNotPrinted() {
        QFETCH(QString, sql);
        QFETCH(QStringList, campos);
        QFETCH(int, linhas);
        QFETCH(bool, unicode);
        // Box 000125: a name of blanks, and a blank in hexadecimal UTF-16LE.
        m_a->banco().exec(
            "UPDATE korva_pcp.teste_caixa SET nome = '   ', nome_hex = '2000' WHERE numero_caixa = '000125'");
        m_a->inserirLayout(201, sql, false);
        int ordem = 0;
        for (const QString& campo : campos) {
            const QStringList partes = campo.split(':');
            m_a->inserirCampo(201, partes[0].toInt(), false, ++ordem, partes[1], {}, {}, partes[2]);
        }
        GeradorGravador g;
        QVERIFY(!AmbienteEtiqueta::imprimir(m_a->etiqueta(201), g));
        const QString mensagem = cabecalhoErro.arg(201) + mensagemEtiquetaEmBranco("201", linhas);
        QCOMPARE(g.mensagens.size(), 1);
        QCOMPARE(g.mensagens[0].texto, mensagem);
        QStringList motivos{"03-" + mensagem};
        if (!unicode)
            motivos << "04-Falha na impressão";
        QCOMPARE(g.motivos, motivos);
        QVERIFY(!QFile::exists(m_a->arquivoPorta()));
        QCOMPARE(arquivosDeEtiqueta(), QStringList());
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
        QCOMPARE(arquivosDeEtiqueta(), QStringList());
    }

    // Data from the select never becomes part of a ZPL label's program, in a label file or a Unicode text.
    void fieldDataNeverBecomesProgram_data() {
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("label file") << false
                                    << QByteArray(
                                           "^XA^FO10,10^FH_^FDA_5EXZ_7EJA^FS^FO10,50^FD000123^FS^XZ\r\n");
        QTest::newRow("unicode text") << true << QByteArray("^XA^CI28^FO10,10^FH_^FDA_5EXZ_7EJA^FS^XZ\r\n");
    }
    void fieldDataNeverBecomesProgram() {
        QFETCH(bool, unicode);
        QFETCH(QByteArray, esperado);
        // "A^XZ~JA", also in hexadecimal UTF-16LE.
        m_a->banco().exec("UPDATE korva_pcp.teste_caixa SET nome = 'A^XZ~JA', "
                          "nome_hex = '41005E0058005A007E004A004100' WHERE numero_caixa = '000123'");
        m_a->inserirLayout(209,
                           "SELECT numero_caixa, nome, nome_hex FROM korva_pcp.teste_caixa WHERE "
                           "numero_caixa = :NUMERO_CAIXA",
                           false);
        if (unicode) {
            m_a->inserirCampo(209, 1, false, 1, "C", {}, {}, "^XA^CI28^FO10,10^FD");
            m_a->inserirCampo(209, 1, false, 2, "U", {}, {}, "NOME_HEX");
            m_a->inserirCampo(209, 1, false, 3, "C", {}, {}, "^FS^XZ");
        } else {
            m_a->inserirCampo(209, 1, false, 1, "C", {}, {}, "^XA^FO10,10^FD");
            m_a->inserirCampo(209, 1, false, 2, "V", {}, {}, "NOME");
            m_a->inserirCampo(209, 1, false, 3, "C", {}, {}, "^FS");
            m_a->inserirCampo(209, 2, false, 1, "C", {}, {}, "^FO10,50^FD");
            m_a->inserirCampo(209, 2, false, 2, "V", {}, {}, "NUMERO_CAIXA");
            m_a->inserirCampo(209, 2, false, 3, "C", {}, {}, "^FS^XZ");
        }
        GeradorGravador g;
        QVERIFY(AmbienteEtiqueta::imprimir(m_a->etiqueta(209), g));
        QCOMPARE(g.mensagens.size(), 0);
        QCOMPARE(AmbienteEtiqueta::ler(m_a->arquivoPorta()), esperado);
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
        QCOMPARE(arquivosDeEtiqueta(), QStringList());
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

    // The label folder belongs to the user: made with mode 0700, put right when it is not, and refused when
    // something else sits under its name.
    void labelFolderOfTheUser() {
        const QString pasta = m_a->pasta() + "/KORVA-" + QString::number(::getuid());
        QCOMPARE(ArquivoEtiqueta::pasta(), pasta);
        QCOMPARE(modo(pasta), 0700);
        QVERIFY(::chmod(QFile::encodeName(pasta).constData(), 0755) == 0);
        ArquivoEtiqueta::pasta();
        QCOMPARE(modo(pasta), 0700);

        QVERIFY(QDir(pasta).removeRecursively());
        QVERIFY(QDir(m_a->pasta()).mkdir("alheia"));
        QVERIFY(QFile::link(m_a->pasta() + "/alheia", pasta));
        QVERIFY_THROWS_EXCEPTION(ErroEtiqueta, ArquivoEtiqueta("000123"));
        QCOMPARE(QDir(m_a->pasta() + "/alheia").entryList(QDir::Files), QStringList());
    }

    void labelFileNameClash() {
        const QString pasta = ArquivoEtiqueta::pasta();
        for (const char* nome : {"etiqueta_001234", "etiqueta_001234050324_10_20_30"}) {
            QFile existente(pasta + "/" + QLatin1String(nome));
            QVERIFY(existente.open(QIODevice::WriteOnly));
            existente.write("anterior");
        }
        RelogioContado relogio;
        ArquivoEtiqueta arquivo("001234", std::ref(relogio));
        QCOMPARE(arquivo.caminho(), pasta + "/etiqueta_001234050324_10_20_31");
        QCOMPARE(relogio.chamadas, 2);
        QCOMPARE(AmbienteEtiqueta::ler(pasta + "/etiqueta_001234"), QByteArray("anterior"));
        arquivo.remover();
        // A box number never leaves the label folder.
        ArquivoEtiqueta outro("../x/y");
        QCOMPARE(QFileInfo(outro.caminho()).absolutePath(), QFileInfo(pasta).absoluteFilePath());
        outro.remover();
        // Only a name clash is tried again: a name the folder cannot take fails at once.
        RelogioContado semUso;
        QVERIFY_THROWS_EXCEPTION(ErroEtiqueta,
                                 ArquivoEtiqueta(QString(300, QLatin1Char('9')), std::ref(semUso)));
        QCOMPARE(semUso.chamadas, 0);
    }

    // Port names of the original that the workstation's map does not name are refused (the box undone,
    // the operator told which port and how to map it), and never written to a file of that name.
    void portNotMappedIsRefused() {
        m_a->inserirLayout(
            205, "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA", false);
        m_a->inserirCampo(205, 1, false, 1, "V", {}, {}, "NUMERO_CAIXA");
        for (const QString porta : {"LPT2", "COM2", "\\\\SRV\\LASER"}) {
            TEtiqueta e = m_a->etiqueta(205);
            e.portaImpressora = porta;
            GeradorGravador g;
            QVERIFY(!AmbienteEtiqueta::imprimir(e, g));
            QCOMPARE(g.mensagens.size(), 1);
            QCOMPARE(g.mensagens[0].texto, mensagemPortaNaoMapeada(porta));
            QVERIFY(g.mensagens[0].texto.contains("[ports]"));
            QCOMPARE(g.mensagens[0].tamanho, 20);
            QCOMPARE(g.motivos, QStringList({"04-Falha na impressão"}));
            QVERIFY(!QFile::exists(porta));
            QVERIFY(!QFile::exists(m_a->pasta() + "/" + porta));
        }
    }

    // A printer share mapped in the [ports] group, and an absolute path typed as the port, print.
    void shareAndPathPrint() {
        m_a->inserirLayout(
            207, "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA", false);
        m_a->inserirCampo(207, 1, false, 1, "V", {}, {}, "NUMERO_CAIXA");
        const QString zebra = m_a->pasta() + "/zebra.prn";
        m_a->mapearPorta("\\\\SRV\\ZEBRA", "file:" + zebra);
        TEtiqueta e = m_a->etiqueta(207);
        e.portaImpressora = "\\\\srv\\zebra";
        GeradorGravador g;
        QVERIFY(AmbienteEtiqueta::imprimir(e, g));
        QCOMPARE(AmbienteEtiqueta::ler(zebra), QByteArray("000123\r\n"));

        // A device typed as the port (a pipe here, the printer's end reading it) prints.
        const QString dispositivo = m_a->pasta() + "/lp0";
        QVERIFY(::mkfifo(QFile::encodeName(dispositivo).constData(), 0600) == 0);
        const int impressora = ::open(QFile::encodeName(dispositivo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(impressora >= 0);
        e.portaImpressora = dispositivo;
        QVERIFY(AmbienteEtiqueta::imprimir(e, g));
        char recebido[64] = {};
        const ssize_t n = ::read(impressora, recebido, sizeof recebido);
        ::close(impressora);
        QCOMPARE(QByteArray(recebido, int(std::max<ssize_t>(n, 0))), QByteArray("000123\r\n"));
        QCOMPARE(g.motivos, QStringList());

        // A regular file typed as the port (the database's, say) is never written: a failed print.
        const QString arquivo = m_a->pasta() + "/main.db";
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
        f.close();
        e.portaImpressora = arquivo;
        QVERIFY(!AmbienteEtiqueta::imprimir(e, g));
        QCOMPARE(AmbienteEtiqueta::ler(arquivo), QByteArray("SQLite format 3"));
        QCOMPARE(g.motivos, QStringList({"04-Falha na impressão"}));
    }

    // A label whose layout use cannot be recorded counts as not printed: nothing goes to the port and the
    // box is undone.
    void useOfTheLayoutNotRecorded() {
        m_a->inserirLayout(
            206, "SELECT numero_caixa FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA", false);
        m_a->inserirCampo(206, 1, false, 1, "V", {}, {}, "NUMERO_CAIXA");
        m_a->recusarRegistroDeUso();
        GeradorGravador g;
        QVERIFY(!AmbienteEtiqueta::imprimir(m_a->etiqueta(206), g));
        QCOMPARE(g.mensagens.size(), 1);
        const QString mensagem = g.mensagens[0].texto;
        QVERIFY2(mensagem.startsWith(cabecalhoErro.arg(206) +
                                     "Problemas ao registrar o uso do Layout de Etiqueta (206): "),
                 qPrintable(mensagem));
        QCOMPARE(g.mensagens[0].tamanho, 9);
        QCOMPARE(g.motivos, QStringList({"03-" + mensagem, "04-Falha na impressão"}));
        QVERIFY(!QFile::exists(m_a->arquivoPorta()));
        QCOMPARE(arquivosDeEtiqueta(), QStringList());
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
        // A file of blank lines prints nothing: a failure.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("   \r\n\r\n \r\n");
        f.close();
        QVERIFY(enviarArquivoPorta(arquivo, "LPT1", g));
        QCOMPARE(g.mensagens.last().texto, "O arquivo de impressão \"" + arquivo +
                                               "\" está em branco: nada foi enviado à impressora !");
    }

    // Without a print server, "GENERIC" and "PRN" fail: the box is never kept for a label that went nowhere.
    void printServerNotThere() {
        const SemServidorDeImpressao semServidor;
        const QString arquivo = m_a->pasta() + "/etiqueta";
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("^XA^FDCaixa 000123^FS^XZ\r\n");
        f.close();
        for (const QString porta : {"GENERIC", "PRN"}) {
            GeradorGravador g;
            QVERIFY(enviarArquivoPorta(arquivo, porta, g));
            QCOMPARE(g.mensagens.size(), 1);
            QCOMPARE(g.mensagens[0].texto, "Problemas ao abrir a porta " + porta + " da impressora !");
        }
    }

    // "PRN": the default queue as text; the label file's code page is declared, so a queue with a text
    // filter reads its accents right.
    void textQueueReadsTheAccents() {
        // The scheduler's filters run as its own user: they must be let through the test's folder.
        QVERIFY(::chmod(QFile::encodeName(m_a->pasta()).constData(), 0711) == 0);
        PrivateCupsServer cups;
        cups.addQueue("Etiquetas_Texto", true, PrivateCupsServer::Queue::TextFilter);
        QString por;
        if (!cups.start(&por))
            QSKIP(qPrintable("CUPS test skipped: " + por));
        m_a->inserirLayout(
            208, "SELECT numero_caixa, nome FROM korva_pcp.teste_caixa WHERE numero_caixa = :NUMERO_CAIXA",
            false);
        m_a->inserirCampo(208, 1, false, 1, "V", {}, {}, "NUMERO_CAIXA");
        m_a->inserirCampo(208, 1, false, 2, "C", {}, {}, " ");
        m_a->inserirCampo(208, 1, false, 3, "V", {}, {}, "NOME");
        TEtiqueta e = m_a->etiqueta(208);
        e.portaImpressora = "PRN";
        GeradorGravador g;
        QVERIFY(AmbienteEtiqueta::imprimir(e, g));
        const QByteArray esperado = QString::fromUtf8("000123 Ação\r\n").toUtf8();
        const QByteArray saida = cups.waitForOutput("Etiquetas_Texto", esperado.size(), 10000);
        QVERIFY2(saida == esperado, qPrintable(QString::fromUtf8(saida) + " | " + cups.log()));
    }
};

KORVA_TEST_CLASS(TestImpressaoCampos);
#include "test_impressao_campos.moc"
