/*
 * Gives a spoken dictation of fifteen words through five boxes, used three times. MOD0709.soort
 * counts the series from 0 and huidig the box from 1, so soort * 5 + box is the number of both the
 * sound and the key. Start plays the first word and opens box 1; Enter then compares the box with
 * its key. A right word opens the next box, the next series or the end, and a miss empties the box
 * and plays the word again. vlag is -1 after an odd number of misses on the current word.
 */
#include "word_exercises/frmOPGAVE0801.h"

#include "navigation/MOD0709.h"
#include "platform/keys.h"
#include "platform/services.h"
#include "platform/text.h"

#include <array>

using namespace platform;

namespace {

constexpr int Woorden = frmOPGAVE0801::woorden;
constexpr int Vakken = frmOPGAVE0801::vakken;

// Word n (1 to 15) is spoken by "geluiden\dictee" + n in three digits + ".wav".
constexpr std::array<const char*, Woorden> Dictee{
    "'s morgens",    "Brek",         "modder",     "zenuwachtig",   "plezier",
    "teleurgesteld", "begrijpelijk", "verstrooid", "onmiddellijk",  "verrassing",
    "professor",     "zorgvuldig",   "Maastricht", "prinsheerlijk", "Ardennen",
};

// The tops of boxes 1 to 5; box 1 is a little narrower than the others.
constexpr std::array<int, Vakken> Vakboven{3480, 4080, 4680, 5310, 5910};
constexpr int Vaklinks = 1740;

constexpr Color Grijs = 0x00E0E0E0; // not yet reached in this series
constexpr Color Geel = 0x0000FFFF;  // the current box
// Also tested as a state: txtANTWOORD_Click knows an answered box by this colour.
constexpr Color Wit = 0x00FFFFFF;   // answered

const QString Instructie = "geluiden\\OP0303.wav";

} // namespace

frmOPGAVE0801::frmOPGAVE0801() : Oefenvenster(3) {
    setCaption("Dictee. Zie blaadje 7.");
    setBackColor(0x00FF7FFF);
    setDesignSize(11880, 8595);

    Label1[0].setCaption(" Luister aandachtig naar de     gedicteerde woorden.");
    Label1[0].setForeColor(0x00FF0000);
    Label1[0].Move(810, 180, 3615, 765);
    Label1[1].setCaption(" Let op leestekens en hoofdletters!");
    Label1[1].setForeColor(0x000000FF);
    Label1[1].Move(810, 1110, 4575, 405);
    for (auto& label : Label1) {
        label->setFont("Arial", 14.25);
        label->setBackColor(0x0000FFFF);
    }

    // The answer boxes lie on the scroll.
    Image1.setPicture(LoadPicture(":/blad7_rol.png"));
    Image1.Move(360, 2100, 3930, 5355);

    cmdSTART.setCaption("Start");
    cmdSTART.setFont("MS Sans Serif", 12, true);
    cmdSTART.setBackColor(0x00FF80FF);
    cmdSTART.Move(3390, 2250, 855, 525);
    cmdSTART.Click = [this] { cmdSTART_Click(); };

    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x00C000C0);
    Frame1.Move(4620, 2220, 2175, 615);
    Frame1.setVisible(false);
    cmdWOORD.setCaption("Herhaal het woord.");
    cmdWOORD.setFont("MS Sans Serif", 8.25, true);
    cmdWOORD.setBackColor(0x00FFC0FF);
    cmdWOORD.Move(150, 90, 1935, 435);
    cmdWOORD.Click = [this] { cmdWOORD_Click(); };

    for (int b = 1; b <= Vakken; ++b) {
        TextBox& tekstvak = vak(b);
        // Boxes count from 1 and Vakboven from 0, hence b - 1. The index set here is what the
        // handlers get and pass to vak().
        tekstvak.setIndex(b);
        tekstvak.Move(Vaklinks, Vakboven[std::size_t(b - 1)], b == 1 ? 2085 : 2115, 465);
        tekstvak.setBorderStyle(0);
        tekstvak.setAlignment(Center);
        tekstvak.setFont("MS Sans Serif", 12, true);
        tekstvak.setMaxLength(15);
        tekstvak.setBackColor(Grijs);
    }
    txtANTWOORD.onKeyPress(
        [this](int Index, int& KeyAscii) { txtANTWOORD_KeyPress(Index, KeyAscii); });
    txtANTWOORD.onClick([this](int Index) { txtANTWOORD_Click(Index); });

    lblJUIST.setForeColor(0x000000FF);
    lblJUIST.setFont("MS Sans Serif", 9.75, true);
    lblJUIST.Move(4680, Vakboven[0], 1875, 675);
    lblJUIST.setVisible(false);

    picOEFNR.setBackColor(0x00FF80FF);
    picOEFNR.Move(90, 120);
    fraINFO.Move(5880, 180);
    klaarinkader(Frame2, {.kader = {7110, 4620, 1455, 735},
                          .kaderkleur = 0x00C000C0,
                          .knop = {120, 120, 1215, 495},
                          .knopkleur = 0x00FFC0FF,
                          .rand = true});
}

// Fills entries 1 to 15, so word n and its sound share a number and entry 0 is left as it is. The
// boxes are closed until Start.
void frmOPGAVE0801::Form_Load() {
    for (std::size_t n = 1; n <= Woorden; ++n) {
        MOD0709.woordenlijst[n] = QString(Dictee[n - 1]);
        MOD0709.sleutel[n] = MOD0709.woordenlijst[n];
    }
    if (MOD0709.toonscore == -1)
        toonscorebord(6000, 7000);
    toonpicto("045");
    MOD0709.vlag = 0;
    MOD0709.huidig = 1;
    verschijnen();
    cmdSTART.SetFocus();
    Sleep(1000);
    sndPlaySoundA(Instructie, SND_ASYNC);
    MOD0709.soort = 0;
    for (auto& tekstvak : txtANTWOORD)
        tekstvak->setEnabled(false);
    lblJUIST.setVisible(false);
}

