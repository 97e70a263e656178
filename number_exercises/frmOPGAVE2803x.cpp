#include "number_exercises/frmOPGAVE2803x.h"

namespace {

using enum LeesEnReken::Vergelijking;

// The problems and the answer boxes with their keys. Each box lies over the gap in its problem's
// text, or after the text where the answer ends it. The keys of the value boxes write their
// decimals with a point; box 1 shows its number in groups of three once it is right.
const LeesEnReken::Blad Opgavenblad{
    {{
        "Meneer Dorvak woog vorig jaar 75 kg.         Dit jaar weegt hij nog 68 kg. Is hij meer  "
        "dan 10 % afgevallen?",
        "Schrijf in cijfers: twee miljoen duizend en tien.",
        "Geef je 65 % van je spaargeld uit,  dan   blijft er nog               % over.",
        "Het achtste deel van             is 1,05.",
        "Zoek 7 % van 21 000. Deel dan door 5 en neem ten slotte daarvan het drievoud.  Uitkomst ",
        "Tante Lotje spaart 100 euro per week.        Dat is per jaar              euro.",
        " 1 %  van 800  is        4 % van 300.                                          (< of >).",
        "2/6 van een dozijn is         .    ",
        "De helft van 1/4 is        /      .",
        " Ga verder:  0,625   0,75    0,875",
        "8500 euro brengt na 1 jaar tegen 4 %                             euro op.",
        "1/4 van             = 1/3 van 60",
        "In een waterput staat 1200 l water.            Hij is nu nog maar 3/5 vol.                "
        "            In een volle put kan er             l.",
        "4 uur 18 min. 44 sec. + 57 min. 28 sec. =                                                 "
        "                                          uur          min.          sec.",
    }},
    {{
        // place, maximum length, key, comparison
        {{3510, 1710, 855, 315}, 5, "NEEN", Woord, nullptr, "NEE"},
        {{2010, 2610, 1545, 315}, 9, "2001010", Waarde, "2 001 010"},
        {{1660, 3360, 705, 315}, 2, "35", Waarde},
        {{3240, 3810, 585, 315}, 4, "8.4", Waarde},
        {{2220, 4860, 765, 315}, 7, "882", Waarde},
        {{2010, 5670, 795, 360}, 5, "5200", Waarde},
        {{2640, 6180, 405, 315}, 1, "<", Woord},
        {{3151, 6930, 555, 360}, 2, "4", Waarde},
        {{2885, 7500, 375, 360}, 1, "1", Waarde},
        {{3432, 7500, 345, 360}, 1, "8", Waarde},
        {{7080, 1470, 855, 360}, 1, "1", Waarde},
        {{8160, 1470, 825, 360}, 5, "1.125", Waarde},
        {{9180, 1470, 825, 360}, 5, "1.250", Waarde},
        {{10650, 1920, 735, 315}, 3, "340", Waarde},
        {{7373, 2820, 585, 315}, 2, "80", Waarde},
        {{8958, 3930, 765, 315}, 5, "2000", Waarde},
        {{10920, 4560, 465, 360}, 2, "5", Waarde},
        {{6785, 4860, 585, 360}, 2, "16", Waarde},
        {{7960, 4860, 555, 360}, 2, "12", Waarde},
    }},
    4185,
    375,
};

} // namespace

frmOPGAVE2803x::frmOPGAVE2803x() : LeesEnReken(Opgavenblad) {}
