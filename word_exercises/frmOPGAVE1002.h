#pragma once

#include "navigation/koppels.h"
#include "navigation/oefenvenster.h"
#include "platform/controls.h"

// Worksheet 9: eight short French sentences about a boy's day, to be matched to eight
// drawings. The child clicks a sentence, then the drawing that goes with it; a right pair
// writes the sentence under the drawing. Played with the mouse only.
class frmOPGAVE1002 final : public Oefenvenster {
public:
    static constexpr int zinnen = 8;

    frmOPGAVE1002();
    void Form_Load() override;

    platform::Label lblUITLEG{*this};
    // The sentences, one under the other; sentence k belongs with drawing k.
    platform::Frame Frame1{*this};
    platform::ControlArray<platform::Label> lblOPGAVE{Frame1, zinnen};
    // The drawings in two columns, and under each one the label its sentence goes to.
    platform::ControlArray<platform::Image> imgOPGAVE{*this, zinnen};
    platform::ControlArray<platform::Label> lblANTWOORD{*this, zinnen};
    platform::Frame Frame2{*this};

private:
    void picOEFNR_Click() override;
    void kiezen(int Index);
    void goed(int Index);
    void fout();
    void einde();

    // A sentence, then its drawing.
    Koppels koppels_{zinnen,
                     {.kiezen = [this](int Index) { kiezen(Index); },
                      .goed = [this](int Index) { goed(Index); },
                      .fout = [this] { fout(); },
                      .allesgekoppeld = [this] { einde(); }}};
};
