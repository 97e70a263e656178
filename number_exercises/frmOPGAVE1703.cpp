/*
 * Builds a sheet of sums from constant tables and judges a click on the "juist" or "fout" label
 * beside a sum. Sommen, Opbouw and Sleutel share one order, so entry k in all three belongs to sum
 * k, whose labels are 2k and 2k + 1. Form_Load puts the key and the marks for clicked labels in
 * MOD0709; the click handler reads and updates them there, so Form_Load has to come first. A right
 * click hides the other label, and the one that completes the key leads to einde.
 */
#include "number_exercises/frmOPGAVE1703.h"

#include "navigation/MOD0709.h"
#include "platform/services.h"
#include "platform/text.h"

#include <array>
#include <initializer_list>

using namespace platform;

namespace {

// For each sum the index of its right label, in sum order, in fields of three characters.
const QString Sleutel = "01 02 04 06 08 11 12 14 16 18 21 22 24 27 29 30 ";

// Colours are written blue, green, red from high byte to low, so 0x000000FF is red.
constexpr Color Juist = 0x0000FF00;
constexpr Color Fout = 0x000000FF;
// The chosen label ends up between the two old places: "juist" 100 below juistboven, "fout" 300 -
// 120 = 180 below it.
constexpr int Omlaag = 100; // a right "juist" moves down
constexpr int Omhoog = 120; // a right "fout" moves up

enum class Soort { Getal, Teken, Breuk };

// One piece of a sum, at its left edge in the sum's frame. A number or a sign is a label
// of the given width; a fraction is a frame with its numerator, its denominator (at
// noemer) and its bar (from streepvan to streeptot).
struct Stuk {
    Soort soort;
    // A fraction leaves breedte at 0, because its frame gets a fixed width of 555.
    int links, boven, breedte;
    const char* tekst;
    const char* onder = "";
    int noemer = 450;
    // Used for fractions only, like onder and noemer, and measured inside the fraction's own
    // frame.
    int streepvan = 30, streeptot = 540;
};

// The place of each sum's frame in its column, and the top of its "juist" label there;
// its "fout" label lies 300 lower.
struct Som {
    // Has to equal k / 4 for sum k: it picks the left edge from Antwoordlinks, while the parent
    // frames are chosen from the index alone.
    int kolom;
    Rect plaats;
    int juistboven;
};
constexpr std::array<Som, frmOPGAVE1703::opgaven> Sommen{{
    {0, {180, 450, 1725, 945}, 690},
    {0, {90, 1410, 1875, 465}, 1470},
    {0, {90, 2130, 1875, 525}, 2190},
    {0, {210, 2730, 1725, 1005}, 2970},
    {1, {120, 150, 1725, 945}, 420},
    {1, {150, 1020, 1785, 945}, 1320},
    {1, {90, 1980, 1815, 945}, 2220},
    {1, {150, 2880, 1755, 945}, 3150},
    {2, {60, 450, 2175, 945}, 690},
    {2, {210, 1410, 2115, 465}, 1470},
    {2, {30, 2100, 2295, 465}, 2190},
    {2, {60, 2850, 2205, 975}, 2970},
    {3, {420, 450, 1725, 945}, 720},
    {3, {240, 1410, 1755, 465}, 1500},
    {3, {270, 2190, 1815, 465}, 2220},
    {3, {420, 2730, 1725, 945}, 3000},
}};

constexpr auto G = Soort::Getal;
constexpr auto T = Soort::Teken;
constexpr auto B = Soort::Breuk;

// The pieces of each sum, left to right.
const std::array<std::initializer_list<Stuk>, frmOPGAVE1703::opgaven> Opbouw{{
    {{B, 60, 120, 0, "1", "3"}, {T, 750, 360, 255, "="}, {B, 1020, 120, 0, "1", "6"}},
    {{G, 210, 120, 600, "0,025"}, {T, 870, 120, 255, "="}, {G, 1230, 120, 600, "0,050"}},
    {{G, 240, 150, 570, "99,01"}, {T, 870, 120, 255, "="}, {G, 1230, 150, 630, "198,02"}},
    {{B, 60, 150, 0, "4", "8"}, {T, 750, 390, 255, "="}, {G, 1110, 390, 255, "1"}},
    {{B, 60, 120, 0, "12", "6"}, {T, 750, 360, 150, ":"}, {G, 960, 390, 765, "2  =  1"}},
    {{G, 30, 390, 360, "5 x"},
     {B, 390, 120, 0, "7", "50"},
     {T, 990, 360, 180, "= "},
     {B, 1170, 120, 0, "7", "5"}},
    {{B, 60, 120, 0, "10", "18"},
     {T, 690, 360, 180, ":"},
     {G, 870, 390, 195, "5"},
     {T, 1080, 360, 180, "="},
     {B, 1260, 120, 0, "1", "9"}},
    {{B, 60, 120, 0, "4", "100", 480}, {G, 690, 390, 555, "x 25"}, {G, 1290, 390, 465, "=  1"}},
    {{B, 60, 150, 0, "1", "4", 450, 90, 480},
     {G, 690, 390, 165, "a"},
     {T, 870, 390, 150, "+"},
     {B, 1020, 150, 0, "3", "4", 450, 120, 450},
     {G, 1560, 390, 165, "a"}},
    {{G, 210, 120, 645, "92 m²"}, {T, 900, 120, 255, "+"}, {G, 1230, 120, 600, "8 m²"}},
    {{G, 60, 120, 990, "8542 dm²"}, {T, 1080, 120, 210, "+"}, {G, 1320, 120, 975, "1558 dm²"}},
    {{G, 270, 240, 795, "0,9 m²"}, {T, 1110, 210, 240, "+"}, {G, 1380, 240, 825, "99,1 m²"}},
    {{B, 60, 120, 0, "1", "3"}, {T, 750, 360, 255, "="}, {B, 1020, 120, 0, "1", "6"}},
    {{G, 210, 120, 450, "0,5"}, {T, 870, 120, 255, "="}, {G, 1230, 120, 450, "2,5"}},
    {{G, 60, 120, 750, "107,25"}, {T, 870, 120, 255, "="}, {G, 1170, 120, 645, "53,65"}},
    {{B, 60, 120, 0, "4", "6"}, {T, 750, 360, 255, "="}, {B, 1020, 120, 0, "1", "3"}},
}};

// The left edge of the "juist" and "fout" labels in each column.
constexpr std::array<int, 4> Antwoordlinks{2040, 2190, 2460, 2220};

// The headings of columns 0, 2 and 3.
struct Kop {
    int links, boven, breedte;
    const char* tekst;
};
// Entry i belongs to column 0, 2 or 3 through the parent rule of Label2, so the second entry heads
// column 2.
constexpr std::array<Kop, 3> Koppen{{
    {180, 180, 2145, "Het dubbel van:"},
    {930, 180, 945, "1 a ="},
    {420, 180, 1845, "De helft van:"},
}};

// The frames of the four columns.
constexpr std::array<Rect, 4> Kolommen{{
    {180, 1170, 2505, 3915},
    {2790, 1170, 2685, 3915},
    {5550, 1170, 2925, 3915},
    {8550, 1170, 2685, 3915},
}};

} // namespace

