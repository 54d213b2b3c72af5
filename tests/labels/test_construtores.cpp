/*
 * Pins, row by row, the exact text of the label builders that run without the database.
 * montarCampoSQL turns one field of a field layout, plus the column it names if any, into an item
 * of a SELECT it appends to, and raises a flag for Unicode fields. completarSelectLayout wraps
 * that list around the layout's data select, linhasDoArquivo folds a result row into file lines,
 * decodificarHexUnicode and textoUnicode read hexadecimal UTF-16LE, and preencherModeloZPL fills
 * <<NAME>> placeholders of a ZPL template. Each data function holds the inputs and the full
 * expected string, so any change of spacing, quoting or alias fails a row.
 */
#include "TestRegistry.h"

#include "labels/DecodificacaoHex.h"
#include "labels/LinhasEtiqueta.h"
#include "labels/ModeloZPL.h"
#include "labels/MontagemCampoSQL.h"

#include <QTest>

namespace {

// The third argument every expected number expression passes to TO_CHAR: Oracle's
// NLS_NUMERIC_CHARACTERS setting written as a SQL literal with its inner quotes doubled, so the
// builder must emit exactly this text.
const QString nls = QStringLiteral("'NLS_NUMERIC_CHARACTERS='',.'''");

// Null text gives a null QVariant, so a row can leave a field value unset; any other text becomes
// a QString variant.
QVariant v(const char* texto) {
    return texto ? QVariant(QString::fromUtf8(texto)) : QVariant();
}

} // namespace

