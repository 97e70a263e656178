/*
 * Supplies the countries, map places and layout of one signpost sheet as data and hands them to
 * Wegwijzers.
 */
#include "word_exercises/frmOPGAVE2402.h"

namespace {

// The numbers in oplossingskolom count the letters of all names in a row from 1, with 00 for the
// given first letter: 06 is the R of FRANKRIJK, 11 the U of DUITSLAND. Each rij value puts that
// letter at kolom, with 330 per letter: 1380 + 5 * 330 = 3030.
const Wegwijzers::Blad Landen{
    .namen = {"FRANKRIJK", "DUITSLAND", "SPANJE", "SCHOTLAND", "NEDERLAND", "ITALIE"},
    .wegwijzer = ":/blad22_wegwijzer0.png",
    .kaart = {{
        {2250, 2940, 255, 255}, // France
        {3420, 2250, 255, 255}, // Germany
        {1050, 3780, 255, 255}, // Spain
        {2100, 630, 255, 255},  // Scotland
        {2910, 1920, 195, 195}, // the Netherlands
        {3360, 3840, 255, 255}, // Italy
        {2100, 1500, 255, 255},
        {3510, 510, 225, 225},
        {3480, 1290, 165, 195},
        {1410, 1200, 255, 255}, // Ireland
        {2730, 2280, 225, 195}, // Belgium
        {360, 3660, 255, 255},  // Portugal
        {4410, 2160, 255, 255}, // Poland
        {3840, 3060, 255, 255}, // Austria
        {4050, 960, 255, 255},  // Sweden
    }},
    .oplossingskolom = "00 06 11 19 25 37 46 ",
    .eersteletter = "B",
    .eersteletterpunt = 12,
    .foto = ":/blad22_atomium.png",
    .fotoplaats = {0, 1050, 1185, 1725},
    .rooster = {5490, 5490, 6045, 2775},
    .kolom = 3030,
    .rij = {1380, 2700, 3030, 3030, 2040, 2040},
    .titel = " Herken je de landen op de wegwijzers? ",
    .titelkleur = 0x00800000,
    .uitlegkleur = 0x00FF0000,
    .links = 360,
};

} // namespace

frmOPGAVE2402::frmOPGAVE2402() : Wegwijzers(Landen) {}
