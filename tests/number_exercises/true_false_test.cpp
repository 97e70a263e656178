/*
 * Plays sheet 15, where the child clicks "juist" or "fout" for sixteen sums, and checks the
 * labels, sounds, counts and stored results. The fixture registers the exercises, makes a new
 * player and keeps the untouched results file; open then goes through the menus to the window. The
 * labels lie in pairs, an even index for "juist" and the next odd one for "fout", and the key
 * holds the index of the fitting label. A test clicks labels and compares the results file with
 * the untouched text or with a completed sheet.
 */
#include "app/oefeningen.h"
#include "navigation/frmOPSTART.h"
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "number_exercises/frmOPGAVE1703.h"
#include "platform/application.h"
#include "platform/text.h"
#include "support/spel.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// The label that fits each sum, as the worksheet's answers have it.
constexpr std::array<int, 16> Right{1, 2, 4, 6, 8, 11, 12, 14, 16, 18, 21, 22, 24, 27, 29, 30};

// The other label of the same sum.
int partner(int label) {
    // Flips the lowest bit, so 6 gives 7 and 7 gives 6. This works because every pair starts at an
    // even index: sum k has labels 2k and 2k + 1.
    return label ^ 1;
}

class TrueFalseTest : public SpelTest {
protected:
    // The exercises are registered before a test goes through the menus. The date is fixed so that
    // the results do not depend on the day of the run, and blank_ is read last because the
    // player's file has to exist by then.
    void SetUp() override {
        SpelTest::SetUp();
        registreeroefeningen();
        services_.today = QDate(2026, 7, 4);
        nieuweSpeler("Tijmo");
        blank_ = stored();
    }

    // "Blaadje 15", "Zoals op het blaadje", as the child opens it: from the start screen,
    // or from the menu when an exercise has brought the child back there.
    frmOPGAVE1703& open() {
        // Goes the child's way through the menus instead of setting MOD0709 by hand, so choices
        // made on the start screen, such as hiding the board, count too. Call it again after
        // leaving, as the old window is unloaded.
        naarMenu(4);
        kiesVariant(0);
        return form<frmOPGAVE1703>();
    }

    // The results file as text, so that a difference shows where it lies.
    std::string stored() const { return fileBytes("Tijmo.dat").toStdString(); }

    std::string blank_;
};

TEST_F(TrueFalseTest, OpensWithTheBoardTheMouseAndTheInstructionAndTheKeyInSleutel) {
    frmOPGAVE1703& f = open();
    EXPECT_EQ(game().top(), &f);
    EXPECT_EQ(f.Caption(), "Juist of niet juist. Zie blaadje 15.");
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0305.wav", SND_NODEFAULT}}));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(MOD0709.sleutel[std::size_t(i)], QString::number(Right[std::size_t(i)])) << i;
    // One character per label, not per sum: 32 zeros mean that no label has been judged yet.
    EXPECT_EQ(MOD0709.gedaan, QString(32, '0'));
    EXPECT_TRUE(f.imgINFO[0].Visible());
    EXPECT_FALSE(f.imgINFO[1].Visible());
    EXPECT_FALSE(f.imgINFO[2].Visible());
    ASSERT_TRUE(game().loaded<frmSCOREBORD>());
    EXPECT_TRUE(f.scorebord().Visible());
    EXPECT_EQ(f.scorebord().Left(), 8000);
    EXPECT_EQ(f.scorebord().Top(), 7000);
    // Each of the four frames holds eight labels, or four sums; label 24, for example, is the
    // first in Frame1[3].
    for (int i = 0; i < 32; ++i) {
        EXPECT_TRUE(f.lblANTWOORD[i].Visible()) << i;
        EXPECT_EQ(f.lblANTWOORD[i].Caption(), i % 2 ? "fout" : "juist") << i;
        EXPECT_EQ(f.lblANTWOORD[i].BackColor(), i % 2 ? 0x000000FFu : 0x0000FF00u) << i;
        EXPECT_EQ(&f.lblANTWOORD[i].container(), &f.Frame1[i / 8]) << i;
    }
}

