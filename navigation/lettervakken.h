#pragma once

#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <QString>

#include <functional>

// One-letter boxes whose every change is judged the moment it is made, for an exercise window
// that has them (the letter grid of sheet 22, the crossword). The current box is the one at the
// index huidig (MOD0709.huidig); only there is a change judged, and never after completion.
//
// The changes the window makes itself are not judged: each goes through zelfzetten, which
// raises MOD0709.vlag around the assignment, and the change that assignment raises lowers the
// flag and does nothing else. A right letter is written back in capitals before the window's
// own steps; a wrong one is emptied after them and its box stays current. A box already
// answered keeps its letter: whatever is typed over it, the letter is written back and the
// focus goes on to the current box.
class Lettervakken {
public:
    // What the window does itself.
    struct Stappen {
        // The right letter of box Index, in capitals.
        std::function<QString(int Index)> letter;
        // Whether box Index holds its letter for good.
        std::function<bool(int Index)> beantwoord;
        // The right-letter steps, once the box shows its letter in capitals (colours, score,
        // sound, the next box).
        std::function<void(int Index)> goed;
        // The wrong-letter steps before the box is emptied (sound, score).
        std::function<void(int Index)> fout;
    };

    // Takes over the boxes' Change.
    Lettervakken(Oefenvenster& venster, platform::ControlArray<platform::TextBox>& vakken,
                 double& huidig, Stappen stappen);
    Lettervakken(const Lettervakken&) = delete;
    Lettervakken& operator=(const Lettervakken&) = delete;

    // Every box emptied and disabled; no change waits to be ignored.
    void allesleeg();

private:
    void Change(int Index);
    // Changes the text of box Index as the window's own change, which is not judged.
    void zelfzetten(int Index, const QString& tekst);

    Oefenvenster& venster_;
    platform::ControlArray<platform::TextBox>& vakken_;
    double& huidig_;
    Stappen stappen_;
};
