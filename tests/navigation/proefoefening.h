/*
 * Gives the tests an exercise that goes through the whole course of the exercise frame. Loading
 * fills the answer key, sets the current box and opens the frame; after that each Enter is judged,
 * scored and either clears the box or moves on, and the third right answer completes the exercise.
 */
#pragma once

#include "navigation/MOD0709.h"
#include "navigation/oefenvenster.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/services.h"

// A small exercise on worksheet 2 built on the exercise frame: three typed answers "1", "2"
// and "3", judged on Enter. Its boxes stay enabled, so a child can type in any of them.
class ProefOefening final : public Oefenvenster {
public:
    static constexpr int links = 8880, boven = 120;

    ProefOefening() : Oefenvenster(2) {
        setCaption("Proef. Zie blaadje 5.");
        setDesignSize(11880, 8595);
        cmdEINDE.Move(9000, 7500, 1500, 500);
        picOEFNR.Move(120, 7500);
        fraINFO.Move(3000, 7500, 3315, 885);
        for (int i = 0; i < 3; ++i)
            txtANTWOORD[i].Move(1000, 1000 + 700 * i, 1500, 450);
        txtANTWOORD.onKeyPress(
            [this](int Index, int& KeyAscii) { txtANTWOORD_KeyPress(Index, KeyAscii); });
    }

    void Form_Load() override {
        for (int i = 0; i < 3; ++i) {
            MOD0709.sleutel[std::size_t(i)] = QString::number(i + 1);
            txtANTWOORD[i].setText(QString());
        }
        // Reset on each load, because MOD0709 outlives the window and still holds the box of the
        // previous exercise.
        MOD0709.huidig = 0;
        openen(links, boven, "123", "geluiden\\OP0302.wav", platform::SND_NODEFAULT);
        txtANTWOORD[0].SetFocus();
    }

    platform::ControlArray<platform::TextBox> txtANTWOORD{*this, 3};

private:
    void txtANTWOORD_KeyPress(int Index, int& KeyAscii) {
        // The order of the two tests matters: beoordelen is asked only on Enter, not for each
        // typed digit.
        if (KeyAscii != platform::KeyEnter || !beoordelen(Index, MOD0709.huidig))
            return;
        // A wrong answer empties the box and leaves huidig alone, so the same box is tried again.
        if (txtANTWOORD[Index].Text() != MOD0709.sleutel[std::size_t(Index)]) {
            gescoord(1);
            txtANTWOORD[Index].setText(QString());
            return;
        }
        gescoord(2);
        if (Index == 2) {
            afronden();
            cmdEINDE.SetFocus();
            return;
        }
        MOD0709.huidig = Index + 1;
        txtANTWOORD[Index + 1].SetFocus();
    }
};