// Label 2 is the "juist" of the second sum. A right one drops by 100, from 1470 to 1570, and only
// its own place in gedaan turns to 1; its hidden partner is not marked.
TEST_F(TrueFalseTest, ARightJuistMovesDownAndHidesItsFout) {
    frmOPGAVE1703& f = open();
    EXPECT_EQ(f.lblANTWOORD[2].Top(), 1470);
    services_.log.clear();
    click(f.lblANTWOORD[2]);
    EXPECT_EQ(heardAndCounted(), (Lines{"board 1 op 1", "sound geluiden\\ding.wav 1"}));
    EXPECT_EQ(f.lblANTWOORD[2].Top(), 1570);
    EXPECT_TRUE(f.lblANTWOORD[2].Visible());
    EXPECT_FALSE(f.lblANTWOORD[3].Visible());
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\ding.wav", SND_ASYNC}));
    EXPECT_EQ(shown(f.scorebord(), 0), "1");
    EXPECT_EQ(shown(f.scorebord(), 1), "1");
    EXPECT_EQ(MOD0709.gedaan, "00100000000000000000000000000000");
}

// A wrong label is marked but neither moves nor hides its partner, so the sum can still be put
// right. That costs one extra try: 0 of 1 becomes 1 of 2.
TEST_F(TrueFalseTest, AWrongJuistCostsOneAnswerOnlyAndLeavesTheFoutToClick) {
    frmOPGAVE1703& f = open();
    click(f.lblANTWOORD[0]);
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\chord.wav", SND_ASYNC}));
    EXPECT_EQ(f.lblANTWOORD[0].Top(), 690);
    EXPECT_TRUE(f.lblANTWOORD[0].Visible());
    EXPECT_TRUE(f.lblANTWOORD[1].Visible());
    EXPECT_EQ(shown(f.scorebord(), 0), "0");
    EXPECT_EQ(shown(f.scorebord(), 1), "1");

    const auto sounds = services_.sounds.size();
    click(f.lblANTWOORD[0]);
    EXPECT_EQ(services_.sounds.size(), sounds) << "a marked label is not judged again";
    EXPECT_EQ(shown(f.scorebord(), 1), "1");

    click(f.lblANTWOORD[1]);
    EXPECT_EQ(f.lblANTWOORD[1].Top(), 870) << "a right fout moves up from 990 by 120";
    EXPECT_FALSE(f.lblANTWOORD[0].Visible());
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\ding.wav", SND_ASYNC}));
    EXPECT_EQ(shown(f.scorebord(), 0), "1");
    EXPECT_EQ(shown(f.scorebord(), 1), "2");
}

// Label 24 is the "juist" of sum 12 and label 1 the "fout" of sum 0. Both are right, so two dings
// and no chord prove that the two sums are judged apart.
TEST_F(TrueFalseTest, TheSameSumUnderHalfOfIsTrue) {
    frmOPGAVE1703& f = open();
    click(f.lblANTWOORD[24]);
    click(f.lblANTWOORD[1]);
    EXPECT_EQ(count("geluiden\\ding.wav", SND_ASYNC), 2);
    EXPECT_EQ(count("geluiden\\chord.wav", SND_ASYNC), 0);
    EXPECT_EQ(MOD0709.pogingen, 2);
}

TEST_F(TrueFalseTest, AllRightAtTheFirstClickStoresSixteenOfSixteen) {
    frmOPGAVE1703& f = open();
    for (int label : Right)
        click(f.lblANTWOORD[label]);

    EXPECT_EQ(MOD0709.punten, 16);
    EXPECT_EQ(MOD0709.pogingen, 16);
    EXPECT_EQ(count("geluiden\\ding.wav", SND_ASYNC), 16);
    EXPECT_EQ(count("geluiden\\chord.wav", SND_ASYNC), 0);
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\clap.wav", SND_NODEFAULT}));
    EXPECT_EQ(stored(), completed(5, "016", "016"));
    EXPECT_EQ(focusWidget(), &f.cmdEINDE.widget());
    EXPECT_FALSE(f.picOEFNR.Enabled());
    // At the end one label of every pair is left: the right ones stay and their partners are
    // hidden.
    for (int i = 0; i < 32; ++i) {
        const bool right = std::find(Right.begin(), Right.end(), i) != Right.end();
        EXPECT_EQ(f.lblANTWOORD[i].Visible(), right) << i;
    }
}

