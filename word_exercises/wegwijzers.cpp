/*
 * Runs a signpost exercise as a chain of callbacks over two helpers, koppels_ for the arms and map
 * squares and lettervakken_ for the typed letters. The constructor lays out the window from a
 * Blad, and Form_Load then fills the answers that the callbacks compare and display. When the
 * pairs are complete, roosteropenen starts the typing phase; goed moves it on box by box,
 * roostervol switches to box 0, and a right letter there leads to einde. MOD0709.huidig holds the
 * current box throughout typing, and its value 0 also means that the grid is full.
 */
#include "word_exercises/wegwijzers.h"

#include "navigation/MOD0709.h"
#include "platform/services.h"
#include "platform/text.h"

#include <cstring>

using namespace platform;

namespace {

// The six arms of the signpost, 1 to 3 on the left from the top down, 4 to 6 on the right.
constexpr std::array<Rect, Wegwijzers::landen> Armen{{
    {2250, 990, 1710, 510},
    {2250, 1740, 1710, 510},
    {2250, 2490, 1710, 510},
    {4020, 990, 1725, 510},
    {4020, 1740, 1725, 510},
    {4020, 2490, 1725, 510},
}};

// The grid: each row of boxes at its top, the boxes of a row side by side.
constexpr std::array<int, Wegwijzers::landen> Rijboven{510, 870, 1230, 1590, 1950, 2310};
// The step is 15 less than the box width, so neighbouring boxes overlap by that much. Rijboven
// rises by 360, exactly Vakhoogte, so the rows touch.
constexpr int Vakstap = 330;
constexpr int Vakbreedte = 345;
constexpr int Vakhoogte = 360;
constexpr int Eersteletterboven = 150;

// Colours are written blue, green, red from the high byte down: 0x000080FF is red FF with green
// 80, hence orange.
constexpr Color Oranje = 0x000080FF;
constexpr Color Groen = 0x0000FF00;
constexpr Color Geel = 0x0000FFFF;
constexpr Color Rood = 0x000000FF;
constexpr Color Blauw = 0x00FF0000;
constexpr Color Donkerblauw = 0x00800000;
constexpr Color Lichtgeel = 0x00C0FFFF;
constexpr Color Roze = 0x00FFBFD4;

const QString Instructie = "geluiden\\OP0307A.wav";

// strlen counts bytes, while vakken() counts the characters of allelanden. The names must
// therefore keep to one byte per letter, or the number of boxes made and the number used drift
// apart.
int aantalletters(const Wegwijzers::Blad& blad) {
    int aantal = 0;
    for (const char* naam : blad.namen)
        aantal += int(std::strlen(naam));
    return aantal;
}

} // namespace

