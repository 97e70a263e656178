/*
 * Shows one of two series of ten abbreviations with the story that goes with it, and judges what
 * is typed beside each. MOD0709.soort picks the series, and Form_Load copies its keys and
 * written-out forms to the shared MOD0709.sleutel. The object antwoorden handles the boxes and
 * calls back: isgoed compares the typed text with the key, goed and fout give the response and the
 * score, and einde closes the exercise. Form_Load must therefore have filled the keys before an
 * answer is judged.
 */
#include "word_exercises/frmOPGAVE2102.h"

#include "navigation/MOD0709.h"
#include "platform/services.h"

#include <array>

using namespace platform;

namespace {

// The distance in MOD0709.sleutel between a box's key and its written-out form: box 3 has its key
// at 3 and its form at 13.
constexpr int Rijen = frmOPGAVE2102::vakken;

// The written-out form is what the box shows once it is right; the key is the same in
// capitals without blanks and full stops.
struct Afkorting {
    const char* afkorting;
    const char* sleutel;
    const char* voluit;
};
using Reeks = std::array<Afkorting, Rijen>;
// The first index is MOD0709.soort. Each series belongs with one story: the abbreviations in
// Label1 come from series 0, those in Label2 from series 1.
const std::array<Reeks, 2> Reeksen{{
    {{
        {"m.a.w.", "METANDEREWOORDEN", "met andere woorden"},
        {"nr.", "NUMMER", "nummer"},
        {"blz.", "BLADZIJDE", "bladzijde"},
        {"nl.", "NAMELIJK", "namelijk"},
        {"d.w.z.", "DATWILZEGGEN", "dat wil zeggen"},
        {"o.a.", "ONDERANDERE", "onder andere"},
        {"enz.", "ENZOVOORT", "enzovoort"},
        {"a.u.b.", "ALSTUBLIEFT", "alstublieft"},
        {"z.o.z.", "ZIEOMMEZIJDE", "zie ommezijde"},
        {"tel.", "TELEFOON", "telefoon"},
    }},
    {{
        {"a.s.", "AANSTAANDE", "aanstaande"},
        {"bv.", "BIJVOORBEELD", "bijvoorbeeld"},
        {"i.p.v.", "INPLAATSVAN", "in plaats van"},
        {"d.m.v.", "DOORMIDDELVAN", "door middel van"},
        {"pag.", "PAGINA", "pagina"},
        {"opp.", "OPPERVLAKTE", "oppervlakte"},
        {"o.m.", "ONDERMEER", "onder meer"},
        {"i.v.m.", "INVERBANDMET", "in verband met"},
        {"t.e.m.", "TOTENMET", "tot en met"},
        {"max.", "MAXIMUM", "maximum"},
    }},
}};

// In the first variant "onder anderen" is right as well, and the box keeps that form.
constexpr int Alternatiefvak = 5;
// Written like the other keys, in capitals without the blank, because isgoed compares it with text
// already reduced to that form.
const QString Alternatiefsleutel = "ONDERANDEREN";
const QString Alternatiefvoluit = "onder anderen";

// Each row's abbreviation and box in the frame.
struct Rij {
    Rect afkorting, vak;
};
// Positions are relative to Frame1. Rows 0 to 4 form the left column and rows 5 to 9 the right
// one, so the order here must match the order within a series.
constexpr std::array<Rij, Rijen> Plaatsen{{
    {{90, 150, 1065, 375}, {1320, 120, 3495, 405}},
    {{90, 750, 1065, 375}, {1320, 780, 3495, 405}},
    {{90, 1350, 1065, 375}, {1320, 1380, 3495, 405}},
    {{90, 2040, 1065, 375}, {1320, 2010, 3495, 405}},
    {{90, 2760, 1065, 375}, {1320, 2700, 3495, 405}},
    {{5820, 180, 1065, 375}, {7200, 120, 3495, 420}},
    {{5820, 810, 1065, 375}, {7200, 780, 3495, 420}},
    {{5820, 1410, 1065, 375}, {7200, 1380, 3495, 420}},
    {{5820, 2100, 1065, 375}, {7200, 2010, 3495, 420}},
    {{5820, 2790, 1065, 375}, {7200, 2700, 3495, 420}},
}};

const QString Instructie = "geluiden\\OP0306.wav";

// Both stories start out hidden, and Form_Load then shows the one that fits the series.
void verhaal(Label& label, const char* tekst, const Rect& plaats) {
    label.setCaption(tekst);
    label.setForeColor(0x00FF0000);
    label.setFont("MS Sans Serif", 12, false);
    label.setVisible(false);
    label.Move(plaats);
}

} // namespace

