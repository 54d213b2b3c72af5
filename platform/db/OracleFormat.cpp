#include "db/OracleFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace korva::platform::oracle {

namespace {

// ---------------------------------------------------------------------------------------------------
// Numbers

[[noreturn]] void invalidNumberFormat() {
    throw std::invalid_argument("ORA-01481: invalid number format model");
}

[[noreturn]] void invalidNlsParameters() {
    throw std::invalid_argument("ORA-12702: invalid NLS parameter string used in SQL function");
}

struct NumericCharacters {
    QChar decimal = u'.';
    QChar group = u',';
};

// "NLS_NUMERIC_CHARACTERS=',.'", possibly among other parameters Oracle accepts in TO_CHAR.
NumericCharacters parseNlsParameters(const QString& parameters) {
    NumericCharacters chars;
    const QString text = parameters.trimmed();
    static const QRegularExpression parameter(QStringLiteral(R"(\G\s*([A-Za-z_]+)\s*=\s*'([^']*)'\s*)"));
    qsizetype pos = 0;
    while (pos < text.size()) {
        const auto m = parameter.match(text, pos);
        if (!m.hasMatch() || m.capturedLength() == 0)
            invalidNlsParameters();
        pos = m.capturedEnd();
        const QString name = m.captured(1).toUpper();
        const QString value = m.captured(2);
        if (name == u"NLS_NUMERIC_CHARACTERS") {
            const auto usable = [](QChar c) {
                return !c.isDigit() && c != u'+' && c != u'-' && c != u'<' && c != u'>';
            };
            if (value.size() != 2 || value[0] == value[1] || !usable(value[0]) || !usable(value[1]))
                invalidNlsParameters();
            chars.decimal = value[0];
            chars.group = value[1];
        } else if (name != u"NLS_CURRENCY" && name != u"NLS_ISO_CURRENCY" && name != u"NLS_DUAL_CURRENCY") {
            invalidNlsParameters();
        }
    }
    return chars;
}

// The digits of a non-negative number: integer part without leading zeros (empty for zero), fraction.
struct Decimal {
    QString integer;
    QString fraction;

    bool isZero() const {
        return integer.isEmpty() &&
               std::all_of(fraction.cbegin(), fraction.cend(), [](QChar c) { return c == u'0'; });
    }
};

void dropLeadingZeros(QString& digits) {
    qsizetype n = 0;
    while (n < digits.size() && digits[n] == u'0')
        ++n;
    digits.remove(0, n);
}

// The shortest decimal text that reads back as the same double: this is the number the user typed or
// the database stored, so rounding it does not suffer from the binary representation (2.675 is
// 2.67499999... in binary, but "2.675" here).
Decimal decimalOf(double magnitude) {
    const QString text = QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
    const qsizetype dot = text.indexOf(u'.');
    Decimal d{dot < 0 ? text : text.left(dot), dot < 0 ? QString() : text.mid(dot + 1)};
    dropLeadingZeros(d.integer);
    return d;
}

// Multiplies by 10^places (the V element).
void shiftLeft(Decimal& d, int places) {
    const QString moved = d.fraction.left(places).leftJustified(places, u'0');
    d.fraction.remove(0, std::min<qsizetype>(places, d.fraction.size()));
    d.integer += moved;
    dropLeadingZeros(d.integer);
}

// Rounds half away from zero (on a magnitude: half up) to exactly `places` fraction digits.
void roundTo(Decimal& d, int places) {
    if (d.fraction.size() <= places) {
        d.fraction = d.fraction.leftJustified(places, u'0');
        return;
    }
    const bool up = d.fraction[places] >= u'5';
    d.fraction.truncate(places);
    if (!up)
        return;
    QString digits = d.integer + d.fraction;
    qsizetype i = digits.size() - 1;
    for (; i >= 0 && digits[i] == u'9'; --i)
        digits[i] = u'0';
    if (i >= 0)
        digits[i] = QChar(digits[i].unicode() + 1);
    else
        digits.prepend(u'1');
    d.integer = digits.left(digits.size() - places);
    d.fraction = digits.right(places);
    dropLeadingZeros(d.integer);
}

enum class SignStyle { Blank, LeadingS, TrailingS, Minus, Brackets };
enum class SeparatorKind { Unset, Literal, Nls };

struct NumberModel {
    bool fillMode = false;
    bool blankWhenZero = false;
    SignStyle sign = SignStyle::Blank;
    QString integerPattern; // '9', '0' and 'G' (a group separator), left to right
    bool decimalPoint = false;
    int fractionDigits = 0;
    int fractionKept = 0; // fraction digits kept in fill mode: up to the last '0' of the model
    int shift = 0;        // digits after V
    bool scientific = false;
    SeparatorKind separators = SeparatorKind::Unset;

