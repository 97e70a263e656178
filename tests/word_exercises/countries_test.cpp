/*
 * Plays the two signpost windows, in which a child first matches six arms to squares on a map and
 * then types the countries' names into a grid of one-letter boxes. The fixture sets the player and
 * worksheet in MOD0709 directly and opens a window without passing through the menu. A run has
 * three phases that must follow each other: the six countries, the grid from box 1 to its end, and
 * box 0, whose letter completes a word in the coloured column. Tests steer by clicks and keys,
 * then compare the recorded sounds, the shared counts and the stored line of the results file.
 */
#include "navigation/frmSCOREBORD.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "support/spel.h"
#include "word_exercises/frmOPGAVE2402.h"
#include "word_exercises/frmOPGAVE2402x.h"

#include <QPoint>
#include <QWidget>

#include <type_traits>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// The second value is the flag: 1 lets the game run on while the sound plays, 2 holds it until the
// sound is over. Bird and Type therefore wait, the other three do not.
const Sound Blip{"geluiden\\blip.wav", 1};
const Sound Laser{"geluiden\\laser.wav", 1};
const Sound Bird{"geluiden\\bird.wav", 2};
const Sound Type{"geluiden\\type.wav", 2};
const Sound TryAgain{"geluiden\\F0507.wav", 1};

// The lowest byte is red, the middle one green and the next blue, the reverse of the usual RRGGBB
// notation.
constexpr Color Green = 0x0000FF00;
constexpr Color Red = 0x000000FF;
constexpr Color Blue = 0x00FF0000;
constexpr Color Yellow = 0x0000FFFF;

// The six names in the order of the arms, without separators. Box i of the grid takes letter i -
// 1, because box 0 is kept for the end: 48 letters here make 49 boxes, and the 42 letters below
// make 43.
const QString Countries0 = "FRANKRIJKDUITSLANDSPANJESCHOTLANDNEDERLANDITALIE";
const QString Countries1 = "PORTUGALIERLANDPOLENBELGIEOOSTENRIJKZWEDEN";

class CountriesTest : public SpelTest {
protected:
    // The player's path is set before the results file is made, as the tests read that file back
    // as Anna.dat. Worksheet 7 is the line the scores go to, and -1 has the points board shown.
    void SetUp() override {
        SpelTest::SetUp();
        MOD0709.toonscore = -1;
        MOD0709.blad = 7;
        MOD0709.spelerpad = "c:\\Anna";
        maakresultatenbestand();
    }

    // The type of window decides the variant, and soort is set before the window is created. Its
    // score is later stored under that variant.
    template <class F> F& open() {
        MOD0709.soort = std::is_same_v<F, frmOPGAVE2402> ? 0 : 1;
        F& f = form<F>();
        settle();
        return f;
    }
    // Finds the countries: each arm, then its square.
    void findAll(Wegwijzers& f) {
        // Arm i belongs to square i. The arm goes first, since a square does nothing while no arm
        // waits. This works from a window where no arm has been chosen yet.
        for (int i = 0; i < Wegwijzers::landen; ++i) {
            click(f.lblKEUZE[i]);
            click(f.lblOPGAVE[i]);
        }
    }
    // Hands over the sounds since the last call and empties the list. A call whose result is
    // dropped just clears what came before the step under test.
    std::vector<Sound> heard() {
        std::vector<Sound> s = services_.sounds;
        services_.sounds.clear();
        return s;
    }
    void faultlessRun(Wegwijzers& f, const QString& letters, const QString& column,
                      const QString& word, const QByteArray& stored);
    bool focused(const Control& control) const { return focusWidget() == &control.widget(); }
    // Records follow each other without line ends and n counts from 1, so record 7 starts at byte
    // 840.
    QByteArray record(int n) const { return fileBytes("Anna.dat").mid((n - 1) * 140, 140); }
};