TEST_F(TrueFalseTest, AWrongClickOnEverySumFirstStoresSixteenOfThirtyTwo) {
    frmOPGAVE1703& f = open();
    // The wrong label has to be clicked first, since the right one hides it. Two tries for each of
    // sixteen sums make 32, with 16 points.
    for (int label : Right) {
        click(f.lblANTWOORD[partner(label)]);
        click(f.lblANTWOORD[label]);
    }
    EXPECT_EQ(count("geluiden\\chord.wav", SND_ASYNC), 16);
    EXPECT_EQ(count("geluiden\\ding.wav", SND_ASYNC), 16);
    EXPECT_EQ(shown(f.scorebord(), 0), "16");
    EXPECT_EQ(shown(f.scorebord(), 1), "32");
    EXPECT_EQ(stored(), completed(5, "016", "032"));
}

TEST_F(TrueFalseTest, OnlyTheLastRightLabelFinishesTheSheetWhateverTheOrder) {
    frmOPGAVE1703& f = open();
    // Works back from the last sum and leaves sum 0 open, so fifteen right answers do not finish
    // the sheet even though its last label is done.
    for (int k = 15; k >= 1; --k)
        click(f.lblANTWOORD[Right[std::size_t(k)]]);
    EXPECT_EQ(count("geluiden\\clap.wav", SND_NODEFAULT), 0);
    EXPECT_TRUE(f.picOEFNR.Enabled());
    EXPECT_EQ(stored(), blank_);

    // The wrong click counts as a try but not as a point: 15 + 1 + 1 = 17 tries for 16 points.
    click(f.lblANTWOORD[0]);
    EXPECT_EQ(count("geluiden\\clap.wav", SND_NODEFAULT), 0) << "a wrong label finishes nothing";
    click(f.lblANTWOORD[1]);
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\clap.wav", SND_NODEFAULT}));
    EXPECT_EQ(stored(), completed(5, "016", "017"));

    // Nothing is left to judge, and the little computer stays silent.
    const auto sounds = services_.sounds.size();
    // Every sum is done, so neither these clicks nor the picture may add a sound or a try.
    for (int label : Right)
        click(f.lblANTWOORD[label]);
    click(f.picOEFNR);
    EXPECT_EQ(services_.sounds.size(), sounds);
    EXPECT_EQ(MOD0709.pogingen, 17);
}

TEST_F(TrueFalseTest, WithoutTheBoardShownTheAnswersAreStillCountedAndStored) {
    // The choice is made on the start screen before the exercise opens; opening then does not load
    // the board.
    click(form<frmOPSTART>().optSCORE[1]);
    frmOPGAVE1703& f = open();
    EXPECT_FALSE(game().loaded<frmSCOREBORD>());
    click(f.lblANTWOORD[0]);
    for (int label : Right)
        click(f.lblANTWOORD[label]);
    EXPECT_FALSE(f.scorebord().Visible());
    EXPECT_EQ(stored(), completed(5, "016", "017"));
}

TEST_F(TrueFalseTest, TheLittleComputerReplaysTheInstructionAndWaits) {
    frmOPGAVE1703& f = open();
    // The replay carries the same flag as the first playing, without SND_ASYNC, so the call lasts
    // until the instruction has been heard.
    click(f.picOEFNR);
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0305.wav", SND_NODEFAULT},
                                                    {"geluiden\\OP0305.wav", SND_NODEFAULT}}));
}

// Leaves once by the end button and once by closing the window, each time after one right and one
// wrong click, so that there is something that could wrongly be stored.
TEST_F(TrueFalseTest, LeavingEarlyStoresNothingAndTheNextOpeningStartsAfresh) {
    for (const bool klaar : {true, false}) {
        frmOPGAVE1703& f = open();
        click(f.lblANTWOORD[2]);
        click(f.lblANTWOORD[0]);
        if (klaar)
            click(f.cmdEINDE);
        else
            closeWindow();
        EXPECT_FALSE(game().loaded<frmOPGAVE1703>()) << klaar;
        EXPECT_FALSE(game().loaded<frmSCOREBORD>()) << klaar;
        EXPECT_EQ(game().top(), &form<frmSTART0709>()) << klaar;
        EXPECT_EQ(stored(), blank_) << klaar;
    }
    // A third opening must show nothing of the earlier ones: label 2 is back at 1470, its partner
    // is visible and the tries stand at 0.
    frmOPGAVE1703& f = open();
    EXPECT_EQ(MOD0709.gedaan, QString(32, '0'));
    EXPECT_EQ(f.lblANTWOORD[2].Top(), 1470);
    EXPECT_TRUE(f.lblANTWOORD[3].Visible());
    EXPECT_EQ(shown(f.scorebord(), 1), "0");
}

} // namespace
