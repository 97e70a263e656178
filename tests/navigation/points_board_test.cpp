/*
 * Checks the board that counts points out of answers judged. gescoord(2) reports a right answer
 * and gescoord(1) a wrong one; both update the counts in MOD0709 and roll the columns on screen. A
 * column has two labels that take turns: the waiting one rolls into view with the new number while
 * the other rolls out below. The tests read label positions to see which number shows, and the
 * recorded sleeps to see how long a roll took.
 */
#include "navigation/frmSCOREBORD.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "support/spel.h"

using namespace platform;

namespace {

using PointsBoardTest = SpelTest;

// Caption, Top and Height of the four number labels.
struct Stand {
    QString caption[4];
    int top[4];
    int height[4];
};

// The values are copied, so a Stand taken earlier can be compared with the board after further
// calls.
Stand stand(frmSCOREBORD& b) {
    Stand s;
    for (int i = 0; i < 4; ++i) {
        s.caption[i] = b.lblPUNTEN[i].Caption();
        s.top[i] = b.lblPUNTEN[i].Top();
        s.height[i] = b.lblPUNTEN[i].Height();
    }
    return s;
}

// The number a column shows: its label at Top 330.
QString toont(frmSCOREBORD& b, int kolom) {
    // Column 0 has labels 0 and 1, column 1 labels 2 and 3.
    Label& a = b.lblPUNTEN[2 * kolom];
    return a.Top() == 330 ? a.Caption() : b.lblPUNTEN[2 * kolom + 1].Caption();
}

TEST_F(PointsBoardTest, AFreshBoardShowsNoughtInEveryLabel) {
    frmSCOREBORD& b = form<frmSCOREBORD>();
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(b.Width(), 2340);
    EXPECT_EQ(b.Height(), 1065);
    const Stand s = stand(b);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.caption[i], "0");
        // The even labels start in view and the odd ones wait below them at 1020, ready for the
        // first roll.
        EXPECT_EQ(s.top[i], i % 2 ? 1020 : 330);
        EXPECT_EQ(s.height[i], 705);
    }
    EXPECT_EQ(b.Label1[0].Caption(), "punten");
    EXPECT_EQ(b.Label1[1].Caption(), "op");
}

TEST_F(PointsBoardTest, ARightAnswerRollsBothColumnsInTenStepsOf20Ms) {
    frmSCOREBORD& b = form<frmSCOREBORD>();
    // Both odd labels roll in with "1"; the even ones end at 1105 and still hold "0".
    b.gescoord(2);
    const Stand s = stand(b);
    EXPECT_EQ(s.caption[1], "1");
    EXPECT_EQ(s.caption[3], "1");
    EXPECT_EQ(s.caption[0], "0");
    EXPECT_EQ(s.caption[2], "0");
    EXPECT_EQ(s.top[1], 330);
    EXPECT_EQ(s.top[3], 330);
    EXPECT_EQ(s.top[0], 1105);
    EXPECT_EQ(s.top[2], 1105);
    EXPECT_EQ(s.height[0], 700);
    EXPECT_EQ(s.height[1], 705);
    EXPECT_EQ(MOD0709.punten, 1.0);
    EXPECT_EQ(MOD0709.pogingen, 1);
    // Ten pauses in all, not twenty: the two columns roll in the same steps, 200 ms together.
    EXPECT_EQ(services_.sleeps, std::vector<int>(10, 20));
}

TEST_F(PointsBoardTest, AWrongAnswerRollsTheJudgedColumnOnly) {
    frmSCOREBORD& b = form<frmSCOREBORD>();
    // Set to 7 so that points left alone can be told from points reset or counted up from zero.
    MOD0709.punten = 7;
    b.gescoord(1);
    const Stand s = stand(b);
    EXPECT_EQ(s.top[0], 330);
    EXPECT_EQ(s.caption[0], "0");
    EXPECT_EQ(s.top[3], 330);
    EXPECT_EQ(s.caption[3], "1");
    EXPECT_EQ(s.top[2], 1105);
    EXPECT_EQ(MOD0709.pogingen, 1);
    EXPECT_EQ(MOD0709.punten, 7.0) << "a wrong answer leaves the points alone";
    EXPECT_EQ(services_.sleeps.size(), 10u);
}