TEST_F(CountriesTest, OpensWithTheSignpostsAndNoBoxOpen) {
    // Values another window could have left behind; loading has to set both back to 0, or no arm
    // could be chosen.
    MOD0709.vlag = -1;
    MOD0709.gekozen = -1;
    frmOPGAVE2402& f = open<frmOPGAVE2402>();

    EXPECT_EQ(heard(), (std::vector<Sound>{{"geluiden\\OP0307A.wav", 2}}));
    EXPECT_EQ(MOD0709.gedaan, "000000");
    EXPECT_EQ(MOD0709.gekozen, 0);
    EXPECT_EQ(MOD0709.vlag, 0);
    EXPECT_EQ(MOD0709.teksten[3], "SCHOTLAND");
    EXPECT_EQ(f.allelanden, Countries0);
    // The loop below relies on this count, so the test stops here when it is off.
    ASSERT_EQ(f.vakken(), 49);
    for (int i = 0; i < f.vakken(); ++i) {
        EXPECT_FALSE(f.txtANTWOORD[i].Enabled()) << i;
        EXPECT_EQ(f.txtANTWOORD[i].Text(), "") << i;
        EXPECT_EQ(f.txtANTWOORD[i].MaxLength(), 1) << i;
    }
    EXPECT_EQ(f.txtANTWOORD[0].FontSize(), 12);
    EXPECT_FALSE(f.Image3.Visible());
    EXPECT_FALSE(f.lblVERVOLG.Visible());
    EXPECT_TRUE(f.imgINFO[0].Visible());
    EXPECT_FALSE(f.imgINFO[1].Visible());
    EXPECT_FALSE(f.imgINFO[2].Visible());
    frmSCOREBORD& bord = f.scorebord();
    EXPECT_TRUE(bord.Visible());
    EXPECT_EQ(bord.Left(), 1800);
    EXPECT_EQ(bord.Top(), 7500);
}

TEST_F(CountriesTest, AnArmWaitsForItsSquareAndOtherSquaresAreWrong) {
    frmOPGAVE2402& f = open<frmOPGAVE2402>();
    heard();

    // With gekozen at 0 no arm waits, and a click on a square is neither heard nor judged.
    click(f.lblOPGAVE[0]);
    EXPECT_TRUE(heard().empty()) << "no arm waits";
    EXPECT_EQ(MOD0709.pogingen, 0);

    click(f.lblKEUZE[2]);
    EXPECT_EQ(heard(), std::vector<Sound>{Blip});
    EXPECT_EQ(f.lblANTWOORD[2].BackColor(), Green);
    // The arm is marked as done when it is chosen, before its square is found. From here gekozen
    // is -1 and keuze remembers which arm waits.
    EXPECT_EQ(MOD0709.gedaan, "001000");
    EXPECT_EQ(MOD0709.keuze, 2);
    EXPECT_EQ(MOD0709.gekozen, -1);

    click(f.lblKEUZE[4]);
    EXPECT_TRUE(heard().empty()) << "another arm waits";
    EXPECT_EQ(MOD0709.gedaan, "001000");

    // Square 0 belongs to another arm, while 7 and 11 lie beyond the six countries. Each miss is
    // judged, and the arm goes on waiting.
    for (int square : {7, 0, 11}) {
        click(f.lblOPGAVE[square]);
        EXPECT_EQ(heard(), (std::vector<Sound>{Type, TryAgain})) << square;
        EXPECT_EQ(MOD0709.keuze, 2);
        EXPECT_EQ(MOD0709.gekozen, -1);
    }
    EXPECT_EQ(MOD0709.pogingen, 3);
    EXPECT_EQ(f.lblANTWOORD[2].Caption(), "");

    click(f.lblOPGAVE[2]);
    EXPECT_EQ(heard(), std::vector<Sound>{Bird});
    EXPECT_EQ(f.lblANTWOORD[2].Caption(), "SPANJE");
    EXPECT_EQ(f.lblANTWOORD[2].BackColor(), Green);
    EXPECT_EQ(f.lblOPGAVE[2].BackColor(), Green);
    EXPECT_EQ(MOD0709.gekozen, 0);
    EXPECT_EQ(MOD0709.punten, 1);
    // Three misses and one hit.
    EXPECT_EQ(MOD0709.pogingen, 4);

    click(f.lblKEUZE[2]);
    EXPECT_TRUE(heard().empty()) << "an arm is chosen once";
    click(f.lblKEUZE[5]);
    // Drops the blip of arm 5, so that the next check sees the square alone.
    heard();
    click(f.lblOPGAVE[2]);
    EXPECT_EQ(heard(), (std::vector<Sound>{Type, TryAgain})) << "a square already found";
    EXPECT_EQ(MOD0709.pogingen, 5);
}

