/*
 * Plays an exercise of nineteen answer boxes in its two variants through the game's window, and
 * checks what is shown, heard, counted and stored. The fixture sets a fixed date and a new player,
 * open() goes through the menu to one variant, and play() types right answers from two lists
 * indexed by box number. Boxes open one after another, so a test that needs box n first answers
 * the n boxes before it. Counts, answer keys and the current box are read from the shared MOD0709,
 * the stored result from the bytes of the player's file.
 */
#include "app/oefeningen.h"
#include "navigation/frmOPSTART.h"
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "number_exercises/frmOPGAVE2803.h"
#include "number_exercises/frmOPGAVE2803x.h"
#include "platform/application.h"
#include "support/spel.h"

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// Colour values hold blue in the high byte and red in the low one, so 0x00FF0000 is blue, while
// 0x0080FF80 reads the same both ways.
constexpr Color Green = 0x0080FF80;
constexpr Color Blue = 0x00FF0000;
constexpr Color White = 0x00FFFFFF;

// A right answer for every box, as a child would type it.
const QStringList Answers = {"ja", "2001002", "76", "8,64",  "672", "4160",  "<",
                             "9",  "3",       "8",  "0,875", "1",   "1,125", "380",
                             "40", "2500",    "5",  "15",    "42"};
// The same order for variant 1. Both lists need nineteen entries, because play() indexes them by
// box number up to 18.
const QStringList AnswersX = {"neen", "2001010", "35",   "8,4", "882", "5200", "<", "4",  "1", "8",
                              "1",    "1,125",   "1,25", "340", "80",  "2000", "5", "16", "12"};

// The record of sheet 26 after a completed play: label, date, and the two counts of the
// variant in its column group.
QByteArray record(int variant, const QByteArray& points, const QByteArray& judged) {
    // The literal is 20 characters long, padded with blanks to the 140 of a record. Variant 0 has
    // its counts at offsets 20 and 30, variant 1 at 50 and 60; the other variant's columns stay
    // blank. The date matches the one that SetUp() fixes.
    QByteArray r = QByteArray("bl. 26    04/07     ").leftJustified(140, ' ');
    r.replace(20 + 30 * variant, 3, points);
    r.replace(30 + 30 * variant, 3, judged);
    return r;
}

// Returns both windows through their common base LeesEnReken, so that a test can be written once
// and run for either variant.
class WordProblemsTest : public SpelTest {
protected:
    void SetUp() override {
        SpelTest::SetUp();
        // The exercises are registered and the date is set before a test opens the menu; record()
        // counts on this very day, written as 04/07.
        registreeroefeningen();
        services_.today = QDate(2026, 7, 4);
        nieuweSpeler("Anna");
    }

    // Opens "Blaadje 26" in variant 0 (frmOPGAVE2803) or 1 (frmOPGAVE2803x).
    LeesEnReken& open(int variant) {
        naarMenu(7);
        kiesVariant(variant);
        if (variant == 0)
            return form<frmOPGAVE2803>();
        return form<frmOPGAVE2803x>();
    }
    // Any variant other than 0 gets the second list, the same split that open() makes.
    static const QStringList& answers(int variant) { return variant == 0 ? Answers : AnswersX; }

    // Answers boxes from..to right, each at the first try.
    void play(int variant, int from, int to) {
        // Box "from" must be the current one, since the answers go in one after another. With "to"
        // below "from" nothing is typed: TypedAnswerTest relies on this for box 0, where it calls
        // play(variant, 0, -1).
        for (int k = from; k <= to; ++k)
            answer(answers(variant)[k]);
    }

    // Records are 140 bytes each and this one has index 7, so it covers bytes 980 to 1119 of the
    // file.
    QByteArray sheet26() const { return fileBytes("Anna.dat").mid(7 * 140, 140); }
};

