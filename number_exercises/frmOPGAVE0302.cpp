/*
 * Runs an exercise on divisors in three phases. First the child types every divisor of four
 * numbers, column by column; then it clicks the divisors that all four share; last it types the
 * greatest common divisor that the question asks for. MOD0709.klikfase is -1 only during the
 * clicking, and MOD0709.huidigvak holds the current box while typing, 30 while clicking and 32
 * during the question. The handlers read these two to decide what a key or click means, so both
 * must change together at each step.
 */
#include "number_exercises/frmOPGAVE0302.h"

#include "navigation/MOD0709.h"
#include "platform/keys.h"
#include "platform/services.h"
#include "platform/text.h"

using namespace platform;

namespace {

constexpr Color Oranje = 0x0080C0FF; // a box not reached yet, and the column heads
constexpr Color Geel = 0x0000FFFF;   // the current box and every box answered before it
constexpr Color Groen = 0x0000FF00;  // a box holding a common divisor that was clicked
constexpr Color Rood = 0x000000FF;
constexpr Color Donkerblauw = 0x00800000;
constexpr Color Lichtcyaan = 0x00FFFFC0;

const QString Instructie = "geluiden\\OP0301.wav";

// The two data sets, chosen by MOD0709.soort.
struct Reeks {
    // Short numbers are padded with blanks in front, so the fourth number of " 20 40 70100" is cut
    // from position 9 as "100".
    const char* getallen; // the four column numbers, three characters each
    // Each divisor takes three digits and a blank, so a search for three digits can only hit a
    // whole entry: 2 is sought as "002" and does not match inside "012 ".
    std::array<const char*, frmOPGAVE0302::kolommen> delers;
    const char* vraag;
    const char* gemeen; // the common divisors, to be clicked
    // Each common divisor stands in all four columns. In the first set that gives 4 x (1 + 2 + 3 +
    // 6) = 48, in the second 4 x (1 + 2 + 5 + 10) = 72. A change to the divisors must change this
    // sum too.
    int groensom;       // the sum of the green boxes once every common divisor is clicked
    // The question covers only some of the columns, so the answer need not be among the common
    // divisors: 12 divides 24 and 36 but not 30.
    int grootste;       // the greatest common divisor asked
};
constexpr std::array<Reeks, 2> Reeksen{{
    {" 12 24 30 36",
     {"001 002 003 004 006 012 ", "001 002 003 004 006 008 012 024 ",
      "001 002 003 005 006 010 015 030 ", "001 002 003 004 006 009 012 018 036 "},
     "De grootste gemeenschappelijke deler van 24 en 36 is: ",
     "001 002 003 006 ",
     48,
     12},
    {" 20 40 70100",
     {"001 002 004 005 010 020 ", "001 002 004 005 008 010 020 040 ",
      "001 002 005 007 010 014 035 070 ", "001 002 004 005 010 020 025 050 100 "},
     "De grootste gemeenschappelijke deler van 20, 40 en 100 is: ",
     "001 002 005 010 ",
     72,
     20},
}};

const Reeks& reeks() {
    // Every variant other than 1 gets the first set.
    return Reeksen[MOD0709.soort == 1 ? 1 : 0];
}

// The first answer box of each column, and the most characters a box of it takes.
struct Kolom {
    int eerste;
    int lengte;
};
// The columns hold 6, 8, 8 and 9 boxes, as many as their numbers have divisors. Only the last
// takes three characters, because of the divisor 100.
constexpr std::array<Kolom, frmOPGAVE0302::kolommen> Kolommen{{{0, 2}, {6, 2}, {14, 2}, {22, 3}}};
constexpr std::array<int, 9> Vakboven{270, 720, 1200, 1680, 2160, 2640, 3120, 3600, 4080};
constexpr std::array<int, frmOPGAVE0302::kolommen> Koplinks{0, 990, 1980, 3000};
constexpr std::array<int, frmOPGAVE0302::kolommen> Kolomlinks{0, 990, 1980, 2970};

// Column 3 once all nine of its divisors are found.
const QString Kolom3Gevonden = QString("XXX ").repeated(9);

void kader(Label& label, Color achter, Color voor, double punten) {
    label.setBackColor(achter);
    label.setForeColor(voor);
    label.setFont("MS Sans Serif", punten, true);
}

} // namespace