TEST_F(CountriesTest, TheSixthCountryOpensTheGrid) {
    frmOPGAVE2402& f = open<frmOPGAVE2402>();
    findAll(f);

    EXPECT_EQ(MOD0709.punten, 6);
    EXPECT_EQ(MOD0709.pogingen, 6);
    EXPECT_FALSE(f.picOEFNR.Enabled());
    EXPECT_FALSE(f.imgINFO[0].Visible());
    EXPECT_TRUE(f.imgINFO[1].Visible());
    EXPECT_FALSE(f.imgINFO[2].Visible());
    EXPECT_TRUE(f.lblVERVOLG.Visible());
    // The grid starts at box 1. Box 0 stays closed until the other boxes are full.
    EXPECT_TRUE(focused(f.txtANTWOORD[1]));
    EXPECT_EQ(MOD0709.huidig, 1);
    EXPECT_FALSE(f.txtANTWOORD[2].Enabled());
    EXPECT_FALSE(f.txtANTWOORD[0].Enabled());
}

TEST_F(CountriesTest, ARightCountryAndARightLetterAreHeardBeforeTheyAreCounted) {
    const auto check = [this](Wegwijzers& f, const QString& letters) {
        SCOPED_TRACE(typeid(f).name());
        click(f.lblKEUZE[0]);
        // Cleared after the arm was clicked, as its blip would otherwise come first in the log.
        services_.log.clear();
        click(f.lblOPGAVE[0]);
        EXPECT_EQ(heardAndCounted(), (Lines{"sound geluiden\\bird.wav 2", "board 1 op 1"}));
        for (int i = 1; i < Wegwijzers::landen; ++i) {
            click(f.lblKEUZE[i]);
            click(f.lblOPGAVE[i]);
        }
        services_.log.clear();
        type(letters.left(1));
        // Six countries and one letter make 7. The laser does not hold the game, but it must still
        // be started before the board changes.
        EXPECT_EQ(heardAndCounted(), (Lines{"sound geluiden\\laser.wav 1", "board 7 op 7"}));
        Unload(f);
        form<frmSTART0709>().Timer1.fire(); // the menu's tune, heard before the next window
        settle();
    };
    check(open<frmOPGAVE2402>(), Countries0);
    check(open<frmOPGAVE2402x>(), Countries1);
}

