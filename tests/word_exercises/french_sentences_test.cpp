/*
 * Plays the exercise in which eight French sentences are matched with eight drawings, and checks
 * colours, sounds, score and the player's file. A test reaches the form through the menus, clicks
 * a sentence and then a drawing; the two belong together when their numbers are equal. In MOD0709,
 * gekozen is -1 while a sentence waits for its drawing, and keuze is that sentence's number. A
 * wrong drawing leaves the choice standing, a right one ends it, and the result is in the file
 * after the eighth match.
 */
#include "app/oefeningen.h"
#include "navigation/frmOPSTART.h"
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/text.h"
#include "support/spel.h"
#include "word_exercises/frmOPGAVE1002.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// The leading space is part of the text. The form puts one more in front when it writes a sentence
// under its drawing, so an answer begins with two spaces.
const std::array<QString, 8> Sentences{
    " Tijmo joue avec son copain.",
    " Il se couche.",
    " Tijmo se lève.",
    " Il fait ses exercices de vacances.",
    " Notre ami regarde la télévision.",
    " Il est midi, il mange.",
    " Il mange une tartine et il boit du lait.",
    " Notre garçon se lave.",
};

constexpr Color Waiting = 0x00A0FFE0;
constexpr Color Chosen = 0x0000FF00;
constexpr Color Matched = 0x0000FFFF;

class FrenchSentencesTest : public SpelTest {
protected:
    // The exercises are registered and the date is fixed before the player is made. blank_ is read
    // last, so it holds the file of a player without results, for comparison after a run that must
    // store nothing.
    void SetUp() override {
        SpelTest::SetUp();
        registreeroefeningen();
        services_.today = QDate(2026, 7, 4);
        nieuweSpeler("Tijmo");
        blank_ = stored();
    }

    // "Blaadje 9", "Zoals op het blaadje", from the start screen or from the menu.
    frmOPGAVE1002& open() {
        naarMenu(3);
        kiesVariant(0);
        return form<frmOPGAVE1002>();
    }

    void match(frmOPGAVE1002& f, int k) {
        click(f.lblOPGAVE[k]);
        click(f.imgOPGAVE[k]);
    }

    std::string stored() const { return fileBytes("Tijmo.dat").toStdString(); }

    std::string blank_;
};

TEST_F(FrenchSentencesTest, OpensWithTheSentencesTheDrawingsTheBoardAndTheInstruction) {
    frmOPGAVE1002& f = open();
    EXPECT_EQ(game().top(), &f);
    EXPECT_EQ(f.Caption(), "Franse zinnen. Zie blaadje 9.");
    // The opening plays the instruction with flag 2, while the replay by the little computer uses
    // 1.
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0304.wav", 2}}));
    EXPECT_EQ(MOD0709.gedaan, "00000000");
    EXPECT_EQ(MOD0709.gekozen, 0);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(MOD0709.teksten[std::size_t(k)], Sentences[std::size_t(k)]) << k;
        EXPECT_EQ(f.lblOPGAVE[k].Caption(), Sentences[std::size_t(k)]) << k;
        EXPECT_EQ(f.lblOPGAVE[k].BackColor(), Waiting) << k;
        EXPECT_EQ(f.lblANTWOORD[k].Caption(), "") << k;
        EXPECT_FALSE(f.imgOPGAVE[k].Picture().isNull()) << k;
    }
    EXPECT_TRUE(f.imgINFO[0].Visible());
    EXPECT_FALSE(f.imgINFO[1].Visible());
    EXPECT_FALSE(f.imgINFO[2].Visible());
    ASSERT_TRUE(game().loaded<frmSCOREBORD>());
    EXPECT_TRUE(f.scorebord().Visible());
    EXPECT_EQ(f.scorebord().Left(), 7500);
    EXPECT_EQ(f.scorebord().Top(), 7260);
}

TEST_F(FrenchSentencesTest, EachDrawingFillsItsPlaceAtItsOwnSizeExceptTheStretchedOne) {
    struct Place {
        int left, top, width, height;
    };
    // Listed by drawing number, not by place on the form: drawing 2 is at the top left and drawing
    // 7 beside it.
    const std::array<Place, 8> places{{
        {4380, 4470, 2655, 1200},
        {4320, 6270, 2700, 1200},
        {750, 690, 2700, 1215},
        {4320, 2580, 2670, 1230},
        {720, 6270, 2670, 1215},
        {720, 4470, 2670, 1185},
        {690, 2490, 2715, 1470},
        {4350, 690, 2655, 1200},
    }};
    frmOPGAVE1002& f = open();
    for (int k = 0; k < 8; ++k) {
        const Image& drawing = f.imgOPGAVE[k];
        const Place& p = places[std::size_t(k)];
        EXPECT_EQ(drawing.Stretch(), k == 6) << k;
        EXPECT_EQ(drawing.Left(), p.left) << k;
        EXPECT_EQ(drawing.Top(), p.top) << k;
        EXPECT_EQ(drawing.Width(), p.width) << k;
        EXPECT_EQ(drawing.Height(), p.height) << k;
    }
}