// The pure builders of label output: the column expression of each field of a field layout, the select
// around the data select, the lines of the label file, and the filling of ZPL templates.
class TestConstrutoresEtiqueta : public QObject {
    Q_OBJECT

private slots:
    // One row per field: its seven values in the order montarCampoSQL takes them, the column the
    // data select reports for it, the expected select item without its leading SELECT, and whether
    // the field must mark the label as Unicode.
    void montarCampoSQL_data() {
        QTest::addColumn<QVariant>("ordem");
        QTest::addColumn<QVariant>("fixo");
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<QVariant>("formato");
        QTest::addColumn<QVariant>("tamanho");
        QTest::addColumn<QVariant>("conteudo");
        QTest::addColumn<QVariant>("aparar");
        QTest::addColumn<int>("tipoColuna"); // -1: no column (constant)
        QTest::addColumn<QString>("nomeColuna");
        QTest::addColumn<QString>("expressao");
        QTest::addColumn<bool>("unicode");

        const int nenhuma = -1;
        const int inteiro = int(TipoColuna::Inteiro), flutuante = int(TipoColuna::Flutuante);
        const int data = int(TipoColuna::DataHora), texto = int(TipoColuna::Texto),
                  longo = int(TipoColuna::TextoLongo);
        const int outro = int(TipoColuna::Outro);
        // Expected text for a number column, whole or not (the integer row uses it too): the
        // quoted column name formatted by the field's format, with the nls setting.
        const QString numero = "TO_CHAR(\"PESO\", '0.000', " + nls + ")";
        // Expected text for a date column; the space between the quoted name and the comma is part
        // of the builder's output.
        const QString dataTxt = "TO_CHAR(\"DATA_PRODUCAO\" , 'DD/MM/YYYY')";

        // fixed-width records
        QTest::newRow("fixed constant")
            << v("1") << v("1") << v("C") << v(nullptr) << v("5") << v("ABC") << v("0") << nenhuma << ""
            << " RPAD('ABC', 5) AS X1" << false;
        // Trimming replaces the padding: with aparar 1 the width 5 is no longer applied, only TRIM
        // around the literal.
        QTest::newRow("fixed constant trimmed")
            << v("1") << v("1") << v("C") << v(nullptr) << v("5") << v("ABC") << v("1") << nenhuma << ""
            << " TRIM('ABC') AS X1" << false;
        // A null type with no column is still written as a literal, and the quote in D'AGUA is
        // doubled so the literal holds the whole value.
        QTest::newRow("quote doubled") << v("1") << v("1") << v(nullptr) << v(nullptr) << v("9")
                                       << v("D'AGUA") << v("0") << nenhuma << ""
                                       << " RPAD('D''AGUA', 9) AS X1" << false;
        // The alias is X followed by the field's order, so order 3 gives X3. An untrimmed fixed
        // number is trimmed first and then padded to its size, 10.
        QTest::newRow("fixed number") << v("3") << v("1") << v("V") << v("0.000") << v("10") << v("PESO")
                                      << v("0") << flutuante << "PESO"
                                      << " RPAD(TRIM(" + numero + "), 10) AS X3" << false;
        QTest::newRow("fixed integer trimmed")
            << v("3") << v("1") << v("V") << v("0.000") << v("10") << v("PESO") << v("1") << inteiro << "PESO"
            << " TRIM(" + numero + ") AS X3" << false;
        QTest::newRow("fixed date") << v("2") << v("1") << v("V") << v("DD/MM/YYYY") << v("12")
                                    << v("DATA_PRODUCAO") << v("0") << data << "DATA_PRODUCAO"
                                    << " RPAD(" + dataTxt + ", 12) AS X2" << false;
        QTest::newRow("fixed date trimmed") << v("2") << v("1") << v("V") << v("DD/MM/YYYY") << v("12")
                                            << v("DATA_PRODUCAO") << v("1") << data << "DATA_PRODUCAO"
                                            << " TRIM(" + dataTxt + ") AS X2" << false;
        // The item uses the column's reported name, NOME, not the field's content as typed, nome.
        QTest::newRow("fixed text") << v("4") << v("1") << v("V") << v(nullptr) << v("20") << v("nome")
                                    << v("0") << texto << "NOME"
                                    << " RPAD(\"NOME\", 20) AS X4" << false;
        QTest::newRow("fixed long text trimmed")
            << v("4") << v("1") << v("V") << v(nullptr) << v("20") << v("NOME") << v("1") << longo << "NOME"
            << " TRIM(\"NOME\") AS X4" << false;
        // Type U adds UNICODE to the alias, giving X4UNICODE, and sets the flag; the expression
        // itself is the one type V gets.
        QTest::newRow("fixed unicode text")
            << v("4") << v("1") << v("U") << v(nullptr) << v("20") << v("NOME") << v("0") << texto << "NOME"
            << " RPAD(\"NOME\", 20) AS X4UNICODE" << true;
        // free-width records
        QTest::newRow("free constant")
            << v("2") << v("0") << v("C") << v(nullptr) << v("5") << v("^XA") << v("0") << nenhuma << ""
            << "'^XA' AS X2" << false;
        // With fixo and tamanho null the field is taken as free width. This trimmed item starts
        // with a space while the untrimmed free constant has none; the expected strings keep both
        // forms exactly.
        QTest::newRow("free constant trimmed") << v("2") << v(nullptr) << v("C") << v(nullptr) << v(nullptr)
                                               << v(" ^XA ") << v("1") << nenhuma << ""
                                               << " TRIM(' ^XA ') AS X2" << false;
        QTest::newRow("free number") << v("3") << v("0") << v("V") << v("0.000") << v(nullptr) << v("PESO")
                                     << v("0") << flutuante << "PESO"
                                     << " " + numero + " AS X3" << false;
        QTest::newRow("free number trimmed") << v("3") << v("0") << v("V") << v("0.000") << v(nullptr)
                                             << v("PESO") << v("1") << flutuante << "PESO"
                                             << " TRIM( " + numero + ") AS X3" << false;
        QTest::newRow("free date") << v("3") << v("0") << v("V") << v("DD/MM/YYYY") << v(nullptr)
                                   << v("DATA_PRODUCAO") << v("0") << data << "DATA_PRODUCAO"
                                   << " " + dataTxt + " AS X3" << false;
        QTest::newRow("free date trimmed unicode")
            << v("3") << v("0") << v("U") << v("DD/MM/YYYY") << v(nullptr) << v("DATA_PRODUCAO") << v("1")
            << data << "DATA_PRODUCAO"
            << " TRIM( " + dataTxt + ") AS X3UNICODE" << true;
        QTest::newRow("free text") << v("5") << v("0") << v("V") << v(nullptr) << v(nullptr) << v("NOME")
                                   << v("0") << texto << "NOME"
                                   << " \"NOME\" AS X5" << false;
        QTest::newRow("free text trimmed") << v("5") << v("0") << v("V") << v(nullptr) << v(nullptr)
                                           << v("NOME") << v("1") << texto << "NOME"
                                           << " TRIM(\"NOME\") AS X5" << false;
        // the column is quoted as the data select reports it, a quote inside doubled
        QTest::newRow("quoted column name") << v("5") << v("0") << v("V") << v(nullptr) << v(nullptr)
                                            << v("a\"b") << v("0") << texto << "a\"b"
                                            << " \"a\"\"b\" AS X5" << false;
        // a constant never carries UNICODE
        QTest::newRow("constant in a unicode layout")
            << v("6") << v("0") << v("X") << v(nullptr) << v(nullptr) << v("Z") << v("0") << nenhuma << ""
            << "'Z' AS X6" << false;
        // a column of another kind is left out
        QTest::newRow("unsupported column type")
            << v("7") << v("1") << v("V") << v(nullptr) << v("5") << v("FOTO") << v("0") << outro << "FOTO"
            << "" << false;
    }
    // The column is built only when tipoColuna is 0 or more, and select starts empty so the first
    // item gets the SELECT prefix. A field the builder leaves out, as in the unsupported type row,
    // must leave select a null QString.
    void montarCampoSQL() {
        QFETCH(QVariant, ordem);
        QFETCH(QVariant, fixo);
        QFETCH(QVariant, tipo);
        QFETCH(QVariant, formato);
        QFETCH(QVariant, tamanho);
        QFETCH(QVariant, conteudo);
        QFETCH(QVariant, aparar);
        QFETCH(int, tipoColuna);
        QFETCH(QString, nomeColuna);
        QFETCH(QString, expressao);
        QFETCH(bool, unicode);

        std::optional<ColunaDados> coluna;
        if (tipoColuna >= 0)
            coluna = ColunaDados{nomeColuna, TipoColuna(tipoColuna)};
        QString select;
        bool impressaodll = false;
        ::montarCampoSQL({ordem, fixo, tipo, formato, tamanho, conteudo, aparar}, coluna, select,
                         impressaodll);
        QCOMPARE(select, expressao.isEmpty() ? QString() : "SELECT " + expressao);
        QCOMPARE(impressaodll, unicode);
    }

