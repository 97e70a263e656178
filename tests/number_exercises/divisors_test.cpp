/*
 * Plays the divisors exercise from its first box to the stored result and checks scoring, sounds,
 * colours, focus and the results file. The play has three phases: 31 boxes filled in order, clicks
 * on the 4 common divisors, and one question about a greatest common divisor, together 36 points.
 * MOD0709 carries the data set, the current box, the phase and the counters between form and
 * tests. The data set must therefore be chosen before the form loads, and most loops call leave()
 * to start the next round with a new form, a blank results file and zero counters.
 */
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "number_exercises/frmOPGAVE0302.h"
#include "platform/application.h"
#include "platform/text.h"
#include "support/spel.h"

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// Colour values hold blue, green and red from high to low byte: 0x0000FFFF is full green and red,
// so yellow.
constexpr Color Orange = 0x0080C0FF;
constexpr Color Yellow = 0x0000FFFF;
constexpr Color Green = 0x0000FF00;

// The divisors of each data set in box order: column by column, ascending.
const QStringList divisors0 = {"1", "2",  "3",  "4", "6", "12", "1",  "2",  "3",  "4",  "6",
                               "8", "12", "24", "1", "2", "3",  "5",  "6",  "10", "15", "30",
                               "1", "2",  "3",  "4", "6", "9",  "12", "18", "36"};
// Both sets split into columns of 6, 8, 8 and 9 boxes, starting at boxes 0, 6, 14 and 22. That
// shared layout lets the tests use the same box numbers for either set.
const QStringList divisors1 = {"1",  "2",  "4",  "5", "10", "20", "1",  "2",  "4",  "5",  "8",
                               "10", "20", "40", "1", "2",  "5",  "7",  "10", "14", "35", "70",
                               "1",  "2",  "4",  "5", "10", "20", "25", "50", "100"};

class DivisorsTest : public SpelTest {
protected:
    void SetUp() override {
        SpelTest::SetUp();
        MOD0709.toonscore = -1;
        MOD0709.blad = 1;
        MOD0709.spelerpad = "c:\\Anna";
        // Creates the results file for the path set just above, so spelerpad has to come first.
        maakresultatenbestand();
        // The menu beneath, its welcome tune already played.
        frmSTART0709& menu = form<frmSTART0709>();
        menu.Show();
        menu.Timer1.fire();
        // The tests count sounds exactly, so the menu's tune must not be left in the record.
        services_.sounds.clear();
    }

    frmOPGAVE0302& open(short soort = 0) {
        // Must come before the form is asked for, as the form takes its data set while loading.
        MOD0709.soort = soort;
        auto& f = form<frmOPGAVE0302>();
        settle();
        return f;
    }

    // Leaves the window, so that the next open() loads a fresh one on a blank results file.
    void leave(frmOPGAVE0302& f) {
        Unload(f);
        settle();
        writeFile("Anna.dat", QByteArray(12 * 140, ' '));
        MOD0709.punten = 0;
        MOD0709.pogingen = 0;
        services_.sounds.clear();
        services_.messages.clear();
    }

    // Types the right divisors of boxes from..to, in order.
    void divisors(int from, int to) {
        // Relies on a right answer moving the focus to the next box, and on soort still matching
        // the loaded form.
        const QStringList& list = MOD0709.soort == 1 ? divisors1 : divisors0;
        for (int i = from; i <= to; ++i)
            answer(list[i]);
    }

    // Clicks the first box in column 0 that holds value.
    void clickValue(frmOPGAVE0302& f, const QString& value) {
        // The scan covers all 31 boxes and stops at the lowest number, so 6 in the first set gives
        // box 4 though it stands in four columns. The value must have been typed already.
        for (int i = 0; i < frmOPGAVE0302::vakken; ++i)
            if (f.txtANTWOORD[i].Text() == value) {
                click(f.txtANTWOORD[i]);
                return;
            }
        FAIL() << "no box holds " << value.toStdString();
    }