frmOPGAVE0302::frmOPGAVE0302() : Oefenvenster(1) {
    setCaption("De delers. Zie blaadje 2.");
    setBackColor(0x00FFFF80);
    setDesignSize(11880, 8490);

    const std::array<TextBox*, 2> regels{&Text1, &Text2};
    for (TextBox* regel : regels) {
        regel->setBorderStyle(0);
        regel->setBackColor(Geel);
        regel->setForeColor(Donkerblauw);
        regel->setFont("MS Sans Serif", 12, true);
        regel->setLocked(true);
        regel->setTabStop(false);
    }
    Text1.setText(" Eerst moet je ALLE delers invullen. ");
    Text1.Move(1140, 120, 4455, 465);
    Text2.setText(" Klik dan op de gemeenschappelijke delers. ");
    Text2.Move(1140, 510, 5325, 465);

    Image1.setStretch(true);
    Image1.setPicture(LoadPicture(":/blad2_tafel.png"));
    Image1.Move(360, 990, 7875, 4005);

    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x00FFC0FF);
    Frame1.Move(2190, 2490, 4005, 5025);
    for (int k = 0; k < kolommen; ++k) {
        Label& kop = lblOPGAVE[k];
        kop.Move(Koplinks[std::size_t(k)], 0, 975, 375);
        kop.setBackColor(Oranje);
        kop.setAlignment(Center);
        kop.setFont("MS Sans Serif", 9.75, true);
        Frame2[k].setBorderStyle(0);
        Frame2[k].setBackColor(0x00C0E0FF);
        Frame2[k].Move(Kolomlinks[std::size_t(k)], 390, 975, 4635);
    }
    for (int i = 0; i < vakken; ++i) {
        const Kolom& k = Kolommen[std::size_t(kolom(i))];
        TextBox& vak = txtANTWOORD[i];
        // The row is counted from the column's first box: box 16 is in column 2, which starts at
        // 14, so it gets row 2 at 1200.
        vak.Move(210, Vakboven[std::size_t(i - k.eerste)], 645, 375);
        vak.setBackColor(Oranje);
        vak.setAlignment(Center);
        vak.setFont("MS Sans Serif", 12, true);
        vak.setMaxLength(k.lengte);
    }
    txtANTWOORD.onKeyPress(
        [this](int Index, int& KeyAscii) { txtANTWOORD_KeyPress(Index, KeyAscii); });
    txtANTWOORD.onClick([this](int Index) { txtANTWOORD_Click(Index); });

    // Frame 4 holds no answer boxes; it is the coloured ground for "Klaar".
    klaarinkader(Frame2[4], {.kader = {300, 6120, 1815, 855},
                             .kaderkleur = 0x00C0FFC0,
                             .knop = {300, 180, 1215, 495},
                             .knopkleur = Groen});

    lblVERVOLG.setVisible(false);
    kader(lblVERVOLG, Rood, Geel, 12);
    lblVERVOLG.setCaption(" Klik nu de                     gemeenschappelijke    delers aan.");
    lblVERVOLG.Move(8460, 2970, 2715, 1005);

    lblVRAAG.setVisible(false);
    kader(lblVRAAG, Rood, Geel, 13.5);
    lblVRAAG.Move(300, 7590, 0, 360);
    // The width follows the caption set in Form_Load, and openvraag measures it to place the
    // answer box.
    lblVRAAG.setAutoSize(true);

    txtGEMEEN.setVisible(false);
    txtGEMEEN.setBorderStyle(0);
    txtGEMEEN.setBackColor(Rood);
    txtGEMEEN.setForeColor(Lichtcyaan);
    txtGEMEEN.setAlignment(Center);
    txtGEMEEN.setFont("MS Sans Serif", 13.5, true);
    txtGEMEEN.setMaxLength(4);
    txtGEMEEN.Move(0, 7590, 735, 360);
    txtGEMEEN.KeyPress = [this](int& KeyAscii) { txtGEMEEN_KeyPress(KeyAscii); };
    txtGEMEEN.Click = [this] { txtGEMEEN_Click(); };

    lblPUNT.setVisible(false);
    kader(lblPUNT, Rood, Geel, 13.5);
    lblPUNT.setCaption(".");
    lblPUNT.Move(0, 7590, 255, 360);

    picOEFNR.Move(60, 90);
    fraINFO.Move(7980, 0);
}

int frmOPGAVE0302::kolom(int Index) {
    // Searches back from the last column: for box 13 it passes the starts 22 and 14 and stops at
    // 6, column 1. Index must not be negative, or the search would run below column 0.
    int k = kolommen - 1;
    while (Index < Kolommen[std::size_t(k)].eerste)
        --k;
    return k;
}

