#include "TestRegistry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Saida {
    int codigo = -1;
    QString texto;
    QString erros;
};

Saida rodar(const QStringList& argumentos, const QByteArray& entrada) {
    QProcess p;
    p.start(QStringLiteral(KORVA_LAYOUT_PROBE), argumentos);
    p.write(entrada);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// The layout probe reads the builders' input as text and prints what they build, one line per result.
class TestLayoutProbe : public QObject {
    Q_OBJECT

private slots:
    void fieldRows() {
        const QByteArray linhas = "1\t1\tC\t\t5\tABC\t0\n"
                                  "3\t0\tV\t990D000\t\tPESO\t1\tfloat\tpeso\n"
                                  "4\t0\tU\t\t\tNOME_HEX\t0\ttext\tnome_hex\n"
                                  "5\t1\tV\t\t4\tFOTO\t0\tother\tfoto\n";
        const Saida s = rodar({"--campos", "--sql", "select * from t where lote = :NUMERO_LOTE"}, linhas);
        QCOMPARE(s.codigo, 0);
        QCOMPARE(s.texto,
                 QString("SELECT  RPAD('ABC', 5) AS X1, \\r TRIM( TO_CHAR(\"peso\", '990D000', "
                         "'NLS_NUMERIC_CHARACTERS='',.''')) AS X3, \\r \"nome_hex\" AS X4UNICODE   "
                         "FROM (select * from t where lote = :NUMERO_LOTE) DADOS_LAYOUT\nimpressaodll=1\n"));
        // Without --sql, the built select alone; without fields, nothing.
        QCOMPARE(rodar({"--campos"}, "2\t0\tC\t\t\tX\t0\n").texto,
                 QString("SELECT 'X' AS X2\nimpressaodll=0\n"));
        QCOMPARE(rodar({"--campos"}, "").texto, QString("\nimpressaodll=0\n"));
    }

    void badFieldRow() {
        const Saida s = rodar({"--campos"}, "1\t0\tC\t\t\tA\t0\n2\t0\tV\t\t\tPESO\t0\tnumber\tpeso\n");
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.erros.contains("line 2: unknown column type \"number\""), qPrintable(s.erros));
        QCOMPARE(s.texto, QString());
    }

    void templateRows() {
        QTemporaryDir dir;
        QFile modelo(dir.filePath("modelo.zpl"));
        QVERIFY(modelo.open(QIODevice::WriteOnly));
        modelo.write("^XA\r\n^FD<<NUMERO_CAIXA>>\\<<PESO>>^FS\n^FD<<UNICODE NOME>>^FS^XZ");
        modelo.close();
        const Saida s = rodar({"--zpl", modelo.fileName()},
                              "[[\"NUMERO_CAIXA\", \"000123\"], [\"PESO\", 12.5], [\"NOME\", \"4100E700\"]]\n"
                              "not json\n"
                              "[[\"numero_caixa\", null]]\n");
        QCOMPARE(s.codigo, 1);
        QCOMPARE(s.texto,
                 QString::fromUtf8(
                     "^XA\\r\\n^FD000123\\\\12.5^FS\\n^FDAç^FS^XZ\nunicode=1\n"
                     "^XA\\r\\n^FD<<NUMERO_CAIXA>>\\\\<<PESO>>^FS\\n^FD<<UNICODE NOME>>^FS^XZ\nunicode=0\n"));
        QVERIFY2(s.erros.contains("line 2:"), qPrintable(s.erros));
    }
};

KORVA_TEST_CLASS(TestLayoutProbe);
#include "test_layout_probe.moc"
