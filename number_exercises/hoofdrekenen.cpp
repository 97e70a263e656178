#include "number_exercises/hoofdrekenen.h"

#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/text.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr int laatste = Hoofdrekenen::vakken - 1;
constexpr Color roze = 0x00FFC0FF;
constexpr Color olijf = 0x00008080;
const QString Instructie = "geluiden\\OP0310.wav";

// The answer keys of the three sets, chosen by soort.
const std::array<std::array<const char*, Hoofdrekenen::vakken>, 3> sleutels = {{
    {"400", "7200", "1200", "320", "9120", "25", "960", "8800", "50", "9835", "8000", "80", "560",
     "1400", "10040", "80000", "51005", "48995"},
    {"250", "4500", "750", "200", "5700", "20", "600", "5500", "25", "6145", "5000", "50", "350",
     "800", "6200", "100000", "81955", "18045"},
    {"500", "9000", "1500", "400", "11400", "20", "1200", "11000", "50", "12270", "10000", "100",
     "700", "1800", "12600", "100000", "63730", "36270"},
}};

bool isroze(int vak) {
    return vak == 4 || vak == 9 || vak == 14 || vak == 15 || vak == 16;
}

// The total that box vak copies into a label of the right-hand column, or -1.
int totaal(int vak) {
    switch (vak) {
    case 4:
        return 0;
    case 9:
        return 1;
    case 14:
        return 2;
    default:
        return -1;
    }
}

// A right answer as the sheet writes it: at least two digits, and a blank before the last
// three digits of a number above 999 (9 120, 10 040, 100 000).
QString masker(double waarde) {
    QString cijfers = Format(waarde, waarde > 99 ? "000" : "00");
    if (waarde > 999)
        cijfers.insert(cijfers.size() - 3, u' ');
    return cijfers;
}

// A place in Frame1 as the same place in the window.
Rect inVenster(const Rect& plaats, const Rect& frame) {
    return {plaats.Left + frame.Left, plaats.Top + frame.Top, plaats.Width, plaats.Height};
}

} // namespace

Hoofdrekenen::Hoofdrekenen(const Indeling& indeling)
    : Oefenvenster(10), antwoorden(*this, txtANTWOORD, MOD0709.huidig,
                                   {.isgoed = [this](int Index) { return isgoed(Index); },
                                    .goed = [this](int Index) { goed(Index); },
                                    .fout = [this](int Index) { fout(Index); },
                                    .einde = [this] { einde(); }}) {
    setCaption("Hoofdrekenen. Zie blaadje 31.");
    setBackColor(0x0000C0C0);
    // The pictogram strip of two layouts reaches past the design width of 11445; the window
    // is made as wide as the strip, so that it is seen whole.
    setDesignSize(std::max(11445, indeling.fraINFO.Left + indeling.fraINFO.Width), 8490);

    const Rect& f = indeling.Frame1;
    Frame1.Move(f);
    Frame1.setBorderStyle(0);
    Frame1.setBackColor(WindowBackground);
    Image1.Move(indeling.Image1.Left, indeling.Image1.Top);
    Image1.setPicture(LoadPicture(indeling.blad));

    Text1.Move(indeling.Text1);
    Text1.setText(" Op de tafel liggen heel wat oefeningen. Los jij ze op?");
    Text1.setBorderStyle(0);
    Text1.setBackColor(0x0000FFFF);
    Text1.setForeColor(0x00C00000);
    Text1.setFont("MS Sans Serif", 12, true);

    for (int i = 0; i < vakken; ++i) {
        TextBox& vak = txtANTWOORD[i];
        vak.Move(i < laatste ? inVenster(indeling.vak[std::size_t(i)], f) : indeling.vak17);
        vak.setAlignment(RightJustify);
        vak.setForeColor(olijf);
        vak.setFont("MS Sans Serif", 8.25, true);
        if (isroze(i))
            vak.setBackColor(roze);
        vak.setMaxLength(i == laatste ? 9 : 12);
    }

    for (int i = 0; i < lblANTWOORD.Count(); ++i) {
        Label& label = lblANTWOORD[i];
        label.Move(indeling.lblANTWOORD[std::size_t(i)]);
        label.setBackColor(roze);
        label.setBorderStyle(1);
        label.setAlignment(RightJustify);
        label.setFont("MS Sans Serif", 8.25, true);
    }

    picOEFNR.Move(90, 90, 615, 945);
    fraINFO.Move(indeling.fraINFO);
    // The furniture of the window lies over Frame1.
    picOEFNR.ZOrder(0);
    fraINFO.ZOrder(0);
    klaarinkader(Frame2,
                 {.kader = indeling.Frame2, .kaderkleur = olijf, .knop = {120, 60, 1545, 435}});
}

void Hoofdrekenen::Form_Load() {
    if (MOD0709.soort >= 0 && MOD0709.soort <= 2) {
        const auto& reeks = sleutels[std::size_t(MOD0709.soort)];
        for (std::size_t i = 0; i < vakken; ++i)
            MOD0709.sleutel[i] = QString(reeks[i]);
    }
    antwoorden.allesleeg();
    openen(8600, 3500, "123", Instructie, SND_ASYNC);
    antwoorden.eerstevak();
}

void Hoofdrekenen::picOEFNR_Click() {
    sndPlaySoundA(Instructie, SND_ASYNC);
    antwoorden.naInstructie();
}

void Hoofdrekenen::cmdEINDE_Click() {
    toonmenu();
    Unload(*this);
}

bool Hoofdrekenen::isgoed(int Index) {
    TextBox& vak = txtANTWOORD[Index];
    // Only a decimal comma with nothing but zeros after it is taken: 400,00 is 400.
    if (const qsizetype komma = vak.Text().indexOf(u','); komma >= 0) {
        if (Val(vak.Text().mid(komma + 1)) != 0)
            return false;
        vak.setText(vak.Text().left(komma));
        vak.Refresh();
    }
    return Val(vak.Text()) == Val(MOD0709.sleutel[std::size_t(Index)]);
}

void Hoofdrekenen::goed(int Index) {
    TextBox& vak = txtANTWOORD[Index];
    vak.setText(masker(Val(vak.Text())));
    gescoord(2);
    sndPlaySoundA("geluiden\\laser.wav", SND_NODEFAULT);
    if (const int label = totaal(Index); label >= 0)
        lblANTWOORD[label].setCaption(vak.Text());
}

void Hoofdrekenen::fout(int Index) {
    gescoord(1);
    sndPlaySoundA("geluiden\\F0505.wav", SND_NODEFAULT);
    txtANTWOORD[Index].setText("");
}

void Hoofdrekenen::einde() {
    picOEFNR.setEnabled(false);
    MOD0709.huidig = laatste;
    txtANTWOORD[laatste].Refresh();
    toonpicto("045");
    sndPlaySoundA("geluiden\\APPLAUSE.wav", SND_NODEFAULT);
    afronden();
}