    int integerDigits() const { return int(integerPattern.count(u'9') + integerPattern.count(u'0')); }

    // Digit positions from the leftmost '0' of the integer part to its end: always printed.
    int forcedDigits() const {
        int digits = 0;
        int forced = 0;
        for (auto it = integerPattern.crbegin(); it != integerPattern.crend(); ++it) {
            if (*it == u'G')
                continue;
            ++digits;
            if (*it == u'0')
                forced = digits;
        }
        return forced;
    }

    // Width of the result without FM.
    int width() const {
        int w = scientific ? 1 + (decimalPoint ? 1 : 0) + fractionDigits + 5
                           : int(integerPattern.size()) + (decimalPoint ? 1 : 0) + fractionDigits;
        return w + (sign == SignStyle::Brackets ? 2 : 1);
    }
};

NumberModel parseNumberModel(const QString& format) {
    const QString f = format.toUpper();
    NumberModel m;
    qsizetype i = 0;
    const auto take = [&](QLatin1StringView token) {
        if (QStringView(f).mid(i).startsWith(token)) {
            i += token.size();
            return true;
        }
        return false;
    };
    const auto separator = [&](SeparatorKind kind) {
        if (m.separators != SeparatorKind::Unset && m.separators != kind)
            invalidNumberFormat(); // '.' with G, or ',' with D
        m.separators = kind;
    };

    for (;;) {
        if (!m.fillMode && take(QLatin1StringView("FM")))
            m.fillMode = true;
        else if (m.sign == SignStyle::Blank && take(QLatin1StringView("S")))
            m.sign = SignStyle::LeadingS;
        else if (!m.blankWhenZero && take(QLatin1StringView("B")))
            m.blankWhenZero = true;
        else
            break;
    }

    enum class Part { Integer, Fraction, Shifted } part = Part::Integer;
    bool anyDigit = false;
    for (; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == u'9' || c == u'0') {
            anyDigit = true;
            if (part == Part::Fraction) {
                ++m.fractionDigits;
                if (c == u'0')
                    m.fractionKept = m.fractionDigits;
            } else {
                m.integerPattern += c; // digits after V print as integer digits of the shifted value
                if (part == Part::Shifted)
                    ++m.shift;
            }
        } else if (c == u',' || c == u'G') {
            if (part != Part::Integer || m.integerPattern.isEmpty())
                invalidNumberFormat();
            separator(c == u',' ? SeparatorKind::Literal : SeparatorKind::Nls);
            m.integerPattern += u'G';
        } else if (c == u'.' || c == u'D') {
            if (part != Part::Integer)
                invalidNumberFormat();
            separator(c == u'.' ? SeparatorKind::Literal : SeparatorKind::Nls);
            m.decimalPoint = true;
            part = Part::Fraction;
        } else if (c == u'V') {
            if (part != Part::Integer)
                invalidNumberFormat();
            part = Part::Shifted;
        } else {
            break;
        }
    }
    if (!anyDigit)
        invalidNumberFormat();
    if (take(QLatin1StringView("EEEE"))) {
        if (part == Part::Shifted || m.integerPattern.contains(u'G'))
            invalidNumberFormat();
        m.scientific = true;
    }
    if (m.sign == SignStyle::Blank) {
        if (take(QLatin1StringView("S")))
            m.sign = SignStyle::TrailingS;
        else if (take(QLatin1StringView("MI")))
            m.sign = SignStyle::Minus;
        else if (take(QLatin1StringView("PR")))
            m.sign = SignStyle::Brackets;
    }
    if (i != f.size())
        invalidNumberFormat();
    return m;
}

