/*
 * Writes results files by hand or through bewaarresultaat, opens the results table on them and
 * compares its cells and totals with the expected texts. The table is one array of labels, column
 * after column with 12 rows each; cel(), rij() and gevuldBuiten() turn columns and rows into
 * indexes. Columns 0 and 1 hold label and date, then come points, judged and percentage for each
 * variant, and columns 11 to 13 hold the same for the whole row. Percentages are expected through
 * the program's own Format, so they follow the locale in use.
 */
#include "navigation/frmRESULTATEN.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/text.h"
#include "support/spel.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

using namespace platform;

namespace {

// A results record: label, date, then points and judged of variants 0, 1 and 2 ("" for
// none), each in its field of ten.
QByteArray record(const QString& label, const QString& datum,
                  const std::array<QString, 6>& getallen = {}) {
    // Each variant takes 30 bytes: points, judged and ten blanks. Variant 0 starts at offset 20,
    // variant 1 at 50 and variant 2 at 80. leftJustified pads but does not cut, so a text longer
    // than ten characters would shift all fields after it.
    QString r = label.leftJustified(10) + datum.leftJustified(10);
    for (int v = 0; v < 3; ++v)
        r += getallen[std::size_t(2 * v)].leftJustified(10) +
             getallen[std::size_t(2 * v + 1)].leftJustified(10) + QString(10, u' ');
    return r.leftJustified(140).toLatin1();
}

QByteArray blanco(int records) {
    return QByteArray(140 * records, ' ');
}

class ResultsTableTest : public SpelTest {
protected:
    void SetUp() override {
        SpelTest::SetUp();
        // The file is Jan.dat in the data folder, though the path has a drive in front; the
        // window's title shows the path in full.
        MOD0709.spelerpad = "c:\\Jan";
    }

    // The table as the menu's "Scorebord" opens it.
    frmRESULTATEN& open() {
        // A table that is still loaded is used again, and toonresultaten fills it anew from the
        // file.
        auto& f = form<frmRESULTATEN>();
        f.Show();
        toonresultaten();
        return f;
    }