// Finds the countries, types the grid in small letters and then the first letter: every
// answer right, the column spelling its word, the score stored as the window's variant.
void CountriesTest::faultlessRun(Wegwijzers& f, const QString& letters, const QString& column,
                                 const QString& word, const QByteArray& stored) {
    findAll(f);
    heard();
    // Typed in small letters, while the boxes are expected to show capitals. Focus moves on by
    // itself after each right letter, so one call fills the grid.
    type(letters.toLower());

    EXPECT_EQ(MOD0709.huidig, 0);
    EXPECT_TRUE(f.Image3.Visible());
    // The photo may reach under the grid's title, never over it.
    const QWidget& title = f.lblTITEL.widget();
    // childAt gives the topmost child at a point. geometry() counts from the parent, so the
    // question goes to Frame1, two pixels inside the title's corner.
    EXPECT_EQ(f.Frame1.widget().childAt(title.geometry().topLeft() + QPoint(2, 2)), &title);
    EXPECT_TRUE(focused(f.txtANTWOORD[0]));
    EXPECT_EQ(heard(), std::vector<Sound>(std::size_t(letters.size()), Laser));
    type(word.left(1).toLower());

    EXPECT_EQ(heard(), (std::vector<Sound>{Laser, {"geluiden\\APPLAUSE.wav", 1}}));
    // Six countries, the letters of the grid and the first letter: 7 + 48 = 55 in the first
    // window, 7 + 42 = 49 in the second.
    EXPECT_EQ(MOD0709.punten, 7 + letters.size());
    EXPECT_EQ(MOD0709.pogingen, 7 + letters.size());
    EXPECT_TRUE(focused(f.cmdEINDE));
    EXPECT_TRUE(f.imgINFO[0].Visible());
    EXPECT_FALSE(f.imgINFO[1].Visible());
    QString spelled;
    for (int i = 0; i < f.vakken(); ++i) {
        const TextBox& box = f.txtANTWOORD[i];
        EXPECT_EQ(box.Text(), i == 0 ? word.left(1) : letters.mid(i - 1, 1)) << i;
        // column lists box numbers in two digits with a blank after each, so box 6 is looked up as
        // "06". The blanks keep the digits of neighbours from forming a number that is not in the
        // list.
        const bool inColumn = column.contains(QString::number(i).rightJustified(2, '0'));
        EXPECT_EQ(box.BackColor(), inColumn ? Red : Blue) << i;
        EXPECT_EQ(box.ForeColor(), inColumn ? Green : Yellow) << i;
        if (inColumn)
            spelled += box.Text();
    }
    // The boxes are walked in rising order, so the column reads from top to bottom. In the first
    // window boxes 0, 6, 11, 19, 25, 37 and 46 give B, R, U, S, S, E and L.
    EXPECT_EQ(spelled, word);
    EXPECT_EQ(record(7), stored.leftJustified(140, ' '));
}

TEST_F(CountriesTest, AFaultlessRunScoresFiftyFiveAsVariantZero) {
    faultlessRun(open<frmOPGAVE2402>(), Countries0, "00 06 11 19 25 37 46 ", "BRUSSEL",
                 "bl. 22    01/06     055       055");
}

TEST_F(CountriesTest, AFaultlessRunOfTheSecondWindowScoresFortyNineAsVariantOne) {
    frmOPGAVE2402x& f = open<frmOPGAVE2402x>();
    EXPECT_EQ(f.vakken(), 43);
    EXPECT_EQ(f.txtANTWOORD[0].FontSize(), 9.75);
    // The counts of variant 1 start at column 50, and the columns of variant 0 before them stay
    // blank because that window was not played.
    faultlessRun(f, Countries1, "00 07 14 20 22 36 39 ", "MANNEKE",
                 QByteArray("bl. 22    01/06").leftJustified(50, ' ') + "049       049");
}

TEST_F(CountriesTest, AWrongCharacterIsEmptiedAndTheBoxStaysCurrent) {
    frmOPGAVE2402& f = open<frmOPGAVE2402>();
    findAll(f);
    // 23 letters, which makes box 24 current; it waits for the last E of SPANJE.
    type("frankrijkduitslandspanj");
    heard();
    const int judged = MOD0709.pogingen;
    // An accented e is not taken for E, in either case, and a digit or a blank is judged as a
    // wrong letter.
    const QStringList wrong = {"\u00e9", "\u00c9", "x", "7", " "};
    for (const QString& w : wrong) {
        type(w);
        EXPECT_EQ(heard(), std::vector<Sound>{Blip}) << w.toStdString();
        // The box holds a single character, so a wrong one has to go before the next can be typed.
        EXPECT_EQ(f.txtANTWOORD[24].Text(), "") << w.toStdString();
        EXPECT_TRUE(focused(f.txtANTWOORD[24])) << w.toStdString();
        EXPECT_EQ(MOD0709.huidig, 24);
    }
    EXPECT_EQ(MOD0709.pogingen, judged + wrong.size());
    EXPECT_EQ(MOD0709.punten, 6 + 23);
    type("e");
    EXPECT_EQ(heard(), std::vector<Sound>{Laser});
    EXPECT_EQ(f.txtANTWOORD[24].Text(), "E");
    EXPECT_TRUE(focused(f.txtANTWOORD[25]));
}

