#pragma once

#include "navigation/getypteantwoorden.h"
#include "navigation/oefenvenster.h"
#include "platform/controls.h"

// Worksheet 19: ten abbreviations in two columns of five, each to be written out in full
// in the box beside it, one box at a time, each judged on Enter. A short holiday story that
// uses some of them stands beside a postcard.
class frmOPGAVE2102 final : public Oefenvenster {
public:
    static constexpr int vakken = 10;

    frmOPGAVE2102();
    void Form_Load() override;

    platform::Label Label3{*this};
    platform::Image Image1{*this};
    // The stories of the two variants, on the same spot; one is shown.
    platform::Label Label1{*this};
    platform::Label Label2{*this};
    platform::Frame Frame1{*this};
    platform::ControlArray<platform::Label> lblOPGAVE{Frame1, vakken};
    platform::ControlArray<platform::TextBox> txtANTWOORD{Frame1, vakken};
    platform::Frame Frame2{*this};

private:
    void picOEFNR_Click() override;

    bool isgoed(int Index);
    void goed(int Index);
    void fout(int Index);
    void einde();

    GetypteAntwoorden antwoorden;
};
