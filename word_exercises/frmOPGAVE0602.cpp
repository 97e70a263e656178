/*
 * Lays out a table of verbs and judges the forms typed into it. Celkaart says for each cell
 * whether it is a label or a box and with which number; the constructor places the controls by it
 * and Form_Load deals out the texts by it, so the two can't drift apart. Form_Load must fill the
 * shared keys in MOD0709 before an answer is judged. The answer handler gets isgoed, goed, fout
 * and einde as callbacks: the first decides, the others score, sound and finish.
 */
#include "word_exercises/frmOPGAVE0602.h"

#include "navigation/frmSCOREBORD.h"
#include "navigation/MOD0709.h"
#include "platform/services.h"

#include <array>

using namespace platform;

namespace {

constexpr int Rijen = 6;
constexpr int Kolommen = 6;

// What stands in a cell of the table: a given form (label n) or a typed one (box n).
struct Cel {
    bool vak;
    int n;
    int boven = 0; // the cell's own top, for the few that differ from their row's
};
constexpr Cel L(int n) {
    return {false, n};
}
// boven 0 means the row's own top, so 0 itself can't be given as a special top.
constexpr Cel V(int n, int boven = 0) {
    return {true, n, boven};
}

// The same for every variant: boxes in reading order, labels column by column.
constexpr std::array<std::array<Cel, Kolommen>, Rijen> Celkaart{{
    {L(0), L(4), V(0), V(1), L(12), V(2)},
    {L(1), V(3), V(4), L(9), V(5), L(14)},
    {V(6), L(5), V(7), L(10), V(8), V(9, 3030)},
    {L(2), V(10), L(7), V(11), L(13), V(12)},
    {V(13, 4170), V(14, 4170), L(8), L(11), V(15), V(16)},
    {L(3), L(6), V(17), V(18), V(19), L(15)},
}};

constexpr std::array<int, Rijen> Rijboven{1830, 2430, 3000, 3600, 4200, 4800};
constexpr std::array<int, Kolommen> Kolomlinks{90, 1920, 3750, 5760, 7560, 9390};
constexpr int Celhoogte = 375;
constexpr int Celbreedte = 1695;
constexpr int Bredekolom = 2;
constexpr int Bredecelbreedte = 1725;

// Per variant, one verb a row: the infinitive, past tense "ik" and "wij", present tense
// "ik", "jij" and "wij". A box's cell holds its key, a label's cell its caption.
using Tabel = std::array<std::array<const char*, Kolommen>, Rijen>;
// Rows and columns match Celkaart, so a text moves to another control when its cell there changes.
// The blank after "ontgoochelen" stays in the caption of label 3.
const std::array<Tabel, 3> Tabellen{{
    {{
        {"helpen", "hielp", "hielpen", "help", "helpt", "helpen"},
        {"verwachten", "verwachtte", "verwachtten", "verwacht", "verwacht", "verwachten"},
        {"eten", "at", "aten", "eet", "eet", "eten"},
        {"brommen", "bromde", "bromden", "brom", "bromt", "brommen"},
        {"vragen", "vroeg", "vroegen", "vraag", "vraagt", "vragen"},
        {"ontgoochelen ", "ontgoochelde", "ontgoochelden", "ontgoochel", "ontgoochelt",
         "ontgoochelen"},
    }},
    {{
        {"lezen", "las", "lazen", "lees", "leest", "lezen"},
        {"ravotten", "ravotte", "ravotten", "ravot", "ravot", "ravotten"},
        {"gaan", "ging", "gingen", "ga", "gaat", "gaan"},
        {"krijgen", "kreeg", "kregen", "krijg", "krijgt", "krijgen"},
        {"ontvangen", "ontving", "ontvingen", "ontvang", "ontvangt", "ontvangen"},
        {"bewonderen", "bewonderde", "bewonderden", "bewonder", "bewondert", "bewonderen"},
    }},
    {{
        {"weten", "wist", "wisten", "weet", "weet", "weten"},
        {"zetten", "zette", "zetten", "zet", "zet", "zetten"},
        {"zien", "zag", "zagen", "zie", "ziet", "zien"},
        {"vinden", "vond", "vonden", "vind", "vindt", "vinden"},
        {"zoeken", "zocht", "zochten", "zoek", "zoekt", "zoeken"},
        {"leiden", "leidde", "leidden", "leid", "leidt", "leiden"},
    }},
}};

// In the first variant the regular past tense is right as well as the strong one.
constexpr int Alternatiefvak = 14;
// Compared with the cleaned text, so it must be in small letters without blanks, "?" or ".".
const QString Alternatief = "vraagde";

struct Kop {
    const char* tekst;
    Rect plaats;
};
constexpr std::array<Kop, 3> Koppen{{
    {"WERKWOORD (NOEMVORM)", {30, 360, 1755, 615}},
    {"VERLEDEN TIJD", {1950, 480, 3495, 375}},
    {"TEGENWOORDIGE TIJD", {5730, 480, 5235, 375}},
}};
constexpr std::array<Kop, 5> Personen{{
    {"ik", {2550, 1230, 675, 435}},
    {"wij", {4230, 1230, 675, 435}},
    {"ik", {6270, 1230, 675, 435}},
    {"jij", {8070, 1230, 675, 435}},
    {"wij", {9690, 1230, 675, 435}},
}};

const QString Instructie = "geluiden\\OP0302.wav";

} // namespace