// The words of a problem as its label draws them, each as a rectangle in twips in the
// window: laid out at the design size in the label's font, wrapped within its width.
std::vector<QRect> words(const Label& label) {
    // The text is laid out here independently of the widget, so the font must match the one the
    // label draws with, or the measured words would not be those on the screen.
    QFont font("Liberation Sans");
    // Points become pixels at 96 to the inch: a size of 13.5 gives 18 pixels.
    font.setPixelSize(int(std::lround(label.FontSize() * 96.0 / 72.0)));
    font.setBold(label.FontBold());
    const QString text = label.Caption();
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Qt lays out in pixels and the controls are measured in twips, 15 to the pixel. The width
        // is divided by 15 here and the results are multiplied by 15 below.
        line.setLineWidth(label.Width() / 15.0);
        line.setPosition(QPointF(0, y));
        // Each line starts where the one before it ended; without this sum all lines would lie on
        // top of each other at y = 0.
        y += line.height();
    }
    layout.endLayout();
    std::vector<QRect> found;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int end = line.textStart() + line.textLength();
        // The loop has no step of its own: a blank moves a on by one, a word moves it to the
        // word's end.
        for (int a = line.textStart(); a < end;) {
            if (text[a] == u' ') {
                ++a;
                continue;
            }
            int b = a;
            while (b < end && text[b] != u' ')
                ++b;
            // The left edges of the word's first character and of the position just after its last
            // one, so the blank that follows does not count as part of the word.
            const double x1 = line.cursorToX(a), x2 = line.cursorToX(b);
            found.emplace_back(label.Left() + int(std::lround(x1 * 15)),
                               label.Top() + int(std::lround(line.y() * 15)),
                               int(std::lround((x2 - x1) * 15)),
                               int(std::lround(line.height() * 15)));
            a = b;
        }
    }
    return found;
}

