/*
 * Builds a help window in which six pictograms and the little computer stand beside their
 * captions. The constructor does nearly all the work: it walks the table pictogrammen, putting a
 * picture in Image2 and its caption in Label1, while the computer and its caption in Label1[6] are
 * set apart from the table. Command1 unloads the window.
 */
#include "navigation/frmPICTO.h"

#include "platform/application.h"

#include <array>

using namespace platform;

namespace {

// The field label is the index in Label1 of the caption, which may differ from the row number: row
// 1, the keyboard, uses Label1[2]. The positions are in twips.
struct Uitleg {
    const char* prent;
    int prentlinks, prentboven;
    int label;
    const char* tekst;
    Rect plaats;
};

// Each pictogram with its caption; the run of blanks in a caption breaks it into two lines.
const std::array<Uitleg, 6> pictogrammen = {{
    {":/picto_muis.png", 420, 3420, 0, " Gebruik de           muis.", {1830, 3660, 2145, 825}},
    {":/picto_toetsenbord.png",
     420,
     4800,
     2,
     " Gebruik het          toetsenbord.",
     {1830, 5010, 2175, 795}},
    {":/picto_enter.png",
     420,
     6180,
     3,
     " Gebruik de           entertoets.",
     {1830, 6390, 2175, 825}},
    {":/picto_muis_niet.png",
     4530,
     3450,
     1,
     " De muis niet          gebruiken.",
     {5940, 3660, 2235, 885}},
    {":/picto_toetsenbord_niet.png",
     4530,
     4830,
     4,
     " Het toetsenbord    niet gebruiken.",
     {5940, 5040, 2235, 855}},
    {":/picto_enter_niet.png",
     4530,
     6210,
     5,
     " De entertoets        niet gebruiken.",
     {5940, 6360, 2235, 825}},
}};

void zetuitleg(Label& label, const QString& tekst, const Rect& plaats) {
    label.Move(plaats);
    label.setCaption(tekst);
    label.setFont("MS Sans Serif", 13.5);
    label.setForeColor(0x00004040);
    label.setBackColor(0x0000FFFF);
}

} // namespace

frmPICTO::frmPICTO() {
    setCaption("");
    setControlBox(false);
    setBackColor(0x00C0FFFF);
    setDesignSize(12000, 9000);

    imgSPANDOEK.Move(570, 60);
    imgSPANDOEK.setPicture(LoadPicture(":/banner_zomerstap.png"));
    lblONDERTITEL.Move(570, 1290, 10755, 615);
    lblONDERTITEL.setCaption("Breinbries");
    lblONDERTITEL.setFont("MS Sans Serif", 24, true);
    lblONDERTITEL.setForeColor(0x00800000);
    lblONDERTITEL.setAlignment(Center);

    Image3.Move(660, 1950, 675, 1140);
    Image3.setStretch(true);
    Image3.setPicture(LoadPicture(":/computer_lichtblauw.png"));
    zetuitleg(Label1[6],
              " Wil je de opgave nog eens horen?                         Klik op het computertje.",
              {1830, 2250, 6165, 795});

    // The count comes from Image2, so that array may not outgrow the six rows of pictogrammen. The
    // rows use labels 0 to 5 once each; a repeated number would make one caption overwrite
    // another.
    for (int i = 0; i < Image2.Count(); ++i) {
        const Uitleg& u = pictogrammen[std::size_t(i)];
        Image2[i].Move(u.prentlinks, u.prentboven, 1320, 1320);
        Image2[i].setStretch(true);
        Image2[i].setBorderStyle(1);
        Image2[i].setPicture(LoadPicture(u.prent));
        zetuitleg(Label1[u.label], u.tekst, u.plaats);
    }

    Command1.Move(2040, 7590, 1875, 495);
    Command1.setCaption("Terug");
    Command1.setBackColor(0x000000FF);
    Command1.setFont("MS Sans Serif", 9.75, true);
    Command1.Click = [this] { Command1_Click(); };
}

void frmPICTO::Command1_Click() {
    Unload(*this);
}