// antwoorden refers to txtANTWOORD, and to this window through the callbacks. It is declared last
// in the class, so the boxes exist before it is built.
frmOPGAVE0602::frmOPGAVE0602()
    : Oefenvenster(2), antwoorden(*this, txtANTWOORD, MOD0709.huidigvak,
                                  {.isgoed = [this](int Index) { return isgoed(Index); },
                                   .goed = [this](int Index) { goed(Index); },
                                   .fout = [this](int Index) { fout(Index); },
                                   .einde = [this] { einde(); }}) {
    setCaption("Werkwoordvormen. Zie blaadje 5.");
    setBackColor(0x000080FF);
    setDesignSize(11880, 8490);

    Text1.setText(" Vul de gevraagde werkwoordvormen in.");
    Text1.setBorderStyle(0);
    Text1.setBackColor(0x0000FFFF);
    Text1.setForeColor(0x000040C0);
    Text1.setFont("MS Sans Serif", 12, true);
    Text1.Move(720, 150, 4905, 375);
    // Locked keeps the text from being changed, though a click can still put the focus there;
    // without a tab stop the Tab key passes it by.
    Text1.setLocked(true);
    Text1.setTabStop(false);

    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x00C0E0FF);
    Frame1.Move(270, 1020, 11265, 5565);
    for (int i = 0; i < Label1.Count(); ++i) {
        const Kop& k = Koppen[std::size_t(i)];
        Label& kop = Label1[i];
        kop.setCaption(k.tekst);
        kop.setBackColor(0x0080C0FF);
        kop.setBorderStyle(1);
        kop.setAlignment(Center);
        kop.setFont("MS Sans Serif", 9.75, true);
        kop.Move(k.plaats);
    }
    for (int i = 0; i < Label2.Count(); ++i) {
        const Kop& p = Personen[std::size_t(i)];
        Label& persoon = Label2[i];
        persoon.setCaption(p.tekst);
        persoon.setBackColor(0x00FF8080);
        persoon.setFont("MS Sans Serif", 12, true);
        persoon.Move(p.plaats);
    }

    for (int rij = 0; rij < Rijen; ++rij)
        for (int kolom = 0; kolom < Kolommen; ++kolom) {
            const Cel& cel = Celkaart[std::size_t(rij)][std::size_t(kolom)];
            const int links = Kolomlinks[std::size_t(kolom)];
            // Box 9 is placed at 3030 instead of its row's 3000, boxes 13 and 14 at 4170 instead
            // of 4200.
            const int boven = cel.boven ? cel.boven : Rijboven[std::size_t(rij)];
            const int breedte = kolom == Bredekolom ? Bredecelbreedte : Celbreedte;
            if (cel.vak) {
                TextBox& vak = txtANTWOORD[cel.n];
                vak.setBackColor(0x0080C0FF);
                vak.setForeColor(0x00FF0000);
                vak.setAlignment(Center);
                vak.setMaxLength(15);
                vak.setFont("MS Sans Serif", kolom == 0 ? 8.25 : 9.75, true);
                vak.Move(links, boven, breedte, Celhoogte);
            } else {
                Label& gegeven = lblOPGAVE[cel.n];
                gegeven.setBackColor(WindowBackground);
                gegeven.setForeColor(WindowText);
                gegeven.setBorderStyle(1);
                gegeven.setAlignment(Center);
                gegeven.setFont("MS Sans Serif", 9.75, true);
                gegeven.Move(links, boven, breedte, Celhoogte);
            }
        }

    picOEFNR.Move(60, 60);
    fraINFO.Move(2130, 6690);
    klaarinkader(Frame2, {.kader = {180, 6690, 1785, 645},
                          .kaderkleur = 0x0080C0FF,
                          .knop = {150, 120, 1545, 435},
                          .knopkleur = 0x000080FF,
                          .rand = true});
}

