/*
 * Lays out eight sentences and eight drawings, each drawing with an empty label below it, and
 * passes every click on them to koppels_, which answers through kiezen, goed, fout and einde. One
 * number stands for a sentence, its drawing and its answer label, so goed needs a single Index.
 * Form_Load copies the sentences to the shared MOD0709.teksten, and both the captions and the
 * answers are read from there.
 */
#include "word_exercises/frmOPGAVE1002.h"

#include "navigation/MOD0709.h"
#include "platform/services.h"

#include <array>

using namespace platform;

namespace {

// Sentence k belongs with drawing k; each is stored with a leading blank.
constexpr std::array<const char*, frmOPGAVE1002::zinnen> Zinnen{
    " Tijmo joue avec son copain.",
    " Il se couche.",
    " Tijmo se lève.",
    " Il fait ses exercices de vacances.",
    " Notre ami regarde la télévision.",
    " Il est midi, il mange.",
    " Il mange une tartine et il boit du lait.",
    " Notre garçon se lave.",
};

// Tops of the sentence labels inside Frame1. The last one ends at 4590 + 375 = 4965, within the
// frame's height of 5205.
constexpr std::array<int, frmOPGAVE1002::zinnen> Zinboven{330,  960,  1590, 2130,
                                                          2730, 3300, 3960, 4590};

// Drawing k and, under it, the label its sentence goes to. The drawings stand out of
// sentence order; drawing 6 is stretched over its place.
struct Tekening {
    const char* plaatje;
    Rect plaats;
    int labellinks, labelboven;
};
// Order matters here: row k must hold the drawing for Zinnen[k], as nothing else ties the two
// together. Drawing 0 ends at 4470 + 1200 = 5670 and its label starts just below, at 5790.
constexpr std::array<Tekening, frmOPGAVE1002::zinnen> Tekeningen{{
    {":/blad9_knikkers.png", {4380, 4470, 2655, 1200}, 3960, 5790},
    {":/blad9_slapen.png", {4320, 6270, 2700, 1200}, 3960, 7620},
    {":/blad9_opstaan.png", {750, 690, 2700, 1215}, 330, 2040},
    {":/blad9_huiswerk.png", {4320, 2580, 2670, 1230}, 3900, 3990},
    {":/blad9_televisie.png", {720, 6270, 2670, 1215}, 360, 7620},
    {":/blad9_middageten.png", {720, 4470, 2670, 1185}, 300, 5790},
    {":/blad9_ontbijt.png", {690, 2490, 2715, 1470}, 270, 3990},
    {":/blad9_wassen.png", {4350, 690, 2655, 1200}, 3930, 2040},
}};
constexpr int Uitgerekt = 6;

constexpr Color Zin = 0x00A0FFE0;
constexpr Color Gekozen = 0x0000FF00;
constexpr Color Gevonden = 0x0000FFFF;

} // namespace

frmOPGAVE1002::frmOPGAVE1002() : Oefenvenster(4) {
    setCaption("Franse zinnen. Zie blaadje 9.");
    setBackColor(0x0080FFE0);
    setDesignSize(11775, 8490);

    lblUITLEG.setCaption(" Klik eerst op een Franse zin en klik dan op de passende tekening.");
    lblUITLEG.setBackColor(0x0000FFFF);
    lblUITLEG.setFont("MS Sans Serif", 12, true);
    lblUITLEG.Move(720, 120, 8115, 375);

    Frame1.Move(7860, 630, 3795, 5205);
    for (int k = 0; k < zinnen; ++k) {
        Label& zin = lblOPGAVE[k];
        zin.setBackColor(Zin);
        zin.setBorderStyle(1);
        zin.setFont("MS Sans Serif", 8.25, true);
        zin.Move(150, Zinboven[std::size_t(k)], 3465, 375);
    }
    // The click changes no colour by itself; that is left to kiezen and goed, which koppels_ calls
    // back.
    lblOPGAVE.onClick([this](int Index) { koppels_.kies(Index); });

    for (int k = 0; k < zinnen; ++k) {
        const Tekening& t = Tekeningen[std::size_t(k)];
        Image& tekening = imgOPGAVE[k];
        tekening.setStretch(k == Uitgerekt);
        tekening.setPicture(LoadPicture(t.plaatje));
        tekening.Move(t.plaats);
        Label& antwoord = lblANTWOORD[k];
        antwoord.setBackColor(Zin);
        antwoord.setBorderStyle(1);
        antwoord.setFont("MS Sans Serif", 8.25, true);
        antwoord.Move(t.labellinks, t.labelboven, 3435, 375);
    }
    imgOPGAVE.onClick([this](int Index) { koppels_.koppel(Index); });

    picOEFNR.Move(60, 150);
    fraINFO.Move(8310, 5880, 3315, 915);
    klaarinkader(Frame2, {.kader = {10110, 6840, 1455, 645},
                          .kaderkleur = 0x0000C0C0,
                          .knop = {120, 90, 1215, 435},
                          .knopkleur = 0x00008080});
}

void frmOPGAVE1002::Form_Load() {
    for (std::size_t k = 0; k < zinnen; ++k)
        MOD0709.teksten[k] = QString(Zinnen[k]);
    koppels_.beginnen();
    for (int k = 0; k < zinnen; ++k)
        lblOPGAVE[k].setCaption(MOD0709.teksten[std::size_t(k)]);
    openen(7500, 7260, "045", "geluiden\\OP0304.wav", SND_NODEFAULT);
}

void frmOPGAVE1002::kiezen(int Index) {
    lblOPGAVE[Index].setBackColor(Gekozen);
    Refresh();
}

// The caption gets one more blank in front of the one stored with the sentence. Refresh paints it
// first, because sndPlaySoundA without SND_ASYNC holds the program until the sound has ended.
void frmOPGAVE1002::goed(int Index) {
    lblANTWOORD[Index].setCaption(u' ' + MOD0709.teksten[std::size_t(Index)]);
    Refresh();
    lblOPGAVE[Index].setBackColor(Gevonden);
    sndPlaySoundA("geluiden\\G0604.wav", SND_NODEFAULT);
    gescoord(2);
}

void frmOPGAVE1002::fout() {
    sndPlaySoundA("geluiden\\F0604.wav", SND_NODEFAULT);
    gescoord(1);
}

// Runs once koppels_ reports that all pairs are made. The instruction button is switched off
// before the applause, so that the spoken instruction can't be started again afterwards.
void frmOPGAVE1002::einde() {
    picOEFNR.setEnabled(false);
    sndPlaySoundA("geluiden\\clap.wav", SND_NODEFAULT);
    afronden();
    cmdEINDE.SetFocus();
}

// Replays the instruction of Form_Load, with SND_ASYNC so that the child can go on clicking while
// it sounds.
void frmOPGAVE1002::picOEFNR_Click() {
    sndPlaySoundA("geluiden\\OP0304.wav", SND_ASYNC);
}