void frmOPGAVE0801::cmdSTART_Click() {
    Frame1.setVisible(true);
    // Paints the frame now, since the sound below holds the window until the word has been spoken.
    Frame1.Refresh();
    cmdSTART.setEnabled(false);
    picOEFNR.setEnabled(false);
    toonpicto("012");
    MOD0709.dicteenr = MOD0709.soort * Vakken + 1;
    speel(int(MOD0709.dicteenr));
    vak(1).setEnabled(true);
    vak(1).SetFocus();
    vak(1).setBackColor(Geel);
}

// Box 3 in series 1 replays word 1 * 5 + 3 = 8. No answer is counted, and the focus goes back to
// the box because the click took it away.
void frmOPGAVE0801::cmdWOORD_Click() {
    speel(MOD0709.soort * Vakken + int(MOD0709.huidig));
    vak(int(MOD0709.huidig)).SetFocus();
}

// Enter judges the current box; an answered box is not judged again.
void frmOPGAVE0801::txtANTWOORD_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != KeyEnter || !beoordelen(Index, MOD0709.huidig))
        return;
    const int n = MOD0709.soort * Vakken + Index;
    lblJUIST.setCaption(MOD0709.sleutel[std::size_t(n)]);
    // Nothing is stripped or folded here: "maastricht" is wrong for "Maastricht", and so is "s
    // morgens" without its apostrophe.
    if (vak(Index).Text() == MOD0709.sleutel[std::size_t(n)])
        goed(Index, n);
    else
        fout(Index, n);
}

// After box 3 of series 1, with n = 8, box 3 turns white, word 9 is spoken and box 4 opens. Box 5
// raises soort, which leads to the next series or, at 3, to the end.
void frmOPGAVE0801::goed(int b, int n) {
    MOD0709.vlag = 0;
    gescoord(2);
    if (b < Vakken) {
        vak(b).setBackColor(Wit);
        MOD0709.dicteenr = n + 1;
        speel(n + 1);
        TextBox& volgende = vak(b + 1);
        volgende.setEnabled(true);
        volgende.SetFocus();
        volgende.setBackColor(Geel);
        MOD0709.huidig = b + 1;
        return;
    }
    ++MOD0709.soort;
    if (MOD0709.soort == 3)
        einde();
    else
        volgendereeks();
}

// Each miss replays the word; every second miss in a row also shows the right word.
void frmOPGAVE0801::fout(int b, int n) {
    // Misses alternate: the first sets vlag to -1 and only replays, the second clears it and shows
    // the word for two and a half seconds, the third is treated as a first again.
    if (MOD0709.vlag != -1) {
        MOD0709.vlag = -1;
        gescoord(1);
        vak(b).setText(QString());
        MOD0709.dicteenr = n;
        sndPlaySoundA("geluiden\\chord.wav", SND_NODEFAULT);
        speel(n);
        return;
    }
    MOD0709.vlag = 0;
    sndPlaySoundA("geluiden\\chord.wav", SND_NODEFAULT);
    gescoord(1);
    vak(b).setText(QString());
    MOD0709.dicteenr = n;
    speel(n);
    lblJUIST.setVisible(true);
    lblJUIST.setTop(vak(b).Top());
    // Sleep blocks the window, so the label must be painted before it.
    lblJUIST.Refresh();
    Sleep(2500);
    lblJUIST.setVisible(false);
}

// The same five boxes, empty again, for the next five words.
void frmOPGAVE0801::volgendereeks() {
    for (auto& tekstvak : txtANTWOORD) {
        tekstvak->setText(QString());
        tekstvak->setBackColor(Grijs);
        tekstvak->setEnabled(false);
    }
    MOD0709.dicteenr = MOD0709.soort * Vakken + 1;
    speel(int(MOD0709.dicteenr));
    vak(1).setEnabled(true);
    vak(1).setBackColor(Geel);
    vak(1).SetFocus();
    MOD0709.huidig = 1;
}

// The dictation is stored as the sheet's only variant.
void frmOPGAVE0801::einde() {
    for (auto& tekstvak : txtANTWOORD) {
        tekstvak->setBackColor(Wit);
        tekstvak->Refresh();
        tekstvak->setEnabled(false);
    }
    cmdWOORD.setEnabled(false);
    toonpicto("045");
    sndPlaySoundA("geluiden\\APPLAUSE.wav", SND_NODEFAULT);
    // soort stands at 3 by now and must be 0 again before afronden(), to match the single variant.
    MOD0709.soort = 0;
    afronden();
    picOEFNR.setEnabled(false);
    cmdEINDE.SetFocus();
}

// Answered boxes stay enabled within a series, so a click could reach them; the focus is sent on
// to the current box.
void frmOPGAVE0801::txtANTWOORD_Click(int Index) {
    if (vak(Index).BackColor() == Wit)
        vak(int(MOD0709.huidig)).SetFocus();
}

void frmOPGAVE0801::picOEFNR_Click() {
    sndPlaySoundA(Instructie, SND_NODEFAULT);
    TextBox& tekstvak = vak(int(MOD0709.huidig));
    if (tekstvak.Enabled())
        tekstvak.SetFocus();
}

// Word 7 plays "geluiden\dictee007.wav". Without SND_ASYNC the call returns only when the sound
// has ended, so the steps after it wait for the word.
void frmOPGAVE0801::speel(int n) {
    sndPlaySoundA("geluiden\\dictee" + Format(n, "000") + ".wav", SND_NODEFAULT);
}
