/*
 * Plays the crossword exercise with simulated keys and clicks and checks the cells and focus on
 * the form, the shared state in MOD0709, the sounds and pauses recorded by services_, and the
 * player's result file. The fixture fills MOD0709 first, then a test opens the form and types
 * letters in the order of Letters. A right letter moves the focus to the next open cell, so play
 * can type a whole range without choosing cells, provided it starts at the current one. The
 * closing test compares the picture's pixels with the positions of the controls.
 */
#include "navigation/frmSCOREBORD.h"
#include "navigation/MOD0709.h"
#include "platform/form.h"
#include "support/spel.h"
#include "word_exercises/frmOPGAVE3101.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// The 101 letters in cell order, which is also the order in which they are played.
const QString Letters = QStringLiteral("STIJGBEUGELPASSAGIERSSCHIPKOETSSCHOTLANDROZENSTRUIKZADEL"
                                       "BURCTCWBOYHTELETJAERHOEVLEMUISZAKLMPRNGBAARDJ");

constexpr Color Blue = 0x00FF0000;
constexpr Color White = 0x00FFFFFF;

class CrosswordTest : public SpelTest {
protected:
    // MOD0709 is shared state outside the form, so these values are set before it opens. spelerpad
    // names Anna, whose Anna.dat the tests read, and blad 9 is the record in which the result is
    // expected.
    void SetUp() override {
        SpelTest::SetUp();
        MOD0709.toonscore = -1;
        MOD0709.blad = 9;
        MOD0709.soort = 0;
        MOD0709.spelerpad = "c:\\Anna";
        maakresultatenbestand();
    }

    frmOPGAVE3101& open() {
        frmOPGAVE3101& f = form<frmOPGAVE3101>();
        settle();
        return f;
    }

    // Types the right letters of the cells from..to, in lower case where lower is set.
    void play(int from, int to, bool lower = false) {
        for (int i = from; i <= to; ++i)
            type(lower ? Letters.mid(i, 1).toLower() : Letters.mid(i, 1));
    }

    bool focused(const Control& control) const { return focusWidget() == &control.widget(); }

    // The number a column of the points board shows: 0 points, 1 answers judged.
    QString shown(frmOPGAVE3101& f, int column) {
        // A column has two labels, 0 and 1 for points, 2 and 3 for answers. The one standing at
        // Top 330 is taken as the number in view; if that is not the first, the second is returned
        // without a look at its position.
        frmSCOREBORD& bord = f.scorebord();
        const Label& top = bord.lblPUNTEN[2 * column];
        return (top.Top() == 330 ? top : bord.lblPUNTEN[2 * column + 1]).Caption();
    }

    // Records are 140 bytes long and counted from 1, so record 9 covers bytes 1120 to 1259. A file
    // that is too short gives a shorter or empty array.
    QByteArray record(int n) const { return fileBytes("Anna.dat").mid((n - 1) * 140, 140); }
};

TEST_F(CrosswordTest, OpensWithOnlyTheFirstCellOpenAndTheBoardBesideIt) {
    frmOPGAVE3101& f = open();

    EXPECT_EQ(services_.sounds,
              (std::vector<RecordingServices::Sound>{{"geluiden\\OP0309.wav", 1}}));
    EXPECT_TRUE(focused(f.txtANTWOORD[0]));
    for (int i = 1; i < frmOPGAVE3101::vakken; ++i) {
        EXPECT_FALSE(f.txtANTWOORD[i].Enabled()) << i;
        EXPECT_EQ(f.txtANTWOORD[i].Text(), "") << i;
    }
    EXPECT_EQ(MOD0709.gedaan, QString(101, '0'));
    EXPECT_EQ(MOD0709.woordenlijst[7], "Hoed gedragen door een jager.");
    EXPECT_TRUE(f.imgINFO[0].Visible());
    EXPECT_TRUE(f.imgINFO[1].Visible());
    EXPECT_FALSE(f.imgINFO[2].Visible());
    EXPECT_TRUE(f.scorebord().Visible());
    EXPECT_EQ(f.scorebord().Left(), 9500);
    EXPECT_EQ(f.scorebord().Top(), 6000);
}

