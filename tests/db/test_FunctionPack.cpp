#include "TestDatabase.h"
#include "TestRegistry.h"

#include <db/Connections.h>
#include <db/Errors.h>
#include <db/OracleFormat.h>
#include <db/Query.h>
#include <hostdb/Installer.h>
#include <hostdb/Routines.h>

#include <QDateTime>
#include <QTest>
#include <stdexcept>

using namespace korva::platform;
using korva::test::TestDatabase;

namespace {

const QString commaDecimal = QStringLiteral("NLS_NUMERIC_CHARACTERS=',.'");

// What the SQL must give: the C++ reference's text, or the error it raises.
struct Expected {
    QString text;
    QString error;
};

template <typename F> Expected reference(F f) {
    try {
        return {f(), {}};
    } catch (const std::invalid_argument& e) {
        return {{}, QString::fromUtf8(e.what())};
    }
}

} // namespace

// The SQL functions the product's queries call, compared on each engine with the C++ reference
// (platform/db/OracleFormat and the host routines): SQLite runs the C++ itself, the server runs the
// PL/pgSQL pack the installer creates, and both must give the same text for the same call.
class TestFunctionPack : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    void compare(const QString& sql, const QVariantMap& params, const Expected& expected) {
        try {
            const QVariant result = m_db->scalar(sql, params);
            QVERIFY2(expected.error.isEmpty(),
                     qPrintable(QStringLiteral("no error, expected: ") + expected.error));
            QCOMPARE(result.toString(), expected.text);
            QCOMPARE(result.isNull(), expected.text.isNull());
        } catch (const DbError& e) {
            QVERIFY2(!expected.error.isEmpty(), qPrintable(e.message()));
            QCOMPARE(e.message(), expected.error);
        }
    }

    // One row holding the value in a NUMERIC, a DOUBLE and a TIMESTAMP column, as tables hold them.
    void store(const QVariant& number, const QDateTime& date = {}) {
        m_db->exec(QStringLiteral("DELETE FROM korva.teste_formato"));
        m_db->exec(QStringLiteral(
                       "INSERT INTO korva.teste_formato (id, numero, duplo, data) VALUES (1, :n, :n, :d)"),
                   {{"n", number}, {"d", date}});
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        hostdb::runScript(
            m_db->db(),
            QStringLiteral("CREATE TABLE korva.teste_formato (id INTEGER PRIMARY KEY, numero NUMERIC, "
                           "duplo DOUBLE, inteiro INTEGER, texto TEXT, data TIMESTAMP);"));
    }
    void cleanupTestCase() { m_db.reset(); }

    void numberModel_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("nls");
        const auto row = [](const char* name, double value, const char* format, const QString& nls = {}) {
            QTest::newRow(name) << value << QString::fromUtf8(format) << nls;
        };
        row("weight", 1.5, "9999990.000");
        row("weight full width", 1234567.891, "9999990.000");
        row("weight negative", -12.3456, "9999990.000");
        row("zero without 0 in model", 0, "9999999.999");
        row("label decimal comma", 1234567.891, "FM999G999G990D000", commaDecimal);
        row("default group and decimal", 1234567.891, "FM999G999G990D000");
        row("literal point ignores NLS", 1234.5, "999,990.00", commaDecimal);
        row("box number", 1234, "000000000");
        row("lower-case model", 1234.5, "fm999g990d00", commaDecimal);
        row("minus next to digits", -0.2, "99.99");
        row("minus before forced zero", -0.2, "90.99");
        row("leading zeros from first 0", 5, "9099");
        row("groups left of number blank", 12, "999,999");
        row("FM trailing point", 1, "FM999.99");
        row("FM keeps zeros up to last 0", 123, "FM999.009");
        row("FM zero", 0, "FM999.99");
        row("FM fraction only", 0.5, "FM999.99");
        row("FM negative", -1234.5, "FM9G990D00");
        row("too many digits", 12345, "999");
        row("rounding carries over", 999.996, "999.99");
        row("no integer positions", 1.5, ".99");
        row("2.675", 2.675, "0.00");
        row("1.005", 1.005, "0.00");
        row("negative half", -2.5, "0");
        row("carry through nines", 9.9996, "90.000");
        row("large weight", 123456789.0005, "999999990.000");
        row("rounded zero has no minus", -0.0004, "0.000");
        row("leading S", 12, "S9999");
        row("trailing S negative", -12, "9999S");
        row("MI negative", -12, "999MI");
        row("MI positive", 12, "999MI");
        row("PR negative", -12, "999PR");
        row("PR positive", 12, "999PR");
        row("B zero", 0, "B90.99");
        row("FM B zero is null", 0, "FMB90.99");
        row("V shifts and rounds", 12.345, "999V99");
        row("EEEE", 123.456, "9.9EEEE");
        row("EEEE three-digit exponent", 1e123, "9.9EEEE");
        row("EEEE small", 0.000123, "9.99EEEE");
        row("EEEE rounds mantissa up", 9.96, "9.9EEEE");
        row("EEEE zero", 0, "9.9EEEE");
        row("FM EEEE", 123.456, "FM9.9EEEE");
        row("unknown element", 1, "99X9");
        row("Delphi picture", 1, "###0.000");
        row("G with point", 1, "9G999.99");
        row("two signs", 1, "S999S");
        row("no digits", 1, "FM");
        row("NLS one character", 1, "999D99", QStringLiteral("NLS_NUMERIC_CHARACTERS=','"));
        row("NLS unknown parameter", 1, "999D99", QStringLiteral("NLS_DATE_FORMAT='DD'"));
    }

    // A parameter, a NUMERIC column and a DOUBLE column: the three ways a number reaches to_char.
    void numberModel() {
        QFETCH(double, value);
        QFETCH(QString, format);
        QFETCH(QString, nls);
        const Expected expected = reference([&] { return oracle::toCharNumber(value, format, nls); });
        const QVariantMap params{{"f", format}, {"nls", nls}}; // no NLS text binds NULL: none on both engines
        compare(QStringLiteral("SELECT to_char(:v, :f, :nls)"), {{"v", value}, {"f", format}, {"nls", nls}},
                expected);
        store(value);
        compare(QStringLiteral("SELECT to_char(numero, :f, :nls) FROM korva.teste_formato"), params,
                expected);
        compare(QStringLiteral("SELECT to_char(duplo, :f, :nls) FROM korva.teste_formato"), params, expected);
        if (nls.isEmpty())
            compare(QStringLiteral("SELECT to_char(duplo, :f) FROM korva.teste_formato"), {{"f", format}},
                    expected);
    }

    void numberWithoutModel_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("fraction") << 0.5;
        QTest::newRow("negative fraction") << -0.5;
        QTest::newRow("no trailing zeros") << 1.5;
        QTest::newRow("integer") << 100.0;
        QTest::newRow("zero") << 0.0;
        QTest::newRow("weight") << 1234567.891;
        QTest::newRow("beyond 40 characters") << 1.25e50;
    }

    void numberWithoutModel() {
        QFETCH(double, value);
        const QString expected = oracle::toCharNumber(value);
        store(value);
        compare(QStringLiteral("SELECT to_char(numero) FROM korva.teste_formato"), {}, {expected, {}});
        compare(QStringLiteral("SELECT to_char(duplo) FROM korva.teste_formato"), {}, {expected, {}});
        compare(QStringLiteral("SELECT to_char(duplo, :f, :nls) FROM korva.teste_formato"),
                {{"f", QStringLiteral("")}, {"nls", commaDecimal}}, {}); // a NULL model gives NULL
    }

    void integerColumnAndNullModel() {
        store(0);
        m_db->exec(QStringLiteral("UPDATE korva.teste_formato SET inteiro = 42"));
        compare(QStringLiteral("SELECT to_char(inteiro, '0000') FROM korva.teste_formato"), {},
                {QStringLiteral(" 0042"), {}});
        compare(QStringLiteral("SELECT to_char(inteiro) FROM korva.teste_formato"), {},
                {QStringLiteral("42"), {}});
        compare(QStringLiteral("SELECT to_char(inteiro, :f) FROM korva.teste_formato"), {{"f", QString()}},
                {});
        compare(QStringLiteral("SELECT to_char(texto, '990') FROM korva.teste_formato"), {}, {});
    }

    void textThatIsNoNumber() {
        compare(QStringLiteral("SELECT to_char(:t, '990')"), {{"t", QStringLiteral("abc")}},
                {{}, QStringLiteral("ORA-01722: invalid number")});
        compare(QStringLiteral("SELECT to_char(:t)"), {{"t", QStringLiteral("abc")}},
                {QStringLiteral("abc"), {}});
    }

    void dateModel_data() {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("format");
        const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
        const auto row = [&](const char* format) {
            QTest::newRow(format) << afternoon << QString::fromUtf8(format);
        };
        row("DD/MM/YYYY");
        row("DD/MM/YY");
        row("YYMMDD");
        row("DD/MM/YYYY HH24:MI:SS");
        row("HH:MI AM");
        row("hh12.mi pm");
        row("RR RRRR SYYYY YYY Y CC");
        row("DDD D J SSSSS");
        row("DY Dy dy");
        row("DAY|Day|day");
        row("MON-Mon-mon");
        row("Month|");
        row("FMmonth|");
        row("FMDD/MM/YYYY");
        row("FMDD/FMMM");
        row("WW IW Q W");
        row("RM rm");
        row("A.M. a.d. BC");
        row("\"Data: \"DD \"de\" fmMonth");
        row("YYYY-MM-DD\"T\"HH24:MI:SS");
        row("YYYYMMDD_HH24MISS");
        row("DDMMYY_HH_NN_SS");
        row("DD/XX");
        row("DD \"de");
        QTest::newRow("midnight") << QDateTime(QDate(2024, 3, 5), QTime(0, 30)) << "HH12 AM HH24";
        QTest::newRow("ISO week of previous year")
            << QDateTime(QDate(2021, 1, 1), QTime(0, 0)) << "WW IW IYYY IYY IY I YYYY";
        QTest::newRow("Saturday in September")
            << QDateTime(QDate(2023, 9, 16), QTime(8, 0)) << "DY DAY DD MON MONTH";
    }

    // A TIMESTAMP column and a bound date (which both engines receive as text).
    void dateModel() {
        QFETCH(QDateTime, value);
        QFETCH(QString, format);
        const Expected expected = reference([&] { return oracle::toCharDate(value, format); });
        store(1, value);
        compare(QStringLiteral("SELECT to_char(data, :f) FROM korva.teste_formato"), {{"f", format}},
                expected);
        compare(QStringLiteral("SELECT to_char(:d, :f)"), {{"d", value}, {"f", format}}, expected);
    }

    void dateWithoutModel() {
        store(1, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        compare(QStringLiteral("SELECT to_char(data) FROM korva.teste_formato"), {},
                {QStringLiteral("05/03/2024"), {}});
        compare(QStringLiteral("SELECT CASE WHEN to_char(sysdate(), 'YYYY') = :y THEN 1 ELSE 0 END"),
                {{"y", QString::number(QDate::currentDate().year())}}, {QStringLiteral("1"), {}});
    }

    void padding_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("fill");
        QTest::newRow("rpad blanks") << true << "ABC" << 5 << " ";
        QTest::newRow("rpad cuts") << true << "ABCDEF" << 3 << " ";
        QTest::newRow("lpad cuts keeping the left") << false << "abcdef" << 3 << " ";
        QTest::newRow("lpad zeros") << false << "42" << 6 << "0";
        QTest::newRow("lpad repeats pad") << false << "ab" << 5 << "xy";
        QTest::newRow("rpad repeats pad") << true << "ab" << 5 << "xy";
        QTest::newRow("length zero") << true << "abc" << 0 << " ";
        QTest::newRow("negative length") << false << "abc" << -1 << " ";
        QTest::newRow("empty text is null") << false << "" << 5 << " ";
        QTest::newRow("empty pad is null") << true << "abc" << 5 << "";
        QTest::newRow("accented text") << true << "AÇÃO" << 6 << ".";
        QTest::newRow("surrogate pair kept whole") << true << "a\U0001F600b" << 2 << " ";
        QTest::newRow("surrogate pair counts once") << false << "\U0001F600" << 3 << "-";
    }

    void padding() {
        QFETCH(bool, right);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, fill);
        const QString function = right ? QStringLiteral("rpad") : QStringLiteral("lpad");
        compare(QStringLiteral("SELECT %1(:t, :n, :f)").arg(function),
                {{"t", text}, {"n", length}, {"f", fill}},
                {right ? oracle::rpad(text, length, fill) : oracle::lpad(text, length, fill), {}});
        if (fill == QLatin1String(" "))
            compare(QStringLiteral("SELECT %1(:t, :n)").arg(function), {{"t", text}, {"n", length}},
                    {right ? oracle::rpad(text, length) : oracle::lpad(text, length), {}});
    }

    // A number column padded as its text: the box number on a label.
    void paddingNumberColumn() {
        store(0);
        m_db->exec(
            QStringLiteral("UPDATE korva.teste_formato SET inteiro = 1234, numero = 1234, texto = NULL"));
        compare(QStringLiteral("SELECT lpad(inteiro, 9, '0') FROM korva.teste_formato"), {},
                {QStringLiteral("000001234"), {}});
        compare(QStringLiteral("SELECT rpad(numero, 6, '*') FROM korva.teste_formato"), {},
                {QStringLiteral("1234**"), {}});
        compare(QStringLiteral("SELECT lpad(texto, 6, '*') FROM korva.teste_formato"), {}, {});
    }

    void soNumero_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CNPJ") << QVariant(QStringLiteral("12.345.678/0001-90")) << "12345678000190";
        QTest::newRow("no digits") << QVariant(QStringLiteral("abc")) << QString();
        QTest::newRow("null") << QVariant() << QString();
        QTest::newRow("number") << QVariant(7891) << "7891";
    }

    void soNumero() {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        compare(QStringLiteral("SELECT so_numero(:v)"), {{"v", value}}, {expected, {}});
    }

    void mensagemErro_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("SQLite unique")
            << "UNIQUE constraint failed: linha_producao.codigo, linha_producao.empresa";
        QTest::newRow("SQLite not null") << "NOT NULL constraint failed: lote_entrada.peso";
        QTest::newRow("SQLite check") << "CHECK constraint failed: peso >= 0";
        QTest::newRow("SQLite foreign key") << "FOREIGN KEY constraint failed";
        QTest::newRow("server unique with key")
            << "duplicate key value violates unique constraint \"lote_entrada_pkey\" "
               "DETAIL: Key (id_lote_entrada)=(5) already exists.";
        QTest::newRow("server unique without detail")
            << "duplicate key value violates unique constraint \"caixa_numero_uk\"";
        QTest::newRow("server not null")
            << "null value in column \"peso\" of relation \"lote_entrada\" violates not-null constraint";
        QTest::newRow("server foreign key insert")
            << "insert or update on table \"lote_entrada\" violates foreign key constraint \"fk_linha\" "
               "DETAIL: Key (id_linha)=(9) is not present in table \"linha_producao\".";
        QTest::newRow("server foreign key insert, no detail")
            << "insert or update on table \"lote_entrada\" violates foreign key constraint \"fk_linha\"";
        QTest::newRow("server foreign key delete")
            << "update or delete on table \"linha_producao\" violates foreign key constraint \"fk_linha\" on "
               "table \"lote_entrada\"";
        QTest::newRow("server check")
            << "new row for relation \"lote_entrada\" violates check constraint \"peso_positivo\"";
        QTest::newRow("anything else") << "ORA-20001: Ordem encerrada";
    }

    void mensagemErro() {
        QFETCH(QString, message);
        compare(QStringLiteral("SELECT mensagem_erro(:m) AS mensagem"), {{"m", message}},
                {hostdb::mensagemErro(message), {}});
    }

    // The engine's own text of a real violation becomes the same sentence in SQL as in C++.
    void mensagemErroOfARealViolation() {
        m_db->exec(QStringLiteral("DELETE FROM korva.teste_formato"));
        m_db->exec(QStringLiteral("INSERT INTO korva.teste_formato (id) VALUES (7)"));
        try {
            m_db->exec(QStringLiteral("INSERT INTO korva.teste_formato (id) VALUES (7)"));
            QFAIL("duplicate key accepted");
        } catch (const DbError& e) {
            const QString sentence = hostdb::mensagemErro(e.message());
            QVERIFY2(sentence.startsWith(
                         QStringLiteral("Registro duplicado: já existe um registro na tabela TESTE_FORMATO")),
                     qPrintable(sentence));
            compare(QStringLiteral("SELECT mensagem_erro(:m)"), {{"m", e.message()}}, {sentence, {}});
        }
    }

    void sessionFacts() {
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT usuario_sessao()")).toString(), QStringLiteral("TESTE"));
        const QVariant empresa = m_db->scalar(QStringLiteral("SELECT empresa_atual()"));
        QCOMPARE(empresa.typeId(), int(QMetaType::LongLong));
        QCOMPARE(empresa.toLongLong(), 1);
        Connections::setSessionValue(m_db->db(), QStringLiteral("empresa"), QVariant());
        QVERIFY(m_db->scalar(QStringLiteral("SELECT empresa_atual()")).isNull());
        hostdb::setEmpresa(m_db->db(), 1);
    }

    void permissions() {
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT permissao_empresa(1)")).toInt(), 0);
        m_db->exec(QStringLiteral(
            "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('TESTE', 1)"));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT permissao_empresa(:e)"), {{"e", 1.0}}).toInt(), 1);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT permissao_empresa(2)")).toInt(), 0);

        QVERIFY(m_db->scalar(QStringLiteral("SELECT get_no_insert()")).isNull());
        hostdb::setPrograma(m_db->db(), QStringLiteral("linha_producao"));
        m_db->exec(QStringLiteral(
            "INSERT INTO korva.permissao_programa (usuario, programa, no_insert, no_update, no_delete) "
            "VALUES ('TESTE', 'LINHA_PRODUCAO', 1, 0, 1)"));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT get_no_insert()")).toInt(), 1);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT get_no_update()")).toInt(), 0);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT get_no_delete()")).toInt(), 1);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT get_no_insert()")), hostdb::getNoInsert(m_db->db()));
        hostdb::setPrograma(m_db->db(), QString());
        QVERIFY(m_db->scalar(QStringLiteral("SELECT get_no_delete()")).isNull());
    }

    void roundOfAWeight() {
        store(2.675);
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT ROUND(duplo * 2, 2) FROM korva.teste_formato")).toDouble(),
            5.35);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT ROUND(numero - 0.675, 3) FROM korva.teste_formato"))
                     .toDouble(),
                 2.0);
    }
};

KORVA_TEST_CLASS(TestFunctionPack);
#include "test_FunctionPack.moc"