void trimFraction(const NumberModel& m, QString& fraction) {
    if (!m.fillMode)
        return;
    while (fraction.size() > m.fractionKept && fraction.endsWith(u'0'))
        fraction.chop(1);
}

// The digits, separators and decimal point, from the first printed character on.
QString fixedBody(const NumberModel& m, const Decimal& d, const NumericCharacters& chars) {
    QString fraction = d.fraction;
    trimFraction(m, fraction);
    int shown = std::max<int>(int(d.integer.size()), m.blankWhenZero ? 0 : m.forcedDigits());
    if (shown == 0 && fraction.isEmpty() && m.integerDigits() > 0)
        shown = 1; // zero prints as "0" unless fraction digits show it
    const QString digits = d.integer.rightJustified(shown, u'0');
    const QChar group = m.separators == SeparatorKind::Nls ? chars.group : QChar(u',');
    QString integer;
    qsizetype next = digits.size() - 1;
    for (auto it = m.integerPattern.crbegin(); it != m.integerPattern.crend() && next >= 0; ++it)
        integer.prepend(*it == u'G' ? group : digits[next--]);
    if (!m.decimalPoint)
        return integer;
    const QChar point = m.separators == SeparatorKind::Nls ? chars.decimal : QChar(u'.');
    return integer + point + fraction;
}

// Mantissa with one integer digit, then "E+nn".
QString scientificBody(const NumberModel& m, double magnitude, const NumericCharacters& chars) {
    Decimal mantissa{QStringLiteral("0"), QString()};
    int exponent = 0;
    if (magnitude != 0) {
        const QString text = QString::number(magnitude, 'e', QLocale::FloatingPointShortest);
        const qsizetype e = text.indexOf(u'e');
        exponent = text.mid(e + 1).toInt();
        const QString digits = text.left(e).remove(u'.');
        mantissa = {digits.left(1), digits.mid(1)};
    }
    roundTo(mantissa, m.fractionDigits);
    if (mantissa.integer.size() > 1) { // 9.99 rounded up to 10.0
        mantissa.integer.chop(1);
        ++exponent;
    }
    const QChar point = m.separators == SeparatorKind::Nls ? chars.decimal : QChar(u'.');
    return mantissa.integer + (m.decimalPoint ? QString(point) + mantissa.fraction : QString()) + u'E' +
           (exponent < 0 ? u'-' : u'+') + QString::number(std::abs(exponent)).rightJustified(2, u'0');
}

QString withSign(const NumberModel& m, const QString& body, bool negative) {
    switch (m.sign) {
    case SignStyle::Blank:
        return negative ? u'-' + body : body;
    case SignStyle::LeadingS:
        return (negative ? u'-' : u'+') + body;
    case SignStyle::TrailingS:
        return body + (negative ? u'-' : u'+');
    case SignStyle::Minus:
        return negative ? body + u'-' : m.fillMode ? body : body + u' ';
    case SignStyle::Brackets:
        return negative ? u'<' + body + u'>' : m.fillMode ? body : u' ' + body + u' ';
    }
    return body;
}

