#pragma once

#include <QString>

#include <array>
#include <cstddef>

// The state the game's windows share, and the procedures several windows call.
//
// Every window reads and writes the one instance MOD0709 (MOD0709.blad, MOD0709.sleutel[3]);
// there is no other shared state. Flags hold -1 for true and 0 for false: compare with -1.
// A test starts from the program's starting state with MOD0709 = {}.
struct Gedeeld {
    static constexpr int spelerlengte = 15;     // characters in a roster record
    static constexpr int resultaatlengte = 140; // characters in a results record
    // The player list's entry for a new name, and the most entries the list holds, that one
    // included.
    static constexpr const char* nieuwespeler = "Nieuwe speler  ";
    static constexpr int maxspelers = 100;

    template <std::size_t N> static std::array<QString, N> blanco(int lengte) {
        std::array<QString, N> records;
        records.fill(QString(lengte, u' '));
        return records;
    }

    short blad = 0;      // the chosen worksheet, 1 to 10 in button order; its results record
    short soort = 0;     // the chosen variant 0 to 2 (the dictation counts its rounds in it)
    short toonscore = 0; // flag: the exercise windows show their points board
    QString spelerpad;   // "c:\" and the trimmed name of the player; add ".dat" for the file
    double punten = 0;   // points of the running exercise, as the board last left them
    short pogingen = 0;  // answers judged in the running exercise
    std::array<QString, 101> sleutel;     // the answer key of the running exercise
    std::array<QString, 36> teksten;      // given texts of the running exercise
    std::array<QString, 16> woordenlijst; // dictation words or crossword clues
    double huidig = 0;                    // index of the box to be answered next
    double huidigvak = 0;                 // the same, in the sheet-2 and sheet-5 exercises
    QString gedaan;                       // one "0" or "1" per item: done or not
    short keuze = 0;                      // the item chosen first in a two-click match
    short gekozen = 0;                    // flag: the item in keuze waits for its partner
    short vlag = 0;      // flag: the next change is the program's own / a first miss
    short klikfase = 0;  // flag: the clicking phase of the sheet-2 exercise runs
    double dicteenr = 0; // the number of the dictation word being played
    std::array<QString, 4> getallen;
    // Record buffers of the results file (element n holds record n) and of the roster.
    std::array<QString, 21> resultaatrecords = blanco<21>(resultaatlengte);
    std::array<QString, 101> spelerrecords = blanco<101>(spelerlengte);
    short aantalrecords = 0; // records read from the results file into resultaatrecords
};

inline Gedeeld MOD0709;

// The text without any blank, "?" or "."; every other character stays, in its case.
QString zonderleestekens(const QString& tekst);

// The text without its leading and trailing blanks.
QString zonderrandblanks(const QString& tekst);
// Whether a player whose name without its outer blanks is kern has a results file of its own:
// kern and ".dat", directly in the data folder, and not the roster (letter case ignored, as
// the game finds its files).
bool eigenresultatenbestand(const QString& kern);
// Fills the start screen's player list from the roster "c:\spelers.dat".
void laadspelers();
// Writes every entry of the start screen's player list to the roster.
void bewaarspelers();
// Whether a player has been chosen (spelerpad is set); without one there is no results file,
// and the procedures below neither read nor write one.
bool spelergekozen();
// Makes sure the results file of spelerpad exists with (at least) twelve records; stored
// records are kept.
void maakresultatenbestand();
// Stores punten and pogingen as the score of worksheet bladnr (1 to 10), variant soortnr
// (0 to 2), with today's date, in the results file of spelerpad.
void bewaarresultaat(short bladnr, short soortnr);
// Creates the points board, hidden, when there is none; then sets its Left and Top (twips).
void plaatsscorebord(double links, double boven);
