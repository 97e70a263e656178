/*
 * Converts between text and numbers, dates and Windows-1252 bytes. Val() strips the input with
 * numberCharacters(), finds the extent of the number itself and leaves the conversion to
 * from_chars, with decimalOrder() settling results out of range. Format() gets its rounded digits
 * from scaledDigits() and then places them in the picture. The code page functions share one
 * table, cp1252High, for the bytes that differ from Latin-1, so both directions agree.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace platform {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without blanks, tabs and line feeds, up to its first character outside ASCII (which
// can't be part of a number).
std::string numberCharacters(const QString& text) {
    std::string result;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        if (c.unicode() > 0x7f)
            break;
        result += char(c.unicode());
    }
    return result;
}

// The power of ten of the first significant digit of a mantissa that from_chars found out of
// range, so that a huge value can be told from a tiny one.
long decimalOrder(std::string_view mantissa, long exponent) {
    // Without a point the mantissa's end serves as its place. "123.4" with exponent 5 gives 5 + 3
    // - 1 = 7; "0.005" with exponent 0 gives -3.
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    return exponent + (first < point ? long(point - first) - 1 : -long(first - point));
}

// The digits of magnitude * 10^decimals rounded half away from zero, without leading zeros.
// The value is read to 15 significant digits first, so 0.15 rounds to 0.2 as written.
std::string scaledDigits(double magnitude, int decimals) {
    // The value must be finite, which Format() checks: the fixed positions below don't hold for
    // "inf" or "nan".
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, 14)
                         .ptr;
    // buffer: "d.dddddddddddddde+xx"
    const std::string digits = buffer[0] + std::string(buffer.data() + 2, buffer.data() + 16);
    const char* exponentStart = buffer.data() + 17;
    // from_chars accepts a minus but no plus.
    if (*exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, end, exponent);

    // The number of digits that stay before the rounding place. For 0.15 with one decimal the
    // exponent is -1, so kept is 1: "1" stays, and the 5 after it rounds it up to "2".
    const int kept = exponent + 1 + decimals;
    // Below a tenth of the last place, so it can't round up. At exactly 0 the first digit still
    // decides: 0.5 without decimals becomes "1", 0.4 becomes "0".
    if (kept < 0)
        return "0";
    if (kept >= int(digits.size()))
        return digits + std::string(kept - digits.size(), '0');
    std::string result = digits.substr(0, kept);
    if (digits[kept] >= '5') {
        auto digit = result.rbegin();
        for (; digit != result.rend() && *digit == '9'; ++digit)
            *digit = '0';
        // The carry ran through all kept digits, or there were none: 999.5 without decimals goes
        // from "999" by way of "000" to "1000".
        if (digit == result.rend())
            result.insert(result.begin(), '1');
        else
            ++*digit;
    }
    result.erase(0, std::min(result.find_first_not_of('0'), result.size()));
    return result.empty() ? "0" : result;
}

// Windows-1252 bytes 0x80 to 0x9f; the five bytes the code page leaves undefined stand for the
// control characters of the same number.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

// The byte of a code point, or -1 when the code page has none.
int cp1252Byte(char32_t codePoint) {
    // These code points equal their bytes. Those from 0x80 to 0x9f must go through the table,
    // where 0x81 is found but 0x80 is not.
    if (codePoint < 0x80 || (codePoint >= 0xa0 && codePoint <= 0xff))
        return int(codePoint);
    const auto found = std::find(cp1252High.begin(), cp1252High.end(), codePoint);
    return found == cp1252High.end() ? -1 : 0x80 + int(found - cp1252High.begin());
}

} // namespace

double Val(const QString& text) {
    const std::string s = numberCharacters(text);
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    // The sign is taken here, since from_chars refuses a leading plus.
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    const std::size_t start = i;
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i)
        anyDigit = true;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            anyDigit = true;
    // A lone sign or point is no number.
    if (!anyDigit)
        return 0;
    const std::size_t mantissaEnd = i;
    std::size_t end = mantissaEnd;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            ++j;
        // An exponent counts only with a digit in it; "12e" or "12e+" reads as 12.
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                exponent = std::min(exponent * 10 + (s[j] - '0'), 100000L);
            end = j;
            if (negativeExponent)
                exponent = -exponent;
        }
    }

    double value = 0;
    const auto result = std::from_chars(s.data() + start, s.data() + end, value);
    // from_chars leaves value untouched here. "1e400" has order 400 and becomes infinite, "1e-400"
    // becomes 0.
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view mantissa(s.data() + start, mantissaEnd - start);
        value = decimalOrder(mantissa, exponent) > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

QString Format(double value, const QString& picture, const QLocale& locale) {
    if (!std::isfinite(value))
        return {};
    const qsizetype point = picture.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(picture.size() - point - 1);
    const int leastWhole = int(picture.left(point < 0 ? picture.size() : point).count(u'0'));

    std::string digits = scaledDigits(std::fabs(value), decimals);
    // A value that rounds to zero loses its minus: -0.04 in "0.0" is written as zero.
    const bool negative = value < 0 && digits != "0";
    // Makes room for the decimals and the obligatory places: 0.05 in "0.00" has digits "5", padded
    // to "005", which splits into "0" and "05".
    if (int(digits.size()) < decimals + leastWhole)
        digits.insert(0, decimals + leastWhole - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - decimals);
    const auto leadingZeros = std::min(whole.find_first_not_of('0'), whole.size());
    // Never cuts into the places a "0" demands. With "###" none are demanded, so 0 gives an empty
    // text.
    whole.erase(0, std::min<std::size_t>(leadingZeros, whole.size() - leastWhole));

    QString result = QString::fromLatin1(whole);
    if (negative)
        result.prepend(u'-');
    if (decimals > 0)
        result += locale.decimalPoint() + QString::fromLatin1(digits.substr(whole.size()));
    return result;
}

QString FormatDate(const QDate& date, const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Letters are field codes and quotes enclose literal text, so neither can be the separator.
    // "M/d/yy" yields "/", but the day still comes first below.
    const auto separator = std::find_if(format.begin(), format.end(), [](QChar c) {
        return !c.isLetter() && !c.isSpace() && c != u'\'';
    });
    const auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    return twoDigits(date.day()) +
           (separator == format.end() ? QString(u'/') : QString(*separator)) +
           twoDigits(date.month());
}

QByteArray toCp1252(const QString& text) {
    QByteArray bytes;
    // By code point, so a character stored as a surrogate pair becomes one "?" and not two.
    for (const char32_t codePoint : text.toUcs4()) {
        const int byte = cp1252Byte(codePoint);
        bytes += byte < 0 ? '?' : char(byte);
    }
    return bytes;
}

QString fromCp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the table.
        const auto b = static_cast<unsigned char>(byte);
        text += QChar(b >= 0x80 && b < 0xa0 ? cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// True exactly when toCp1252() would have to replace nothing.
bool fitsCp1252(const QString& text) {
    const auto codePoints = text.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return cp1252Byte(c) >= 0; });
}

} // namespace platform
