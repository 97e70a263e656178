/*
 * Supplies the texts, box places and answer keys of one word-problem sheet as a constant table and
 * hands it to LeesEnReken. The boxes do not run parallel to the problems: fourteen problems share
 * nineteen boxes, since a fraction, a series or a time takes several. The sum of times fills boxes
 * 16 to 18 with 5, 15 and 42, because 18 + 57 = 75 minutes carry one hour. Keys are written out by
 * hand, so a changed number in a text needs its key worked out again: 1500 l at 3/5 full gives
 * 1500 / 3 x 5 = 2500.
 */
#include "number_exercises/frmOPGAVE2803.h"

namespace {

using enum LeesEnReken::Vergelijking;

// The problems and the answer boxes with their keys. Each box lies over the gap in its problem's
// text, or after the text where the answer ends it; box 1 shows its number in groups of three
// once it is right.
const LeesEnReken::Blad Opgavenblad{
    {{
        "Meneer Dorvak woog vorig jaar 79 kg.         Dit jaar weegt hij nog 68 kg. Is hij meer  "
        "dan 10 % afgevallen?",
        "Schrijf in cijfers: twee miljoen duizend en twee.",
        "Geef je 24 % van je spaargeld uit,  dan   blijft er nog               % over.",
        "Het achtste deel van             is 1,08.",
        "Zoek 7 % van 16 000. Deel dan door 5 en neem ten slotte daarvan het drievoud.  Uitkomst ",
        "Tante Lotje spaart 80 euro per week.        Dat is per jaar              euro.",
        " 1 %  van 500  is        4 % van 600.                                          (< of >).",
        "3/4 van een dozijn is         .    ",
        "De helft van 3/4 is        /      .",
        " Ga verder: 0,5   0,625   0,75 ",
        "9500 euro brengt na 1 jaar tegen 4 %                             euro op.",
        "1/4 van             = 1/3 van 30",
        "In een waterput staat 1500 l water.            Hij is nu nog maar 3/5 vol.                "
        "            In een volle put kan er               l.",
        "4 uur 18 min. 14 sec. + 57 min. 28 sec. =                                                 "
        "                                          uur          min.          sec.",
    }},
    {{
        // place, maximum length, key, comparison
        {{3510, 1710, 585, 315}, 4, "JA", Woord},
        {{2010, 2610, 1545, 315}, 9, "2001002", Tekst, "2 001 002"},
        {{1660, 3360, 705, 315}, 2, "76", Tekst},
        {{3240, 3810, 585, 315}, 4, "8,64", Tekst},
        {{2220, 4860, 765, 315}, 3, "672", Tekst},
        {{1745, 5670, 795, 360}, 5, "4160", Tekst},
        {{2640, 6180, 405, 315}, 1, "<", Woord},
        {{3151, 6930, 555, 360}, 2, "9", Tekst},
        {{2885, 7500, 375, 360}, 1, "3", Tekst},
        {{3432, 7500, 345, 360}, 2, "8", Tekst},
        {{7080, 1470, 855, 360}, 5, "0,875", Tekst},
        {{8160, 1470, 825, 360}, 1, "1", Tekst},
        {{9180, 1470, 825, 360}, 5, "1,125", Tekst},
        {{10650, 1920, 735, 315}, 3, "380", Tekst},
        {{7373, 2820, 585, 315}, 2, "40", Tekst},
        {{9012, 3930, 795, 315}, 5, "2500", Tekst},
        {{10920, 4560, 465, 360}, 2, "5", Tekst},
        {{6785, 4860, 585, 360}, 2, "15", Tekst},
        {{7960, 4860, 555, 360}, 2, "42", Tekst},
    }},
    4215,
    435,
};

} // namespace

// The table lives in an unnamed namespace, which keeps it apart from the Opgavenblad of the same
// name in frmOPGAVE2803x.cpp, and it has static storage, so it outlasts the constructor call.
frmOPGAVE2803::frmOPGAVE2803() : LeesEnReken(Opgavenblad) {}
