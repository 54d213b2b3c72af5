#include "Field.h"

#include "Errors.h"
#include "Query.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>

namespace korva::platform {

namespace {

std::optional<QLocale>& screenLocale() {
    static std::optional<QLocale> locale;
    return locale;
}

QLocale plainLocale(QLocale locale = formatLocale()) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString dateText(const QDateTime& d, const QString& format) {
    if (!d.isValid())
        return {};
    if (!format.isEmpty())
        return d.toString(format);
    if (d.time() == QTime(0, 0))
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QDateTime parseDate(const QString& text) {
    static const char* formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
                                    "d/M/yyyy HH:mm:ss",   "d/M/yyyy HH:mm",   "d/M/yyyy",
                                    "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"};
    for (const char* f : formats) {
        const QDateTime d = QDateTime::fromString(text, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

QLocale formatLocale() {
    return screenLocale().value_or(QLocale());
}

void setFormatLocale(const QLocale& locale) {
    screenLocale() = locale;
}

bool parseNumber(const QString& text, double& out) {
    // No digit grouping: "1.500" is the plain notation's one and a half, never fifteen hundred.
    QLocale own = formatLocale();
    own.setNumberOptions(own.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    out = own.toDouble(text, &ok);
    if (!ok)
        out = QLocale::c().toDouble(text, &ok);
    return ok;
}

QString formatNumber(double value, const QString& picture, const QLocale& locale) {
    const qsizetype dot = picture.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? picture : picture.left(dot);
    const QString decPart = dot < 0 ? QString() : picture.mid(dot + 1);
    const int fixed = int(decPart.count(QLatin1Char('0')));
    const int optional = int(decPart.count(QLatin1Char('#')));
    const int minInt = int(intPart.count(QLatin1Char('0')));
    const bool group = intPart.contains(QLatin1Char(','));

    QString digits = QString::number(std::fabs(value), 'f', fixed + optional);
    // A value that rounds to zero prints without a sign.
    const bool negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) {
                              return c >= QLatin1Char('1') && c <= QLatin1Char('9');
                          });
    QString integer = digits.section(QLatin1Char('.'), 0, 0);
    QString decimals = digits.section(QLatin1Char('.'), 1);
    while (decimals.size() > fixed && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (integer == QLatin1String("0") && minInt == 0)
        integer.clear();
    while (integer.size() < minInt)
        integer.prepend(QLatin1Char('0'));
    if (group) {
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, locale.groupSeparator());
    }
    QString text = integer;
    if (!decimals.isEmpty())
        text += locale.decimalPoint() + decimals;
    return negative ? QStringLiteral("-") + text : text;
}

FieldType fieldTypeOf(const QString& declaredType, QMetaType driverType) {
    const QString t = declaredType.toUpper();
    if (!t.isEmpty()) {
        if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
            return FieldType::DateTime;
        if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) ||
            t.contains(QLatin1String("CLOB")))
            return FieldType::String;
        if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BYTEA")))
            return FieldType::Blob;
        if (t.contains(QLatin1String("INT")))
            return FieldType::Integer;
        if (t.contains(QLatin1String("NUM")) || t.contains(QLatin1String("REAL")) ||
            t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("FLOA")) ||
            t.contains(QLatin1String("DEC")))
            return FieldType::Float;
    }
    switch (driverType.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::String;
    }
}

QString Field::displayText(const QVariant& value) const {
    if (value.isNull() || !value.isValid())
        return {};
    switch (type) {
    case FieldType::Integer:
    case FieldType::Float:
        if (!displayFormat.isEmpty())
            return formatNumber(value.toDouble(), displayFormat);
        return editText(value);
    case FieldType::DateTime:
        return dateText(toDateTime(value), displayFormat);
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    case FieldType::String:
        break;
    }
    return value.toString();
}

QString Field::editText(const QVariant& value) const {
    if (value.isNull() || !value.isValid())
        return {};
    switch (type) {
    case FieldType::Integer:
        if (value.typeId() == QMetaType::Double)
            return QString::number(qlonglong(std::llround(value.toDouble())));
        return QString::number(value.toLongLong());
    case FieldType::Float:
        return plainLocale().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case FieldType::DateTime:
        return dateText(toDateTime(value), {});
    case FieldType::Blob:
        return {};
    case FieldType::String:
        break;
    }
    return value.toString();
}

QVariant Field::fromText(const QString& text) const {
    const QString t = type == FieldType::String ? text : text.trimmed();
    if (t.isEmpty())
        return {};
    switch (type) {
    case FieldType::Integer: {
        double n = 0;
        if (!parseNumber(t, n) || n != std::floor(n))
            throw DbError(
                QStringLiteral("'%1' não é um valor inteiro válido para o campo %2.").arg(t, label()));
        return QVariant(qlonglong(n));
    }
    case FieldType::Float: {
        double n = 0;
        if (!parseNumber(t, n))
            throw DbError(
                QStringLiteral("'%1' não é um valor numérico válido para o campo %2.").arg(t, label()));
        return QVariant(n);
    }
    case FieldType::DateTime: {
        const QDateTime d = parseDate(t);
        if (!d.isValid())
            throw DbError(QStringLiteral("'%1' não é uma data válida para o campo %2.").arg(t, label()));
        return QVariant(d);
    }
    case FieldType::Blob:
        return QVariant(t.toUtf8());
    case FieldType::String:
        break;
    }
    return QVariant(size > 0 ? t.left(size) : t);
}

QVariant Field::coerce(const QVariant& value) const {
    if (value.isNull() || !value.isValid())
        return {};
    if (value.typeId() == QMetaType::QString)
        return fromText(value.toString());
    switch (type) {
    case FieldType::Integer:
        if (value.typeId() == QMetaType::Double) {
            const double n = value.toDouble();
            if (n != std::floor(n))
                throw DbError(QStringLiteral("'%1' não é um valor inteiro válido para o campo %2.")
                                  .arg(n)
                                  .arg(label()));
            return QVariant(qlonglong(n));
        }
        if (value.typeId() == QMetaType::Bool)
            return QVariant(qlonglong(value.toBool() ? 1 : 0));
        if (!value.canConvert<qlonglong>())
            throw DbError(QStringLiteral("Valor inválido para o campo %1.").arg(label()));
        return QVariant(value.toLongLong());
    case FieldType::Float:
        if (!value.canConvert<double>())
            throw DbError(QStringLiteral("Valor inválido para o campo %1.").arg(label()));
        return QVariant(value.toDouble());
    case FieldType::DateTime: {
        const QDateTime d = toDateTime(value);
        if (!d.isValid())
            throw DbError(QStringLiteral("Valor inválido para o campo %1.").arg(label()));
        return QVariant(d);
    }
    case FieldType::Blob:
        return QVariant(value.toByteArray());
    case FieldType::String:
        break;
    }
    const QString s = value.toString();
    if (s.isEmpty())
        return {};
    return QVariant(size > 0 ? s.left(size) : s);
}

} // namespace korva::platform
