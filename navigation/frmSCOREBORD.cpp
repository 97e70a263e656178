#include "navigation/frmSCOREBORD.h"

#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/text.h"

#include <vector>

using namespace platform;

namespace {

constexpr int inbeeld = 330; // the Top of the label in view

struct Kolom {
    Label& uit; // the label in view, rolling out
    Label& in;  // the label below it, rolling in with the new count
};

// The column of labels a and b: the one at Top 330 rolls out, the other takes count + 1.
Kolom tel(Label& a, Label& b) {
    Kolom k = a.Top() == inbeeld ? Kolom{a, b} : Kolom{b, a};
    k.in.setCaption(QString::number(qint64(Val(k.uit.Caption())) + 1));
    return k;
}

} // namespace

frmSCOREBORD::frmSCOREBORD() {
    setCaption(QString());
    setControlBox(false);
    setDesignSize(2340, 1065);
    setBackColor(0x00E0E0E0);

    Frame1.Move(0, 0, 2385, 1245);
    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x00C0FFFF);
    Line1.setPoints(1170, 0, 1170, 1200);
    Line1.setBorderWidth(4);

    const Color kleur[] = {0x00C0E0FF, 0x00C0C0FF};
    for (int i = 0; i < 2; ++i) {
        Label1[i].Move(30 + 1200 * i, 30, 1095, 315);
        Label1[i].setCaption(i == 0 ? "punten" : "op");
        Label1[i].setBackColor(kleur[i]);
        Label1[i].setFont("MS Sans Serif", 9.75, true);
        Label1[i].setAlignment(Center);
        Label1[i].setBorderStyle(1);
    }
    for (int i = 0; i < 4; ++i) {
        Label& l = lblPUNTEN[i];
        l.Move(i < 2 ? 30 : 1230, i % 2 == 0 ? inbeeld : 1020, 1095, 705);
        l.setCaption("0");
        l.setBackColor(kleur[i / 2]);
        l.setFont("Arial", 27.75, true);
        l.setAlignment(Center);
        l.setBorderStyle(1);
    }
}

void frmSCOREBORD::gescoord(short bord) {
    std::vector<Kolom> rollen;
    if (bord == 2) {
        rollen.push_back(tel(lblPUNTEN[0], lblPUNTEN[1]));
        MOD0709.punten = Val(rollen.back().in.Caption());
    }
    if (bord == 2 || bord == 1) {
        rollen.push_back(tel(lblPUNTEN[2], lblPUNTEN[3]));
        MOD0709.pogingen = short(Val(rollen.back().in.Caption()));
    }
    if (rollen.empty())
        return;
    const Label& punten = bord == 2                       ? rollen.front().in
                          : lblPUNTEN[0].Top() == inbeeld ? lblPUNTEN[0]
                                                          : lblPUNTEN[1];
    app().services().boardChanged(int(Val(punten.Caption())), MOD0709.pogingen);
    // The new number rises under the old one, which shrinks from below; the old label then
    // waits below the one in view.
    for (int stap = 1; stap <= 10; ++stap) {
        for (Kolom& k : rollen) {
            k.uit.setHeight(k.uit.Height() - 63);
            k.in.setTop(k.uit.Top() + k.uit.Height());
        }
        if (stap == 10) {
            for (Kolom& k : rollen) {
                k.uit.setTop(k.in.Top() + 700);
                k.uit.setHeight(700);
                k.in.setTop(inbeeld);
            }
        }
        Refresh();
        Sleep(20);
    }
}