    // Two calls share select and the flag: the first item opens with SELECT, and the next is
    // appended after a comma and a carriage return. completarSelectLayout then adds three spaces,
    // FROM, the data select in parentheses and the alias DADOS_LAYOUT.
    void selectAroundTheDataSelect() {
        QString select;
        bool impressaodll = false;
        ::montarCampoSQL({v("1"), v("0"), v("C"), {}, {}, v("A"), v("0")}, std::nullopt, select,
                         impressaodll);
        ::montarCampoSQL({v("2"), v("0"), v("V"), {}, {}, v("NOME"), v("0")},
                         ColunaDados{"NOME", TipoColuna::Texto}, select, impressaodll);
        QCOMPARE(select, QString("SELECT 'A' AS X1, \r \"NOME\" AS X2"));
        QCOMPARE(completarSelectLayout(select, "select nome from t"),
                 QString("SELECT 'A' AS X1, \r \"NOME\" AS X2   FROM (select nome from t) DADOS_LAYOUT"));
        // a layout without fields still runs its data select, one null column per row
        QCOMPARE(completarSelectLayout(QString(), "select nome from t"),
                 QString("SELECT NULL LINHA FROM (select nome from t) DADOS_LAYOUT"));
    }

    // Each column name is X, the record number and, when the data layer made an alias unique, a
    // suffix such as _1. Consecutive columns of one record join into a line that is trimmed as a
    // whole: CAIXA and 000123 with two blanks give CAIXA 000123, keeping the inner space. A record
    // met again after another starts a new line, and the lone LINHA column gives one empty line.
    void linhasDoArquivo_data() {
        QTest::addColumn<LinhaResultado>("colunas");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("two fields of record 3, one of record 4")
            << LinhaResultado{{"X3", "CAIXA "}, {"X3", "000123  "}, {"X4", "PESO 12,500"}}
            << QStringList{"CAIXA 000123", "PESO 12,500"};
        QTest::newRow("aliases made unique by the data layer")
            << LinhaResultado{{"X1", "^XA"}, {"X1_1", "^FO10,10"}, {"X1_2", "^XZ"}, {"X2", " B "}}
            << QStringList{"^XA^FO10,10^XZ", "B"};
        QTest::newRow("record met again later")
            << LinhaResultado{{"X1", "a"}, {"X2", "b"}, {"X1", "c"}} << QStringList{"a", "b", "c"};
        QTest::newRow("no fields: one empty line") << LinhaResultado{{"LINHA", ""}} << QStringList{""};
    }
    void linhasDoArquivo() {
        QFETCH(LinhaResultado, colunas);
        QFETCH(QStringList, linhas);
        QCOMPARE(::linhasDoArquivo(colunas), linhas);
    }

    // A column whose name ends in unicode, in any letter case, is decoded from hexadecimal: 4100
    // E700 6F00 gives A, ç and o, placed between the texts of X1 and X3 in column order.
    void unicodeText() {
        const LinhaResultado colunas{{"X1", "^XA^FD"}, {"x2unicode", "4100E7006F00"}, {"X3", "^FS^XZ"}};
        QCOMPARE(textoUnicode(colunas), QString::fromUtf8("^XA^FDAço^FS^XZ"));
    }

