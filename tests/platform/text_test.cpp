/*
 * Pins down, in tables of input and expected result, how Val reads numbers, how Format and
 * FormatDate write them, and how text is converted to and from code page 1252. Most Format and
 * FormatDate cases pass a locale explicitly, so the results do not vary with the machine.
 */
#include "platform/text.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

TEST(Val, ReadsTheLongestLeadingNumber) {
    // Blanks, tabs and line feeds are skipped even inside a number, so "- 4 . 5" is -4.5, but a
    // carriage return ends it. Reading stops at the first character that does not fit, such as a
    // comma. An E counts only with digits after it: "1E-x" is 1, and "1E2.5" stops at the second
    // point and gives 100. Text without a leading number gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},          {"abc", 0},       {"12", 12},         {"008", 8},
        {"-12.5", -12.5}, {"+7", 7},        {".5", 0.5},        {"5.", 5},
        {"12,5", 12},     {"1.5.3", 1.5},   {"12abc", 12},      {"--5", 0},
        {"-", 0},         {".", 0},         {"+.e5", 0},        {"E5", 0},
        {"1E3", 1000},    {"1e-2", 0.01},   {"2E+2", 200},      {"1E", 1},
        {"1E+", 1},       {"1E-x", 1},      {"1D2", 1},         {"1E2.5", 100},
        {" 1 2 3 ", 123}, {"1\t2\n3", 123}, {"- 4 . 5", -4.5},  {"3 E 2", 300},
        {"1\r2", 1},      {"1 000", 1000},  {"12 op 20", 12},   {"5\u20ac", 5},
        {"\u20ac5", 0},   {"1E-999", 0},    {"0.000001", 1e-6}, {"123456789012", 123456789012},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(Val, HugeValuesAreInfiniteAndTinyOnesZero) {
    // 1 followed by 400 zeros is 1e400, beyond the largest double of about 1.8e308.
    const QString hugeWhole = "1" + QString(400, u'0');
    // The digit stands at place 401, so the value is 1e-401 * 1e50 = 1e-351, below the smallest
    // double. Neither the zeros nor the exponent alone decides the result.
    const QString tinyFraction = "0." + QString(400, u'0') + "1E+50";
    const struct {
        QString text;
        double value;
    } cases[] = {
        {"1E999", HUGE_VAL},   {"-1E999", -HUGE_VAL}, {"1E99999999999999999999", HUGE_VAL},
        {hugeWhole, HUGE_VAL}, {tinyFraction, 0},     {"-1E-999", 0},
    };
    // Minus zero equals zero here, so either sign passes for -1E-999. The exponent of twenty nines
    // does not fit a 64-bit integer and must still give infinity.
    for (const auto& c : cases)
        EXPECT_EQ(Val(c.text), c.value) << c.text.toStdString();
}

TEST(Format, WholeNumberPictures) {
    // A 0 in the picture forces a digit, a # shows one only if the number has it, so 0 with "###"
    // gives no text. Digits beyond the picture are kept: 1000 with "000" stays 1000. Halves round
    // away from zero, and a value that rounds to zero loses its minus sign. 1e20 is too large for
    // a 64-bit integer.
    const struct {
        double value;
        const char* picture;
        const char* text;
    } cases[] = {
        {7, "000", "007"},        {36, "000", "036"},     {100, "000", "100"},
        {1000, "000", "1000"},    {0, "000", "000"},      {7.5, "000", "008"},
        {7.49, "000", "007"},     {-7, "000", "-007"},    {-0.4, "000", "000"},
        {36, "###", "36"},        {0, "###", ""},         {0.4, "###", ""},
        {35.5, "###", "36"},      {1234, "###", "1234"},  {8, "####", "8"},
        {12345, "####", "12345"}, {999.5, "###", "1000"}, {1e20, "###", "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.picture, QLocale::c()), c.text)
            << c.value << " with " << c.picture;
}

TEST(Format, OneDecimalPicture) {
    // Rounding goes by the decimal value as written. The doubles nearest to 0.15 and 1.45 lie just
    // below them, so rounding their exact binary values would give .1 and 1.4 instead of .2 and
    // 1.5. No zero is put before the separator, as the # there shows nothing for 0.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {80, "80.0"},          {100, "100.0"},  {12.5, "12.5"}, {200.0 / 3, "66.7"},
        {3500.0 / 38, "92.1"}, {0.5, ".5"},     {0, ".0"},      {0.04, ".0"},
        {0.05, ".1"},          {0.15, ".2"},    {0.25, ".3"},   {99.95, "100.0"},
        {1.45, "1.5"},         {-2.25, "-2.3"}, {-0.04, ".0"},  {12345.67, "12345.7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, "###.0", QLocale::c()), c.text) << c.value;
}

TEST(Format, DecimalsWithTheLocaleSeparatorAndNoGrouping) {
    const QLocale plain = QLocale::c();
    // Both this locale and the German one write a decimal comma and normally group thousands with
    // a point. The point in the picture stands for the locale's separator, and no grouping may
    // appear: 12345.67 becomes 12345,7.
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        QLocale locale;
        double value;
        const char* picture;
        const char* text;
    } cases[] = {
        {plain, 80, "###.0", "80.0"},    {dutch, 80, "###.0", "80,0"},
        {german, 80, "###.0", "80,0"},   {plain, 0.5, "###.0", ".5"},
        {dutch, 0.5, "###.0", ",5"},     {german, 0.5, "###.0", ",5"},
        {dutch, -2.25, "###.0", "-2,3"}, {german, 12345.67, "###.0", "12345,7"},
        {dutch, 1234, "####", "1234"},   {german, 1234, "###", "1234"},
        {german, 7, "000", "007"},       {dutch, 1e6, "000", "1000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.picture, c.locale), c.text)
            << c.value << " with " << c.picture << " in " << c.locale.name().toStdString();
}

TEST(Format, NonFiniteValuesGiveNoText) {
    // Infinity and not-a-number give an empty string, even with a picture of zeros that otherwise
    // forces digits.
    EXPECT_EQ(Format(HUGE_VAL, "###", QLocale::c()), "");
    EXPECT_EQ(Format(-HUGE_VAL, "000", QLocale::c()), "");
    EXPECT_EQ(Format(std::nan(""), "###.0", QLocale::c()), "");
}

TEST(FormatDate, DayAndMonthWithTheLocaleSeparator) {
    // The day comes first in each locale, also the American one, and both parts have two digits.
    // Only the separator changes, and none follows the month.
    const struct {
        QLocale locale;
        QDate date;
        const char* text;
    } cases[] = {
        {QLocale::c(), {2024, 3, 7}, "07/03"},
        {QLocale(QLocale::English, QLocale::UnitedStates), {2024, 3, 7}, "07/03"},
        {QLocale(QLocale::Dutch, QLocale::Belgium), {2024, 3, 7}, "07/03"},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), {2024, 12, 25}, "25-12"},
        {QLocale(QLocale::German, QLocale::Germany), {2023, 1, 31}, "31.01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDate(c.date, c.locale), c.text) << c.locale.name().toStdString();
}

TEST(Cp1252, ConvertsBothWays) {
    const struct {
        char16_t character;
        unsigned char byte;
    } cases[] = {
        {u'A', 0x41},      {u'\u00e9', 0xe9}, {u'\u00ff', 0xff}, {u'\u00a0', 0xa0},
        {u'\u20ac', 0x80}, {u'\u201a', 0x82}, {u'\u0152', 0x8c}, {u'\u2018', 0x91},
        {u'\u2122', 0x99}, {u'\u0178', 0x9f}, {u'\u0081', 0x81}, {u'\u008d', 0x8d},
        {u'\u008f', 0x8f}, {u'\u0090', 0x90}, {u'\u009d', 0x9d},
    };
    for (const auto& c : cases) {
        const QString text(QChar(c.character));
        EXPECT_EQ(toCp1252(text), QByteArray(1, char(c.byte))) << int(c.character);
        EXPECT_EQ(fromCp1252(QByteArray(1, char(c.byte))), text) << int(c.byte);
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    // The counter is an int because a byte could never reach 256 to end the loop.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_TRUE(fitsCp1252(text));
    EXPECT_EQ(toCp1252(text), all);
}

TEST(Cp1252, CharactersOutsideTheCodePage) {
    // The control character 0x80 does not fit because the euro sign has that byte. A character of
    // two UTF-16 units gives a single question mark. The euro literal is split before the 5, which
    // would otherwise be read as part of the hex escape.
    const struct {
        QString text;
        const char* bytes;
        bool fits;
    } cases[] = {
        {"", "", true},
        {QString::fromUtf8("caf\u00e9 \u20ac5"),
         "caf\xe9 \x80"
         "5",
         true},
        {QString::fromUtf8("\u0104x"), "?x", false},
        {QString::fromUtf8("a\U0001F600b"), "a?b", false},
        {QString(QChar(u'\u0080')), "?", false},
        {QString(QChar(u'\u009f')), "?", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toCp1252(c.text), QByteArray(c.bytes)) << c.text.toStdString();
        EXPECT_EQ(fitsCp1252(c.text), c.fits) << c.text.toStdString();
    }
}

} // namespace