    // Plays up to the open question.
    void toQuestion(frmOPGAVE0302& f) {
        divisors(0, 30);
        // These divide every number of the set: 1, 2, 3 and 6 go into 12, 24, 30 and 36. With the
        // 31 divisors they bring the score to 35.
        const QStringList common =
            MOD0709.soort == 1 ? QStringList{"1", "2", "5", "10"} : QStringList{"1", "2", "3", "6"};
        for (const QString& value : common)
            clickValue(f, value);
    }

    int points() const { return int(MOD0709.punten); }
    int judged() const { return MOD0709.pogingen; }
};

TEST_F(DivisorsTest, OpensWithItsDataSetAndOnlyTheFirstBoxOpen) {
    struct Case {
        short soort;
        QString numbers;
        QStringList heads;
        QString question;
        QString column3;
    };
    // Numbers are held three characters wide and without separator, hence 70100 run together; the
    // divisors of a column are three digits and a blank each, so 9 of them fill 36 characters.
    const Case cases[] = {
        {0,
         " 12 24 30 36",
         {" 12", " 24", " 30", " 36"},
         "De grootste gemeenschappelijke deler van 24 en 36 is: ",
         "001 002 003 004 006 009 012 018 036 "},
        {1,
         " 20 40 70100",
         {" 20", " 40", " 70", "100"},
         "De grootste gemeenschappelijke deler van 20, 40 en 100 is: ",
         "001 002 004 005 010 020 025 050 100 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soort);
        auto& f = open(c.soort);
        EXPECT_EQ(game().top(), &f);
        EXPECT_EQ(f.Caption(), "De delers. Zie blaadje 2.");
        EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0301.wav", SND_ASYNC}}));
        EXPECT_EQ(MOD0709.getallen[0], c.numbers);
        EXPECT_EQ(f.delers[3], c.column3);
        EXPECT_EQ(f.lblVRAAG.Caption(), c.question);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.lblOPGAVE[k].Caption(), c.heads[k]);
        EXPECT_TRUE(focused(f.txtANTWOORD[0]));
        EXPECT_EQ(f.txtANTWOORD[0].BackColor(), Yellow);
        for (int i = 1; i < frmOPGAVE0302::vakken; ++i) {
            EXPECT_FALSE(f.txtANTWOORD[i].Enabled()) << i;
            EXPECT_EQ(f.txtANTWOORD[i].BackColor(), Orange) << i;
        }
        EXPECT_EQ(MOD0709.huidigvak, 0);
        EXPECT_EQ(MOD0709.klikfase, 0);
        EXPECT_FALSE(f.imgINFO[0].Visible());
        EXPECT_TRUE(f.imgINFO[1].Visible());
        EXPECT_TRUE(f.imgINFO[2].Visible());
        for (const Control* hidden :
             std::vector<const Control*>{&f.lblVERVOLG, &f.lblVRAAG, &f.txtGEMEEN, &f.lblPUNT})
            EXPECT_FALSE(hidden->Visible());
        EXPECT_TRUE(f.scorebord().Visible());
        EXPECT_EQ(f.scorebord().Left(), 7500);
        EXPECT_EQ(f.scorebord().Top(), 6100);
        // Without unloading, the second round would get the first form with the other data set
        // still in it.
        leave(f);
    }
}

