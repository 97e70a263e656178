/*
 * Says goodbye and ends the program by itself after about six seconds. Form_Load puts the first
 * picture in Picture1 and starts Timer1 before the tune; from then on Timer1_Timer swaps the
 * pictures and finally calls End. Picture2 and Picture3 stay hidden and merely hold the two
 * images.
 */
#include "navigation/frmEINDE.h"

#include "platform/application.h"
#include "platform/services.h"

using namespace platform;

namespace {
constexpr int laatstetik = 60;
}

frmEINDE::frmEINDE() {
    setCaption("Eindigen...");
    setBackColor(0x00C0C0C0);
    setDesignSize(12000, 9000);

    Picture1.Move(780, 360, 10755, 5865);
    Picture1.setBackColor(0x00C0C0C0);
    Picture2.setPicture(LoadPicture(":/zwaaien1.png"));
    Picture2.setVisible(false);
    Picture3.setPicture(LoadPicture(":/zwaaien2.png"));
    Picture3.setVisible(false);

    Frame1.Move(780, 6300, 10755, 1245);
    Frame1.setBackColor(0x00FFFFFF);
    Frame1.setBorderStyle(0);
    imgSPANDOEK.setPicture(LoadPicture(":/banner_zomerstap.png"));

    Label1.Move(4230, 7620, 4605, 1005);
    Label1.setCaption("Tot een volgende keer!");
    Label1.setFont("MS Sans Serif", 18, true);

    Timer1.setInterval(100);
    Timer1.setEnabled(false);
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmEINDE::Form_Load() {
    Show();
    Picture1.setPicture(Picture2.Picture());
    Refresh();
    Timer1.setEnabled(true);
    sndPlaySoundA("geluiden\\tune3.wav", SND_NODEFAULT);
}

void frmEINDE::Timer1_Timer() {
    ++teller;
    // 60 ticks of 100 ms make six seconds. The timer is stopped first, so no further tick follows
    // while the program ends.
    if (teller == laatstetik) {
        Timer1.setEnabled(false);
        End();
        return;
    }
    const bool tweede = Picture1.Picture().cacheKey() == Picture3.Picture().cacheKey();
    Picture1.setPicture(tweede ? Picture2.Picture() : Picture3.Picture());
}