TEST_F(CrosswordTest, AFaultlessRunScoresEveryLetterOnceAndStoresTheResult) {
    frmOPGAVE3101& f = open();
    for (int i = 0; i < frmOPGAVE3101::vakken; ++i)
        type(i % 2 ? Letters.mid(i, 1).toLower() : Letters.mid(i, 1));

    EXPECT_EQ(MOD0709.punten, 101);
    EXPECT_EQ(MOD0709.pogingen, 101);
    EXPECT_EQ(shown(f, 0), "101");
    EXPECT_EQ(shown(f, 1), "101");
    // The 101 letters give one laser each, and the announcement of the last word adds one more.
    EXPECT_EQ(count("geluiden\\laser.wav", 2), 102);
    EXPECT_EQ(count("geluiden\\applause.wav", 1), 1);
    EXPECT_EQ(count("geluiden\\beep.wav", 1), 0);
    EXPECT_EQ(services_.sounds.back(), (RecordingServices::Sound{"geluiden\\applause.wav", 1}));
    const QByteArray stored = record(9);
    EXPECT_EQ(stored.mid(0, 10), "bl. 29    ");
    EXPECT_EQ(stored.mid(20, 3), "101");
    EXPECT_EQ(stored.mid(30, 3), "101");
    EXPECT_TRUE(focused(f.cmdEINDE));
    // The last letter typed goes in cell 100, but the last word ends in the solved crossing 054,
    // the E of ZADEL, and the search stops there. woord 13 is one past the last word, 12.
    EXPECT_EQ(MOD0709.huidig, 54);
    EXPECT_EQ(f.woord, 13);
    EXPECT_FALSE(f.picOEFNR.Enabled());
    for (int i = 0; i < frmOPGAVE3101::vakken; ++i) {
        const TextBox& cel = f.txtANTWOORD[i];
        EXPECT_EQ(cel.Text(), Letters.mid(i, 1)) << i;
        EXPECT_EQ(cel.BackColor(), Blue) << i;
        EXPECT_EQ(cel.ForeColor(), White) << i;
        EXPECT_TRUE(cel.Enabled()) << i;
    }
}

TEST_F(CrosswordTest, AWrongLetterVanishesAndTheCellStaysCurrent) {
    frmOPGAVE3101& f = open();
    type("x");
    type("s");

    // Element 0 is the instruction played at opening, so the two answers are elements 1 and 2.
    EXPECT_EQ(services_.sounds[1], (RecordingServices::Sound{"geluiden\\beep.wav", 1}));
    EXPECT_EQ(services_.sounds[2], (RecordingServices::Sound{"geluiden\\laser.wav", 2}));
    EXPECT_EQ(MOD0709.punten, 1);
    EXPECT_EQ(MOD0709.pogingen, 2);
    EXPECT_EQ(f.txtANTWOORD[0].Text(), "S");
    EXPECT_TRUE(focused(f.txtANTWOORD[1]));
    EXPECT_EQ(MOD0709.vlag, 0);
}

TEST_F(CrosswordTest, ARightLetterIsCountedBeforeTheLaserIsHeard) {
    open();
    services_.log.clear();
    play(0, 0);
    EXPECT_EQ(heardAndCounted(), (Lines{"board 1 op 1", "sound geluiden\\laser.wav 2"}));
}