TEST_F(DivisorsTest, AFaultlessRunScoresThirtySixOfThirtySixAndStoresThemOnce) {
    struct Case {
        short soort;
        short toonscore;
        QString gcd;
    };
    for (const Case& c : {Case{0, -1, "12"}, Case{1, -1, "20"}, Case{1, 0, "20"}}) {
        SCOPED_TRACE(testing::Message() << "soort " << c.soort << ", board " << c.toonscore);
        MOD0709.toonscore = c.toonscore;
        auto& f = open(c.soort);
        EXPECT_EQ(f.scorebord().Visible(), c.toonscore == -1);
        toQuestion(f);
        answer(c.gcd);

        EXPECT_EQ(points(), 36);
        EXPECT_EQ(judged(), 36);
        EXPECT_EQ(count("geluiden\\ding.wav", SND_NODEFAULT), 35);
        EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\Applause.wav", SND_NODEFAULT}));
        // 35 dings, the instruction played at opening, and the applause for the last answer, which
        // takes the place of a ding.
        EXPECT_EQ(services_.sounds.size(), 37u);
        EXPECT_TRUE(focused(f.cmdEINDE));
        EXPECT_TRUE(f.txtGEMEEN.Locked());
        EXPECT_TRUE(f.imgINFO[0].Visible());
        EXPECT_FALSE(f.imgINFO[1].Visible());
        EXPECT_FALSE(f.imgINFO[2].Visible());

        // Label, date and blanks fill the first 20 characters. A block of 30 per soort follows, so
        // the second set's points start at offset 50: points in 3 digits, 7 blanks, then the
        // number judged.
        QByteArray expected = "bl.  2    " + FormatDate(services_.today).toLatin1() + "     ";
        expected += QByteArray(30 * c.soort, ' ') + "036       036       ";
        expected += QByteArray(140 - expected.size(), ' ');
        EXPECT_EQ(resultLine(1), expected);
        // Storing into a blank file labels this record too, though its worksheet was not played.
        EXPECT_EQ(resultLine(2).left(10), "bl.  5    ");

        // Enter again in the answered box neither scores nor stores.
        const QByteArray stored = fileBytes("Anna.dat");
        // A day later a second store would show itself by a changed date, even with the same
        // points.
        services_.today = services_.today.addDays(1);
        f.txtGEMEEN.SetFocus();
        answer(c.gcd);
        EXPECT_EQ(judged(), 36);
        EXPECT_EQ(fileBytes("Anna.dat"), stored);
        leave(f);
    }
}