void frmOPGAVE0302::Form_Load() {
    const Reeks& r = reeks();
    MOD0709.getallen[0] = QString(r.getallen);
    // Working copies, because each divisor found is crossed out in them while the table stays
    // whole for the next time.
    for (std::size_t k = 0; k < kolommen; ++k)
        delers[k] = QString(r.delers[k]);
    lblVRAAG.setCaption(QString(r.vraag));
    for (int k = 0; k < kolommen; ++k)
        lblOPGAVE[k].setCaption(MOD0709.getallen[0].mid(3 * k, 3));
    for (auto& vak : txtANTWOORD)
        vak->setEnabled(false);
    // Set before the window is shown, because a click on a box or on the little computer uses it
    // as an index.
    MOD0709.huidigvak = 0;
    openen(7500, 6100, "123", Instructie, SND_ASYNC);
    txtGEMEEN.setLocked(false);
    TextBox& eerste = txtANTWOORD[0];
    eerste.setEnabled(true);
    eerste.setBackColor(Geel);
    eerste.SetFocus();
    MOD0709.klikfase = 0;
}

// Cleans the typed number in the box itself: no blanks, no leading zeros. A point or a comma
// is not judged at all; the child is told and the box emptied.
frmOPGAVE0302::Invoer frmOPGAVE0302::opschonen(TextBox& vak) {
    QString tekst = vak.Text();
    if (tekst.contains(u',') || tekst.contains(u'.')) {
        MsgBox("Gebruik geen punt en geen komma!", " ");
        vak.setText(QString());
        Refresh();
        return Invoer::Melding;
    }
    tekst.remove(u' ');
    // "012" becomes "12", and "0" becomes empty.
    while (tekst.startsWith(u'0'))
        tekst.remove(0, 1);
    vak.setText(tekst);
    Refresh();
    for (QChar c : tekst)
        if (c < u'0' || c > u'9')
            return Invoer::Fout;
    // An empty text gets here too. Its value is 0, which is in no list and is no answer to the
    // question, so it is counted as wrong.
    return Invoer::Getal;
}

void frmOPGAVE0302::txtANTWOORD_KeyPress(int Index, int& KeyAscii) {
    if (MOD0709.klikfase == -1 || MOD0709.huidigvak >= vakken || KeyAscii != KeyEnter ||
        !beoordelen(Index, MOD0709.huidigvak))
        return;
    TextBox& vak = txtANTWOORD[Index];
    const Invoer invoer = opschonen(vak);
    if (invoer == Invoer::Melding)
        return;
    QString& lijst = delers[std::size_t(kolom(Index))];
    // The divisors of a column may come in any order, since the whole list is searched. In the
    // first column, 6 is found as "006" at position 20 of the list.
    const qsizetype plaats =
        invoer == Invoer::Getal ? lijst.indexOf(Format(Val(vak.Text()), "000")) : -1;
    if (plaats < 0) {
        foutdeler(Index);
        return;
    }
    goeddeler();
    // Crossing out makes a repeated divisor wrong. The three characters keep the list's length, so
    // the finished last column equals nine times "XXX ".
    lijst.replace(plaats, 3, "XXX");
    // A divisor found stays as it was typed.
    vak.setLocked(true);
    // Earlier columns need no such test: each has one box per divisor, so its list is used up just
    // when the next index enters the next column. In the last column this return also keeps Index
    // + 1 from going past box 30.
    if (kolom(Index) == kolommen - 1 && lijst == Kolom3Gevonden) {
        eindedelers();
        return;
    }
    TextBox& volgende = txtANTWOORD[Index + 1];
    volgende.setEnabled(true);
    volgende.SetFocus();
    volgende.setBackColor(Geel);
    MOD0709.huidigvak = Index + 1;
}

void frmOPGAVE0302::goeddeler() {
    sndPlaySoundA("geluiden\\ding.wav", SND_NODEFAULT);
    gescoord(2);
}

void frmOPGAVE0302::foutdeler(int Index) {
    sndPlaySoundA("geluiden\\beep.wav", SND_NODEFAULT);
    gescoord(1);
    txtANTWOORD[Index].setText(QString());
    MOD0709.huidigvak = Index;
}