// The control's rectangle in design twips, the unit words() returns, so that the two can be
// compared directly.
QRect place(const Control& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// Used in failure messages: "left, top width x height".
std::string text(const QRect& r) {
    return std::to_string(r.left()) + ", " + std::to_string(r.top()) + " " +
           std::to_string(r.width()) + " x " + std::to_string(r.height());
}

class WordProblemsLayoutTest : public WordProblemsTest,
                               public ::testing::WithParamInterface<int> {};

// Every word and every box lies on its page of the book, inside the outline, every word
// inside its label, and no box touches a word: a pixel of page at least between them.
TEST_P(WordProblemsLayoutTest, EveryWordAndBoxLiesOnItsPageApartFromTheOthers) {
    // The parameter is the variant, so the layout is checked for both windows.
    LeesEnReken& f = open(GetParam());
    // The book's pages in twips, the outline excluded: the left page to the spine, the right
    // page from it.
    const QRect left(720, 1080, 6280 - 720, 7980 - 1080);
    // Between the pages lies a strip from 6280 to 6320 that belongs to neither, so a word or box
    // reaching into the spine fails both checks.
    const QRect right(6320, 1080, 11390 - 6320, 7980 - 1080);
    // One pixel in twips.
    constexpr int Apart = 15;
    // Words of all problems are gathered before the first box is checked, because a box may also
    // collide with the text of a neighbouring problem.
    std::vector<QRect> all;
    for (int i = 0; i < LeesEnReken::opgaven; ++i) {
        const Label& label = f.lblTEKST[i];
        // Problems 0 to 8 stand on the left page, those from 9 on the right one.
        const QRect& pageOf = i < 9 ? left : right;
        for (const QRect& word : words(label)) {
            EXPECT_TRUE(pageOf.contains(word)) << "problem " << i << ": a word at " << text(word);
            EXPECT_TRUE(place(label).contains(word))
                << "problem " << i << ": cut at " << text(word);
            all.push_back(word);
        }
    }
    // Boxes are numbered separately from the problems, so a box is accepted on either page rather
    // than on that of a given problem.
    for (int k = 0; k < LeesEnReken::vakken; ++k) {
        const QRect box = place(f.txtANTWOORD[k]);
        EXPECT_TRUE(left.contains(box) || right.contains(box))
            << "box " << k << " at " << text(box);
        // A box may stand a little over the lines above and below its own; only words of
        // its own line can touch it.
        for (const QRect& word : all)
            EXPECT_FALSE(box.adjusted(-Apart, 0, Apart, 0).intersects(word.adjusted(0, 15, 0, -15)))
                << "box " << k << " at " << text(box) << " touches the word at " << text(word);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, WordProblemsLayoutTest, ::testing::Values(0, 1));

TEST_F(WordProblemsTest, OpensWithOnlyTheFirstBoxOpenAfterTheInstruction) {
    for (int variant : {0, 1}) {
        LeesEnReken& w = open(variant);
        EXPECT_EQ(game().top(), &w);
        EXPECT_EQ(w.Caption(), "Lees en reken. Zie blaadje 26.");
        // The instruction is the last sound heard on opening; sounds made on the way through the
        // menu may come before it.
        EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\OP0308.wav", SND_NODEFAULT}));
        EXPECT_TRUE(focused(w.txtANTWOORD[0]));
        EXPECT_EQ(MOD0709.huidig, 0);
        for (int k = 0; k < LeesEnReken::vakken; ++k) {
            // The comparison with k == 0 covers both sides: the first box must be open and the
            // other eighteen closed.
            EXPECT_EQ(w.txtANTWOORD[k].Enabled(), k == 0) << k;
            EXPECT_EQ(w.txtANTWOORD[k].Text(), "") << k;
            EXPECT_EQ(w.txtANTWOORD[k].BackColor(), Green) << k;
        }
        // The key of a word answer is held in capitals, though "ja" and "neen" are accepted as
        // typed. The first and the last key show that the right variant's list was loaded.
        EXPECT_EQ(MOD0709.sleutel[0], variant == 0 ? "JA" : "NEEN");
        EXPECT_EQ(MOD0709.sleutel[18], variant == 0 ? "42" : "12");
        // These three pictures swap when the exercise is finished: see FaultlessRunTest, which
        // expects the opposite.
        EXPECT_FALSE(w.imgINFO[0].Visible());
        EXPECT_TRUE(w.imgINFO[1].Visible());
        EXPECT_TRUE(w.imgINFO[2].Visible());
        frmSCOREBORD& board = w.scorebord();
        EXPECT_TRUE(board.Visible());
        EXPECT_EQ(board.Left(), 7200);
        EXPECT_EQ(board.Top(), 6200);
        // Leaves the window before the next variant is opened; w must not be used after this.
        click(w.cmdEINDE);
        settle();
    }
}

// One complete run: the variant, and whether the score board is to be shown.
struct Play {
    int variant;
    bool board;
};

// GoogleTest finds this by its name and uses it to print the parameter in its output.
void PrintTo(const Play& r, std::ostream* os) {
    *os << "variant " << r.variant << (r.board ? " with" : " without") << " the board";
}

class FaultlessRunTest : public WordProblemsTest, public ::testing::WithParamInterface<Play> {};

TEST_P(FaultlessRunTest, ScoresNineteenOfNineteenAndStoresThemInTheVariantsColumns) {
    const Play& r = GetParam();
    // The choice is made on the opening form before the exercise is opened. It affects the board's
    // visibility alone: the counts and the record below are expected to be the same without it.
    if (!r.board)
        click(form<frmOPSTART>().optSCORE[1]);
    LeesEnReken& w = open(r.variant);
    play(r.variant, 0, 18);

    EXPECT_EQ(MOD0709.punten, 19);
    EXPECT_EQ(MOD0709.pogingen, 19);
    EXPECT_EQ(w.scorebord().Visible(), r.board);
    // One sound for each right answer and none for a wrong one; the applause comes on top of these
    // and is the last sound.
    EXPECT_EQ(count("geluiden\\LASER.wav", SND_ASYNC), 19);
    EXPECT_EQ(count("geluiden\\F0508.wav", SND_ASYNC), 0);
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\applause.wav", SND_NODEFAULT}));
    EXPECT_EQ(sheet26(), record(r.variant, "019", "019"));
    // Storing writes in place: the file keeps its twelve records of 140 bytes.
    EXPECT_EQ(fileBytes("Anna.dat").size(), 1680);
    EXPECT_TRUE(focused(w.cmdEINDE));
    EXPECT_TRUE(w.imgINFO[0].Visible());
    EXPECT_FALSE(w.imgINFO[1].Visible());
    EXPECT_FALSE(w.imgINFO[2].Visible());
    EXPECT_TRUE(w.picOEFNR.Enabled());
    // The current box does not move past the last one, so it stays at 18 after the end instead of
    // becoming 19.
    EXPECT_EQ(MOD0709.huidig, 18);
    // It was typed as 2001002 or 2001010; the groups are added once the answer is judged right.
    EXPECT_EQ(w.txtANTWOORD[1].Text(), r.variant == 0 ? "2 001 002" : "2 001 010");
    for (int k = 0; k < LeesEnReken::vakken; ++k) {
        EXPECT_TRUE(w.txtANTWOORD[k].Enabled()) << k;
        EXPECT_EQ(w.txtANTWOORD[k].BackColor(), Blue) << k;
        EXPECT_EQ(w.txtANTWOORD[k].ForeColor(), White) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, FaultlessRunTest,
                         ::testing::Values(Play{0, true}, Play{1, true}, Play{0, false},
                                           Play{1, false}));

// One answer typed into one box, after the boxes before it were answered right.
struct Typed {
    int variant;
    // At most 17, because the test also looks at the box after this one.
    int box;
    const char* typed;
    // When false, the text in "shown" is not looked at: the box is expected to be emptied.
    bool right;
    const char* shown; // the box's text after a right answer
};

void PrintTo(const Typed& t, std::ostream* os) {
    *os << "variant " << t.variant << " box " << t.box << " \"" << t.typed << "\"";
}

class TypedAnswerTest : public WordProblemsTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedAnswerTest, IsTidiedAndJudgedByItsBoxsClass) {
    const Typed& t = GetParam();
    LeesEnReken& w = open(t.variant);
    // Brings the box under test to the front of the row. For box 15 this answers boxes 0 to 14, so
    // a right "02500" then gives 16 points in 16 tries and moves the focus to box 16.
    play(t.variant, 0, t.box - 1);
    answer(QString(t.typed));

    TextBox& box = w.txtANTWOORD[t.box];
    // A try counts whether it is right or wrong, so this stands before the split.
    EXPECT_EQ(MOD0709.pogingen, t.box + 1);
    if (t.right) {
        EXPECT_EQ(MOD0709.punten, t.box + 1);
        EXPECT_EQ(box.Text(), QString(t.shown));
        EXPECT_EQ(box.BackColor(), Blue);
        EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\LASER.wav", SND_ASYNC}));
        EXPECT_EQ(MOD0709.huidig, t.box + 1);
        EXPECT_TRUE(focused(w.txtANTWOORD[t.box + 1]));
    } else {
        // A wrong answer leaves the points at those of the boxes before it, and keeps the next box
        // closed.
        EXPECT_EQ(MOD0709.punten, t.box);
        EXPECT_EQ(box.Text(), "");
        EXPECT_EQ(box.BackColor(), Green);
        EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\F0508.wav", SND_ASYNC}));
        EXPECT_EQ(MOD0709.huidig, t.box);
        EXPECT_TRUE(focused(box));
        EXPECT_FALSE(w.txtANTWOORD[t.box + 1].Enabled());
    }
}

// Variant 0 judges numbers by their text, so a different notation of the same value can be wrong:
// ",875" fails where "0.875" passes.
INSTANTIATE_TEST_SUITE_P(
    AsTheWorksheet, TypedAnswerTest,
    ::testing::Values(
        // A word: any case, with blanks, "?" and "." anywhere; the box keeps the rest.
        Typed{0, 0, "JA", true, "JA"}, Typed{0, 0, "j a?", true, "ja?"},
        Typed{0, 0, ".jA.", true, ".jA."}, Typed{0, 0, "ja!", false, ""},
        Typed{0, 0, "jaa", false, ""}, Typed{0, 0, "nee", false, ""}, Typed{0, 0, "", false, ""},
        // Text: blanks and leading zeros go, the number shows in groups once right.
        Typed{0, 1, "2 001 002", true, "2 001 002"}, Typed{0, 1, "002001002", true, "2 001 002"},
        Typed{0, 1, "2.001.002", false, ""}, Typed{0, 1, "1E999", false, ""},
        Typed{0, 3, "8.64", true, "8,64"}, Typed{0, 3, "8,6", false, ""},
        Typed{0, 3, "8,640", true, "8,64"}, // the fifth character is not taken
        Typed{0, 6, ">", false, ""}, Typed{0, 6, "=", false, ""},
        // Below 1 the leading zero stays, and is needed.
        Typed{0, 10, "0.875", true, "0,875"}, Typed{0, 10, ",875", false, ""},
        Typed{0, 10, "00,875", false, ""}, Typed{0, 15, "02500", true, "2500"},
        Typed{0, 16, "05", true, "5"}));

// Variant 1 judges numbers by value: "882,0" and "882abc" pass for 882 and stay in the box, while
// "84" for 8,4 fails, so the decimal mark is not simply dropped. 1E999 and -1E999 lie outside the
// range of a double and must be judged wrong without stopping the program.
INSTANTIATE_TEST_SUITE_P(
    ALittleDifferent, TypedAnswerTest,
    ::testing::Values(
        // "nee" stands for "neen"; "neen" itself stays as typed.
        Typed{1, 0, "nee", true, "NEEN"}, Typed{1, 0, "Nee?", true, "NEEN"},
        Typed{1, 0, "nee.", true, "NEEN"}, Typed{1, 0, "NeEn", true, "NeEn"},
        Typed{1, 0, "ja", false, ""}, Typed{1, 0, "ne", false, ""},
        // By value: a decimal comma or point, trailing zeros, anything after the number.
        Typed{1, 1, "2 001 010", true, "2 001 010"}, Typed{1, 1, "2.001.010", false, ""},
        Typed{1, 3, "8.4", true, "8,4"}, Typed{1, 3, "8,40", true, "8,40"},
        Typed{1, 3, "8.40", true, "8,40"}, Typed{1, 3, "84", false, ""},
        Typed{1, 4, "0882", true, "882"}, Typed{1, 4, "882,0", true, "882,0"},
        Typed{1, 4, "882.00", true, "882,00"}, Typed{1, 4, "882abc", true, "882abc"},
        Typed{1, 4, "882,5", false, ""}, Typed{1, 4, "1E999", false, ""},
        Typed{1, 4, "-1E999", false, ""}, Typed{1, 5, "5 200", true, "5200"},
        Typed{1, 10, "1", true, "1"}, Typed{1, 11, "1.125", true, "1,125"},
        Typed{1, 12, "1,250", true, "1,250"}, Typed{1, 12, "1.25", true, "1,25"},
        Typed{1, 12, "1,2", false, ""}));

TEST_F(WordProblemsTest, EveryWrongTryCountsAndTheBoxStaysCurrent) {
    LeesEnReken& w = open(0);
    // Enter on an empty box is a try as well.
    answer("");
    answer("nee");
    EXPECT_EQ(count("geluiden\\F0508.wav", SND_ASYNC), 2);
    EXPECT_EQ(MOD0709.punten, 0);
    EXPECT_EQ(MOD0709.pogingen, 2);
    EXPECT_EQ(w.txtANTWOORD[0].Text(), "");
    EXPECT_TRUE(focused(w.txtANTWOORD[0]));
    EXPECT_FALSE(w.txtANTWOORD[1].Enabled());

    // Box 0 is still current after the two wrong tries, so the run starts there.
    play(0, 0, 9);
    // Box 10 wants 0,875. With the two tries on box 0 this makes three wrong ones, and 19 + 3
    // gives the 022 in the record.
    answer("875");
    play(0, 10, 18);
    EXPECT_EQ(sheet26(), record(0, "019", "022"));
}

TEST_F(WordProblemsTest, ARightAnswerIsHeardBeforeItIsCounted) {
    for (int variant : {0, 1}) {
        LeesEnReken& w = open(variant);
        // Drops what was logged while opening, so that the answer's own entries remain.
        services_.log.clear();
        answer(answers(variant)[0]);
        // The order is the point here: first the sound, then the board. The 1 after the file name
        // is SND_ASYNC.
        EXPECT_EQ(heardAndCounted(), (Lines{"sound geluiden\\LASER.wav 1", "board 1 op 1"}))
            << "variant " << variant;
        click(w.cmdEINDE);
    }
}

TEST_F(WordProblemsTest, AClickOnABoxSendsTheFocusToTheCurrentOneOrToKlaar) {
    LeesEnReken& w = open(0);
    play(0, 0, 4);
    // Two answered boxes and the current one; a click on the current box must leave the focus
    // there.
    for (int clicked : {0, 3, 5}) {
        click(w.txtANTWOORD[clicked]);
        EXPECT_TRUE(focused(w.txtANTWOORD[5])) << clicked;
    }
    play(0, 5, 17);
    click(w.txtANTWOORD[2]);
    EXPECT_TRUE(focused(w.txtANTWOORD[18]));
    click(w.txtANTWOORD[18]);
    EXPECT_TRUE(focused(w.txtANTWOORD[18]));
    play(0, 18, 18);
    for (int clicked : {0, 18}) {
        // Finishing has already put the focus on cmdEINDE, so it is moved away first; otherwise
        // the check could pass without the click doing anything.
        w.txtANTWOORD[5].SetFocus();
        click(w.txtANTWOORD[clicked]);
        EXPECT_TRUE(focused(w.cmdEINDE)) << clicked;
    }
}

TEST_F(WordProblemsTest, TheLittleComputerReplaysTheInstructionAndReturnsToTheCurrentBox) {
    LeesEnReken& w = open(1);
    play(1, 0, 2);
    // Takes the focus off the current box, so that its return can be seen.
    w.cmdEINDE.SetFocus();
    services_.sounds.clear();
    click(w.picOEFNR);
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0308.wav", SND_NODEFAULT}}));
    EXPECT_TRUE(focused(w.txtANTWOORD[3]));
}

TEST_F(WordProblemsTest, AnAnsweredBoxIsNotJudgedAgainNorTheEndRunAgain) {
    LeesEnReken& w = open(0);
    play(0, 0, 3);
    const QString answered = w.txtANTWOORD[3].Text();
    // Backwards from box 4 lies the answered box 3, which passes the focus on.
    press(Qt::Key_Backtab);
    EXPECT_TRUE(focused(w.txtANTWOORD[4])) << "the focus goes on to the current box";
    // These keys land in box 4, still empty, and leave an "x" there.
    press(Qt::Key_Backspace);
    type("x");
    EXPECT_EQ(w.txtANTWOORD[3].Text(), answered);
    EXPECT_EQ(MOD0709.pogingen, 4);
    EXPECT_EQ(MOD0709.huidig, 4);

    // Removes that "x", which would otherwise spoil the answer to box 4.
    press(Qt::Key_Backspace);
    play(0, 4, 18);
    const QByteArray stored = fileBytes("Anna.dat");
    services_.sounds.clear();
    click(w.picOEFNR);
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0308.wav", SND_NODEFAULT}}));
    // Box 18 is still the current one after the end, so it gets the focus even though it has been
    // answered.
    EXPECT_TRUE(focused(w.txtANTWOORD[18]));
    // Enter alone and then a new answer: neither may change the counts, the text or the file.
    enter();
    answer("7");
    EXPECT_EQ(MOD0709.punten, 19);
    EXPECT_EQ(MOD0709.pogingen, 19);
    EXPECT_EQ(w.txtANTWOORD[18].Text(), "42");
    EXPECT_EQ(fileBytes("Anna.dat"), stored);
}

TEST_F(WordProblemsTest, LeavingBeforeTheEndStoresNothing) {
    for (bool closeButton : {false, true}) {
        LeesEnReken& w = open(closeButton ? 1 : 0);
        play(closeButton ? 1 : 0, 0, 5);
        // A wrong try is added, so that the abandoned run leaves 6 points and 7 tries behind.
        answer("");
        if (closeButton)
            closeWindow();
        else
            click(w.cmdEINDE);
        settle();
        EXPECT_FALSE(game().loaded<frmOPGAVE2803>());
        EXPECT_FALSE(game().loaded<frmOPGAVE2803x>());
        EXPECT_FALSE(game().loaded<frmSCOREBORD>());
        EXPECT_EQ(game().top(), &form<frmSTART0709>());
        // The player's file exists from the start with twelve blank records, and must still be
        // blank.
        EXPECT_EQ(fileBytes("Anna.dat"), QByteArray(1680, ' '));
    }
    // Opening again must reset the shared counts: one right answer gives 1 and 1, not 7 and 8.
    LeesEnReken& w = open(0);
    EXPECT_EQ(MOD0709.huidig, 0);
    answer("ja");
    EXPECT_EQ(MOD0709.punten, 1);
    EXPECT_EQ(MOD0709.pogingen, 1);
    EXPECT_TRUE(focused(w.txtANTWOORD[1]));
}

} // namespace