TEST_F(FrenchSentencesTest, AFaultlessRunWritesEverySentenceUnderItsDrawingAndStoresEightOfEight) {
    frmOPGAVE1002& f = open();
    // This is the order of the drawings on the form, row by row from the top left, so the run does
    // not follow the numbering.
    for (int k : {2, 7, 6, 3, 5, 0, 4, 1})
        match(f, k);

    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(f.lblANTWOORD[k].Caption(), " " + Sentences[std::size_t(k)]) << k;
        EXPECT_EQ(f.lblOPGAVE[k].BackColor(), Matched) << k;
    }
    EXPECT_EQ(count("geluiden\\G0604.wav", 2), 8);
    EXPECT_EQ(count("geluiden\\F0604.wav", 2), 0);
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\clap.wav", 2}));
    EXPECT_EQ(MOD0709.punten, 8);
    EXPECT_EQ(MOD0709.pogingen, 8);
    EXPECT_EQ(stored(), completed(4, "008", "008"));
    EXPECT_EQ(focusWidget(), &f.cmdEINDE.widget());
    EXPECT_FALSE(f.picOEFNR.Enabled());
    EXPECT_TRUE(f.imgINFO[0].Visible()) << "the pictograms stay as they are";
    EXPECT_FALSE(f.imgINFO[1].Visible());
}

TEST_F(FrenchSentencesTest, ClicksThatJudgeNothing) {
    frmOPGAVE1002& f = open();
    // A drawing before any sentence is chosen.
    click(f.imgOPGAVE[3]);
    EXPECT_EQ(services_.sounds.size(), 1u);
    EXPECT_EQ(MOD0709.pogingen, 0);

    // A second sentence while one waits for its drawing.
    click(f.lblOPGAVE[1]);
    EXPECT_EQ(f.lblOPGAVE[1].BackColor(), Chosen);
    // While sentence 1 waits, this click must not take over the choice: keuze stays 1 and the
    // colours stay as they were.
    click(f.lblOPGAVE[4]);
    EXPECT_EQ(f.lblOPGAVE[4].BackColor(), Waiting);
    EXPECT_EQ(f.lblOPGAVE[1].BackColor(), Chosen);
    EXPECT_EQ(MOD0709.keuze, 1);

    // A sentence already matched.
    click(f.imgOPGAVE[1]);
    const auto sounds = services_.sounds.size();
    // Sentence 1 is matched by now. Clicking it must neither choose it again nor make a sound.
    click(f.lblOPGAVE[1]);
    EXPECT_EQ(f.lblOPGAVE[1].BackColor(), Matched);
    EXPECT_EQ(MOD0709.gekozen, 0);
    EXPECT_EQ(services_.sounds.size(), sounds);
    EXPECT_EQ(MOD0709.pogingen, 1);
}

TEST_F(FrenchSentencesTest, AWrongDrawingCountsAndTheSentenceStaysChosen) {
    frmOPGAVE1002& f = open();
    click(f.lblOPGAVE[0]);
    click(f.imgOPGAVE[5]);
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\F0604.wav", 2}));
    EXPECT_EQ(f.lblOPGAVE[0].BackColor(), Chosen);
    EXPECT_EQ(f.lblANTWOORD[5].Caption(), "");
    EXPECT_EQ(MOD0709.gekozen, -1);
    click(f.imgOPGAVE[0]);
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\G0604.wav", 2}));
    EXPECT_EQ(MOD0709.punten, 1);
    EXPECT_EQ(MOD0709.pogingen, 2);

    // A drawing already matched, while another sentence is chosen, is a wrong drawing.
    click(f.lblOPGAVE[2]);
    // Drawing 0 already carries its own sentence, but sentence 2 is waiting, so 2 is compared with
    // 0 and counts as a miss. The text under the drawing must survive this.
    click(f.imgOPGAVE[0]);
    EXPECT_EQ(count("geluiden\\F0604.wav", 2), 2);
    EXPECT_EQ(MOD0709.pogingen, 3);
    EXPECT_EQ(f.lblANTWOORD[0].Caption(), " " + Sentences[0]);
}

