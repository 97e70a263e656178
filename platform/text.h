#pragma once

#include "platform/services.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>

namespace platform {

// The numeric value of a text: blanks, tabs and line feeds are skipped, then the longest leading
// number (sign, digits, "." and digits, exponent) is read; 0 when there is none. Never depends on
// the locale. An exponent too large gives an infinite value.
double Val(const QString& text);

// Writes a number with a picture of digit places: "0" always writes a digit, "#" only a
// significant one, and a "." followed by "0"s gives that many decimals with the locale's decimal
// separator ("000", "###", "####", "###.0"). Rounds half away from zero.
QString Format(double value, const QString& picture, const QLocale& locale = platform::locale());

// The day and month as "dd/mm" with the locale's date separator in place of the "/": the first
// sign in its short date format, "/" when that has none (as in "d MMM yyyy").
QString FormatDate(const QDate& date, const QLocale& locale = platform::locale());

// Windows-1252: one byte per character; a character outside the code page becomes "?".
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);
bool fitsCp1252(const QString& text);

} // namespace platform