// antwoorden is the last member of the class, so txtANTWOORD already exists when it is passed
// here. The callbacks only hold this and read the keys when they are called, which lets Form_Load
// fill them later.
frmOPGAVE2102::frmOPGAVE2102()
    : Oefenvenster(6), antwoorden(*this, txtANTWOORD, MOD0709.huidig,
                                  {.isgoed = [this](int Index) { return isgoed(Index); },
                                   .goed = [this](int Index) { goed(Index); },
                                   .fout = [this](int Index) { fout(Index); },
                                   .einde = [this] { einde(); }}) {
    setCaption("Afkortingen. Zie blaadje 19.");
    setBackColor(0x00C0FFFF);
    // Tall enough for the whole points board below the boxes.
    setDesignSize(11550, 8565);

    Label3.setCaption(" Schrijf hier deze afkortingen voluit.");
    Label3.setBackColor(0x0000FFFF);
    Label3.setForeColor(0x00C00000);
    Label3.setFont("MS Sans Serif", 13.5, true);
    Label3.Move(780, 120, 4995, 465);

    Image1.setPicture(LoadPicture(":/blad19_ansichtkaart.png"));
    Image1.Move(1260, 870, 2085, 1380);

    verhaal(Label1,
            "In Schotland kan je een prachtige vakantie doorbrengen, m.a.w. er valt daar heel wat "
            "te beleven. Je kan o.a. prachtige natuurwandelingen maken, trotse burchten en "
            "kastelen bewonderen, grote steden bezoeken zoals Glasgow, Edinburgh enz.",
            {5100, 1050, 5595, 1695});
    verhaal(Label2,
            "Zondag a.s. vertrekken we eindelijk naar Loch Lomond. Mama wil daar een  "
            "natuurwandeling maken i.p.v. te luieren in de zon.  Papa wil o.m. burchten en "
            "kastelen bewonderen in de buurt. Wij kamperen van maandag t.e.m. vrijdag in de "
            "natuur.",
            {5100, 1080, 5715, 1725});

    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x00A0FFFF);
    Frame1.Move(60, 3000, 11685, 3525);
    for (int i = 0; i < vakken; ++i) {
        const Rij& rij = Plaatsen[std::size_t(i)];
        Label& afkorting = lblOPGAVE[i];
        afkorting.setFont("MS Sans Serif", 12, true);
        afkorting.Move(rij.afkorting);
        TextBox& vak = txtANTWOORD[i];
        vak.setBackColor(0x00FFC0C0);
        vak.setAlignment(Center);
        // The longest answer, "met andere woorden", has 18 characters, so 20 leaves room for a
        // full stop. A longer written-out form needs a higher limit.
        vak.setMaxLength(20);
        vak.setFont("MS Sans Serif", 12, true);
        vak.Move(rij.vak);
    }

    picOEFNR.Move(90, 90);
    fraINFO.Move(6330, 60);
    klaarinkader(Frame2, {.kader = {5160, 6810, 1755, 645},
                          .kaderkleur = 0x00FF8080,
                          .knop = {90, 90, 1575, 465},
                          .knopkleur = 0x00C0FFFF,
                          .rand = true});
}

void frmOPGAVE2102::Form_Load() {
    // at throws std::out_of_range when soort is anything but 0 or 1, before any key has been
    // changed.
    const Reeks& reeks = Reeksen.at(std::size_t(MOD0709.soort));
    // Writing all twenty entries again also undoes the change isgoed may have made to box 5 in an
    // earlier round.
    for (std::size_t i = 0; i < Rijen; ++i) {
        MOD0709.sleutel[i] = QString(reeks[i].sleutel);
        MOD0709.sleutel[Rijen + i] = QString(reeks[i].voluit);
    }
    // The two conditions are opposites, so exactly one of the stories is visible on their shared
    // spot.
    Label1.setVisible(MOD0709.soort == 0);
    Label2.setVisible(MOD0709.soort != 0);
    for (int i = 0; i < vakken; ++i)
        lblOPGAVE[i].setCaption(QString(reeks[std::size_t(i)].afkorting));
    antwoorden.allesleeg();
    MOD0709.huidig = 0;
    openen(2000, 7500, "123", Instructie, SND_ASYNC);
    antwoorden.eerstevak();
}

void frmOPGAVE2102::picOEFNR_Click() {
    sndPlaySoundA(Instructie, SND_ASYNC);
    antwoorden.naInstructie();
}

// Blanks, "?" and "." don't count, nor do capitals.
bool frmOPGAVE2102::isgoed(int Index) {
    // "Met andere woorden." becomes "METANDEREWOORDEN" and so equals the key of box 0.
    const QString getypt = zonderleestekens(txtANTWOORD[Index].Text()).toUpper();
    // Accepting the second form replaces both the key and the written-out form of box 5. The
    // comparison below then succeeds, and goed shows "onder anderen" instead of "onder andere".
    // The test on soort keeps box 5 of the other series, "pag.", out of this.
    if (MOD0709.soort == 0 && Index == Alternatiefvak && getypt == Alternatiefsleutel) {
        MOD0709.sleutel[Alternatiefvak] = Alternatiefsleutel;
        MOD0709.sleutel[Rijen + Alternatiefvak] = Alternatiefvoluit;
    }
    return getypt == MOD0709.sleutel[std::size_t(Index)];
}

// The box shows the abbreviation written out.
void frmOPGAVE2102::goed(int Index) {
    // Box 5 reads entry 15 here, for instance. The corrected text is painted by Refresh before the
    // sound, which blocks until it has finished.
    txtANTWOORD[Index].setText(MOD0709.sleutel[std::size_t(Rijen + Index)]);
    Refresh();
    sndPlaySoundA("geluiden\\G0101.wav", SND_NODEFAULT);
    gescoord(2);
}

// The typed text stays, so that the child can mend it.
void frmOPGAVE2102::fout(int) {
    sndPlaySoundA("geluiden\\F0101.wav", SND_NODEFAULT);
    gescoord(1);
}

// The instruction button goes off first, so a later click can't replay the instruction or call
// naInstructie on a finished exercise.
void frmOPGAVE2102::einde() {
    picOEFNR.setEnabled(false);
    toonpicto("045");
    sndPlaySoundA("geluiden\\clap.wav", SND_NODEFAULT);
    afronden();
}