TEST_F(FrenchSentencesTest, ARightDrawingIsHeardBeforeItIsCounted) {
    frmOPGAVE1002& f = open();
    // Leaves the sounds and counts of this one match in the log. The sound comes first here,
    // whereas the crossword and the dictation count first.
    services_.log.clear();
    match(f, 0);
    EXPECT_EQ(heardAndCounted(), (Lines{"sound geluiden\\G0604.wav 2", "board 1 op 1"}));
}

TEST_F(FrenchSentencesTest, ADoubleClickOnAWrongDrawingIsOneWrongAnswer) {
    frmOPGAVE1002& f = open();
    click(f.lblOPGAVE[0]);
    // Sentence 0 is still chosen after the miss, so the first match below clicks it without effect
    // and then finds the right drawing. One miss and eight matches make 9 answers.
    doubleClick(f.imgOPGAVE[5]);
    EXPECT_EQ(count("geluiden\\F0604.wav", 2), 1);
    EXPECT_EQ(MOD0709.pogingen, 1);
    for (int k = 0; k < 8; ++k)
        match(f, k);
    EXPECT_EQ(stored(), completed(4, "008", "009"));
}

TEST_F(FrenchSentencesTest, WrongDrawingsOnTheWayAreStoredWithTheScore) {
    // Turns the points board off before the exercise opens. The score must be kept and stored all
    // the same.
    click(form<frmOPSTART>().optSCORE[1]);
    frmOPGAVE1002& f = open();
    EXPECT_FALSE(game().loaded<frmSCOREBORD>());
    for (int k = 0; k < 8; ++k) {
        click(f.lblOPGAVE[k]);
        // Sentences 0, 3 and 6 get a wrong drawing first, which makes 8 + 3 = 11 answers.
        if (k % 3 == 0)
            click(f.imgOPGAVE[(k + 1) % 8]);
        click(f.imgOPGAVE[k]);
    }
    EXPECT_FALSE(f.scorebord().Visible());
    EXPECT_EQ(stored(), completed(4, "008", "011"));
}

TEST_F(FrenchSentencesTest, AfterTheLastMatchNothingIsJudgedAnyMore) {
    frmOPGAVE1002& f = open();
    for (int k = 0; k < 8; ++k)
        match(f, k);
    const auto sounds = services_.sounds.size();
    for (int k = 0; k < 8; ++k)
        match(f, k);
    click(f.picOEFNR);
    EXPECT_EQ(services_.sounds.size(), sounds);
    EXPECT_EQ(MOD0709.pogingen, 8);
    EXPECT_EQ(stored(), completed(4, "008", "008"));
}

TEST_F(FrenchSentencesTest, TheLittleComputerReplaysTheInstructionWithoutWaiting) {
    frmOPGAVE1002& f = open();
    // A sentence is chosen first, to show that the replay does not disturb a choice in progress.
    click(f.lblOPGAVE[3]);
    click(f.picOEFNR);
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\OP0304.wav", 1}));
    EXPECT_EQ(f.lblOPGAVE[3].BackColor(), Chosen);
    EXPECT_EQ(MOD0709.gekozen, -1);
}

TEST_F(FrenchSentencesTest, LeavingWithASentenceChosenStoresNothingAndReopensWithNoneChosen) {
    // The first round leaves with the button, the second by closing the window. The form is
    // unloaded in both, so f is fetched anew in each round.
    for (const bool klaar : {true, false}) {
        frmOPGAVE1002& f = open();
        match(f, 2);
        // Leaves gekozen at -1, with one point already scored, so there is something that could
        // wrongly be stored or carried over.
        click(f.lblOPGAVE[5]);
        if (klaar)
            click(f.cmdEINDE);
        else
            closeWindow();
        EXPECT_FALSE(game().loaded<frmOPGAVE1002>()) << klaar;
        EXPECT_FALSE(game().loaded<frmSCOREBORD>()) << klaar;
        EXPECT_EQ(game().top(), &form<frmSTART0709>()) << klaar;
        EXPECT_EQ(stored(), blank_) << klaar;
    }
    frmOPGAVE1002& f = open();
    // If the -1 were still there, the click on sentence 6 below would be ignored as a second
    // choice while another sentence waits.
    EXPECT_EQ(MOD0709.gekozen, 0);
    EXPECT_EQ(MOD0709.gedaan, "00000000");
    click(f.lblOPGAVE[6]);
    EXPECT_EQ(f.lblOPGAVE[6].BackColor(), Chosen);
    EXPECT_EQ(MOD0709.keuze, 6);
    click(f.imgOPGAVE[6]);
    EXPECT_EQ(MOD0709.punten, 1);
    EXPECT_EQ(MOD0709.pogingen, 1) << "the board starts again at 0 op 0";
}

} // namespace