// The last divisor is found: from now on the boxes only take clicks.
void frmOPGAVE0302::eindedelers() {
    // The replay handler uses huidigvak as a box index, and the 32 set later lies beyond the last
    // box, so its clicks must stop here.
    picOEFNR.setEnabled(false);
    MOD0709.huidigvak = 30;
    MOD0709.klikfase = -1;
    lblVERVOLG.setVisible(true);
    toonpicto("045");
    for (auto& vak : txtANTWOORD)
        vak->setLocked(true);
}

void frmOPGAVE0302::txtANTWOORD_Click(int Index) {
    // While typing, a click only returns the focus to the current box. During the question 32
    // names no box, so the focus goes to "Klaar" instead.
    if (MOD0709.klikfase == -1 && MOD0709.huidigvak != 32) {
        klik(Index);
        return;
    }
    if (MOD0709.huidigvak == 32)
        cmdEINDE.SetFocus();
    else
        txtANTWOORD[int(MOD0709.huidigvak)].SetFocus();
}

void frmOPGAVE0302::klik(int Index) {
    // A green box has been scored already, and so have its equals in the other columns.
    if (txtANTWOORD[Index].BackColor() == Groen)
        return;
    const QString getal = Format(Val(txtANTWOORD[Index].Text()), "000");
    if (!QString(reeks().gemeen).contains(getal)) {
        sndPlaySoundA("geluiden\\chord.wav", SND_NODEFAULT);
        gescoord(1);
        return;
    }
    sndPlaySoundA("geluiden\\ding.wav", SND_NODEFAULT);
    gescoord(2);
    double som = 0;
    for (auto& vak : txtANTWOORD) {
        // One click colours the same divisor in every column. The sum is taken afresh from the
        // colours, and a box turned green in this pass counts at once: in the first set, clicking
        // 6 gives 24, then 3 gives 36, 2 gives 44 and 1 gives 48.
        if (Val(vak->Text()) == Val(getal))
            vak->setBackColor(Groen);
        if (vak->BackColor() == Groen)
            som += Val(vak->Text());
    }
    if (som == reeks().groensom)
        openvraag();
}

void frmOPGAVE0302::openvraag() {
    // Both values change before the focus moves: 32 shuts the typing and 0 the clicking, so from
    // here Enter is judged only in txtGEMEEN.
    MOD0709.huidigvak = 32;
    MOD0709.klikfase = 0;
    toonpicto("123");
    lblVRAAG.setVisible(true);
    lblPUNT.setVisible(true);
    // Placed from left to right, each from the one before. With a question 6000 wide at 300, the
    // box comes at 6300 and the point at 6300 + 735 + 2 = 7037.
    txtGEMEEN.setLeft(lblVRAAG.Left() + lblVRAAG.Width());
    lblPUNT.setLeft(txtGEMEEN.Left() + txtGEMEEN.Width() + 2);
    txtGEMEEN.setVisible(true);
    txtGEMEEN.SetFocus();
}

void frmOPGAVE0302::txtGEMEEN_KeyPress(int& KeyAscii) {
    // The lock set by the right answer stops a further Enter from scoring again.
    if (KeyAscii != KeyEnter || txtGEMEEN.Locked())
        return;
    const Invoer invoer = opschonen(txtGEMEEN);
    if (invoer == Invoer::Melding)
        return;
    // The Fout test is needed beside the value, because Val reads the leading digits and would
    // take "12a" for 12.
    if (invoer == Invoer::Fout || Val(txtGEMEEN.Text()) != reeks().grootste) {
        gescoord(1);
        sndPlaySoundA("geluiden\\F0101.wav", SND_NODEFAULT);
        txtGEMEEN.setText(QString());
        return;
    }
    gescoord(2);
    sndPlaySoundA("geluiden\\Applause.wav", SND_NODEFAULT);
    toonpicto("045");
    txtGEMEEN.setLocked(true);
    afronden();
    cmdEINDE.SetFocus();
}

void frmOPGAVE0302::txtGEMEEN_Click() {
    // Until the right answer is given, the click leaves the focus in the box.
    if (txtGEMEEN.Locked())
        cmdEINDE.SetFocus();
}

void frmOPGAVE0302::picOEFNR_Click() {
    sndPlaySoundA(Instructie, SND_ASYNC);
    // The index is valid because this handler is switched off before huidigvak passes the last
    // box.
    TextBox& vak = txtANTWOORD[int(MOD0709.huidigvak)];
    if (vak.Enabled())
        vak.SetFocus();
}
