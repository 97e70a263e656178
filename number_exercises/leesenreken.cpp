/*
 * Builds a window of word problems from the texts, box places and keys in a Blad, and judges what
 * is typed into the answer boxes. The constructor lays out the controls and hands antwoorden four
 * callbacks: isgoed judges a box, while goed, fout and einde respond to the outcome. Form_Load
 * copies the keys into MOD0709.sleutel, where isgoed reads them, so it has to run before an answer
 * is judged.
 */
#include "number_exercises/leesenreken.h"

#include "navigation/MOD0709.h"
#include "platform/services.h"
#include "platform/text.h"

using namespace platform;

namespace {

// The problems' labels, the same in both windows: place and text colour.
// Problem 12 is narrower, so that its first line ends on the book's page, as its words wrap
// in the game's font.
struct Opgave {
    Rect plaats;
    Color kleur;
};
// Entry i belongs to blad.opgave[i], so the order here must follow that of the texts. The first
// nine entries lie on the left page, the last five on the right.
constexpr std::array<Opgave, LeesEnReken::opgaven> Opgaven{{
    {{840, 1140, 5265, 1065}, 0x00C00000},
    {{810, 2310, 5235, 765}, 0x00000080},
    {{780, 3060, 5295, 765}, 0x00800000},
    {{780, 3780, 5325, 495}, 0x00000080},
    {{810, 4290, 5415, 975}, 0x00800000},
    {{810, 5370, 5415, 735}, 0x00000080},
    {{750, 6180, 5445, 675}, 0x00800000},
    {{810, 6930, 3825, 525}, 0x00000080},
    {{780, 7500, 5415, 525}, 0x00800000},
    {{6390, 1080, 5415, 765}, 0x00000080},
    {{6450, 1920, 5415, 795}, 0x00800000},
    {{6420, 2820, 5415, 555}, 0x00000080},
    {{6390, 3360, 4950, 1215}, 0x00800000},
    {{6360, 4560, 5415, 1155}, 0x00000080},
}};

// Works on its own copy and changes only the first van: "1.2.3" with point to comma gives "1,2.3".
// A text without van comes back unchanged.
QString eerste(QString tekst, QChar van, QChar naar) {
    if (const qsizetype i = tekst.indexOf(van); i >= 0)
        tekst[i] = naar;
    return tekst;
}

} // namespace

// blad is kept by reference, since Form_Load and isgoed read it later, so it must outlive the
// window.
LeesEnReken::LeesEnReken(const Blad& blad)
    : Oefenvenster(8), blad_(blad),
      antwoorden(*this, txtANTWOORD, MOD0709.huidig,
                 {.isgoed = [this](int Index) { return isgoed(Index); },
                  .goed = [this](int Index) { goed(Index); },
                  .fout = [this](int Index) { fout(Index); },
                  .einde = [this] { einde(); }}) {
    setCaption("Lees en reken. Zie blaadje 26.");
    setBackColor(0x00CFFFCF);
    setDesignSize(11880, 8490);

    Image2.Move(600, 600);
    Image2.setPicture(LoadPicture(":/blad26_boek.png"));

    Text1.setBorderStyle(0);
    Text1.setFont("MS Sans Serif", 13.5);
    Text1.setForeColor(0x00008000);
    Text1.setBackColor(0x0000FFFF);
    Text1.Move(870, 90, blad.Text1breedte, blad.Text1hoogte);
    Text1.setText(" Goed lezen en daarna invullen!");

    for (int i = 0; i < opgaven; ++i) {
        const Opgave& o = Opgaven[std::size_t(i)];
        Label& label = lblTEKST[i];
        label.Move(o.plaats);
        label.setFont("MS Sans Serif", 12, true);
        label.setForeColor(o.kleur);
        label.setCaption(QString(blad.opgave[std::size_t(i)]));
    }

    for (int k = 0; k < vakken; ++k) {
        const Vak& v = blad.vak[std::size_t(k)];
        TextBox& vak = txtANTWOORD[k];
        vak.Move(v.plaats);
        vak.setMaxLength(v.maxlengte);
        vak.setBackColor(0x0080FF80);
        vak.setAlignment(Center);
        vak.setFont("MS Sans Serif", 9.75, true);
    }

    picOEFNR.Move(120, 60);
    fraINFO.Move(6180, 7080);
    klaarinkader(Frame2, {.kader = {9570, 7140, 1725, 615},
                          .kaderkleur = 0x0000C000,
                          .knop = {90, 90, 1545, 435},
                          .knopkleur = 0x0080FF80});
}

void LeesEnReken::Form_Load() {
    for (std::size_t k = 0; k < vakken; ++k)
        MOD0709.sleutel[k] = QString(blad_.vak[k].sleutel);
    antwoorden.allesleeg();
    openen(7200, 6200, "123", "geluiden\\OP0308.wav", SND_NODEFAULT);
    antwoorden.eerstevak();
}

void LeesEnReken::picOEFNR_Click() {
    sndPlaySoundA("geluiden\\OP0308.wav", SND_NODEFAULT);
    antwoorden.naInstructie();
}

// Tidies the box's text (no blanks, no leading zeros on a number of 1 or more, a decimal
// comma for a decimal point) and compares it with the key.
bool LeesEnReken::isgoed(int Index) {
    TextBox& vak = txtANTWOORD[Index];
    const Vak& v = blad_.vak[std::size_t(Index)];
    const QString& sleutel = MOD0709.sleutel[std::size_t(Index)];

    vak.setText(vak.Text().remove(u' '));
    // Drops one zero per pass: "007" becomes "07" and then "7". A value below 1 ends the loop, so
    // "0" and "0,5" keep their zero.
    while (Val(vak.Text()) >= 1 && vak.Text().startsWith(u'0'))
        vak.setText(vak.Text().mid(1));

    if (v.vergelijking == Vergelijking::Woord) {
        // The alternative is replaced by the key before the comparison below, which then accepts
        // it.
        if (v.ookgoed && zonderleestekens(vak.Text().toUpper()) == QString(v.ookgoed))
            vak.setText(sleutel);
        // Only the typed side is cleaned, so a word key must itself be in capitals and without
        // those marks.
        return zonderleestekens(vak.Text().toUpper()) == sleutel;
    }

    vak.setText(eerste(vak.Text(), u'.', u','));
    // As text, "2,5" does not match the key "2,50"; by value both count as 2.5. The comma goes
    // back to a point for Val, but the key is passed to it as written.
    const bool juist = v.vergelijking == Vergelijking::Tekst
                           ? vak.Text() == sleutel
                           : Val(eerste(vak.Text(), u',', u'.')) == Val(sleutel);
    if (juist && v.getoond) {
        vak.setText(QString(v.getoond));
        vak.Refresh();
    }
    return juist;
}

void LeesEnReken::goed(int Index) {
    TextBox& vak = txtANTWOORD[Index];
    vak.setBackColor(0x00FF0000);
    vak.setForeColor(0x00FFFFFF);
    vak.Refresh();
    sndPlaySoundA("geluiden\\LASER.wav", SND_ASYNC);
    gescoord(2);
}

// Empties the box after a wrong answer but leaves its colours alone; only goed changes those.
void LeesEnReken::fout(int Index) {
    sndPlaySoundA("geluiden\\F0508.wav", SND_ASYNC);
    gescoord(1);
    txtANTWOORD[Index].setText(QString());
}

void LeesEnReken::einde() {
    toonpicto("045");
    sndPlaySoundA("geluiden\\applause.wav", SND_NODEFAULT);
    afronden();
}