    static QString cel(frmRESULTATEN& f, int kolom, int rij) {
        // Row 3 of column 4, the percentage of variant 0 on sheet 4, is label 12 * 4 + 3 = 51.
        return f.lblOPGAVE[12 * kolom + rij].Caption();
    }
    // The texts of one row, columns 0 to 13.
    static QStringList rij(frmRESULTATEN& f, int r) {
        QStringList cellen;
        for (int k = 0; k < 14; ++k)
            cellen << cel(f, k, r);
        return cellen;
    }
    static QStringList totalen(frmRESULTATEN& f) {
        return {f.lblTOTAAL[0].Caption(), f.lblTOTAAL[1].Caption(), f.lblTOTAAL[2].Caption()};
    }
    // Cells other than those of row r that are not empty.
    static int gevuldBuiten(frmRESULTATEN& f, int r, int vanafKolom) {
        int gevuld = 0;
        for (int k = vanafKolom; k < 14; ++k)
            for (int i = 0; i < 12; ++i)
                gevuld += i != r && !cel(f, k, i).isEmpty();
        return gevuld;
    }
    static QString procent(double waarde) { return Format(waarde, "###.0"); }
};

// Contrast of two colours as the accessibility guidelines define it, 1 to 21.
double contrast(Color a, Color b) {
    const auto luminance = [](Color c) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            // The low byte of a Color is red, so i = 0 takes the red weight; green and blue
            // follow.
            const double v = double((c >> (8 * i)) & 0xFF) / 255.0;
            sum += weights[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    // Dividing the larger by the smaller makes the order of the two colours irrelevant.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// Checks the helper itself first, as the next test trusts its figures. Pure red has luminance
// 0.2126, and 1.05 / 0.2626 is just under 4.
TEST(ContrastTest, MatchesTheGuidelinesFigures) {
    EXPECT_NEAR(contrast(0x00000000, 0x00FFFFFF), 21.0, 0.01);
    EXPECT_NEAR(contrast(0x00FFFFFF, 0x00FFFFFF), 1.0, 0.01);
    EXPECT_NEAR(contrast(0x000000FF, 0x00FFFFFF), 4.0, 0.01) << "red on white";
    EXPECT_NEAR(contrast(0x00767676, 0x00FFFFFF), 4.54, 0.01) << "the lightest AA grey";
}

// Every cell of the ten rows, in the sheet colours of the first two columns and the variant
// colours of the others, is read at a contrast of at least 4.5 : 1.
TEST_F(ResultsTableTest, EveryRowsTextStandsOutOnItsColour) {
    writeFile("Jan.dat", blanco(10));
    frmRESULTATEN& f = open();
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 14; ++k) {
            const Label& c = f.lblOPGAVE[12 * k + r];
            EXPECT_GE(contrast(c.ForeColor(), c.BackColor()), 4.5)
                << "row " << r << " column " << k << " on " << std::hex << c.BackColor();
        }
    // The sheet colours stay as they are: brown, purple and dark green rows among them.
    EXPECT_EQ(f.lblOPGAVE[1].BackColor(), 0x00004080u);
    EXPECT_EQ(f.lblOPGAVE[3].BackColor(), 0x00800080u);
    EXPECT_EQ(f.lblOPGAVE[7].BackColor(), 0x00008000u);
}

TEST_F(ResultsTableTest, ANewPlayersTableIsEmptyLabelsIncluded) {
    // Twelve blank records count as records, yet give no labels: the table takes those from the
    // file and does not make them up.
    writeFile("Jan.dat", blanco(12));
    auto& f = open();
    EXPECT_EQ(game().window().windowTitle(), "Scorebord van c:\\Jan");
    EXPECT_EQ(gevuldBuiten(f, -1, 0), 0);
    EXPECT_EQ(totalen(f), QStringList({"", "", ""}));
    EXPECT_EQ(MOD0709.aantalrecords, 12);
}

TEST_F(ResultsTableTest, AMissingFileIsCreatedEmptyAndTheTableStaysEmpty) {
    auto& f = open();
    EXPECT_EQ(gevuldBuiten(f, -1, 0), 0);
    EXPECT_EQ(totalen(f), QStringList({"", "", ""}));
    EXPECT_TRUE(QFile::exists(dataPath("Jan.dat")));
    // Opening the table makes a file of no bytes at all; the labelled records come from
    // maakresultatenbestand.
    EXPECT_EQ(fileBytes("Jan.dat").size(), 0);
}

// Sheet 4 lands in row 3. The file holds "008" and "010", the cells show 8 and 10, and 8 of 10
// gives 80.0. With one play the row total and the grand total must be equal to it.
TEST_F(ResultsTableTest, OneStoredPlayShowsInItsRowAndInEveryTotal) {
    maakresultatenbestand();
    MOD0709.punten = 8;
    MOD0709.pogingen = 10;
    bewaarresultaat(4, 0);
    auto& f = open();

    const QStringList labels = {"bl.  2", "bl.  5", "bl.  7", "bl.  9", "bl. 15",
                                "bl. 19", "bl. 22", "bl. 26", "bl. 29", "bl. 31"};
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(cel(f, 0, r), labels[r]) << "row " << r;
    EXPECT_EQ(cel(f, 0, 10), "");
    EXPECT_EQ(rij(f, 3), QStringList({"bl.  9", FormatDate(services_.today), "8", "10", procent(80),
                                      "", "", "", "", "", "", "8", "10", procent(80)}));
    EXPECT_EQ(gevuldBuiten(f, 3, 1), 0);
    EXPECT_EQ(totalen(f), QStringList({"8", "10", procent(80)}));
    EXPECT_EQ(procent(80), "80.0");
}

TEST_F(ResultsTableTest, DatesAndPercentagesAreWrittenInTheGamesLocale) {
    const struct {
        QLocale locale;
        const char* datum;
        const char* procent;
    } cases[] = {
        {QLocale::c(), "01/06", "80.0"},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), "01-06", "80,0"},
        {QLocale(QLocale::German, QLocale::Germany), "01.06", "80,0"},
    };
    for (const auto& c : cases) {
        const std::string name = c.locale.name().toStdString();
        // Set before the score is stored, because the date goes into the file already written in
        // the locale. Sheet 4 starts at 420 and its date at 430.
        services_.fixedLocale = c.locale;
        // A fresh file for each locale, so that no date from the case before remains.
        QFile::remove(dataPath("Jan.dat"));
        maakresultatenbestand();
        MOD0709.punten = 8;
        MOD0709.pogingen = 10;
        bewaarresultaat(4, 0);
        EXPECT_EQ(fileBytes("Jan.dat").mid(3 * 140 + 10, 5), c.datum) << name;
        auto& f = open();
        EXPECT_EQ(QStringList({cel(f, 1, 3), cel(f, 4, 3), cel(f, 13, 3), totalen(f)[2]}),
                  QStringList({c.datum, c.procent, c.procent, c.procent}))
            << name;
    }
}

