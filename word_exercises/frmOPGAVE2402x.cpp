/*
 * Supplies the data of a second signpost sheet, with six other countries, to the same base class
 * Wegwijzers.
 */
#include "word_exercises/frmOPGAVE2402x.h"

namespace {

// The first six map places follow the order of namen. Changing a name shifts all later numbers in
// oplossingskolom: BELGIE starts at 21, so 22 is its E. The rij values must keep that letter at
// kolom: for OOSTENRIJK, whose K is the tenth letter, 1200 + 9 * 330 = 4170.
const Wegwijzers::Blad Landen{
    .namen = {"PORTUGAL", "IERLAND", "POLEN", "BELGIE", "OOSTENRIJK", "ZWEDEN"},
    .wegwijzer = ":/blad22_wegwijzer1.png",
    .kaart = {{
        {360, 3630, 255, 255},  // Portugal
        {1410, 1200, 255, 255}, // Ireland
        {4410, 2160, 255, 255}, // Poland
        {2730, 2280, 225, 195}, // Belgium
        {3840, 3060, 255, 255}, // Austria
        {4050, 960, 255, 255},  // Sweden
        {2100, 1500, 255, 255},
        {3510, 480, 255, 255},
        {3480, 1290, 165, 195},
        {2250, 2940, 255, 255}, // France
        {1050, 3780, 255, 255}, // Spain
        {3360, 3840, 255, 255}, // Italy
        {3420, 2250, 255, 255}, // Germany
        {2940, 1890, 195, 195}, // the Netherlands
        {2100, 630, 255, 255},  // Scotland
    }},
    .oplossingskolom = "00 07 14 20 22 36 39 ",
    .eersteletter = "M",
    .eersteletterpunt = 9.75,
    .foto = ":/blad22_manneken.png",
    .fotoplaats = {0, 0, 1395, 1860},
    .rooster = {5220, 5490, 6135, 2715},
    .kolom = 4170,
    .rij = {2190, 2520, 2850, 3840, 1200, 3510},
    .titel = " Herken je de landen op de wegwijzers?",
    .titelkleur = 0x00004040,
    .uitlegkleur = 0x00C00000,
    .links = 210,
};

} // namespace

frmOPGAVE2402x::frmOPGAVE2402x() : Wegwijzers(Landen) {}
