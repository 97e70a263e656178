#pragma once

#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <functional>

// Typed answer boxes that are answered one after the other, for an exercise window that has
// them. The current box is the one at the index huidig (MOD0709.huidig or MOD0709.huidigvak);
// Enter is judged only there and never after completion. A right answer opens the next box
// and makes it current; after the last box the window's end sequence runs and the focus goes
// to "Klaar". A box answered right is locked: it keeps its answer, and until completion the
// focus that lands in it goes on to the current box. A click on a box sends the focus back to
// the current box, or to "Klaar" once the exercise is completed.
//
// The engine takes the boxes' keys and clicks itself; the window gives its boxes, the index
// that holds the current one, and its own steps:
//
//     antwoorden(*this, txtANTWOORD, MOD0709.huidig,
//                {.isgoed = [this](int Index) { return isgoed(Index); },
//                 .goed = [this](int Index) { goed(Index); },
//                 .fout = [this](int Index) { fout(Index); },
//                 .einde = [this] { einde(); }})
class GetypteAntwoorden {
public:
    // What the window does itself.
    struct Stappen {
        // Judges the text of box Index (it may tidy the text first): true when it is right.
        std::function<bool(int Index)> isgoed;
        // The right-answer steps before the next box opens (score, sound, the box's text).
        std::function<void(int Index)> goed;
        // The wrong-answer steps (score, sound, the box's text); the box stays current.
        std::function<void(int Index)> fout;
        // The end sequence after the last box's right-answer steps; it completes the exercise
        // (Oefenvenster::afronden). The focus goes to "Klaar" after it.
        std::function<void()> einde;
    };

    // Takes the KeyPress, Click and GotFocus of every box in vakken.
    GetypteAntwoorden(Oefenvenster& venster, platform::ControlArray<platform::TextBox>& vakken,
                      double& huidig, Stappen stappen);
    GetypteAntwoorden(const GetypteAntwoorden&) = delete;
    GetypteAntwoorden& operator=(const GetypteAntwoorden&) = delete;

    // Every box emptied and disabled.
    void allesleeg();
    // The first box becomes current: enabled, with the focus.
    void eerstevak();

    // After the instruction is replayed: the current box gets the focus when it is enabled.
    void naInstructie();

private:
    platform::TextBox& huidigvak() { return vakken_[int(huidig_)]; }
    // Enter judges the current box.
    void KeyPress(int Index, int& KeyAscii);
    void Click(int Index);
    void GotFocus(int Index);

    Oefenvenster& venster_;
    platform::ControlArray<platform::TextBox>& vakken_;
    double& huidig_;
    Stappen stappen_;
};
