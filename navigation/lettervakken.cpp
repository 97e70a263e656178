/*
 * Judges single letters from the boxes' change events, and uses MOD0709.vlag to tell the program's
 * own assignments from the child's typing. Every assignment here goes through zelfzetten, since a
 * direct setText would be judged as an answer.
 */
#include "navigation/lettervakken.h"

#include "navigation/MOD0709.h"

#include <utility>

using namespace platform;

Lettervakken::Lettervakken(Oefenvenster& venster, ControlArray<TextBox>& vakken, double& huidig,
                           Stappen stappen)
    : venster_(venster), vakken_(vakken), huidig_(huidig), stappen_(std::move(stappen)) {
    vakken_.onChange([this](int Index) { Change(Index); });
}

void Lettervakken::allesleeg() {
    MOD0709.vlag = 0;
    for (int i = 0; i < vakken_.Count(); ++i) {
        zelfzetten(i, QString());
        vakken_[i].setEnabled(false);
    }
}

void Lettervakken::Change(int Index) {
    if (MOD0709.vlag == -1) {
        MOD0709.vlag = 0;
        return;
    }
    // Tested before beoordelen, which refuses every box but the current one and would leave the
    // overtyped letter standing.
    if (stappen_.beantwoord(Index)) {
        zelfzetten(Index, stappen_.letter(Index));
        vakken_[int(huidig_)].SetFocus();
        return;
    }
    if (!venster_.beoordelen(Index, huidig_))
        return;
    // The comparison is in capitals, so a typed "e" matches the letter "E".
    const QString tekst = vakken_[Index].Text().toUpper();
    if (tekst == stappen_.letter(Index)) {
        zelfzetten(Index, tekst);
        stappen_.goed(Index);
        return;
    }
    stappen_.fout(Index);
    zelfzetten(Index, QString());
    huidig_ = Index;
}

// A letter typed in capitals raises no change when it is written back, so the flag is lowered
// here as well as by the change.
void Lettervakken::zelfzetten(int Index, const QString& tekst) {
    MOD0709.vlag = -1;
    vakken_[Index].setText(tekst);
    MOD0709.vlag = 0;
}