TEST_F(CrosswordTest, TheKeyFilterPassesOnlyTheCodesFromAToLowerZ) {
    frmOPGAVE3101& f = open();
    play(0, 0);
    const std::size_t heard = services_.sounds.size();

    // Discarded before they reach the cell: nothing is judged.
    for (const char* key : {"0", "5", "9", " ", "é", "ë", "ç", "{", "@"}) {
        // "@" is code 64 and "{" is 123, just outside the accepted range of 65 ("A") to 122 ("z"),
        // so these two keys test both borders.
        type(key);
        EXPECT_EQ(f.txtANTWOORD[1].Text(), "") << key;
    }
    press(Qt::Key_Backspace);
    enter();
    // "t" is the right letter for cell 1, so a paste that got through would leave a letter or an
    // extra answer behind.
    QGuiApplication::clipboard()->setText("t");
    QTest::keyClick(game().window().windowHandle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtANTWOORD[1].Text(), "");
    EXPECT_EQ(MOD0709.pogingen, 1);
    EXPECT_EQ(services_.sounds.size(), heard);
    EXPECT_TRUE(focused(f.txtANTWOORD[1]));

    // The six signs between "Z" and "a" pass and are judged wrong, one answer each.
    int judged = 1;
    for (const char* key : {"[", "\\", "]", "^", "_", "`"}) {
        type(key);
        ++judged;
        EXPECT_EQ(MOD0709.pogingen, judged) << key;
        EXPECT_EQ(services_.sounds.back(), (RecordingServices::Sound{"geluiden\\beep.wav", 1}));
        EXPECT_EQ(f.txtANTWOORD[1].Text(), "");
        EXPECT_TRUE(focused(f.txtANTWOORD[1]));
    }
    EXPECT_EQ(MOD0709.punten, 1);

    // Backspace and Enter in a solved cell leave its letter and the focus where they are.
    f.txtANTWOORD[0].SetFocus();
    press(Qt::Key_Backspace);
    enter();
    EXPECT_EQ(f.txtANTWOORD[0].Text(), "S");
    EXPECT_TRUE(focused(f.txtANTWOORD[0]));
}

// One row describes the state after one right letter. In these rows next is last + 1 even where a
// solved crossing lies between, because a crossing keeps the number it got in the earlier word.
struct WordStart {
    int last;      // the cell whose letter is typed last
    int next;      // the cell that is current after it
    short woord;   // the word then played
    int lasers;    // laser.wav after that letter
    double huidig; // as the search left it
};

class CrosswordWordTest : public CrosswordTest, public ::testing::WithParamInterface<WordStart> {};

TEST_P(CrosswordWordTest, TheNextCellIsTheFirstOpenOneOfTheWord) {
    const WordStart& c = GetParam();
    frmOPGAVE3101& f = open();
    // The letters before the one under test are typed first, so the difference in lasers belongs
    // to that letter alone. For last 91 the count goes from 91 to 93.
    play(0, c.last - 1);
    const int before = count("geluiden\\laser.wav", 2);
    play(c.last, c.last);

    EXPECT_EQ(count("geluiden\\laser.wav", 2) - before, c.lasers);
    EXPECT_EQ(f.woord, c.woord);
    EXPECT_EQ(MOD0709.huidig, c.huidig);
    EXPECT_TRUE(focused(f.txtANTWOORD[c.next]));
    EXPECT_TRUE(f.txtANTWOORD[c.next].Enabled());
    // This looks one cell past next, so a new row needs a next of 99 at most; there is no cell
    // 101.
    EXPECT_FALSE(f.txtANTWOORD[c.next + 1].Enabled());
}

INSTANTIATE_TEST_SUITE_P(Words, CrosswordWordTest,
                         ::testing::Values(
                             // The first down words follow each other.
                             WordStart{10, 11, 1, 1, 11},
                             // The first across word.
                             WordStart{55, 56, 6, 1, 56},
                             // Crossing 033 is passed over within word 6.
                             WordStart{59, 60, 6, 1, 60},
                             // Word 8 ends in its solved crossing 043; word 9 starts past 003.
                             WordStart{72, 73, 9, 1, 73},
                             // The last word is announced with a second laser.wav.
                             WordStart{91, 92, 12, 2, 92}),
                         [](const auto& info) {
                             return "AfterCell" + std::to_string(info.param.last);
                         });

TEST_F(CrosswordTest, TheCrossingsOfAWordAreNotPlayedAgain) {
    frmOPGAVE3101& f = open();
    play(0, 59);
    // A cell takes four characters in the list, three digits and a space, and is overwritten with
    // X when it is played in this word. Cells 056 to 059 give the sixteen X's; 033, the H of
    // SCHOTLAND, is still listed but is passed over, so 060 comes next.
    EXPECT_EQ(f.woordvakken[6], "XXXXXXXXXXXXXXXX033 060 ");
    EXPECT_EQ(f.txtANTWOORD[33].Text(), "H");
    play(60, 60);
    EXPECT_EQ(f.woord, 7);
    EXPECT_TRUE(focused(f.txtANTWOORD[61]));
}

