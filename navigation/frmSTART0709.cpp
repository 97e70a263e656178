/*
 * Builds the menu of one worksheet and opens the exercise behind the clicked button. The exercises
 * sit in a table of functions keyed by worksheet and variant, so the menu need not know their
 * classes. A click stores the variant in MOD0709.soort and looks the window up together with
 * MOD0709.blad, which must already hold the worksheet by then.
 */
#include "navigation/frmSTART0709.h"

#include "navigation/frmOPSTART.h"
#include "navigation/frmRESULTATEN.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/services.h"

#include <map>
#include <utility>

using namespace platform;

namespace {

// The exercise windows by worksheet and variant, filled once at start-up.
std::map<std::pair<short, short>, std::function<void()>>& oefeningen() {
    // Made on the first call, so a registration can come before this file's own globals are set
    // up.
    static std::map<std::pair<short, short>, std::function<void()>> tabel;
    return tabel;
}

} // namespace

void registreeroefening(short blad, short soort, std::function<void()> openen) {
    oefeningen()[{blad, soort}] = std::move(openen);
}

frmSTART0709::frmSTART0709() {
    setCaption("Breinbries...");
    setBackColor(0x00C0FFC0);
    setDesignSize(11880, 8595);

    Image1.Move(1410, 1740, 5925, 4425);
    Frame1.Move(9030, 0, 2805, 8595);
    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x00C0FFC0);
    Image2.Move(127, 4140, 2550, 2250);
    Image2.setPicture(LoadPicture(":/zwaaien_klein.png"));

    const char* opschrift[] = {"Zoals op het blaadje", "Een beetje anders", "Extra spelletje",
                               "Naar beginpagina"};
    const int links[] = {270, 270, 270, 240};
    const int boven[] = {840, 1770, 2820, 7110};
    for (int i = 0; i < 4; ++i) {
        cmdSOORT[i].Move(links[i], boven[i], 2355, 585);
        cmdSOORT[i].setCaption(opschrift[i]);
        cmdSOORT[i].setBackColor(i < 3 ? 0x0080FF80 : 0x0080C0FF);
        cmdSOORT[i].setFont("MS Sans Serif", 9.75, true);
    }
    cmdSOORT[1].setVisible(false);
    cmdSOORT[2].setVisible(false);
    cmdSOORT.onClick([this](int Index) { cmdSOORT_Click(Index); });

    cmdSCOREBORD.Move(240, 7830, 2355, 585);
    cmdSCOREBORD.setCaption("Scorebord");
    cmdSCOREBORD.setBackColor(0x0080C0FF);
    cmdSCOREBORD.setFont("MS Sans Serif", 9.75, true);
    cmdSCOREBORD.Click = [this] { cmdSCOREBORD_Click(); };

    Timer1.setInterval(100);
    Timer1.setEnabled(false);
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmSTART0709::Form_Load() {
    // The tune waits for the first tick, 100 ms after loading; the tick then switches the timer
    // off, so it plays once.
    Timer1.setEnabled(true);
}

void frmSTART0709::Timer1_Timer() {
    sndPlaySoundA("geluiden\\tune1.wav", SND_NODEFAULT);
    Timer1.setEnabled(false);
}

void frmSTART0709::cmdSOORT_Click(int Index) {
    // Button 3 is no variant: it must return before soort is overwritten.
    if (Index == 3) {
        Unload(*this);
        platform::form<frmOPSTART>().Show();
        return;
    }
    // Set before the window opens, because an exercise picks its data by soort. On worksheet 3,
    // button 1 looks up {3, 1}; a pair without a registered window opens nothing.
    MOD0709.soort = short(Index);
    const auto oefening = oefeningen().find({MOD0709.blad, MOD0709.soort});
    if (oefening != oefeningen().end())
        oefening->second();
}

void frmSTART0709::cmdSCOREBORD_Click() {
    platform::form<frmRESULTATEN>().Show();
    toonresultaten();
}
