#pragma once

#include "navigation/koppels.h"
#include "navigation/lettervakken.h"
#include "navigation/oefenvenster.h"
#include "platform/controls.h"

#include <QString>

#include <array>

// Sheet 22: six countries whose names stand scrambled on the arms of a signpost. The child
// clicks an arm, then the country's square on a map of western Europe; once all six are
// found, the names are typed letter by letter into a grid, each letter judged as it is
// typed. One column of the grid spells a sight; its photo appears when the grid is full, and
// the word's first letter, typed above the column, ends the exercise. The two windows share
// this layout and logic; each brings its countries, its map numbering and its grid.
class Wegwijzers : public Oefenvenster {
public:
    static constexpr int landen = 6;
    static constexpr int vierkantjes = 15;

    struct Blad {
        std::array<const char*, landen> namen;
        const char* wegwijzer; // the signpost picture with the scrambled names
        // The map squares in this window's numbering: 0 to 5 are its countries.
        std::array<platform::Rect, vierkantjes> kaart;
        // The boxes of the column, each index in two digits and a blank; box 0 is the box
        // of the first letter.
        const char* oplossingskolom;
        const char* eersteletter;
        double eersteletterpunt; // the font size of box 0
        const char* foto;
        platform::Rect fotoplaats;
        platform::Rect rooster;      // the grid's frame in the window
        int kolom;                   // the left of the column in the grid's frame
        std::array<int, landen> rij; // the left of each row's first box
        const char* titel;
        platform::Color titelkleur;
        platform::Color uitlegkleur; // of the grid's title
        int links;                   // the left of the answer rows, pictograms and "Klaar"
    };

    // The letter boxes: 1 on the grid, in row order, and 0 for the first letter.
    int vakken() const { return int(allelanden.size()) + 1; }

    void Form_Load() override;

    platform::Label Label2{*this};
    platform::Label Label3{*this};
    platform::Image Image2{*this};
    // Click areas over the six arms of the signpost, and over the bird.
    platform::ControlArray<platform::Label> lblKEUZE{*this, landen};
    platform::Label Label1{*this};
    platform::Frame fraOPGAVE{*this};
    platform::Image Image1{fraOPGAVE};
    platform::ControlArray<platform::Label> lblOPGAVE{fraOPGAVE, vierkantjes};
    platform::ControlArray<platform::Frame> fraANTWOORD{*this, landen};
    platform::ControlArray<platform::Label> lblANTWOORD{
        [this](int i) -> platform::Container& { return fraANTWOORD[i]; }, landen};
    platform::Label lblVERVOLG{*this};
    platform::Frame Frame1{*this};
    // (0) to (5) head the answer rows, (6) to (11) the rows of the grid.
    platform::ControlArray<platform::Label> lblLAND{
        [this](int i) -> platform::Container& {
            return i < landen ? static_cast<platform::Container&>(fraANTWOORD[i]) : Frame1;
        },
        2 * landen};
    // The photo lies beneath the grid's title, which stays readable where they meet.
    platform::Image Image3{Frame1};
    platform::Label lblTITEL{Frame1};
    platform::Line Line1{Frame1};
    platform::Line Line2{Frame1};
    platform::Line Line3{Frame1};
    platform::ControlArray<platform::TextBox> txtANTWOORD;

    // The six names in capitals, joined: letter k is the answer of box k.
    QString allelanden;

protected:
    explicit Wegwijzers(const Blad& blad);

private:
    void txtANTWOORD_Click(int Index);
    void picOEFNR_Click() override;
    void Label1_Click();

    void armgekozen(int Index);
    void landgevonden(int Index);
    void verkeerdvierkantje();
    void roosteropenen();
    void goed(int Index);
    void fout(int Index);
    void roostervol();
    void einde();
    // The letter box Index holds once it is right.
    QString letter(int Index) const;
    bool beantwoord(int Index) const;

    const Blad& blad_;
    // An arm, then its country's square on the map.
    Koppels koppels_{landen,
                     {.kiezen = [this](int Index) { armgekozen(Index); },
                      .goed = [this](int Index) { landgevonden(Index); },
                      .fout = [this] { verkeerdvierkantje(); },
                      .allesgekoppeld = [this] { roosteropenen(); }}};
    Lettervakken lettervakken_;
};
