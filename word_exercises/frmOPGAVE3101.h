#pragma once

#include "navigation/lettervakken.h"
#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <QString>

#include <array>

// Worksheet 29: a crossword of thirteen words over a picture with thirteen drawings. The
// child fills the 101 one-letter cells word by word, each word from its first cell to its
// last, skipping the crossings an earlier word has filled; every letter is judged as it is
// typed. A click on a drawing shows its clue for three seconds.
class frmOPGAVE3101 final : public Oefenvenster {
public:
    static constexpr int vakken = 101;
    static constexpr int woorden = 13;

    frmOPGAVE3101();
    void Form_Load() override;

    platform::Label Label2{*this};
    platform::Frame Frame1{*this};
    platform::Image Image1{Frame1};
    // The cells, in cell order: first the down words, then the across words without their
    // crossings.
    platform::ControlArray<platform::TextBox> txtANTWOORD{Frame1, vakken};
    // The click areas over the drawings; lblFIGUUR(k) shows clue k.
    platform::ControlArray<platform::Label> lblFIGUUR{Frame1, woorden};
    platform::Frame Frame3{*this};
    platform::Label lblUITLEG{Frame3};
    platform::Frame Frame2{*this};

    // The word being played, 0 to 12; 13 once the crossword is finished.
    short woord = 0;
    // The cells of each word in reading order, each as three digits and a blank; a cell
    // solved while its word is played is overwritten with "XXXX".
    std::array<QString, 21> woordvakken;

private:
    void txtANTWOORD_KeyPress(int Index, int& KeyAscii);
    void txtANTWOORD_Click(int Index);
    void lblFIGUUR_Click(int Index);
    void picOEFNR_Click() override;

    void goed(int Index);
    void fout(int Index);
    // The cell to be played after a right letter, or -1 when the crossword is finished.
    int volgendvak();
    void einde();
    bool opgelost(int Index) const;

    Lettervakken lettervakken_;
};
