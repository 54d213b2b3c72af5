#pragma once

#include <QDateTime>
#include <QString>

// Oracle's text functions as the product's SQL uses them (TO_CHAR with number and date format models,
// RPAD, LPAD) plus the host's so_numero. SQLite registers them under the same names; the PostgreSQL
// versions follow the same results.
//
// SQL NULL is a null QString here. As in Oracle, an empty text counts as NULL wherever a text comes in.
// A format model Oracle would reject throws std::invalid_argument carrying Oracle's message, so the SQL
// function raises an SQL error.
namespace korva::platform::oracle {

// TO_CHAR(number [, format [, nlsParams]]).
// An empty format gives the text of TO_CHAR(n): shortest decimal, no trailing zeros, no leading "0"
// before the decimal point (0.5 -> ".5"). Note that TO_CHAR(n, NULL) is NULL in Oracle: a caller
// that got an explicit NULL format must return NULL itself rather than call this with an empty one.
// Format elements: 9 0 . , D G FM S (leading or trailing) MI PR B V EEEE, case-insensitive.
// Without FM the result has a fixed width, with one position for the sign in front (blank when
// positive). A number too wide for the model gives '#' over the whole width.
// nlsParams: "NLS_NUMERIC_CHARACTERS='dg'" sets the characters of D and G (default "." and ",");
// '.' and ',' in the model always print themselves.
// Rounding is half away from zero on the shortest decimal text of the double, so 2.675 rounds to 2.68.
// A value that rounds to zero prints without a minus sign (a binary residue such as -1e-12 is not a
// negative weight).
// Throws std::invalid_argument: "ORA-01481: invalid number format model" or, for a bad nlsParams,
// "ORA-12702: invalid NLS parameter string used in SQL function".
QString toCharNumber(double value, const QString& format = {}, const QString& nlsParams = {});

// TO_CHAR(date [, format]) with Portuguese (Brazil) month and day names. An empty format is the
// session's date format "DD/MM/YYYY". An invalid QDateTime (NULL) gives a null QString.
// Elements: YYYY YYY YY Y SYYYY RRRR RR IYYY IYY IY I CC MM MON MONTH RM DD DDD D DY DAY W WW IW Q J
// HH HH12 HH24 MI SS SSSSS AM PM A.M. P.M. AD BC A.D. B.C. FM (toggles fill mode) FX, punctuation and
// other non-alphanumeric characters as themselves, "quoted text". Names follow the element's case
// (MON -> MAR, Mon -> Mar, mon -> mar) and, outside fill mode, MONTH and DAY are padded with blanks
// to the longest name and numbers with zeros to their full width.
// Throws std::invalid_argument "ORA-01821: date format not recognized".
QString toCharDate(const QDateTime& value, const QString& format = {});

// RPAD / LPAD: exactly `length` characters, `pad` repeated to fill. A longer text is cut to its first
// `length` characters by both (LPAD('abcdef', 3) = 'abc'). NULL (null QString) when the text or the pad
// is NULL or empty, or when length <= 0. Characters are code points: a surrogate pair is never split.
QString rpad(const QString& text, int length, const QString& pad = QStringLiteral(" "));
QString lpad(const QString& text, int length, const QString& pad = QStringLiteral(" "));

// so_numero: the ASCII digits of the text, in order; NULL when there are none.
QString soNumero(const QString& text);

} // namespace korva::platform::oracle