TEST_F(CrosswordTest, ASolvedCellReachedWithTabKeepsItsLetterAndNothingIsJudged) {
    frmOPGAVE3101& f = open();
    play(0, 1);
    // Shift+Tab goes from the current cell 2 back to solved cell 1. The ASSERT matters because a
    // "q" typed in cell 2 would be judged.
    QTest::keyClick(game().window().windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(focused(f.txtANTWOORD[1]));
    const std::size_t heard = services_.sounds.size();

    type("q");
    EXPECT_EQ(f.txtANTWOORD[1].Text(), "T");
    EXPECT_TRUE(focused(f.txtANTWOORD[2]));
    press(Qt::Key_Tab);
    EXPECT_FALSE(focused(f.cmdEINDE)) << "\"Klaar\" is for the mouse while the crossword runs";
    f.txtANTWOORD[0].SetFocus();
    press(Qt::Key_Delete);
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    EXPECT_EQ(f.txtANTWOORD[0].Text(), "S");
    EXPECT_TRUE(focused(f.txtANTWOORD[2]));

    EXPECT_EQ(MOD0709.pogingen, 2);
    EXPECT_EQ(services_.sounds.size(), heard);
    EXPECT_EQ(MOD0709.vlag, 0);
    play(2, 2);
    EXPECT_EQ(MOD0709.punten, 3);
}

TEST_F(CrosswordTest, AClickOnASolvedCellSendsTheFocusToTheCurrentOne) {
    frmOPGAVE3101& f = open();
    play(0, 4);
    click(f.txtANTWOORD[2]);
    EXPECT_TRUE(focused(f.txtANTWOORD[5]));
    click(f.txtANTWOORD[5]);
    EXPECT_TRUE(focused(f.txtANTWOORD[5]));

    play(5, 100);
    ASSERT_TRUE(focused(f.cmdEINDE));
    for (int i : {0, 54, 100}) {
        // The focus is put back on the button in each round; otherwise a click that did nothing
        // would pass on the focus left by the round before. With the crossword finished, the
        // current cell remains 54, where the search ended.
        f.cmdEINDE.SetFocus();
        click(f.txtANTWOORD[i]);
        EXPECT_TRUE(focused(f.txtANTWOORD[54])) << i;
    }
    type("z");
    EXPECT_EQ(f.txtANTWOORD[54].Text(), "E");
    EXPECT_EQ(MOD0709.pogingen, 101);
}

// Notes what a label shows each time it is painted, and how many pauses had been made then.
class PaintLog final : public QObject {
public:
    // Both arguments are kept as references, so the label and the services must outlive this
    // object. Qt drops the event filter when the object is destroyed.
    PaintLog(const Label& label, const RecordingServices& services)
        : label_(label), services_(services) {
        label.widget().installEventFilter(this);
    }
    std::vector<std::pair<QString, std::size_t>> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter runs before the label handles the event, so this is the text about to be
        // drawn.
        if (event->type() == QEvent::Paint)
            painted.emplace_back(label_.Caption(), services_.sleeps.size());
        return false;
    }

private:
    const Label& label_;
    const RecordingServices& services_;
};

TEST_F(CrosswordTest, AClueIsShownForThreeSecondsWhileTheWindowWaits) {
    frmOPGAVE3101& f = open();
    PaintLog log(f.lblUITLEG, services_);

    click(f.lblFIGUUR[6]);
    EXPECT_EQ(services_.sleeps, std::vector<int>{3000});
    // The 0 is the number of pauses made before the painting, so finding this pair shows that the
    // clue was drawn before the three seconds began.
    const std::pair<QString, std::size_t> beforePause{"Beugel om een paard te bestijgen.", 0};
    EXPECT_NE(std::find(log.painted.begin(), log.painted.end(), beforePause), log.painted.end());
    EXPECT_EQ(f.lblUITLEG.Caption(), "");
    EXPECT_TRUE(focused(f.txtANTWOORD[0]));
    EXPECT_EQ(MOD0709.pogingen, 0);

    play(0, 100);
    click(f.lblFIGUUR[0]);
    EXPECT_EQ(services_.sleeps.back(), 3000);
    EXPECT_EQ(f.lblUITLEG.Caption(), "");
}

