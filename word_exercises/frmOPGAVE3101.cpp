/*
 * Builds the crossword from tables and leads the child through it cell by cell. The shared MOD0709
 * holds the letters, the clues, the current cell in huidig and a string gedaan with one mark per
 * cell. lettervakken_ calls goed or fout for a typed letter; goed marks the cell, crosses it out
 * in woordvakken and asks volgendvak where to go next. When no word is left, volgendvak gives -1
 * and goed calls einde.
 */
#include "word_exercises/frmOPGAVE3101.h"

#include "navigation/MOD0709.h"
#include "platform/services.h"
#include "platform/text.h"

#include <initializer_list>

using namespace platform;

namespace {

// The letter of each cell in cell order; a crossing stands once, under its down word.
constexpr char Letters[] = "STIJGBEUGELPASSAGIERSSCHIPKOETSSCHOTLANDROZENSTRUIKZADELBURCTCWBOY"
                           "HTELETJAERHOEVLEMUISZAKLMPRNGBAARDJ";
// sizeof also counts the closing zero of the string, hence the - 1.
static_assert(sizeof Letters - 1 == frmOPGAVE3101::vakken);

// The cells of each word in reading order, in the order the words are played: words 0 to 5
// run down, 6 to 12 across. Each cell is written in three digits and a blank.
constexpr std::array<const char*, frmOPGAVE3101::woorden> Woordvakken{
    "000 001 002 003 004 005 006 007 008 009 010 ",
    "011 012 013 014 015 016 017 018 019 020 021 022 023 024 025 ",
    "026 027 028 029 030 ",
    "031 032 033 034 035 036 037 038 039 ",
    "040 041 042 043 044 045 046 047 048 049 050 ",
    "051 052 053 054 055 ",
    "056 057 058 059 033 060 ",
    "061 041 062 063 064 065 ",
    "066 027 067 068 069 036 070 071 072 043 ",
    "003 073 016 074 075 030 076 077 078 039 ",
    "079 080 006 081 019 082 083 084 085 ",
    "086 087 088 089 052 090 091 ",
    "092 024 093 094 095 096 097 098 099 100 054 ",
};

// Where the cells lie in the frame, word by word: the cells of a down word share a Left,
// those of an across word a Top. Cells are numbered in this order; a crossing belongs to
// its down word and is left out of the across word.
struct Woordligging {
    bool omlaag;
    int gedeeld;
    std::initializer_list<int> plaatsen;
};
// BURCHT, word 6, has six letters but five places: its H is cell 33, already placed by SCHOTLAND
// at Left 4920, in the gap between 4530 and 5310. All places together must number exactly 101, as
// the constructor gives each the next cell.
constexpr std::array<Woordligging, frmOPGAVE3101::woorden> Liggingen{{
    {true, 1560, {3540, 3840, 4170, 4440, 4770, 5100, 5370, 5700, 6030, 6360, 6660}},
    {true,
     2340,
     {2880, 3210, 3510, 3810, 4140, 4440, 4770, 5070, 5370, 5700, 6030, 6360, 6630, 6960, 7290}},
    {true, 3420, {3210, 3540, 3840, 4140, 4440}},
    {true, 4920, {1980, 2280, 2610, 2910, 3210, 3540, 3840, 4110, 4440}},
    {true, 6390, {2550, 2880, 3210, 3540, 3840, 4140, 4440, 4770, 5100, 5430, 5760}},
    {true, 5670, {6000, 6300, 6630, 6960, 7290}},
    {false, 2610, {3420, 3810, 4170, 4530, 5310}},
    {false, 2880, {6000, 6780, 7110, 7500, 7860}},
    {false, 3540, {3060, 3810, 4170, 4530, 5310, 5640, 6000}},
    {false, 4440, {1950, 2730, 3060, 3810, 4170, 4560}},
    {false, 5370, {810, 1170, 1950, 2730, 3090, 3450, 3840}},
    {false, 6300, {4110, 4500, 4890, 5280, 6060, 6420}},
    {false, 6960, {1950, 2730, 3090, 3450, 3810, 4200, 4560, 4920, 5280}},
}};
// Cells are a little larger than their spacing, so neighbours overlap: 405 wide at steps of about
// 360, and 345 high at steps of about 300.
constexpr int Vakbreedte = 405;
constexpr int Vakhoogte = 345;

// The drawings: the click area over each one in the frame and the clue it shows.
struct Tekening {
    Rect plaats;
    const char* uitleg;
};
// These follow the drawings, not the playing order of the words: drawing 0 is the coach, while
// KOETS is word 2.
constexpr std::array<Tekening, frmOPGAVE3101::woorden> Tekeningen{{
    {{630, 420, 2055, 1515}, "Dit rijtuig wordt door paarden voortgetrokken."},
    {{2700, 1410, 1665, 1035}, "Versterkt kasteel, dikwijls op een rots gebouwd."},
    {{4470, 240, 735, 1215}, "In dit land dragen de mannen rokjes."},
    {{5880, 480, 1215, 1455}, "Amerikaanse veedrijver."},
    {{7230, 510, 1005, 2235}, "Aan deze struik groeien rozen."},
    {{240, 2010, 1965, 795}, "Dit schip vervoert passagiers."},
    {{150, 2850, 1425, 825}, "Beugel om een paard te bestijgen."},
    {{240, 4230, 1245, 1095}, "Hoed gedragen door een jager."},
    {{6870, 3870, 1965, 1455}, "Hotel met een klein aantal kamers."},
    {{180, 5760, 1365, 1065}, "Muisachtig dier met vleugels."},
    {{2790, 6120, 1005, 705}, "Lamp die je gemakkelijk op zak kan steken."},
    {{4650, 4980, 1005, 1275}, "Zitje voor paardrijders."},
    {{210, 6990, 1275, 1005}, "Baardje dat een ring rond het gezicht vormt."},
}};

} // namespace