QString defaultNumberText(double value, const NumericCharacters& chars) {
    if (std::isnan(value))
        return QStringLiteral("Nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (value == 0)
        return QStringLiteral("0");
    const Decimal d = decimalOf(std::fabs(value));
    QString text = d.integer;
    if (!d.fraction.isEmpty())
        text += chars.decimal + d.fraction;
    if (text.size() > 40) { // Oracle's TO_CHAR(n) switches to scientific notation beyond 40 characters
        text = QString::number(std::fabs(value), 'E', QLocale::FloatingPointShortest);
        text.replace(u'.', chars.decimal);
        text.replace(QRegularExpression(QStringLiteral("E([+-])(\\d)$")), QStringLiteral("E\\g<1>0\\2"));
    }
    return value < 0 ? u'-' + text : text;
}

// ---------------------------------------------------------------------------------------------------
// Dates

[[noreturn]] void invalidDateFormat() {
    throw std::invalid_argument("ORA-01821: date format not recognized");
}

// Oracle's BRAZILIAN PORTUGUESE date language.
const std::array<const char16_t*, 12> monthNames = {u"JANEIRO",  u"FEVEREIRO", u"MARÇO",    u"ABRIL",
                                                    u"MAIO",     u"JUNHO",     u"JULHO",    u"AGOSTO",
                                                    u"SETEMBRO", u"OUTUBRO",   u"NOVEMBRO", u"DEZEMBRO"};
const std::array<const char16_t*, 12> monthAbbreviations = {u"JAN", u"FEV", u"MAR", u"ABR", u"MAI", u"JUN",
                                                            u"JUL", u"AGO", u"SET", u"OUT", u"NOV", u"DEZ"};
// Sunday first, as Oracle's D counts them.
const std::array<const char16_t*, 7> dayNames = {u"DOMINGO",      u"SEGUNDA-FEIRA", u"TERÇA-FEIRA",
                                                 u"QUARTA-FEIRA", u"QUINTA-FEIRA",  u"SEXTA-FEIRA",
                                                 u"SÁBADO"};
const std::array<const char16_t*, 7> dayAbbreviations = {u"DOM", u"SEG", u"TER", u"QUA",
                                                         u"QUI", u"SEX", u"SÁB"};
const std::array<const char16_t*, 12> romanMonths = {u"I",   u"II",   u"III", u"IV", u"V",  u"VI",
                                                     u"VII", u"VIII", u"IX",  u"X",  u"XI", u"XII"};

template <std::size_t N> int longest(const std::array<const char16_t*, N>& names) {
    qsizetype n = 0;
    for (const char16_t* name : names)
        n = std::max(n, QStringView(name).size());
    return int(n);
}

// Elements in matching order: a longer element before any element that is its prefix.
const QStringList& dateElements() {
    static const QStringList elements = {
        QStringLiteral("SYYYY"), QStringLiteral("YYYY"), QStringLiteral("YYY"),   QStringLiteral("YY"),
        QStringLiteral("Y"),     QStringLiteral("RRRR"), QStringLiteral("RR"),    QStringLiteral("IYYY"),
        QStringLiteral("IYY"),   QStringLiteral("IY"),   QStringLiteral("IW"),    QStringLiteral("I"),
        QStringLiteral("SCC"),   QStringLiteral("CC"),   QStringLiteral("MONTH"), QStringLiteral("MON"),
        QStringLiteral("MM"),    QStringLiteral("MI"),   QStringLiteral("RM"),    QStringLiteral("DDD"),
        QStringLiteral("DD"),    QStringLiteral("DAY"),  QStringLiteral("DY"),    QStringLiteral("D"),
        QStringLiteral("WW"),    QStringLiteral("W"),    QStringLiteral("Q"),     QStringLiteral("J"),
        QStringLiteral("HH24"),  QStringLiteral("HH12"), QStringLiteral("HH"),    QStringLiteral("SSSSS"),
        QStringLiteral("SS"),    QStringLiteral("A.M."), QStringLiteral("P.M."),  QStringLiteral("AM"),
        QStringLiteral("PM"),    QStringLiteral("A.D."), QStringLiteral("B.C."),  QStringLiteral("AD"),
        QStringLiteral("BC"),    QStringLiteral("FM"),   QStringLiteral("FX")};
    return elements;
}

// Names take the case of the element as written: "MON" -> "MAR", "Mon" -> "Mar", "mon" -> "mar".
QString inCaseOf(const QString& written, QStringView upper) {
    if (written[0].isLower())
        return upper.toString().toLower();
    if (written.size() > 1 && written[1].isLower())
        return upper.left(1).toString() + upper.mid(1).toString().toLower();
    return upper.toString();
}

class DateWriter {
public:
    explicit DateWriter(const QDateTime& value) : m_date(value.date()), m_time(value.time()) {}

    void element(const QString& written) {
        const QString e = written.toUpper();
        const int year = m_date.year();
        const int absYear = std::abs(year);
        if (e == u"FM")
            m_fillMode = !m_fillMode;
        else if (e == u"FX")
            ; // exact matching only matters when reading dates
        else if (e == u"YYYY" || e == u"RRRR")
            number(absYear, 4);
        else if (e == u"SYYYY")
            m_out += (year < 0     ? QStringLiteral("-")
                      : m_fillMode ? QString()
                                   : QStringLiteral(" ")) +
                     padded(absYear, 4);
        else if (e == u"YYY")
            number(absYear % 1000, 3);
        else if (e == u"YY" || e == u"RR")
            number(absYear % 100, 2);
        else if (e == u"Y")
            number(absYear % 10, 1);
        else if (e.startsWith(u'I') && e != u"IW")
            isoYear(int(e.size()));
        else if (e == u"IW")
            number(m_date.weekNumber(), 2);
        else if (e == u"CC" || e == u"SCC")
            number((absYear + 99) / 100, 2);
        else if (e == u"MM")
            number(m_date.month(), 2);
        else if (e == u"MON")
            name(written, monthAbbreviations[m_date.month() - 1], 0);
        else if (e == u"MONTH")
            name(written, monthNames[m_date.month() - 1], longest(monthNames));
        else if (e == u"RM")
            name(written, romanMonths[m_date.month() - 1], longest(romanMonths));
        else if (e == u"DD")
            number(m_date.day(), 2);
        else if (e == u"DDD")
            number(m_date.dayOfYear(), 3);
        else if (e == u"D")
            number(m_date.dayOfWeek() % 7 + 1, 1);
        else if (e == u"DY")
            name(written, dayAbbreviations[m_date.dayOfWeek() % 7], 0);
        else if (e == u"DAY")
            name(written, dayNames[m_date.dayOfWeek() % 7], longest(dayNames));
        else if (e == u"W")
            number((m_date.day() - 1) / 7 + 1, 1);
        else if (e == u"WW")
            number((m_date.dayOfYear() - 1) / 7 + 1, 2);
        else if (e == u"Q")
            number((m_date.month() - 1) / 3 + 1, 1);
        else if (e == u"J")
            number(int(m_date.toJulianDay()), 7);
        else if (e == u"HH24")
            number(m_time.hour(), 2);
        else if (e == u"HH" || e == u"HH12")
            number(m_time.hour() % 12 == 0 ? 12 : m_time.hour() % 12, 2);
        else if (e == u"MI")
            number(m_time.minute(), 2);
        else if (e == u"SS")
            number(m_time.second(), 2);
        else if (e == u"SSSSS")
            number(m_time.msecsSinceStartOfDay() / 1000, 5);
        else if (e == u"AM" || e == u"PM")
            name(written, m_time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"), 0);
        else if (e == u"A.M." || e == u"P.M.")
            name(written, m_time.hour() < 12 ? QStringLiteral("A.M.") : QStringLiteral("P.M."), 0);
        else if (e == u"AD" || e == u"BC")
            name(written, year < 0 ? QStringLiteral("BC") : QStringLiteral("AD"), 0);
        else if (e == u"A.D." || e == u"B.C.")
            name(written, year < 0 ? QStringLiteral("B.C.") : QStringLiteral("A.D."), 0);
    }

    void literal(QStringView text) { m_out += text; }
    QString result() const { return m_out; }

private:
    QString padded(int value, int width) const {
        const QString digits = QString::number(value);
        return m_fillMode ? digits : digits.rightJustified(width, u'0');
    }
    void number(int value, int width) { m_out += padded(value, width); }
    void name(const QString& written, QStringView upper, int width) {
        const QString text = inCaseOf(written, upper);
        m_out += m_fillMode ? text : text.leftJustified(width, u' ');
    }
    void isoYear(int digits) {
        int year = 0;
        m_date.weekNumber(&year);
        static constexpr int modulus[] = {1, 10, 100, 1000, 10000};
        number(std::abs(year) % modulus[digits], digits);
    }

    QDate m_date;
    QTime m_time;
    bool m_fillMode = false;
    QString m_out;
};

// ---------------------------------------------------------------------------------------------------
// Padding

// UTF-16 length of the first `count` code points of `text`.
qsizetype codePointPrefix(QStringView text, qsizetype count) {
    qsizetype i = 0;
    for (; i < text.size() && count > 0; --count)
        i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    return i;
}

QString pad(const QString& text, int length, const QString& fill, bool right) {
    if (text.isEmpty() || fill.isEmpty() || length <= 0)
        return {};
    const qsizetype have = text.toUcs4().size();
    if (have >= length)
        return text.left(codePointPrefix(text, length));
    const qsizetype fillPoints = fill.toUcs4().size();
    const qsizetype missing = length - have;
    QString padding = fill.repeated(missing / fillPoints);
    padding += fill.left(codePointPrefix(fill, missing % fillPoints));
    return right ? text + padding : padding + text;
}

} // namespace

QString toCharNumber(double value, const QString& format, const QString& nlsParams) {
    const NumericCharacters chars = parseNlsParameters(nlsParams);
    if (format.isEmpty())
        return defaultNumberText(value, chars);
    const NumberModel m = parseNumberModel(format);
    const QString overflow(m.width(), u'#');
    if (!std::isfinite(value))
        return overflow;

    QString body;
    bool zero = false;
    if (m.scientific) {
        body = scientificBody(m, std::fabs(value), chars);
        zero = value == 0;
    } else {
        Decimal d = decimalOf(std::fabs(value));
        shiftLeft(d, m.shift);
        roundTo(d, m.fractionDigits);
        if (d.integer.size() > m.integerDigits())
            return overflow;
        zero = d.isZero();
        body = fixedBody(m, d, chars);
    }
    if (zero && m.blankWhenZero)
        return m.fillMode ? QString() : QString(m.width(), u' ');
    const QString text = withSign(m, body, value < 0 && !zero);
    return m.fillMode ? text : text.rightJustified(m.width(), u' ');
}

QString toCharDate(const QDateTime& value, const QString& format) {
    if (!value.isValid())
        return {};
    const QString f = format.isEmpty() ? QStringLiteral("DD/MM/YYYY") : format;
    DateWriter writer(value);
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        if (c == u'"') {
            const qsizetype close = f.indexOf(u'"', i + 1);
            if (close < 0)
                invalidDateFormat();
            writer.literal(QStringView(f).mid(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (!c.isLetterOrNumber()) {
            writer.literal(QStringView(f).mid(i, 1));
            ++i;
            continue;
        }
        const QStringList& elements = dateElements();
        const auto match = std::find_if(elements.cbegin(), elements.cend(), [&](const QString& element) {
            return QStringView(f).mid(i).startsWith(element, Qt::CaseInsensitive);
        });
        if (match == elements.cend())
            invalidDateFormat();
        writer.element(f.mid(i, match->size()));
        i += match->size();
    }
    return writer.result();
}

QString rpad(const QString& text, int length, const QString& fill) {
    return pad(text, length, fill, true);
}

QString lpad(const QString& text, int length, const QString& fill) {
    return pad(text, length, fill, false);
}

QString soNumero(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits.isEmpty() ? QString() : digits;
}

} // namespace korva::platform::oracle
