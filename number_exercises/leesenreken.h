#pragma once

#include "navigation/getypteantwoorden.h"
#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <array>

// Sheet 26: fourteen short word problems on the two pages of an open book, with nineteen
// answer boxes over the gaps in their texts, answered one after the other. The two windows
// share this layout and logic; each brings its own problems, keys and box sizes.
class LeesEnReken : public Oefenvenster {
public:
    static constexpr int opgaven = 14;
    static constexpr int vakken = 19;

    // How the typed answer of a box is compared with its key.
    enum class Vergelijking {
        Woord,  // in capitals, without blanks, "?" and ".", character for character
        Tekst,  // with a decimal comma for the first ".", character for character
        Waarde, // with a decimal comma for the first ".", by numeric value
    };

    struct Vak {
        platform::Rect plaats;
        int maxlengte;
        const char* sleutel;
        Vergelijking vergelijking;
        // What the box shows once it is right, when not the typed answer.
        const char* getoond = nullptr;
        // A cleaned word answer that is right as well; the box then shows the key.
        const char* ookgoed = nullptr;
    };

    struct Blad {
        std::array<const char*, opgaven> opgave;
        std::array<Vak, vakken> vak;
        int Text1breedte, Text1hoogte;
    };

    void Form_Load() override;

    platform::Image Image2{*this};
    platform::TextBox Text1{*this};
    platform::ControlArray<platform::Label> lblTEKST{*this, opgaven};
    platform::ControlArray<platform::TextBox> txtANTWOORD{*this, vakken};
    platform::Frame Frame2{*this};

protected:
    explicit LeesEnReken(const Blad& blad);

private:
    void picOEFNR_Click() override;
    // Closing the window leaves the menu beneath it as it is.
    void Form_Unload() override {}

    bool isgoed(int Index);
    void goed(int Index);
    void fout(int Index);
    void einde();

    const Blad& blad_;
    GetypteAntwoorden antwoorden;
};