TEST_F(ResultsTableTest, TwoVariantsOfOneSheetAddUpInTheRowAndTheGrandTotals) {
    writeFile("Jan.dat",
              blanco(4) + record("bl. 15", "02/06", {"018", "020", "017", "018"}) + blanco(7));
    auto& f = open();
    // The row's percentage comes from the added counts: 35 of 38 is 92.1. The mean of 90 and 94.4
    // would give 92.2.
    EXPECT_EQ(rij(f, 4), QStringList({"bl. 15", "02/06", "18", "20", procent(90), "17", "18",
                                      procent(94.4), "", "", "", "35", "38", procent(92.1)}));
    EXPECT_EQ(totalen(f), QStringList({"35", "38", procent(92.1)}));
}

TEST_F(ResultsTableTest, PercentagesAndTotalsOverSeveralSheets) {
    struct Geval {
        std::array<QString, 6> getallen;
        QStringList procenten; // variants 0, 1, 2 and the row
    };
    // The cases cover rounding (2 of 3 is 66.7), a value below one, no points at all, a variant
    // without counts, and the largest counts a field can hold.
    const Geval gevallen[] = {
        {{"002", "003"}, {procent(66.7), "", "", procent(66.7)}},
        {{"001", "008"}, {procent(12.5), "", "", procent(12.5)}},
        {{"", "", "001", "200"}, {"", procent(0.5), "", procent(0.5)}},
        {{"000", "005"}, {procent(0), "", "", procent(0)}},
        {{"999", "999", "999", "999", "999", "999"},
         {procent(100), procent(100), procent(100), procent(100)}},
    };
    QByteArray bestand;
    for (const Geval& g : gevallen)
        bestand += record("", "", g.getallen);
    writeFile("Jan.dat", bestand + blanco(7));
    auto& f = open();
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(QStringList({cel(f, 4, r), cel(f, 7, r), cel(f, 10, r), cel(f, 13, r)}),
                  gevallen[r].procenten)
            << "row " << r;
    // The format has no zero before the decimal sign, so half a percent reads ".5".
    EXPECT_EQ(procent(0.5), ".5");
    // Three variants of 999 make 2997, more than the three digits of a single field.
    EXPECT_EQ(QStringList({cel(f, 11, 4), cel(f, 12, 4)}), QStringList({"2997", "2997"}))
        << "sums of several hundred";
    EXPECT_EQ(QStringList({cel(f, 11, 3), cel(f, 12, 3)}), QStringList({"", "5"}))
        << "no points of five judged: the judged total stands without a points total";
    // Grand totals: 2 + 1 + 1 + 0 + 2997 points of 3 + 8 + 200 + 5 + 2997 judged.
    EXPECT_EQ(totalen(f), QStringList({"3001", "3213", procent(3001 * 100.0 / 3213)}));
}

// The number at the start of a field counts, so "5x" reads as 5, while "1E999" and "abc" leave
// their cells empty. That gives 5 of 7, or 71.4. The second record is cut to 100 bytes: the file
// has 240 bytes but only one whole record, so row 1 stays empty.
TEST_F(ResultsTableTest, APartialLastRecordAndDamagedFieldsAreReadWithoutHarm) {
    writeFile("Jan.dat", record("bl.  2", "01/06", {"1E999", "abc", "5x", "007"}) +
                             record("bl.  5", "01/06", {"003", "004"}).left(100));
    auto& f = open();
    EXPECT_EQ(MOD0709.aantalrecords, 1);
    EXPECT_EQ(rij(f, 0), QStringList({"bl.  2", "01/06", "", "", "", "5", "7", procent(71.4), "",
                                      "", "", "5", "7", procent(71.4)}));
    EXPECT_EQ(rij(f, 1), QStringList(14, ""));
}

TEST_F(ResultsTableTest, TerugUnloadsTheTableAndShowsTheMenu) {
    writeFile("Jan.dat", blanco(12));
    // The menu is loaded first, so that it is there to come back to when the table is unloaded.
    form<frmSTART0709>().Show();
    auto& f = open();
    click(f.cmdTERUG);
    EXPECT_FALSE(game().loaded<frmRESULTATEN>());
    EXPECT_EQ(game().top(), &form<frmSTART0709>());
}

} // namespace
