#include "TestRegistry.h"

#include <db/OracleFormat.h>

#include <QTest>
#include <stdexcept>

using namespace korva::platform;

namespace {
const QString commaDecimal = QStringLiteral("NLS_NUMERIC_CHARACTERS=',.'");
}

// Results as Oracle gives them: these rows are also the reference for the PostgreSQL functions.
class TestOracleFormat : public QObject {
    Q_OBJECT

private slots:
    void numberFormat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("nls");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, double value, const char* format, const QString& nls,
                            const char* expected) {
            QTest::newRow(name) << value << QString::fromUtf8(format) << nls << QString::fromUtf8(expected);
        };
        // Weights and quantities as the product's queries and label layouts format them.
        row("weight", 1.5, "9999990.000", {}, "       1.500");
        row("weight full width", 1234567.891, "9999990.000", {}, " 1234567.891");
        row("weight negative", -12.3456, "9999990.000", {}, "     -12.346");
        row("weight zero keeps 0", 0, "9999990.000", {}, "       0.000");
        row("zero without 0 in model", 0, "9999999.999", {}, "        .000");
        row("label decimal comma", 1234567.891, "FM999G999G990D000", commaDecimal, "1.234.567,891");
        row("default group and decimal", 1234567.891, "FM999G999G990D000", {}, "1,234,567.891");
        row("percentage text", 1234.56, "FM999G990D0", {}, "1,234.6");
        row("percentage below a thousand", 12.34, "FM999G990D0", {}, "12.3");
        row("literal point ignores NLS", 1234.5, "999,990.00", commaDecimal, "   1,234.50");
        row("box number leading blank", 1234, "000000000", {}, " 000001234");
        row("lower-case model", 1234.5, "fm999g990d00", commaDecimal, "1.234,50");

        // Sign position and padding.
        row("positive sign blank", 1.5, "9990.00", {}, "    1.50");
        row("minus next to digits", -0.2, "99.99", {}, "  -.20");
        row("minus before forced zero", -0.2, "90.99", {}, " -0.20");
        row("minus fills sign position", -123.456, "999.999", {}, "-123.456");
        row("zero integer model", 0, "9999", {}, "    0");
        row("leading zeros from first 0", 5, "9099", {}, "  005");
        row("groups left of number blank", 12, "999,999", {}, "      12");

        // Fill mode.
        row("FM trailing point", 1, "FM999.99", {}, "1.");
        row("FM drops trailing zeros", 1.5, "FM999.99", {}, "1.5");
        row("FM keeps zeros up to last 0", 123, "FM999.009", {}, "123.00");
        row("FM zero", 0, "FM999.99", {}, "0.");
        row("FM fraction only", 0.5, "FM999.99", {}, ".5");
        row("FM negative", -1234.5, "FM9G990D00", {}, "-1,234.50");

        // Overflow: '#' over the whole width.
        row("too many digits", 12345, "999", {}, "####");
        row("FM too many digits", 12345, "FM999", {}, "####");
        row("rounding carries over", 999.996, "999.99", {}, "#######");
        row("no integer positions", 1.5, ".99", {}, "####");

        // Rounding half away from zero on the decimal value.
        row("2.675", 2.675, "0.00", {}, " 2.68");
        row("1.005", 1.005, "0.00", {}, " 1.01");
        row("0.285", 0.285, "0.00", {}, " 0.29");
        row("negative half", -2.5, "0", {}, "-3");
        row("carry through nines", 9.9996, "90.000", {}, " 10.000");
        row("large weight", 123456789.0005, "999999990.000", {}, " 123456789.001");
        row("rounded zero has no minus", -0.0004, "0.000", {}, " 0.000");

        // Sign elements.
        row("leading S positive", 12, "S9999", {}, "  +12");
        row("trailing S negative", -12, "9999S", {}, "  12-");
        row("trailing S full", 1234567890, "9999999999S", {}, "1234567890+");
        row("MI negative", -12, "999MI", {}, " 12-");
        row("MI positive", 12, "999MI", {}, " 12 ");
        row("FM MI positive", 12, "FM999MI", {}, "12");
        row("PR negative", -12, "999PR", {}, " <12>");
        row("PR positive", 12, "999PR", {}, "  12 ");
        row("B zero", 0, "B90.99", {}, "      ");
        row("B non-zero", 1, "B9999", {}, "    1");
        row("V shifts and rounds", 12.345, "999V99", {}, "  1235");
        row("EEEE", 123.456, "9.9EEEE", {}, "  1.2E+02");
        row("EEEE three-digit exponent", 1e123, "9.9EEEE", {}, " 1.0E+123");
        row("EEEE rounds mantissa up", 9.96, "9.9EEEE", {}, "  1.0E+01");
        row("FM EEEE", 123.456, "FM9.9EEEE", {}, "1.2E+02");
    }

    void numberFormat() {
        QFETCH(double, value);
        QFETCH(QString, format);
        QFETCH(QString, nls);
        QFETCH(QString, expected);
        QCOMPARE(oracle::toCharNumber(value, format, nls), expected);
    }

    void defaultNumberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("nls");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fraction without leading 0") << 0.5 << QString() << ".5";
        QTest::newRow("negative fraction") << -0.5 << QString() << "-.5";
        QTest::newRow("no trailing zeros") << 1.50 << QString() << "1.5";
        QTest::newRow("integer") << 100.0 << QString() << "100";
        QTest::newRow("zero") << 0.0 << QString() << "0";
        QTest::newRow("negative zero") << -0.0 << QString() << "0";
        QTest::newRow("weight") << 1234567.891 << QString() << "1234567.891";
        QTest::newRow("NLS decimal") << 1.25 << commaDecimal << "1,25";
    }

    void defaultNumberText() {
        QFETCH(double, value);
        QFETCH(QString, nls);
        QFETCH(QString, expected);
        QCOMPARE(oracle::toCharNumber(value, {}, nls), expected);
    }

    void invalidNumberFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("nls");
        QTest::addColumn<QString>("error");
        const QString model = QStringLiteral("ORA-01481: invalid number format model");
        const QString nlsError =
            QStringLiteral("ORA-12702: invalid NLS parameter string used in SQL function");
        QTest::newRow("unknown element") << "99X9" << QString() << model;
        QTest::newRow("Delphi picture") << "###0.000" << QString() << model;
        QTest::newRow("two decimal points") << "9.9.9" << QString() << model;
        QTest::newRow("leading comma") << ",999" << QString() << model;
        QTest::newRow("group after decimal") << "999.9,9" << QString() << model;
        QTest::newRow("G with point") << "9G999.99" << QString() << model;
        QTest::newRow("comma with D") << "9,999D99" << QString() << model;
        QTest::newRow("two signs") << "S999S" << QString() << model;
        QTest::newRow("no digits") << "FM" << QString() << model;
        QTest::newRow("NLS one character") << "999D99"
                                           << "NLS_NUMERIC_CHARACTERS=','" << nlsError;
        QTest::newRow("NLS unknown parameter") << "999D99"
                                               << "NLS_DATE_FORMAT='DD'" << nlsError;
    }

    void invalidNumberFormat() {
        QFETCH(QString, format);
        QFETCH(QString, nls);
        QFETCH(QString, error);
        try {
            oracle::toCharNumber(1, format, nls);
            QFAIL("no error raised");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
    }

    void dateFormat_data() {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // A Tuesday in a leap year.
        const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
        const auto row = [&](const char* name, const char* format, const char* expected) {
            QTest::newRow(name) << afternoon << QString::fromUtf8(format) << QString::fromUtf8(expected);
        };
        row("session default", "", "05/03/2024");
        row("DD/MM/YYYY", "DD/MM/YYYY", "05/03/2024");
        row("DD/MM/YY", "DD/MM/YY", "05/03/24");
        row("YYMMDD", "YYMMDD", "240305");
        row("DDMMYYYY", "DDMMYYYY", "05032024");
        row("HH24:MI", "HH24:MI", "14:07");
        row("log time stamp", "DD/MM/YYYY HH24:MI:SS", "05/03/2024 14:07:09");
        row("12-hour clock", "HH:MI AM", "02:07 PM");
        row("HH12 lower-case pm", "hh12.mi pm", "02.07 pm");
        row("RR RRRR", "RR RRRR", "24 2024");
        row("day of year", "DDD", "065");
        row("day of week Sunday first", "D", "3");
        row("day abbreviation", "DY Dy dy", "TER Ter ter");
        row("day name padded", "DAY|", "TERÇA-FEIRA  |");
        row("month abbreviation", "MON-Mon", "MAR-Mar");
        row("month name padded", "Month|", "Março    |");
        row("FM month name", "FMmonth|", "março|");
        row("FM leading zeros", "FMDD/MM/YYYY", "5/3/2024");
        row("FM toggles", "FMDD/FMMM", "5/03");
        row("Julian day", "J", "2460375");
        row("week, ISO week, quarter", "WW IW Q", "10 10 1");
        row("seconds of day", "SSSSS", "50829");
        row("quoted text", "\"Data: \"DD \"de\" fmMonth", "Data: 05 de Março");
        row("ISO stamp", "YYYY-MM-DD\"T\"HH24:MI:SS", "2024-03-05T14:07:09");
        row("underscore literal", "YYYYMMDD_HH24MISS", "20240305_140709");
        QTest::newRow("midnight is 12 AM") << QDateTime(QDate(2024, 3, 5), QTime(0, 30)) << "HH12 AM"
                                           << "12 AM";
        QTest::newRow("week 53 of previous ISO year")
            << QDateTime(QDate(2021, 1, 1), QTime(0, 0)) << "WW IW IYYY YYYY"
            << "01 53 2020 2021";
        QTest::newRow("September") << QDateTime(QDate(2023, 9, 17), QTime(8, 0)) << "DY DD MON"
                                   << "DOM 17 SET";
    }

    void dateFormat() {
        QFETCH(QDateTime, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(oracle::toCharDate(value, format), expected);
    }

    void invalidDateFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("Delphi minutes") << "DDMMYY_HH_NN_SS";
        QTest::newRow("unknown letters") << "DD/XX";
        QTest::newRow("unterminated quote") << "DD \"de";
    }

    void invalidDateFormat() {
        QFETCH(QString, format);
        try {
            oracle::toCharDate(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), format);
            QFAIL("no error raised");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("ORA-01821: date format not recognized"));
        }
    }

    void nullDateIsNull() { QVERIFY(oracle::toCharDate(QDateTime(), QStringLiteral("DD/MM/YYYY")).isNull()); }

    void padding_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("expected"); // null = SQL NULL
        QTest::newRow("rpad blanks") << true << "ABC" << 5 << " "
                                     << "ABC  ";
        QTest::newRow("rpad cuts") << true << "ABCDEF" << 3 << " "
                                   << "ABC";
        QTest::newRow("lpad cuts keeping the left") << false << "abcdef" << 3 << " "
                                                    << "abc";
        QTest::newRow("lpad zeros") << false << "42" << 6 << "0"
                                    << "000042";
        QTest::newRow("lpad repeats pad") << false << "ab" << 5 << "xy"
                                          << "xyxab";
        QTest::newRow("rpad repeats pad") << true << "ab" << 5 << "xy"
                                          << "abxyx";
        QTest::newRow("exact length") << true << "abc" << 3 << " "
                                      << "abc";
        QTest::newRow("length zero") << true << "abc" << 0 << " " << QString();
        QTest::newRow("negative length") << false << "abc" << -1 << " " << QString();
        QTest::newRow("null text") << true << QString() << 5 << " " << QString();
        QTest::newRow("empty text is null") << false << "" << 5 << " " << QString();
        QTest::newRow("empty pad is null") << true << "abc" << 5 << "" << QString();
        QTest::newRow("accented text") << true << "AÇÃO" << 6 << "."
                                       << "AÇÃO..";
        QTest::newRow("surrogate pair kept whole") << true << "a\U0001F600b" << 2 << " "
                                                   << "a\U0001F600";
        QTest::newRow("surrogate pair counts once") << false << "\U0001F600" << 3 << "-"
                                                    << "--\U0001F600";
    }

    void padding() {
        QFETCH(bool, right);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, fill);
        QFETCH(QString, expected);
        const QString result = right ? oracle::rpad(text, length, fill) : oracle::lpad(text, length, fill);
        QCOMPARE(result, expected);
        QCOMPARE(result.isNull(), expected.isNull());
    }

    void soNumero_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CNPJ") << "12.345.678/0001-90"
                              << "12345678000190";
        QTest::newRow("no digits") << "abc" << QString();
        QTest::newRow("null") << QString() << QString();
    }

    void soNumero() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString result = oracle::soNumero(text);
        QCOMPARE(result, expected);
        QCOMPARE(result.isNull(), expected.isNull());
    }
};

KORVA_TEST_CLASS(TestOracleFormat);

#include "test_OracleFormat.moc"