TEST_F(CrosswordTest, EachDrawingShowsItsOwnClue) {
    frmOPGAVE3101& f = open();
    const std::vector<std::pair<int, QString>> clues = {
        {0, "Dit rijtuig wordt door paarden voortgetrokken."},
        {4, "Aan deze struik groeien rozen."},
        {12, "Baardje dat een ring rond het gezicht vormt."},
    };
    // One log serves all three clicks. The clue texts differ, so a painting from an earlier round
    // cannot satisfy a later search.
    PaintLog log(f.lblUITLEG, services_);
    for (const auto& [k, clue] : clues) {
        click(f.lblFIGUUR[k]);
        EXPECT_TRUE(std::any_of(log.painted.begin(), log.painted.end(), [&clue](const auto& p) {
            return p.first == clue;
        })) << k;
    }
}

TEST_F(CrosswordTest, TheComputerReplaysTheInstructionAndReturnsToTheCurrentCell) {
    frmOPGAVE3101& f = open();
    play(0, 2);
    f.cmdEINDE.SetFocus();
    click(f.picOEFNR);
    EXPECT_EQ(services_.sounds.back(), (RecordingServices::Sound{"geluiden\\OP0309.wav", 1}));
    EXPECT_TRUE(focused(f.txtANTWOORD[3]));
}

TEST_F(CrosswordTest, LeavingBeforeTheEndStoresNothing) {
    frmOPGAVE3101& f = open();
    play(0, 30);
    const QByteArray before = fileBytes("Anna.dat");
    click(f.cmdEINDE);
    settle();
    EXPECT_FALSE(game().loaded<frmOPGAVE3101>());
    EXPECT_EQ(fileBytes("Anna.dat"), before);
}

// The picture lies under the cells and click areas as the window places them.
TEST_F(CrosswordTest, TheGridSquaresLieUnderTheCellsAndTheDrawingsUnderTheirAreas) {
    frmOPGAVE3101& f = open();
    const QImage picture = QImage(":/kruiswoord.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(572, 506));
    // Positions are in units of which 15 make a pixel. A point 300 units to the right of Image1's
    // left side is therefore pixel column 20.
    const auto pixel = [&](int left, int top) {
        return picture.pixelColor((left - f.Image1.Left()) / 15, (top - f.Image1.Top()) / 15);
    };
    for (int i = 0; i < frmOPGAVE3101::vakken; ++i) {
        const TextBox& cel = f.txtANTWOORD[i];
        // White inside, with a square's edge along the cell's left and top sides (a neighbour
        // drawn over a cell's side puts its own edge up to 3 pixels further in).
        const int middleX = cel.Left() + cel.Width() / 2;
        const int middleY = cel.Top() + cel.Height() / 2;
        EXPECT_EQ(pixel(middleX, middleY), Qt::white) << i;
        EXPECT_EQ(pixel(cel.Left() + 60, cel.Top() + 60), Qt::white) << i;
        bool left = false, top = false;
        // The offsets run from 1 pixel outside the cell to 3 pixels inside, and one dark pixel per
        // side is enough.
        for (int d = -15; d <= 45; d += 15) {
            left = left || pixel(cel.Left() + d, middleY).lightness() < 200;
            top = top || pixel(middleX, cel.Top() + d).lightness() < 200;
        }
        EXPECT_TRUE(left && top) << i;
    }
    const QColor paper(0xff, 0xfd, 0xf2);
    for (int k = 0; k < frmOPGAVE3101::woorden; ++k) {
        const Label& area = f.lblFIGUUR[k];
        int ink = 0, all = 0;
        // The area is sampled once per pixel, leaving out points beside the picture. Comparing
        // with Left and Top is needed as well as contains, because the division rounds toward
        // zero: a point 14 units left of the picture would otherwise become column 0.
        for (int y = area.Top(); y < area.Top() + area.Height(); y += 15)
            for (int x = area.Left(); x < area.Left() + area.Width(); x += 15)
                if (picture.rect().contains((x - f.Image1.Left()) / 15,
                                            (y - f.Image1.Top()) / 15) &&
                    x >= f.Image1.Left() && y >= f.Image1.Top()) {
                    ++all;
                    const QColor c = pixel(x, y);
                    ink += c.alpha() > 0 && c != paper;
                }
        // More than a fifth of the sampled pixels must be ink. An area wholly off the picture
        // gives 0 > 0 and fails too.
        EXPECT_GT(ink, all / 5) << k;
    }
}

} // namespace