frmOPGAVE1703::frmOPGAVE1703() : Oefenvenster(5) {
    setCaption("Juist of niet juist. Zie blaadje 15.");
    setBackColor(0x0080C0FF);
    setDesignSize(11565, 8490);

    Label1.setCaption(" Controleer jij elke oefening? Klik aan als ze juist of fout is!");
    Label1.setBackColor(0x0000FFFF);
    Label1.setForeColor(0x00004080);
    Label1.setFont("Arial", 12, true);
    Label1.Move(870, 150, 6825, 405);

    for (int c = 0; c < 4; ++c)
        Frame1[c].Move(Kolommen[std::size_t(c)]);
    for (int i = 0; i < Label2.Count(); ++i) {
        const Kop& kop = Koppen[std::size_t(i)];
        Label2[i].setCaption(kop.tekst);
        Label2[i].setFont("MS Sans Serif", 12, true);
        Label2[i].setForeColor(0x000000C0);
        Label2[i].Move(kop.links, kop.boven, kop.breedte, 375);
    }

    for (int k = 0; k < opgaven; ++k) {
        const Som& som = Sommen[std::size_t(k)];
        Frame& opgave = fraOPGAVE[k];
        opgave.setBorderStyle(0);
        opgave.Move(som.plaats);
        // The pieces are kept in deques, where adding at the end leaves the earlier elements at
        // their addresses, so controls already attached to the sum's frame stay where they are.
        Stukken& delen = stukken[std::size_t(k)];
        for (const Stuk& stuk : Opbouw[std::size_t(k)]) {
            if (stuk.soort == Soort::Breuk) {
                Breuk& breuk = delen.fraBREUK.emplace_back(opgave);
                breuk.fraBREUK.setBorderStyle(0);
                breuk.fraBREUK.Move(stuk.links, stuk.boven, 555, 765);
                breuk.lblBREUK[0].setCaption(stuk.tekst);
                breuk.lblBREUK[0].Move(60, 60, 435, 315);
                breuk.lblBREUK[1].setCaption(stuk.onder);
                breuk.lblBREUK[1].Move(60, stuk.noemer, 435, 315);
                for (auto& getal : breuk.lblBREUK) {
                    getal->setAlignment(Center);
                    getal->setFont("MS Sans Serif", 9.75, true);
                }
                // The bar at 390 runs between the numerator, which ends at 60 + 315 = 375, and the
                // denominator, which starts at 450 unless the table says otherwise.
                breuk.Line2.setPoints(stuk.streepvan, 390, stuk.streeptot, 390);
                continue;
            }
            const bool teken = stuk.soort == Soort::Teken;
            // Both deques hold the same type, so the conditional yields the chosen deque itself
            // and the label is added there, not to a copy.
            Label& label = (teken ? delen.lblGELIJK : delen.lblGETAL).emplace_back(opgave);
            label.setCaption(stuk.tekst);
            label.setFont("MS Sans Serif", teken ? 12 : 9.75, true);
            label.Move(stuk.links, stuk.boven, stuk.breedte, 315);
        }
    }

    // Label 11, for example, is the "fout" of sum 5: column 1, left edge 2190, top 1320 + 300 =
    // 1620, measured in the column's frame and not in the sum's.
    for (int i = 0; i < antwoorden; ++i) {
        const Som& som = Sommen[std::size_t(i / 2)];
        const bool fout = i % 2 == 1;
        Label& label = lblANTWOORD[i];
        // lblANTWOORD_Click reads this caption back to tell the two kinds apart, so the word
        // "fout" must stay the same in both places.
        label.setCaption(fout ? "fout" : "juist");
        label.setBackColor(fout ? Fout : Juist);
        label.setBorderStyle(1);
        label.setAlignment(Center);
        label.Move(Antwoordlinks[std::size_t(som.kolom)], som.juistboven + (fout ? 300 : 0), 405,
                   225);
    }
    lblANTWOORD.onClick([this](int Index) { lblANTWOORD_Click(Index); });

    klaarinkader(Frame2, {.kader = {4890, 7170, 1785, 645},
                          .kaderkleur = 0x000080FF,
                          .knop = {120, 120, 1545, 435},
                          .knopkleur = 0x0080C0FF});

    picOEFNR.Move(120, 120);
    fraINFO.Move(7920, 5310, 3315, 885);

    Image1.setPicture(LoadPicture(":/blad15_reddingsboei.png"));
    Image1.Move(750, 5160);
    Image2.setPicture(LoadPicture(":/blad15_loopplank.png"));
    Image2.Move(2580, 5460);
}