    // Four hex digits make one UTF-16LE character, low byte first, in either letter case: 4100 is
    // U+0041, A, and E700 is U+00E7, ç. A group of fewer than four digits at the end is dropped,
    // so 410042004 gives AB and 410042 gives A. The first invalid group ends the decoding, so the
    // 4200 after ZZ is lost.
    void hexUnicode_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("texto");
        QTest::newRow("two characters") << "4100E700" << QString::fromUtf8("Aç");
        QTest::newRow("lower-case digits") << "e700" << QString::fromUtf8("ç");
        QTest::newRow("odd trailing digit ignored") << "410042004"
                                                    << "AB";
        QTest::newRow("invalid digits end it") << "4100ZZ4200"
                                               << "A";
        QTest::newRow("half a character dropped") << "410042"
                                                  << "A";
        QTest::newRow("empty") << ""
                               << "";
    }
    void hexUnicode() {
        QFETCH(QString, hex);
        QFETCH(QString, texto);
        QCOMPARE(decodificarHexUnicode(hex), texto);
    }

    // A lower-case placeholder is filled only when the exact upper-case one is also there, and
    // then every case variant is; a name the columns lack stays. Columns are applied one after
    // another over the text, so A's value <<B>> is then filled by B. Inside a ^FD field, ^ and ~
    // in the data become hex escapes under ^FH, using the field's own indicator, else _, or a
    // backslash when the template's text already holds _. In a command's parameter those
    // characters are simply dropped.
    void preencherModeloZPL_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<LinhaModeloZPL>("colunas");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("unicode");
        QTest::newRow("placeholder twice")
            << "^FD<<PESO>>^FS^FD<<PESO>>^FS" << LinhaModeloZPL{{"PESO", "12.5"}} << "^FD12.5^FS^FD12.5^FS"
            << false;
        QTest::newRow("lower case alone is not found")
            << "^FD<<peso>>^FS" << LinhaModeloZPL{{"PESO", "12.5"}} << "^FD<<peso>>^FS" << false;
        QTest::newRow("lower case replaced with an exact one")
            << "<<PESO>>|<<peso>>|<<Peso>>" << LinhaModeloZPL{{"PESO", "7"}} << "7|7|7" << false;
        QTest::newRow("column the select lacks stays")
            << "<<PESO>> <<LOTE>>" << LinhaModeloZPL{{"PESO", "1"}} << "1 <<LOTE>>" << false;
        QTest::newRow("unicode placeholder")
            << "^CI28^FD<<UNICODE NOME>>^FS" << LinhaModeloZPL{{"NOME", "4100E700"}}
            << QString::fromUtf8("^CI28^FDAç^FS") << true;
        QTest::newRow("columns in order")
            << "<<A>><<B>>" << LinhaModeloZPL{{"A", "<<B>>"}, {"B", "x"}} << "xx" << false;
        // Field data never becomes program.
        QTest::newRow("commands in the data: hex escapes and a ^FH")
            << "^XA^FO10,10^FD<<NOME>>^FS^XZ" << LinhaModeloZPL{{"NOME", "A^XZ~JA"}}
            << "^XA^FO10,10^FH_^FDA_5EXZ_7EJA^FS^XZ" << false;
        QTest::newRow("the field's own ^FH and indicator")
            << "^FO1,1^FH\\^FD<<NOME>>^FS" << LinhaModeloZPL{{"NOME", "a\\b^"}}
            << "^FO1,1^FH\\^FDa\\5Cb\\5E^FS" << false;
        QTest::newRow("an indicator the field's own text does not use")
            << "^FDLOTE_<<NOME>>^FS^FD<<PESO>>^FS" << LinhaModeloZPL{{"NOME", "x~"}, {"PESO", "12_5"}}
            << "^FH\\^FDLOTE_x\\7E^FS^FD12_5^FS" << false;
        QTest::newRow("data in a command's parameter")
            << "^FO<<X>>,10^FDa^FS" << LinhaModeloZPL{{"X", "1^XZ~JA"}} << "^FO1XZJA,10^FDa^FS" << false;
        QTest::newRow("unicode data") << "^CI28^FD<<UNICODE NOME>>^FS" << LinhaModeloZPL{{"NOME", "5E00E700"}}
                                      << QString::fromUtf8("^CI28^FH_^FD_5Eç^FS") << true;
    }
    // Both the filled text and the Unicode flag are compared; in these rows the flag is true
    // exactly where a <<UNICODE NAME>> placeholder was filled.
    void preencherModeloZPL() {
        QFETCH(QString, modelo);
        QFETCH(LinhaModeloZPL, colunas);
        QFETCH(QString, esperado);
        QFETCH(bool, unicode);
        const ZPLPreenchido r = ::preencherModeloZPL(modelo, colunas);
        QCOMPARE(r.texto, esperado);
        QCOMPARE(r.unicode, unicode);
    }
};

KORVA_TEST_CLASS(TestConstrutoresEtiqueta);
#include "test_construtores.moc"