TEST_F(CountriesTest, TheFirstLetterIsJudgedOnBoxZeroAlone) {
    frmOPGAVE2402& f = open<frmOPGAVE2402>();
    findAll(f);
    type(Countries0);
    heard();
    for (const QString w : {"R", "x", "8"}) {
        type(w);
        EXPECT_EQ(heard(), std::vector<Sound>{Blip}) << w.toStdString();
        EXPECT_EQ(f.txtANTWOORD[0].Text(), "");
        EXPECT_FALSE(f.afgerond());
    }
    type("B");
    EXPECT_TRUE(f.afgerond());
    EXPECT_EQ(MOD0709.punten, 55);
    // The 55 right answers and the three wrong first letters.
    EXPECT_EQ(MOD0709.pogingen, 58);
}

TEST_F(CountriesTest, AClickOnALetterBoxGoesBackToTheCurrentBox) {
    frmOPGAVE2402& f = open<frmOPGAVE2402>();
    findAll(f);
    type("fra");
    click(f.txtANTWOORD[1]);
    // Three letters fill boxes 1 to 3, so box 4 is current.
    EXPECT_TRUE(focused(f.txtANTWOORD[4]));
    type(Countries0.mid(3));
    click(f.txtANTWOORD[30]);
    EXPECT_TRUE(focused(f.txtANTWOORD[0])) << "the grid is full";
    type("b");
    click(f.txtANTWOORD[12]);
    EXPECT_TRUE(focused(f.txtANTWOORD[0])) << "after the end as well";
}

// A right letter stays where it is: taking it out or typing over it brings it back, and it
// never scores twice.
TEST_F(CountriesTest, ARightLetterCannotBeTakenOutAgain) {
    frmOPGAVE2402& f = open<frmOPGAVE2402>();
    findAll(f);
    type("fran");
    heard();
    // Box 5 is current after four letters; two steps back lead to box 3 with its A.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    ASSERT_TRUE(focused(f.txtANTWOORD[3])) << "Tab reaches an answered box";
    press(Qt::Key_Backspace);
    EXPECT_EQ(f.txtANTWOORD[3].Text(), "A");
    EXPECT_TRUE(focused(f.txtANTWOORD[5]));
    EXPECT_TRUE(heard().empty());
    // Six countries and four letters: neither the deletion nor the letter put back is judged.
    EXPECT_EQ(MOD0709.pogingen, 10);
    EXPECT_EQ(MOD0709.huidig, 5);

    type(Countries0.mid(4) + "B");
    ASSERT_TRUE(f.afgerond());
    heard();
    const QByteArray stored = fileBytes("Anna.dat");
    // Another date, so that storing a second time would change the file even with equal counts.
    services_.today = QDate(2026, 7, 1);
    // The b typed below is the right letter for box 0 and a wrong one for box 17, and neither may
    // count any more.
    for (int box : {0, 17}) {
        f.txtANTWOORD[box].SetFocus();
        press(Qt::Key_Backspace);
        type("b");
        EXPECT_EQ(f.txtANTWOORD[box].Text(), box == 0 ? "B" : "N") << box;
    }
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(MOD0709.pogingen, 55);
    EXPECT_EQ(fileBytes("Anna.dat"), stored) << "stored once";
}