// The boxes are counted from blad because allelanden is still empty here; the extra one is box 0.
// Only a reference to blad is kept, so it must outlive the window.
Wegwijzers::Wegwijzers(const Blad& blad)
    : Oefenvenster(7), txtANTWOORD(Frame1, aantalletters(blad) + 1), blad_(blad),
      lettervakken_(*this, txtANTWOORD, MOD0709.huidig,
                    {.letter = [this](int Index) { return letter(Index); },
                     .beantwoord = [this](int Index) { return beantwoord(Index); },
                     .goed = [this](int Index) { goed(Index); },
                     .fout = [this](int Index) { fout(Index); }}) {
    setCaption("Op vakantie in het buitenland. Zie blaadje 22.");
    setBackColor(0x0080C0FF);
    setDesignSize(11880, 8595);

    Label2.setCaption(blad.titel);
    Label2.setBackColor(Geel);
    Label2.setForeColor(blad.titelkleur);
    Label2.setFont("MS Sans Serif", 12, true);
    Label2.Move(780, 90, 5070, 375);
    Label3.setCaption(" Klik op een wegwijzer en duid het land aan op de kaart.");
    Label3.setBackColor(Geel);
    Label3.setAlignment(Center);
    Label3.setFont("MS Sans Serif", 12);
    Label3.Move(120, 1260, 1890, 1290);

    Image2.setPicture(LoadPicture(blad.wegwijzer));
    Image2.Move(2130, 540, 3735, 2880);
    for (int i = 0; i < landen; ++i)
        lblKEUZE[i].Move(Armen[std::size_t(i)]);
    lblKEUZE.onClick([this](int Index) { koppels_.kies(Index); });
    Label1.Move(4890, 510, 465, 465);
    Label1.Click = [this] { Label1_Click(); };

    fraOPGAVE.setBorderStyle(0);
    fraOPGAVE.setBackColor(Blauw);
    fraOPGAVE.Move(5910, 0, 4845, 5205);
    // The map at its own size, cut by the frame.
    Image1.setPicture(LoadPicture(":/blad22_kaart.png"));
    // The negative top hides the upper 900 units of the map. The squares are placed relative to
    // the frame, so their coordinates do not include this shift.
    Image1.Move(60, -900);
    for (int i = 0; i < vierkantjes; ++i) {
        lblOPGAVE[i].setBackColor(Oranje);
        lblOPGAVE[i].setBorderStyle(1);
        lblOPGAVE[i].Move(blad.kaart[std::size_t(i)]);
    }
    lblOPGAVE.onClick([this](int Index) { koppels_.koppel(Index); });

    for (int i = 0; i < landen; ++i) {
        fraANTWOORD[i].setBorderStyle(0);
        fraANTWOORD[i].setBackColor(Lichtgeel);
        fraANTWOORD[i].Move(blad.links, 3480 + 420 * i, 3780, 375);
        lblLAND[i].setCaption(QString("Land %1 is ").arg(i + 1));
        lblLAND[i].setFont("MS Sans Serif", 9.75, true);
        lblLAND[i].Move(90, 60, 1050, 255);
        Label& antwoord = lblANTWOORD[i];
        antwoord.setBackColor(0x00FFFFFF);
        antwoord.setBorderStyle(1);
        antwoord.setAlignment(Center);
        antwoord.setFont("MS Sans Serif", 9.75, true);
        antwoord.Move(1170, 45, 2490, 285);
    }

    lblVERVOLG.setCaption(" Vul de namen van de landen in.");
    lblVERVOLG.setBackColor(Geel);
    lblVERVOLG.setForeColor(Donkerblauw);
    lblVERVOLG.setFont("MS Sans Serif", 9.75, true);
    lblVERVOLG.Move(5910, 5220, 3195, 255);
    lblVERVOLG.setVisible(false);

    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x00FFA5CF);
    Frame1.Move(blad.rooster);
    lblTITEL.setCaption("Die eerste letter vind je wel!");
    lblTITEL.setForeColor(blad.uitlegkleur);
    lblTITEL.setFont("MS Sans Serif", 9.75, true);
    lblTITEL.Move(120, 30, blad.kolom - 1020, 480);
    // The arrow pointing at the box of the first letter.
    const int punt = blad.kolom - 60;
    // With the present sizes the middle is 150 + 180 = 330. The shaft runs 720 units to a tip 60
    // left of the box, and both strokes of the head start 150 behind the tip.
    const int midden = Eersteletterboven + Vakhoogte / 2;
    Line1.setPoints(blad.kolom - 780, midden, punt, midden);
    Line2.setPoints(punt - 150, midden - 120, punt, midden);
    Line3.setPoints(punt - 150, midden + 120, punt, midden);
    for (Line* pijl : {&Line1, &Line2, &Line3}) {
        pijl->setBorderColor(Blauw);
        pijl->setBorderWidth(2);
    }
    Image3.setPicture(LoadPicture(blad.foto));
    Image3.Move(blad.fotoplaats);

    // Numbering starts at 1 and runs on across the rows, in the same name order in which Form_Load
    // joins allelanden. After a first name of six letters, the second row starts at box 7.
    // Changing one order without the other would put the answers in the wrong boxes.
    int vak = 1;
    for (int rij = 0; rij < landen; ++rij) {
        const int links = blad.rij[std::size_t(rij)];
        const int boven = Rijboven[std::size_t(rij)];
        Label& naam = lblLAND[landen + rij];
        naam.setCaption(QString("Land %1").arg(rij + 1));
        naam.setFont("MS Sans Serif", 8.25, true);
        naam.setAlignment(RightJustify);
        naam.Move(links - 810, boven + 60, 765, 255);
        const int letters = int(std::strlen(blad.namen[std::size_t(rij)]));
        for (int k = 0; k < letters; ++k)
            txtANTWOORD[vak++].Move(links + k * Vakstap, boven, Vakbreedte, Vakhoogte);
    }
    txtANTWOORD[0].Move(blad.kolom, Eersteletterboven, Vakbreedte, Vakhoogte);
    for (auto& lettervak : txtANTWOORD) {
        lettervak->setMaxLength(1);
        lettervak->setAlignment(Center);
        lettervak->setBackColor(Roze);
        lettervak->setFont("MS Sans Serif", 9.75, true);
    }
    // Must follow the loop, which gives box 0 the common font size as well.
    txtANTWOORD[0].setFontSize(blad.eersteletterpunt);
    txtANTWOORD.onClick([this](int Index) { txtANTWOORD_Click(Index); });

    picOEFNR.Move(90, 120);
    fraINFO.Move(blad.links, 6210);
    cmdEINDE.setBackColor(Lichtgeel);
    cmdEINDE.Move(blad.links + 3540, 6420, 1215, 495);
}

void Wegwijzers::Form_Load() {
    koppels_.beginnen();
    // The names are appended below, so without this a second load would double the answers and
    // shift the end of the grid. teksten keeps the spelling shown in the answer rows; allelanden
    // holds the capitals to be typed.
    allelanden.clear();
    for (int i = 0; i < landen; ++i) {
        MOD0709.teksten[std::size_t(i)] = QString(blad_.namen[std::size_t(i)]);
        lblOPGAVE[i].setCaption(QString());
        allelanden += MOD0709.teksten[std::size_t(i)].toUpper();
    }
    lettervakken_.allesleeg();
    Image3.setVisible(false);
    openen(1800, 7500, "045", Instructie, SND_NODEFAULT);
}

