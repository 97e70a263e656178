#pragma once

#include "navigation/getypteantwoorden.h"
#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <array>

// Sheet 31: eighteen mental sums about one number, typed one after the other into the boxes
// that lie over the answer lines of the worksheet picture. The three windows share this logic
// and bring only their layout and picture; each judges with the answer set that soort chooses.
class Hoofdrekenen : public Oefenvenster {
public:
    static constexpr int vakken = 18;

    // The places in twips. Frame1, fraINFO and box 17 are placed in the window, the rest in
    // Frame1.
    struct Indeling {
        const char* blad; // the worksheet picture
        platform::Rect Frame1, Image1, Text1, Frame2, fraINFO;
        std::array<platform::Rect, vakken - 1> vak; // boxes 0 to 16
        std::array<platform::Rect, 3> lblANTWOORD;
        platform::Rect vak17;
    };

    void Form_Load() override;

    platform::Frame Frame1{*this};
    platform::Image Image1{Frame1};
    platform::ControlArray<platform::Label> lblANTWOORD{Frame1, 3};
    // The dark olive ground of "Klaar".
    platform::Frame Frame2{Frame1};
    // The boxes lie over Frame1 in the window, so that they are one set in their tab order;
    // boxes 0 to 16 are placed relative to Frame1 all the same.
    platform::ControlArray<platform::TextBox> txtANTWOORD{*this, vakken};
    platform::TextBox Text1{Frame1};

protected:
    explicit Hoofdrekenen(const Indeling& indeling);

private:
    void picOEFNR_Click() override;
    void cmdEINDE_Click() override;

    bool isgoed(int Index);
    void goed(int Index);
    void fout(int Index);
    void einde();

    GetypteAntwoorden antwoorden;
};