TEST_F(CountriesTest, AWindowOpenedAfterAnotherWasLeftMidwayStartsAfresh) {
    frmOPGAVE2402& first = open<frmOPGAVE2402>();
    findAll(first);
    type("fr");
    click(first.cmdEINDE);
    settle();
    // These are the values of a window where an arm waits. If they survived the opening, the click
    // on arm 0 below would be ignored.
    MOD0709.vlag = -1;
    MOD0709.gekozen = -1;

    frmOPGAVE2402x& f = open<frmOPGAVE2402x>();
    EXPECT_EQ(MOD0709.gedaan, "000000");
    click(f.lblKEUZE[0]);
    click(f.lblOPGAVE[0]);
    EXPECT_EQ(MOD0709.punten, 1) << "a fresh board, and the arm was free";
    for (int i = 1; i < Wegwijzers::landen; ++i) {
        click(f.lblKEUZE[i]);
        click(f.lblOPGAVE[i]);
    }
    type("p");
    EXPECT_EQ(f.txtANTWOORD[1].Text(), "P") << "the first letter is judged";
    EXPECT_EQ(MOD0709.punten, 7);
}

// The two windows differ in their data and in two text colours only: the title's and the
// grid title's. The line under the map and the arrow at the first-letter box look alike.
TEST_F(CountriesTest, TheWindowsDifferOnlyInTheColoursOfTheirTwoTitles) {
    struct Colours {
        Color title, gridTitle, next;
        std::vector<Color> arrow;
    };
    // Copies the colours out, because the first window is closed before the second one is opened
    // for the comparison.
    const auto colours = [](const Wegwijzers& f) {
        return Colours{f.Label2.ForeColor(),
                       f.lblTITEL.ForeColor(),
                       f.lblVERVOLG.ForeColor(),
                       {f.Line1.BorderColor(), f.Line2.BorderColor(), f.Line3.BorderColor()}};
    };
    frmOPGAVE2402& first = open<frmOPGAVE2402>();
    const Colours a = colours(first);
    click(first.cmdEINDE);
    settle();
    const Colours b = colours(open<frmOPGAVE2402x>());

    EXPECT_EQ(a.title, 0x00800000u);
    EXPECT_EQ(b.title, 0x00004040u);
    EXPECT_EQ(a.gridTitle, Blue);
    EXPECT_EQ(b.gridTitle, 0x00C00000u);
    EXPECT_EQ(a.next, b.next);
    EXPECT_EQ(a.arrow, b.arrow);
    EXPECT_EQ(a.arrow, std::vector<Color>(3, a.arrow[0])) << "one colour for the whole arrow";
}

TEST_F(CountriesTest, TheBirdSingsInEveryPhaseAndTheInstructionOnlyBeforeTheGrid) {
    frmOPGAVE2402& f = open<frmOPGAVE2402>();
    heard();
    // The same file as Bird but with flag 1: on request the song does not hold the game, as it
    // does after a right country.
    const Sound song{"geluiden\\bird.wav", 1};
    click(f.Label1);
    EXPECT_EQ(heard(), std::vector<Sound>{song});
    click(f.picOEFNR);
    EXPECT_EQ(heard(), (std::vector<Sound>{{"geluiden\\OP0307A.wav", 2}}));

    findAll(f);
    heard();
    click(f.Label1);
    click(f.picOEFNR);
    // Both were clicked and one sound came, since the instruction's picture is disabled once the
    // grid is open.
    EXPECT_EQ(heard(), std::vector<Sound>{song});
    EXPECT_TRUE(focused(f.txtANTWOORD[1]));

    type(Countries0 + "b");
    heard();
    click(f.Label1);
    EXPECT_EQ(heard(), std::vector<Sound>{song});
    EXPECT_EQ(MOD0709.pogingen, 55);
}

} // namespace
