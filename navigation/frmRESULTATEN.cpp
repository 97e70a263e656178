/*
 * Shows the scores of the current player as a table and works out the percentages and totals.
 * toonresultaten reads the results file into MOD0709.resultaatrecords, copies the fields to the
 * cells and then calls berekentotalen. From there on the captions are the data: berekentotalen
 * reads the numbers back out of them, so the cells must be filled first, with text that Val can
 * read. Both functions reach the window through tabel().
 */
#include "navigation/frmRESULTATEN.h"

#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "platform/recordfile.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace platform;

namespace {

// Fourteen columns of 10 characters fill the 140 characters of a results record.
constexpr int veldlengte = 10;

const std::array<QString, frmRESULTATEN::kolommen> koppen = {
    "   Oef.", "Datum",  "Punten", "Op", "%",      "Punten", "Op",
    "%",       "Punten", "Op",     "%",  "Punten", "Op",     "%"};

const std::array<int, frmRESULTATEN::kolommen> kolomlinks = {
    60, 870, 1770, 2580, 3390, 4260, 5070, 5880, 6780, 7590, 8400, 9330, 10140, 10950};

// The cell colours of the variant columns (points, judged, percentage) and of the totals.
const std::array<Color, 12> kolomkleuren = {0x00C0FFFF, 0x00C0FFFF, 0x0080FFFF, 0x00C0FFC0,
                                            0x00C0FFC0, 0x0080FF80, 0x00FFFFC0, 0x00FFFFC0,
                                            0x00FFFF80, 0x00FFC0C0, 0x00FFC0C0, 0x00FF8080};

// The worksheet colours of the label and date columns, per row.
const std::array<Color, frmRESULTATEN::rijen> rijkleuren = {
    0x000000FF, 0x00004080, 0x00FFC0FF, 0x00800080, 0x000080FF, 0x00C0C000,
    0x0080FF80, 0x00008000, 0x0000FFFF, 0x00FFFFC0, 0x0080C0FF, 0x0080C0FF};

struct Kop {
    const char* tekst;
    int links;
    int breedte;
};
const std::array<Kop, 5> opschriften = {{{"Opdracht", 90, 1605},
                                         {"Zoals op het blaadje", 1770, 2415},
                                         {"Een beetje anders", 4260, 2415},
                                         {"Extra spelletje", 6780, 2415},
                                         {"Totaal", 9300, 2415}}};

constexpr Color geel = 0x0000FFFF;
constexpr Color zwart = 0x00000000;
constexpr Color wit = 0x00FFFFFF;

// The relative luminance of a colour, 0 for black to 1 for white (sRGB).
double luminantie(Color kleur) {
    // Red sits in the lowest byte of a Color and blue in the third, hence shift 0 for the weight
    // of red. Yellow, 0x0000FFFF, gives 0.2126 + 0.7152 = 0.9278.
    const auto kanaal = [kleur](int verschuiving) {
        const double c = double((kleur >> verschuiving) & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanaal(0) + 0.7152 * kanaal(8) + 0.0722 * kanaal(16);
}

// Black or white, whichever stands out more on the background.
Color leesbaarop(Color achtergrond) {
    // Compares the contrast ratios of black and white text; black wins from a luminance of about
    // 0.18. Pure red has 0.2126, where black gives about 5.25 and white 4.0, so its text is black.
    const double l = luminantie(achtergrond);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? zwart : wit;
}

// The numeric value a cell shows; a value too large to hold counts as none.
double getal(const Label& cel) {
    // An empty cell gives 0, so blank scores add nothing to the sums.
    const double waarde = Val(cel.Caption());
    return std::isfinite(waarde) ? waarde : 0.0;
}

// A number as a 16-bit integer, rounded half to even and held within its range.
int heel(double waarde) {
    // Clamped before the conversion, because converting a double that does not fit an int is
    // undefined. 2.5 gives 2, 3.5 gives 4 and 40000 gives 32767.
    return int(std::clamp(std::nearbyint(waarde), -32768.0, 32767.0));
}

// A number in plain decimal digits, the shortest text that reads back as the same value.
QString cijfers(double waarde) {
    return QString::number(waarde, 'f', QLocale::FloatingPointShortest);
}

frmRESULTATEN& tabel() {
    return platform::form<frmRESULTATEN>();
}

} // namespace

frmRESULTATEN::frmRESULTATEN() {
    setBackColor(0x00808080);
    setDesignSize(12000, 9000);

    for (int k = 0; k < kolommen; ++k) {
        Frame& kolom = fraRESULTAAT[k];
        const bool oefening = k < 2;
        // The three total columns are taller because they also hold lblTOTAAL, which reaches down
        // to 5460 + 435 = 5895.
        kolom.Move(kolomlinks[std::size_t(k)], oefening ? 360 : 390, 795, k >= 11 ? 5955 : 5445);
        kolom.setCaption(koppen[std::size_t(k)]);
        kolom.setBackColor(oefening ? 0x00000000 : 0x00800080);
        kolom.setForeColor(geel);
        for (int r = 0; r < rijen; ++r) {
            Label& cel = lblOPGAVE[12 * k + r];
            cel.Move(60, 360 + 510 * r, 675, 435);
            cel.setFont("MS Sans Serif", 8.25, true);
            cel.setAlignment(oefening ? Center : RightJustify);
            const Color achtergrond =
                oefening ? rijkleuren[std::size_t(r)] : kolomkleuren[std::size_t(k - 2)];
            cel.setBackColor(achtergrond);
            cel.setForeColor(leesbaarop(achtergrond));
            // Row 10 would start at 360 + 510 * 10 = 5460, right where the grand totals stand. The
            // two hidden rows are still filled and added up.
            cel.setVisible(r < 10);
        }
    }
    for (int i = 0; i < 3; ++i) {
        Label& totaal = lblTOTAAL[i];
        totaal.Move(30, 5460, 735, 435);
        totaal.setBackColor(0x00FFFF00);
        totaal.setAlignment(RightJustify);
        totaal.setFont("MS Sans Serif", 12, true);
    }

    for (int i = 0; i < Label1.Count(); ++i) {
        const Kop& kop = opschriften[std::size_t(i)];
        Label1[i].Move(kop.links, 30, kop.breedte, 315);
        Label1[i].setCaption(kop.tekst);
        Label1[i].setForeColor(geel);
        Label1[i].setFont("MS Sans Serif", 9.75, true);
        Label1[i].setAlignment(Center);
    }
    Label2.Move(6810, 5910, 2385, 525);
    Label2.setCaption("Totaalscore :");
    Label2.setForeColor(geel);
    Label2.setFont("MS Sans Serif", 13.5, true);

    cmdTERUG.Move(9390, 6480, 2355, 585);
    cmdTERUG.setCaption("Terug");
    cmdTERUG.setBackColor(0x008080FF);
    cmdTERUG.setFont("MS Sans Serif", 9.75, true);
    cmdTERUG.Click = [this] { cmdTERUG_Click(); };
}

void frmRESULTATEN::Form_Load() {
    setCaption("Scorebord van " + MOD0709.spelerpad);
    // Starts at 10 to leave cells 0 to 9, the visible worksheet labels, at 8.25 points.
    for (int i = 10; i < kolommen * rijen; ++i)
        lblOPGAVE[i].setFontSize(10);
}

void frmRESULTATEN::cmdTERUG_Click() {
    Unload(*this);
    platform::form<frmSTART0709>().Show();
}

void toonresultaten() {
    frmRESULTATEN& f = tabel();
    auto& records = MOD0709.resultaatrecords;
    RecordFile bestand(resolvePath(MOD0709.spelerpad + ".dat"), Gedeeld::resultaatlengte);
    if (spelergekozen())
        bestand.open();
    MOD0709.aantalrecords = 0;
    // Only the records with a row in the table are read.
    const int gelezen = std::min(bestand.count(), frmRESULTATEN::rijen);
    // Records count from 1 and rows from 0, so element 0 of the buffer is not filled here.
    for (int i = 1; i <= gelezen; ++i) {
        records[std::size_t(i)] = bestand.get(i);
        ++MOD0709.aantalrecords;
    }
    for (int i = 1; i <= MOD0709.aantalrecords; ++i) {
        for (int k = 0; k < frmRESULTATEN::kolommen; ++k) {
            // Field k starts at character 10 k: the points of the first variant, k = 2, are
            // characters 20 to 29.
            const QString veld =
                zonderrandblanks(records[std::size_t(i)].mid(veldlengte * k, veldlengte));
            // Record 3 in column 2 lands in cell 12 * 2 + 3 - 1 = 26.
            Label& cel = f.lblOPGAVE[12 * k + i - 1];
            if (k < 2) {
                cel.setCaption(veld);
                continue;
            }
            const double waarde = Val(veld);
            // A zero is left blank, so a variant without points shows an empty cell.
            cel.setCaption(std::isfinite(waarde) && waarde != 0 ? cijfers(waarde) : QString());
        }
    }
    bestand.close();
    // Comes last because it reads the captions set above. It also overwrites the percentages and
    // row totals taken from the file with its own.
    berekentotalen();
}

void berekentotalen() {
    frmRESULTATEN& f = tabel();
    std::array<int, frmRESULTATEN::rijen> puntensom{};
    std::array<int, frmRESULTATEN::rijen> opsom{};

    for (int v = 0; v < 3; ++v) {
        for (int r = 0; r < frmRESULTATEN::rijen; ++r) {
            // A variant takes three columns of 12 cells, from cell 24 on: v = 1 has its points in
            // 60 to 71, the answers judged in 72 to 83 and the percentage in 84 to 95.
            const double p = getal(f.lblOPGAVE[36 * v + 24 + r]);
            // Rounded after each addition, not once at the end: 2.5 and 2.5 give 2, then 4.5 and
            // so 4.
            puntensom[std::size_t(r)] = heel(puntensom[std::size_t(r)] + p);
            const int o = heel(getal(f.lblOPGAVE[36 * v + 36 + r]));
            opsom[std::size_t(r)] = heel(opsom[std::size_t(r)] + o);
            // With no answers judged the cell stays blank, which also avoids dividing by zero. p
            // is not rounded here: 7.5 out of 10 gives 75 percent.
            f.lblOPGAVE[36 * v + 48 + r].setCaption(o < 1 ? QString()
                                                          : Format(p * 100 / o, "###.0"));
        }
    }

    for (int r = 0; r < frmRESULTATEN::rijen; ++r) {
        const int punten = puntensom[std::size_t(r)];
        const int op = opsom[std::size_t(r)];
        // Cells 132, 144 and 156 begin columns 11, 12 and 13, the row totals.
        f.lblOPGAVE[132 + r].setCaption(punten != 0 ? Format(punten, "###") : QString());
        f.lblOPGAVE[144 + r].setCaption(op != 0 ? Format(op, "###") : QString());
        f.lblOPGAVE[156 + r].setCaption(op != 0 ? Format(punten * 100.0 / op, "###.0") : QString());
    }

    double totaalpunten = 0;
    double totaalop = 0;
    for (int r = 0; r < frmRESULTATEN::rijen; ++r) {
        // Reads back the row totals just written, so this loop has to follow the one above.
        totaalpunten += getal(f.lblOPGAVE[132 + r]);
        if (const double op = getal(f.lblOPGAVE[144 + r]); op > 0)
            totaalop += op;
    }
    f.lblTOTAAL[0].setCaption(totaalpunten > 0 ? Format(totaalpunten, "####") : QString());
    f.lblTOTAAL[1].setCaption(totaalop > 0 ? Format(totaalop, "####") : QString());
    // Weighted by the answers judged, not a mean of the row percentages: 8 of 10 and 1 of 2 make 9
    // of 12, which is 75 percent and not 65.
    f.lblTOTAAL[2].setCaption(totaalop > 0 ? Format(totaalpunten * 100 / totaalop, "###.0")
                                           : QString());
}