// MOD0709 is also used by other exercise windows such as Hoofdrekenen, so the key and the marks
// are written afresh here. Field 5 of Sleutel, "11 ", is cut out at position 15 and stored as
// "11"; "01 " becomes "1". The marks are one character per label, '0' until it is clicked.
void frmOPGAVE1703::Form_Load() {
    for (int i = 0; i < opgaven; ++i)
        MOD0709.sleutel[std::size_t(i)] = QString::number(int(Val(Sleutel.mid(3 * i, 3))));
    MOD0709.gedaan = QString(antwoorden, u'0');
    openen(8000, 7000, "045", "geluiden\\OP0305.wav", SND_NODEFAULT);
}

// Searches the whole key, which holds one of the two labels of every sum; 11 is found and its
// partner 10 is not.
bool frmOPGAVE1703::juist(int Index) {
    for (int i = 0; i < opgaven; ++i)
        if (Val(MOD0709.sleutel[std::size_t(i)]) == Index)
            return true;
    return false;
}

// Looks at the marks of the right labels alone, so a wrong click, though marked too, does not
// bring the end nearer.
bool frmOPGAVE1703::klaar() {
    for (int i = 0; i < opgaven; ++i)
        if (MOD0709.gedaan[int(Val(Sleutel.mid(3 * i, 3)))] != u'1')
            return false;
    return true;
}

void frmOPGAVE1703::lblANTWOORD_Click(int Index) {
    if (MOD0709.gedaan[Index] == u'1')
        return;
    // Marked before judging, so that clicking the same wrong label again is neither scored nor
    // answered with a sound.
    MOD0709.gedaan[Index] = u'1';
    if (!juist(Index)) {
        sndPlaySoundA("geluiden\\chord.wav", SND_ASYNC);
        gescoord(1);
        return;
    }
    Label& label = lblANTWOORD[Index];
    const bool fout = label.Caption() == "fout";
    // The partner of an odd index lies one lower and of an even index one higher: 11 hides 10, 12
    // hides 13. It has to go because the moved label would overlap its place.
    lblANTWOORD[fout ? Index - 1 : Index + 1].setVisible(false);
    Refresh();
    label.setTop(label.Top() + (fout ? -Omhoog : Omlaag));
    gescoord(2);
    sndPlaySoundA("geluiden\\ding.wav", SND_ASYNC);
    // Tested after the mark is set, so the last right click itself ends the exercise.
    if (klaar())
        einde();
}

void frmOPGAVE1703::einde() {
    // Switched off first, so that a click on it cannot start the spoken instruction again once the
    // sheet is finished.
    picOEFNR.setEnabled(false);
    sndPlaySoundA("geluiden\\clap.wav", SND_NODEFAULT);
    afronden();
    cmdEINDE.SetFocus();
}

void frmOPGAVE1703::picOEFNR_Click() {
    sndPlaySoundA("geluiden\\OP0305.wav", SND_NODEFAULT);
}