// lettervakken_ is declared last in the class, so the cells exist when it receives them. Its
// callbacks look up letters and marks at the moment of the call, after Form_Load has filled them.
frmOPGAVE3101::frmOPGAVE3101()
    : Oefenvenster(9),
      lettervakken_(*this, txtANTWOORD, MOD0709.huidig,
                    {.letter = [](int Index) { return MOD0709.sleutel[std::size_t(Index)]; },
                     .beantwoord = [this](int Index) { return opgelost(Index); },
                     .goed = [this](int Index) { goed(Index); },
                     .fout = [this](int Index) { fout(Index); }}) {
    setCaption("Kruisende woorden. Zie blaadje 29.");
    setBackColor(0x00FFE0A0);
    setDesignSize(12000, 9000);

    Label2.setCaption(" Vul het kruiswoordraadsel in. Het gele vakje kan je helpen.");
    Label2.setFont("MS Sans Serif", 12, true);
    Label2.setForeColor(0x00FF0000);
    Label2.setBackColor(0x0000FFFF);
    Label2.Move(690, 60, 7305, 465);

    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x00FFE0A0);
    Frame1.Move(30, 390, 9075, 8505);
    Image1.Move(240, 300);
    Image1.setPicture(LoadPicture(":/kruiswoord.png"));

    // Runs on across all words, so that the n-th place in Liggingen becomes cell n, the numbering
    // that Letters and Woordvakken use.
    int vak = 0;
    for (const Woordligging& ligging : Liggingen)
        for (int plaats : ligging.plaatsen) {
            TextBox& cel = txtANTWOORD[vak++];
            if (ligging.omlaag)
                cel.Move(ligging.gedeeld, plaats, Vakbreedte, Vakhoogte);
            else
                cel.Move(plaats, ligging.gedeeld, Vakbreedte, Vakhoogte);
            cel.setAlignment(Center);
            cel.setFont("MS Sans Serif", 8.25, true);
        }
    txtANTWOORD.onKeyPress(
        [this](int Index, int& KeyAscii) { txtANTWOORD_KeyPress(Index, KeyAscii); });
    txtANTWOORD.onClick([this](int Index) { txtANTWOORD_Click(Index); });

    for (int k = 0; k < woorden; ++k)
        lblFIGUUR[k].Move(Tekeningen[std::size_t(k)].plaats);
    lblFIGUUR.onClick([this](int Index) { lblFIGUUR_Click(Index); });

    Frame3.setCaption(" Klik op een tekening voor uitleg.");
    Frame3.setFont("MS Sans Serif", 8.25, true);
    Frame3.setBackColor(0x0000FFFF);
    Frame3.setForeColor(0x000000FF);
    Frame3.Move(8490, 2130, 3165, 1335);
    lblUITLEG.setFont("MS Sans Serif", 9.75, true);
    lblUITLEG.setForeColor(0x00008080);
    lblUITLEG.Move(360, 300, 2295, 885);

    picOEFNR.Move(90, 120);
    fraINFO.Move(6630, 7620);
    // The computer and the pictograms lie over the frames around them.
    picOEFNR.ZOrder(0);
    fraINFO.ZOrder(0);
    klaarinkader(Frame2, {.kader = {10050, 7770, 1455, 735},
                          .kaderkleur = 0x00FF8080,
                          .knop = {120, 120, 1215, 495},
                          .knopkleur = 0x00FFC0C0,
                          .rand = true});
}

void frmOPGAVE3101::Form_Load() {
    MOD0709.gedaan = QString(vakken, u'0');
    for (int i = 0; i < vakken; ++i)
        MOD0709.sleutel[std::size_t(i)] = QString(QChar(Letters[i]));
    // Play overwrites woordvakken, so each load starts from a fresh copy of the constant table.
    for (std::size_t w = 0; w < woorden; ++w) {
        woordvakken[w] = QString(Woordvakken[w]);
        MOD0709.woordenlijst[w] = QString(Tekeningen[w].uitleg);
    }
    lettervakken_.allesleeg();
    // The two-click flag of the other exercises.
    MOD0709.gekozen = 0;
    openen(9500, 6000, "015", "geluiden\\OP0309.wav", SND_ASYNC);
    woord = 0;
    MOD0709.huidig = 0;
    // A disabled box can't take the focus, so enabling comes first, here as in goed.
    txtANTWOORD[0].setEnabled(true);
    txtANTWOORD[0].SetFocus();
}