TEST_F(DivisorsTest, ATypedDivisorIsCleanedBeforeItIsJudged) {
    struct Case {
        QString typed;
        QString shown; // the box's text afterwards
        int right, wrong;
        bool message;
    };
    // Blanks and leading zeros go first: "04" and " 4" become 4, while "00" becomes nothing and
    // counts as wrong. A comma or full stop gives a message and is not judged at all. 24 is wrong
    // because the first column belongs to 12.
    const Case cases[] = {
        {"04", "4", 1, 0, false},  {" 4", "4", 1, 0, false}, {"4 ", "4", 1, 0, false},
        {"12", "12", 1, 0, false}, {"", "", 0, 1, false},    {"00", "", 0, 1, false},
        {"0", "", 0, 1, false},    {"5", "", 0, 1, false},   {"24", "", 0, 1, false},
        {"4a", "", 0, 1, false},   {"-4", "", 0, 1, false},  {"+4", "", 0, 1, false},
        {"4,", "", 0, 0, true},    {".", "", 0, 0, true},    {"1.", "", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto& f = open();
        // Drops the instruction played at opening, so that the total below counts the judgement
        // alone.
        services_.sounds.clear();
        answer(c.typed);
        EXPECT_EQ(f.txtANTWOORD[0].Text(), c.shown);
        EXPECT_EQ(points(), c.right);
        EXPECT_EQ(judged(), c.right + c.wrong);
        EXPECT_EQ(count("geluiden\\ding.wav", SND_NODEFAULT), c.right);
        EXPECT_EQ(count("geluiden\\beep.wav", SND_NODEFAULT), c.wrong);
        EXPECT_EQ(services_.sounds.size(), std::size_t(c.right + c.wrong));
        ASSERT_EQ(services_.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(services_.messages[0].text, "Gebruik geen punt en geen komma!");
            EXPECT_EQ(services_.messages[0].title, " ");
        }
        // Only a right answer moves on to the next box.
        EXPECT_EQ(MOD0709.huidigvak, c.right);
        // Here right is 0 or 1, and so doubles as the number of the box that should hold the
        // focus.
        EXPECT_TRUE(focused(f.txtANTWOORD[c.right]));
        EXPECT_EQ(f.txtANTWOORD[1].Enabled(), c.right == 1);
        EXPECT_EQ(f.txtANTWOORD[1].BackColor(), c.right ? Yellow : Orange);
        leave(f);
    }
}

TEST_F(DivisorsTest, ColumnThreeTakesThreeCharactersAndTheOthersTwo) {
    for (short soort : {0, 1}) {
        SCOPED_TRACE(soort);
        auto& f = open(soort);
        type("100");
        EXPECT_EQ(f.txtANTWOORD[0].Text(), "10") << "two characters in column 0";
        f.txtANTWOORD[0].setText("");
        divisors(0, 21);
        ASSERT_EQ(MOD0709.huidigvak, 22);
        // The width limit counts what is typed: a blank inside the number uses up a place and is
        // removed before judging.
        answer("0 4");
        EXPECT_EQ(f.txtANTWOORD[22].Text(), "4");
        EXPECT_EQ(judged(), 23);
        EXPECT_EQ(points(), 23) << "4 divides 36 and 100";
        // The second set is played out because its 100 needs all three places; 4 has been given
        // already and is left out of the list.
        if (soort == 1) {
            for (const char* d : {"1", "2", "5", "10", "20", "25", "50"})
                answer(d);
            answer("100");
            EXPECT_EQ(f.txtANTWOORD[30].Text(), "100");
            EXPECT_EQ(MOD0709.klikfase, -1);
        }
        leave(f);
    }
}

TEST_F(DivisorsTest, DivisorsComeInAnyOrderButEachOnlyOncePerColumn) {
    auto& f = open();
    for (const char* d : {"12", "1", "6", "2", "4"})
        answer(d);
    answer("6");
    EXPECT_EQ(f.txtANTWOORD[5].Text(), "") << "6 was found already";
    EXPECT_EQ(count("geluiden\\beep.wav", SND_NODEFAULT), 1);
    EXPECT_EQ(MOD0709.huidigvak, 5);
    answer("3");
    // A divisor that has been found is overwritten with XXX, so it cannot match again, and the
    // column is finished once its six are gone. The next column still has its own 6.
    EXPECT_EQ(f.delers[0], "XXX XXX XXX XXX XXX XXX ");
    EXPECT_EQ(MOD0709.huidigvak, 6);
    EXPECT_TRUE(focused(f.txtANTWOORD[6]));
    answer("6");
    EXPECT_EQ(f.txtANTWOORD[6].Text(), "6") << "6 also divides 24";
    answer("5");
    EXPECT_EQ(f.txtANTWOORD[7].Text(), "") << "5 divides 30 but not 24";
    // Right are the six divisors of 12 and the 6 under 24; wrong are the repeated 6 and the 5.
    EXPECT_EQ(points(), 7);
    EXPECT_EQ(judged(), 9);
}

TEST_F(DivisorsTest, TheLastDivisorOfColumnThreeLocksTheBoxesForClicking) {
    auto& f = open();
    divisors(0, 30);
    EXPECT_EQ(MOD0709.klikfase, -1);
    // The box number stays at 30 when clicking begins; klikfase is what separates the phases.
    EXPECT_EQ(MOD0709.huidigvak, 30);
    EXPECT_TRUE(f.lblVERVOLG.Visible());
    EXPECT_TRUE(f.imgINFO[0].Visible());
    EXPECT_FALSE(f.imgINFO[1].Visible());
    EXPECT_FALSE(f.imgINFO[2].Visible());
    EXPECT_FALSE(f.picOEFNR.Enabled());
    EXPECT_TRUE(focused(f.txtANTWOORD[30])) << "the focus stays";
    EXPECT_EQ(points(), 31);
    EXPECT_EQ(judged(), 31);
    for (int i = 0; i < frmOPGAVE0302::vakken; ++i) {
        EXPECT_TRUE(f.txtANTWOORD[i].Locked()) << i;
        EXPECT_EQ(f.txtANTWOORD[i].BackColor(), Yellow) << i;
    }

    // Keys change nothing now, and the little computer is silent.
    const auto sounds = services_.sounds.size();
    // The last box is locked but keeps the focus, so keys still arrive there and must change
    // nothing.
    press(Qt::Key_Backspace);
    answer("5");
    click(f.picOEFNR);
    EXPECT_EQ(f.txtANTWOORD[30].Text(), "36");
    EXPECT_EQ(judged(), 31);
    EXPECT_EQ(services_.sounds.size(), sounds);
}

TEST_F(DivisorsTest, ClickingACommonDivisorTurnsItGreenInEveryColumn) {
    auto& f = open();
    divisors(0, 30);
    services_.sounds.clear();

    clickValue(f, "2");
    EXPECT_EQ(points(), 32);
    EXPECT_EQ(judged(), 32);
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\ding.wav", SND_NODEFAULT}}));
    std::vector<int> green;
    for (int i = 0; i < frmOPGAVE0302::vakken; ++i)
        if (f.txtANTWOORD[i].BackColor() == Green)
            green.push_back(i);
    // The columns start at 0, 6, 14 and 22, and 2 is the second divisor in each. Four boxes turn
    // green for a single point.
    EXPECT_EQ(green, (std::vector<int>{1, 7, 15, 23}));

    // A green box again counts nothing; 4 is not a common divisor of 12, 24, 30 and 36.
    click(f.txtANTWOORD[1]);
    click(f.txtANTWOORD[23]);
    // A wrong value stays yellow and can be judged again, so two clicks on 4 raise the count from
    // 32 to 34.
    clickValue(f, "4");
    clickValue(f, "4");
    EXPECT_EQ(points(), 32);
    EXPECT_EQ(judged(), 34);
    EXPECT_EQ(count("geluiden\\chord.wav", SND_NODEFAULT), 2);
    EXPECT_EQ(f.txtANTWOORD[3].BackColor(), Yellow);

    for (const char* value : {"1", "3"})
        clickValue(f, value);
    EXPECT_FALSE(f.txtGEMEEN.Visible()) << "three of the four common divisors";
    clickValue(f, "6");
    EXPECT_EQ(MOD0709.huidigvak, 32);
    EXPECT_EQ(MOD0709.klikfase, 0);
    EXPECT_EQ(points(), 35);
    EXPECT_EQ(judged(), 37);
}

TEST_F(DivisorsTest, EachRightAnswerIsHeardAndCountedInItsOrder) {
    auto& f = open();
    // This log mixes sounds and board updates in the order they happen, which the list of sounds
    // cannot show. The 2 after a sound is the value of SND_NODEFAULT.
    services_.log.clear();
    answer(divisors0[0]);
    EXPECT_EQ(heardAndCounted(), (Lines{"sound geluiden\\ding.wav 2", "board 1 op 1"}));
    divisors(1, 30);
    services_.log.clear();
    clickValue(f, "2");
    EXPECT_EQ(heardAndCounted(), (Lines{"sound geluiden\\ding.wav 2", "board 32 op 32"}));
    for (const char* value : {"1", "3", "6"})
        clickValue(f, value);
    services_.log.clear();
    answer("12");
    // For the last answer the order is reversed: the board counts first, then the applause sounds.
    EXPECT_EQ(heardAndCounted(), (Lines{"board 36 op 36", "sound geluiden\\Applause.wav 2"}));
}

// The second press of a double-click on the last common divisor lands after the question has
// opened: it neither judges a click nor sends the focus away from the question.
TEST_F(DivisorsTest, ADoubleClickOnTheLastCommonDivisorLeavesTheFocusInTheQuestion) {
    auto& f = open();
    divisors(0, 30);
    for (const char* value : {"1", "2", "3"})
        clickValue(f, value);
    doubleClick(f.txtANTWOORD[4]); // 6
    settle();
    EXPECT_EQ(points(), 35);
    EXPECT_EQ(judged(), 35);
    EXPECT_TRUE(focused(f.txtGEMEEN));
    answer("12");
    EXPECT_TRUE(game().loaded<frmOPGAVE0302>());
    EXPECT_EQ(points(), 36);
    EXPECT_EQ(judged(), 36);
    EXPECT_EQ(resultLine(1).mid(20, 13), "036       036");

    // A wrong number double-clicked in the click phase is one wrong answer.
    leave(f);
    auto& g = open();
    divisors(0, 30);
    doubleClick(g.txtANTWOORD[3]); // 4
    settle();
    EXPECT_EQ(judged(), 32);
    EXPECT_EQ(count("geluiden\\chord.wav", SND_NODEFAULT), 1);
}

TEST_F(DivisorsTest, TheQuestionStandsOnOneLineWithTheBoxAfterItsText) {
    for (short soort : {0, 1}) {
        SCOPED_TRACE(soort);
        auto& f = open(soort);
        toQuestion(f);
        EXPECT_TRUE(f.lblVRAAG.Visible());
        EXPECT_TRUE(f.lblPUNT.Visible());
        EXPECT_TRUE(f.txtGEMEEN.Visible());
        EXPECT_TRUE(focused(f.txtGEMEEN));
        EXPECT_FALSE(f.imgINFO[0].Visible());
        EXPECT_TRUE(f.imgINFO[1].Visible());
        EXPECT_TRUE(f.imgINFO[2].Visible());
        EXPECT_GT(f.lblVRAAG.Width(), 6000);
        // The question's text differs in length per set, so the box follows its measured width
        // from a left margin of 300, and the full stop comes 737 past the box's left edge.
        EXPECT_EQ(f.txtGEMEEN.Left(), 300 + f.lblVRAAG.Width());
        EXPECT_EQ(f.lblPUNT.Left(), f.txtGEMEEN.Left() + 737);
        for (const Control* c : std::vector<const Control*>{&f.lblVRAAG, &f.txtGEMEEN, &f.lblPUNT})
            EXPECT_EQ(c->Top(), 7590);
        // Everything stays inside the window.
        EXPECT_LT(f.lblPUNT.Left() + f.lblPUNT.Width(), f.Width());
        leave(f);
    }
}

TEST_F(DivisorsTest, TheGreatestCommonDivisorIsCleanedAndJudged) {
    struct Case {
        QString typed;
        bool right;
        bool message;
    };
    // 6 divides both 24 and 36 but is not the greatest; 36 does not divide 24. Cleaning works as
    // for the divisors, so " 1 2" becomes 12, while a comma or full stop leaves the count at 35.
    const Case cases[] = {
        {"12", true, false},  {"012", true, false}, {"12 ", true, false}, {" 1 2", true, false},
        {"6", false, false},  {"", false, false},   {"00", false, false}, {"12a", false, false},
        {"36", false, false}, {"1,2", false, true}, {"12.", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        auto& f = open();
        toQuestion(f);
        services_.sounds.clear();
        answer(c.typed);
        EXPECT_EQ(points(), 35 + (c.right ? 1 : 0));
        EXPECT_EQ(judged(), c.message ? 35 : 36);
        EXPECT_EQ(services_.messages.size(), c.message ? 1u : 0u);
        if (c.right) {
            EXPECT_EQ(services_.sounds,
                      (std::vector<Sound>{{"geluiden\\Applause.wav", SND_NODEFAULT}}));
            EXPECT_EQ(f.txtGEMEEN.Text(), "12");
            EXPECT_TRUE(focused(f.cmdEINDE));
            EXPECT_EQ(resultLine(1).mid(20, 13), "036       036");
        } else {
            const std::vector<Sound> wrong{{"geluiden\\F0101.wav", SND_NODEFAULT}};
            EXPECT_EQ(services_.sounds, c.message ? std::vector<Sound>{} : wrong);
            EXPECT_EQ(f.txtGEMEEN.Text(), "");
            EXPECT_TRUE(focused(f.txtGEMEEN));
            EXPECT_FALSE(f.txtGEMEEN.Locked());
            // A wrong answer raises the count but leaves the question open; the record is written
            // at the right answer.
            EXPECT_EQ(resultLine(1), QByteArray(140, ' ')) << "nothing stored yet";
        }
        leave(f);
    }
}

TEST_F(DivisorsTest, AClickNeverLetsTheChildTypeInAnotherBox) {
    auto& f = open();
    // Box 3 is the open one now, and a click on an answered box must send the focus back to it.
    divisors(0, 2);
    click(f.txtANTWOORD[0]);
    EXPECT_TRUE(focused(f.txtANTWOORD[3]));

    // The keyboard can still reach a box answered before, but its divisor stays and
    // Enter there is not judged.
    f.txtANTWOORD[1].SetFocus();
    press(Qt::Key_Backspace);
    answer("4");
    EXPECT_EQ(f.txtANTWOORD[1].Text(), "2");
    EXPECT_EQ(judged(), 3);
    EXPECT_EQ(MOD0709.huidigvak, 3);

    // The little computer replays the instruction and sends the focus back.
    services_.sounds.clear();
    click(f.picOEFNR);
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0301.wav", SND_ASYNC}}));
    EXPECT_TRUE(focused(f.txtANTWOORD[3]));
    answer("4");
    EXPECT_EQ(points(), 4);

    // Once the question waits, a click on an answer box goes to "Klaar", and a click on
    // the question's box brings the focus back.
    divisors(4, 30);
    for (const char* value : {"1", "2", "3", "6"})
        clickValue(f, value);
    click(f.txtANTWOORD[5]);
    EXPECT_TRUE(focused(f.cmdEINDE));
    f.txtANTWOORD[5].SetFocus();
    answer("7");
    EXPECT_EQ(f.txtANTWOORD[5].Text(), "12");
    EXPECT_EQ(judged(), 35) << "keys in an answer box count nothing now";
    click(f.txtGEMEEN);
    EXPECT_TRUE(focused(f.txtGEMEEN));
    answer("12");
    click(f.txtGEMEEN);
    // The same click that brought the focus back before now goes to the end button, since the
    // question is answered and locked.
    EXPECT_TRUE(focused(f.cmdEINDE)) << "after the end";
    click(f.txtANTWOORD[5]);
    EXPECT_TRUE(focused(f.cmdEINDE));
}

TEST_F(DivisorsTest, LeavingBeforeTheEndStoresNothingAndShowsTheMenu) {
    const QByteArray blank = fileBytes("Anna.dat");
    for (bool closeButton : {false, true}) {
        SCOPED_TRACE(closeButton ? "close button" : "Klaar");
        // leave() is not used in this loop: it would blank the file and reset the counters itself,
        // hiding what is being checked.
        auto& f = open();
        toQuestion(f);
        // 6 is a common divisor but not the greatest, so the exercise is left unfinished with 35
        // of 36.
        answer("6");
        if (closeButton)
            closeWindow();
        else
            click(f.cmdEINDE);
        settle();
        EXPECT_FALSE(game().loaded<frmOPGAVE0302>());
        EXPECT_FALSE(game().loaded<frmSCOREBORD>());
        EXPECT_EQ(game().top(), &form<frmSTART0709>());
        EXPECT_EQ(fileBytes("Anna.dat"), blank);
    }
    // The next exercise starts at 0 op 0.
    auto& f = open();
    // The last round ended at 35 of 36, so a count of 1 after this answer shows that the counters
    // were reset in between.
    answer("1");
    EXPECT_EQ(points(), 1);
    EXPECT_EQ(judged(), 1);
    EXPECT_EQ(f.txtANTWOORD[0].Text(), "1");
}

} // namespace
