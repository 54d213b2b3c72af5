#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace korva::platform {

enum class FieldType { String, Integer, Float, DateTime, Blob };

// One column of a dataset: its name as the select returns it, its kind, and how screens show and edit it.
struct Field {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;          // longest text a String field takes (0: no limit)
    bool readOnly = false; // screens and grids may not change it
    QString displayLabel;  // grid title; the name when empty
    // Numbers: a picture such as "###,###,##0.000" (',' groups, digits after '.' fixed); dates: a Qt date
    // format such as "dd/MM/yyyy HH:mm". Empty: numbers as they are, dates as dd/MM/yyyy plus the time of
    // day when there is one.
    QString displayFormat;

    static Field make(const QString& name, FieldType type = FieldType::String, int size = 0) {
        Field f;
        f.name = name;
        f.type = type;
        f.size = size;
        return f;
    }

    bool isBlob() const { return type == FieldType::Blob; }
    bool isNumeric() const { return type == FieldType::Integer || type == FieldType::Float; }
    QString label() const { return displayLabel.isEmpty() ? name : displayLabel; }

    // The text a screen shows for a value of this field (empty for null).
    QString displayText(const QVariant& value) const;
    // The text an edit shows while the value is typed over: like displayText without digit grouping.
    QString editText(const QVariant& value) const;
    // The value of a typed text: empty text is null; a text that does not fit the kind throws DbError
    // with a message for the operator.
    QVariant fromText(const QString& text) const;
    // A value converted to this field's kind (a number from a text, a date from a QDate); throws DbError
    // when it cannot be.
    QVariant coerce(const QVariant& value) const;
};

// The notation the screens read and show numbers in: the module's own, set when it loads. The process-wide
// default locale belongs to the host and is left alone. Until set, the default locale.
QLocale formatLocale();
void setFormatLocale(const QLocale& locale);

// A number typed by the operator: the screens' notation first, then the plain one ("1.5"); digit groups
// are refused. False when the text is no number.
bool parseNumber(const QString& text, double& out);

// Formats a number with a picture of '#', '0', ',' and '.' (digits after '.' are fixed; a ',' anywhere
// before it groups thousands), in the given locale's separators.
QString formatNumber(double value, const QString& picture, const QLocale& locale = formatLocale());

// The field kind of a column, from the engine's declared type (SQLite) or the driver's value type.
FieldType fieldTypeOf(const QString& declaredType, QMetaType driverType);

} // namespace korva::platform
