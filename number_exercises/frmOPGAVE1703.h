#pragma once

#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <array>
#include <deque>

// Worksheet 15: sixteen worked sums with fractions, decimals and areas in four columns.
// Beside each sum lie a green "juist" and a red "fout"; the child clicks the one that fits.
// A right click leaves only the chosen label, a little moved; a wrong click counts one
// judged answer and leaves the other label to be clicked. Played with the mouse only.
class frmOPGAVE1703 final : public Oefenvenster {
public:
    static constexpr int opgaven = 16;
    static constexpr int antwoorden = 2 * opgaven;

    // A fraction: lblBREUK(0) the numerator above the bar Line2, lblBREUK(1) the
    // denominator below it.
    struct Breuk {
        explicit Breuk(platform::Container& opgave) : fraBREUK(opgave) {}
        platform::Frame fraBREUK;
        platform::ControlArray<platform::Label> lblBREUK{fraBREUK, 2};
        platform::Line Line2{fraBREUK};
    };

    // The pieces of one sum, left to right: its numbers, its signs and its fractions.
    struct Stukken {
        std::deque<platform::Label> lblGETAL;
        std::deque<platform::Label> lblGELIJK;
        std::deque<Breuk> fraBREUK;
    };

    frmOPGAVE1703();
    void Form_Load() override;

    platform::Label Label1{*this};
    // The four columns: sums 0 to 3, 4 to 7, 8 to 11 and 12 to 15.
    platform::ControlArray<platform::Frame> Frame1{*this, 4};
    // The headings of columns 0, 2 and 3.
    platform::ControlArray<platform::Label> Label2{
        [this](int i) -> platform::Container& { return Frame1[i == 0 ? 0 : i + 1]; }, 3};
    // Sum k lies in column k / 4.
    platform::ControlArray<platform::Frame> fraOPGAVE{
        [this](int k) -> platform::Container& { return Frame1[k / 4]; }, opgaven};
    std::array<Stukken, opgaven> stukken;
    // For sum k: lblANTWOORD(2k) "juist", lblANTWOORD(2k + 1) "fout" below it.
    platform::ControlArray<platform::Label> lblANTWOORD{
        [this](int i) -> platform::Container& { return Frame1[i / 8]; }, antwoorden};
    platform::Frame Frame2{*this};
    // A girl on a gangway, and over its left edge a lifebuoy.
    platform::Image Image2{*this};
    platform::Image Image1{*this};

private:
    void lblANTWOORD_Click(int Index);
    void picOEFNR_Click() override;
    // Closing the window only uncovers the menu that lies beneath it.
    void Form_Unload() override {}

    // Whether label Index is the right one of its sum.
    static bool juist(int Index);
    // Whether the right label of every sum has been clicked.
    static bool klaar();
    void einde();
};
