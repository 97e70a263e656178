/*
 * Leads the child through a row of text boxes in index order. Enter passes through the window's
 * beoordelen and then isgoed; the outcome either keeps the box current or locks it and opens the
 * next. The position lives in the window's own variable, held here by reference, so both sides see
 * every move.
 */
#include "navigation/getypteantwoorden.h"

#include "platform/keys.h"

#include <utility>

using namespace platform;

GetypteAntwoorden::GetypteAntwoorden(Oefenvenster& venster, ControlArray<TextBox>& vakken,
                                     double& huidig, Stappen stappen)
    : venster_(venster), vakken_(vakken), huidig_(huidig), stappen_(std::move(stappen)) {
    // The handlers hold this, so the engine must live as long as the boxes can raise events.
    vakken_.onKeyPress([this](int Index, int& KeyAscii) { KeyPress(Index, KeyAscii); });
    vakken_.onClick([this](int Index) { Click(Index); });
    for (auto& vak : vakken_)
        vak->GotFocus = [this, Index = vak->Index()] { GotFocus(Index); };
}

void GetypteAntwoorden::allesleeg() {
    for (auto& vak : vakken_) {
        vak->setText("");
        vak->setEnabled(false);
    }
}

void GetypteAntwoorden::eerstevak() {
    huidig_ = 0;
    vakken_[0].setEnabled(true);
    vakken_[0].SetFocus();
}

void GetypteAntwoorden::KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != KeyEnter || !venster_.beoordelen(Index, huidig_))
        return;
    if (!stappen_.isgoed(Index)) {
        stappen_.fout(Index);
        huidig_ = Index;
        return;
    }
    stappen_.goed(Index);
    vakken_[Index].setLocked(true);
    if (Index + 1 < vakken_.Count()) {
        TextBox& volgende = vakken_[Index + 1];
        volgende.setEnabled(true);
        volgende.Refresh();
        // GotFocus may run here while huidig_ is still the old index; the next box is not locked,
        // so the focus stays there.
        volgende.SetFocus();
        huidig_ = Index + 1;
        return;
    }
    // With three boxes, Index 2 ends here, since 2 + 1 is not below the count.
    stappen_.einde();
    venster_.cmdEINDE.SetFocus();
}

void GetypteAntwoorden::Click(int) {
    if (venster_.afgerond())
        venster_.cmdEINDE.SetFocus();
    else
        huidigvak().SetFocus();
}

// Until completion; after it every box is answered and the focus may rest in any of them.
void GetypteAntwoorden::GotFocus(int Index) {
    if (vakken_[Index].Locked() && !venster_.afgerond())
        huidigvak().SetFocus();
}

void GetypteAntwoorden::naInstructie() {
    if (huidigvak().Enabled())
        huidigvak().SetFocus();
}