// Only the characters from "A" to "z" reach a cell.
void frmOPGAVE3101::txtANTWOORD_KeyPress(int, int& KeyAscii) {
    // A KeyAscii of 0 drops the key. Digits, blanks and Enter lie below "A", and accented letters
    // above "z".
    if (KeyAscii < 'A' || KeyAscii > 'z')
        KeyAscii = 0;
}

void frmOPGAVE3101::goed(int Index) {
    TextBox& cel = txtANTWOORD[Index];
    cel.setBackColor(0x00FF0000);
    cel.setForeColor(0x00FFFFFF);
    Refresh();
    gescoord(2);
    sndPlaySoundA("geluiden\\laser.wav", SND_NODEFAULT);
    // The mark must be set before volgendvak runs, or that would return this same cell again.
    MOD0709.gedaan[Index] = u'1';
    QString& tekst = woordvakken[std::size_t(woord)];
    // Relies on the cell being part of the current word. Cell 26 turns "026 027 " into "XXXX027 ";
    // replacing four characters keeps every later number at a multiple of four, and the blanks
    // prevent a match across two numbers.
    tekst.replace(tekst.indexOf(Format(Index, "000")), 4, "XXXX");
    const int volgende = volgendvak();
    if (volgende < 0) {
        einde();
        return;
    }
    txtANTWOORD[volgende].setEnabled(true);
    txtANTWOORD[volgende].SetFocus();
    MOD0709.huidig = volgende;
}

// Leaves the marks and huidig as they are, so the same cell stays the one to play.
void frmOPGAVE3101::fout(int) {
    sndPlaySoundA("geluiden\\beep.wav", SND_ASYNC);
    gescoord(1);
}

// Scans the current word from its start for the first unsolved cell and moves to the next word if
// there is none. With BURCHT solved up to cell 59, it passes sixteen X's, finds 33 solved through
// SCHOTLAND and returns 60.
int frmOPGAVE3101::volgendvak() {
    const QString& tekst = woordvakken[std::size_t(woord)];
    for (qsizetype k = 0; k < tekst.size();) {
        if (tekst[k] == u'X') {
            ++k;
            continue;
        }
        // A crossing from an earlier word still has its number in the text, so the X's alone don't
        // tell what is solved; gedaan does.
        const int n = int(Val(tekst.mid(k, 4)));
        if (!opgelost(n))
            return n;
        // A crossing solved in an earlier word.
        MOD0709.huidig = n;
        k += 4;
    }
    // Also reached when a word ends in a crossing, as the last word does with cell 54. No further
    // letter is needed for it.
    ++woord;
    if (woord == woorden)
        return -1;
    if (woord == 12) {
        Refresh();
        sndPlaySoundA("geluiden\\laser.wav", SND_NODEFAULT);
    }
    const QString& nieuw = woordvakken[std::size_t(woord)];
    const int eerste = int(Val(nieuw.mid(0, 4)));
    // Looks just one cell past a solved first cell. JAGERSHOED starts with cell 3, solved in
    // STIJGBEUGEL, so play begins at 73. A word starting with two solved crossings would need a
    // further search here.
    return opgelost(eerste) ? int(Val(nieuw.mid(4, 4))) : eerste;
}

// The applause plays with SND_ASYNC, so the pictogram and the closing steps don't wait for it.
void frmOPGAVE3101::einde() {
    picOEFNR.setEnabled(false);
    sndPlaySoundA("geluiden\\applause.wav", SND_ASYNC);
    toonpicto("015");
    afronden();
    cmdEINDE.SetFocus();
}

// Sends the focus from a solved cell back to the cell being played.
void frmOPGAVE3101::txtANTWOORD_Click(int Index) {
    if (opgelost(Index))
        txtANTWOORD[int(MOD0709.huidig)].SetFocus();
}

void frmOPGAVE3101::lblFIGUUR_Click(int Index) {
    lblUITLEG.setCaption(MOD0709.woordenlijst[std::size_t(Index)]);
    // Sleep blocks the program, so the clue has to be painted first; otherwise it would be cleared
    // again without having been seen.
    Refresh();
    Sleep(3000);
    lblUITLEG.setCaption(QString());
}

void frmOPGAVE3101::picOEFNR_Click() {
    sndPlaySoundA("geluiden\\OP0309.wav", SND_ASYNC);
    TextBox& cel = txtANTWOORD[int(MOD0709.huidig)];
    // The check keeps the focus from being set on a disabled cell.
    if (cel.Enabled())
        cel.SetFocus();
}

bool frmOPGAVE3101::opgelost(int Index) const {
    return MOD0709.gedaan[Index] == u'1';
}