// An arm counts as done once it is chosen: it is chosen only once.
void Wegwijzers::armgekozen(int Index) {
    MOD0709.gedaan[Index] = u'1';
    lblANTWOORD[Index].setBackColor(Groen);
    lblANTWOORD[Index].Refresh();
    sndPlaySoundA("geluiden\\blip.wav", SND_ASYNC);
}

// One index serves the arm, the answer row, the name and the map square, so the first six squares
// in a Blad must follow the order of its names.
void Wegwijzers::landgevonden(int Index) {
    lblANTWOORD[Index].setCaption(MOD0709.teksten[std::size_t(Index)]);
    lblOPGAVE[Index].setBackColor(Groen);
    lblOPGAVE[Index].Refresh();
    sndPlaySoundA("geluiden\\bird.wav", SND_NODEFAULT);
    gescoord(2);
}

// A decoy, another country's place or a square already found; the arm waits on.
void Wegwijzers::verkeerdvierkantje() {
    sndPlaySoundA("geluiden\\type.wav", SND_NODEFAULT);
    sndPlaySoundA("geluiden\\F0507.wav", SND_ASYNC);
    gescoord(1);
}

void Wegwijzers::roosteropenen() {
    picOEFNR.setEnabled(false);
    toonpicto("135");
    lblVERVOLG.setVisible(true);
    // The box is enabled before it gets the focus, since a disabled control cannot take it; goed
    // and roostervol keep the same order.
    txtANTWOORD[1].setEnabled(true);
    txtANTWOORD[1].SetFocus();
    MOD0709.huidig = 1;
}

// A right letter: its colours, then the next box, the first-letter box once the grid is full,
// or the end.
void Wegwijzers::goed(int Index) {
    TextBox& vak = txtANTWOORD[Index];
    // The index is looked up as two digits, box 7 as "07". The blanks in the list prevent false
    // hits across neighbours: "03 11" does not contain "31", but "0311" would.
    if (QString(blad_.oplossingskolom).contains(Format(Index, "00"))) {
        vak.setBackColor(Rood);
        vak.setForeColor(Groen);
    } else {
        vak.setBackColor(Blauw);
        vak.setForeColor(Geel);
    }
    vak.Refresh();
    sndPlaySoundA("geluiden\\laser.wav", SND_ASYNC);
    gescoord(2);
    // Box 0 is tested first because it would otherwise pass the next test and lead back to box 1.
    // With 40 letters vakken() is 41: boxes 1 to 39 open their successor and box 40 calls
    // roostervol.
    if (Index == 0) {
        einde();
    } else if (Index < vakken() - 1) {
        MOD0709.huidig = Index + 1;
        txtANTWOORD[Index + 1].setEnabled(true);
        txtANTWOORD[Index + 1].SetFocus();
    } else {
        roostervol();
    }
}

// huidig stays as it is, so the same box remains the current one after a wrong letter.
void Wegwijzers::fout(int) {
    sndPlaySoundA("geluiden\\blip.wav", SND_ASYNC);
    gescoord(1);
}

void Wegwijzers::roostervol() {
    MOD0709.huidig = 0;
    Image3.setVisible(true);
    txtANTWOORD[0].setEnabled(true);
    txtANTWOORD[0].SetFocus();
}

void Wegwijzers::einde() {
    toonpicto("045");
    sndPlaySoundA("geluiden\\APPLAUSE.wav", SND_ASYNC);
    afronden();
    cmdEINDE.SetFocus();
}

// Whichever box is clicked, the focus returns to the current one, which keeps the typing in order.
void Wegwijzers::txtANTWOORD_Click(int) {
    txtANTWOORD[int(MOD0709.huidig)].SetFocus();
}

void Wegwijzers::picOEFNR_Click() {
    sndPlaySoundA(Instructie, SND_NODEFAULT);
}

void Wegwijzers::Label1_Click() {
    sndPlaySoundA("geluiden\\bird.wav", SND_ASYNC);
}

QString Wegwijzers::letter(int Index) const {
    // Box 0 has its own answer, so the grid letters sit one place lower in the string: after a
    // first name of six letters, box 7 reads position 6, the first letter of the second name.
    return Index == 0 ? QString(blad_.eersteletter) : allelanden.mid(Index - 1, 1);
}

// The boxes before the current one in the grid; all of them once the grid is full, and box 0
// as well once the exercise is completed.
bool Wegwijzers::beantwoord(int Index) const {
    // The order of these tests matters. Completion comes first, or box 0 would never count as
    // answered; box 0 comes next, or it would count as soon as huidig is 1. With huidig at 4,
    // boxes 1 to 3 are answered and box 4 is not.
    if (afgerond())
        return true;
    if (Index == 0)
        return false;
    return MOD0709.huidig == 0 || Index < MOD0709.huidig;
}