// Refills all keys and captions on each opening, which also undoes a key that isgoed replaced in
// an earlier run. at() throws when soort isn't 0, 1 or 2, before anything is written.
void frmOPGAVE0602::Form_Load() {
    const Tabel& tabel = Tabellen.at(std::size_t(MOD0709.soort));
    for (std::size_t rij = 0; rij < Rijen; ++rij)
        for (std::size_t kolom = 0; kolom < Kolommen; ++kolom) {
            const Cel& cel = Celkaart[rij][kolom];
            const QString tekst = QString(tabel[rij][kolom]);
            if (cel.vak)
                MOD0709.sleutel[std::size_t(cel.n)] = tekst;
            else
                MOD0709.teksten[std::size_t(cel.n)] = tekst;
        }
    for (int n = 0; n < gegeven; ++n)
        lblOPGAVE[n].setCaption(MOD0709.teksten[std::size_t(n)]);
    antwoorden.allesleeg();
    // A finished run leaves this at 19, so it has to go back to the first box.
    MOD0709.huidigvak = 0;
    // The board's right edge lies at 11500 twips.
    openen(11500 - scorebord().Width(), 7000, "123", Instructie, SND_ASYNC);
    antwoorden.eerstevak();
}

void frmOPGAVE0602::picOEFNR_Click() {
    sndPlaySoundA(Instructie, SND_ASYNC);
    antwoorden.naInstructie();
}

// Works on a copy: "H.i?e l.pen" gives "hielpen", while "hielp-en" keeps its hyphen and so stays
// wrong.
QString frmOPGAVE0602::getypt(int Index) const {
    return zonderleestekens(txtANTWOORD[Index].Text()).toLower();
}

// Not a pure test: it can replace the stored key, and the new key holds until Form_Load runs
// again.
bool frmOPGAVE0602::isgoed(int Index) {
    QString& sleutel = MOD0709.sleutel[std::size_t(Index)];
    // In variant 0, "Vraagde." in box 14 is cleaned to "vraagde"; the key "vroeg" is then
    // replaced, so the comparison below succeeds.
    if (MOD0709.soort == 0 && Index == Alternatiefvak && getypt(Index) == Alternatief)
        sleutel = Alternatief;
    return getypt(Index) == sleutel.trimmed();
}

// The box keeps the answer as it was judged.
void frmOPGAVE0602::goed(int Index) {
    // Counts a point and an answer, and does so before the sound, so the board is up to date when
    // the ding is heard.
    gescoord(2);
    sndPlaySoundA("geluiden\\ding.wav", SND_NODEFAULT);
    txtANTWOORD[Index].setText(getypt(Index));
    Refresh();
}

// Counts an answer without a point and empties the box. The key and the position are left alone,
// so the same box can be tried again without limit.
void frmOPGAVE0602::fout(int Index) {
    gescoord(1);
    sndPlaySoundA("geluiden\\nice.wav", SND_NODEFAULT);
    txtANTWOORD[Index].setText(QString());
}

// Disables picOEFNR first, so the instruction can't be started again during the clap or after it;
// afronden() follows once the sound call has returned.
void frmOPGAVE0602::einde() {
    picOEFNR.setEnabled(false);
    toonpicto("045");
    sndPlaySoundA("geluiden\\clap.wav", SND_NODEFAULT);
    afronden();
}