TEST_F(PointsBoardTest, RightWrongRightEndsAtTwoOutOfThree) {
    frmSCOREBORD& b = form<frmSCOREBORD>();
    // Labels in view after each call: points 1, 1, 0 and judged 3, 2, 3. The wrong answer in the
    // middle leaves the points column where it was.
    b.gescoord(2);
    b.gescoord(1);
    b.gescoord(2);
    const Stand s = stand(b);
    // The points column rolled twice, each label out once: (1) now waits at 1105.
    EXPECT_EQ(s.top[0], 330);
    EXPECT_EQ(s.caption[0], "2");
    EXPECT_EQ(s.top[1], 1105);
    EXPECT_EQ(s.height[1], 700);
    // The judged column rolled three times: (3) is in view with 3; (2), out a second time,
    // waits at 1100.
    EXPECT_EQ(s.top[3], 330);
    EXPECT_EQ(s.caption[3], "3");
    EXPECT_EQ(s.top[2], 1100);
    EXPECT_EQ(s.caption[2], "2");
    EXPECT_EQ(MOD0709.punten, 2.0);
    EXPECT_EQ(MOD0709.pogingen, 3);
}

TEST_F(PointsBoardTest, OtherValuesChangeNothing) {
    frmSCOREBORD& b = form<frmSCOREBORD>();
    b.gescoord(2);
    const Stand before = stand(b);
    // The values just outside 1 and 2, and a negative one. The board has rolled once before, so a
    // reset to the starting position would show too.
    for (short bord : {0, 3, -1}) {
        b.gescoord(bord);
        const Stand after = stand(b);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(after.caption[i], before.caption[i]);
            EXPECT_EQ(after.top[i], before.top[i]);
            EXPECT_EQ(after.height[i], before.height[i]);
        }
    }
    // Still the ten pauses of the first call, so no roll ran at all.
    EXPECT_EQ(services_.sleeps.size(), 10u);
    EXPECT_EQ(MOD0709.pogingen, 1);
}

TEST_F(PointsBoardTest, CountsPastAHundredKeepRolling) {
    frmSCOREBORD& b = form<frmSCOREBORD>();
    // Every fourth answer is wrong, starting with the first: 25 wrong and 75 right.
    for (int i = 0; i < 100; ++i)
        b.gescoord(i % 4 ? 2 : 1);
    EXPECT_EQ(toont(b, 0), "75");
    EXPECT_EQ(toont(b, 1), "100");
    EXPECT_EQ(MOD0709.punten, 75.0);
    EXPECT_EQ(MOD0709.pogingen, 100);
    for (int i = 0; i < 4; ++i) {
        const int top = b.lblPUNTEN[i].Top();
        // After many rolls a label is either in view or waiting at exactly 1100, so the positions
        // do not drift.
        EXPECT_TRUE(top == 330 || top == 1100) << i << " at " << top;
        EXPECT_EQ(b.lblPUNTEN[i].Height(), 700);
    }
}

TEST_F(PointsBoardTest, PlacingIsInTwipsAndKeepsTheCounts) {
    frmSCOREBORD& b = form<frmSCOREBORD>();
    b.gescoord(2);
    plaatsscorebord(9000, 120);
    EXPECT_EQ(b.Left(), 9000);
    EXPECT_EQ(b.Top(), 120);
    // Fractions are rounded to the nearest twip: 4521.6 becomes 4522 and 300.4 becomes 300.
    plaatsscorebord(4521.6, 300.4);
    EXPECT_EQ(b.Left(), 4522);
    EXPECT_EQ(b.Top(), 300);
    EXPECT_EQ(toont(b, 0), "1");
    // Still the same window: it was moved, not made anew.
    EXPECT_EQ(&form<frmSCOREBORD>(), &b);
}

} // namespace
