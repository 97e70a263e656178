/*
 * Plays the dictation of fifteen words, given in three series of five boxes, and checks the boxes,
 * the spoken words, the pauses, the score and the stored result. A test opens the form, presses
 * the start button and then answers the words in order, since an answer goes to the box that has
 * the focus. The shared state in MOD0709 tells where the run stands: soort is the series, counted
 * from 0, huidig the box and vlag whether a miss is pending. Sounds pile up in services_, and
 * heard takes them out so that the next check starts with an empty list.
 */
#include "navigation/frmSCOREBORD.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "support/spel.h"
#include "word_exercises/frmOPGAVE0801.h"

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

const QStringList Words = {"'s morgens",   "Brek",          "modder",       "zenuwachtig",
                           "plezier",      "teleurgesteld", "begrijpelijk", "verstrooid",
                           "onmiddellijk", "verrassing",    "professor",    "zorgvuldig",
                           "Maastricht",   "prinsheerlijk", "Ardennen"};

constexpr Color Grey = 0x00E0E0E0;
constexpr Color Yellow = 0x0000FFFF;
constexpr Color White = 0x00FFFFFF;

// The number is padded to three digits, so word(7) is dictee007.wav. Without SND_ASYNC, Windows is
// asked to play the sound to its end before the call returns.
Sound word(int n) {
    return {QString("geluiden\\dictee%1.wav").arg(n, 3, 10, QChar(u'0')), SND_NODEFAULT};
}
const Sound Chord{"geluiden\\chord.wav", SND_NODEFAULT};

class DictationTest : public SpelTest {
protected:
    void SetUp() override {
        SpelTest::SetUp();
        MOD0709.toonscore = -1;
        MOD0709.blad = 3;
        MOD0709.spelerpad = "c:\\Anna";
        maakresultatenbestand();
    }

    frmOPGAVE0801& open() {
        frmOPGAVE0801& f = form<frmOPGAVE0801>();
        settle();
        return f;
    }
    frmOPGAVE0801& start() {
        frmOPGAVE0801& f = open();
        click(f.cmdSTART);
        settle();
        return f;
    }
    // Answers words from to to (1 to 15) right.
    void play(int from, int to) {
        for (int n = from; n <= to; ++n)
            answer(Words[n - 1]);
    }
    // The sounds played since the last call.
    std::vector<Sound> heard() {
        // The list is copied before it is cleared, so a bare call to heard also serves to throw
        // away earlier sounds.
        std::vector<Sound> s = services_.sounds;
        services_.sounds.clear();
        return s;
    }
};

TEST_F(DictationTest, OpensWaitingForStartAndSpeaksItsInstructionAfterAPause) {
    // These stand for values left behind by an earlier exercise. Opening must set both to 0, or
    // the run would begin in the wrong series with a miss pending.
    MOD0709.soort = 2;
    MOD0709.vlag = -1;
    frmOPGAVE0801& f = open();

    EXPECT_EQ(heard(), (std::vector<Sound>{{"geluiden\\OP0303.wav", SND_ASYNC}}));
    EXPECT_EQ(services_.sleeps, std::vector<int>{1000});
    EXPECT_TRUE(focused(f.cmdSTART));
    EXPECT_FALSE(f.Frame1.Visible());
    EXPECT_FALSE(f.lblJUIST.Visible());
    for (int b = 1; b <= 5; ++b) {
        EXPECT_FALSE(f.vak(b).Enabled()) << b;
        EXPECT_EQ(f.vak(b).Text(), "") << b;
        EXPECT_EQ(f.vak(b).BackColor(), Grey) << b;
    }
    EXPECT_TRUE(f.imgINFO[0].Visible());
    EXPECT_FALSE(f.imgINFO[1].Visible());
    EXPECT_FALSE(f.imgINFO[2].Visible());
    EXPECT_EQ(MOD0709.soort, 0);
    EXPECT_EQ(MOD0709.vlag, 0);
    EXPECT_EQ(MOD0709.huidig, 1);
    for (int n = 1; n <= 15; ++n) {
        // The module's lists count words from 1, Words from 0.
        EXPECT_EQ(MOD0709.woordenlijst[std::size_t(n)], Words[n - 1]);
        EXPECT_EQ(MOD0709.sleutel[std::size_t(n)], Words[n - 1]);
    }
    frmSCOREBORD& bord = f.scorebord();
    EXPECT_TRUE(bord.Visible());
    EXPECT_EQ(bord.Left(), 6000);
    EXPECT_EQ(bord.Top(), 7000);
}

TEST_F(DictationTest, TheInstructionCanBeHeardAgainOnlyBeforeStart) {
    frmOPGAVE0801& f = open();
    heard();
    // The replay uses SND_NODEFAULT where the opening used SND_ASYNC, so the flag tells the two
    // apart.
    click(f.picOEFNR);
    EXPECT_EQ(heard(), (std::vector<Sound>{{"geluiden\\OP0303.wav", SND_NODEFAULT}}));
    EXPECT_FALSE(f.vak(1).Enabled()) << "box 1 is not open yet";

    click(f.cmdSTART);
    EXPECT_EQ(heard(), std::vector<Sound>{word(1)});
    EXPECT_TRUE(f.Frame1.Visible());
    EXPECT_FALSE(f.cmdSTART.Enabled());
    EXPECT_FALSE(f.picOEFNR.Enabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f.imgINFO[i].Visible()) << i;
    EXPECT_TRUE(focused(f.vak(1)));
    EXPECT_EQ(f.vak(1).BackColor(), Yellow);
    EXPECT_FALSE(f.vak(2).Enabled());

    click(f.picOEFNR);
    EXPECT_TRUE(heard().empty());
}

TEST_F(DictationTest, AFaultlessRunScoresFifteenInFifteenAsVariantZero) {
    frmOPGAVE0801& f = start();
    play(1, 15);

    EXPECT_EQ(MOD0709.punten, 15.0);
    EXPECT_EQ(MOD0709.pogingen, 15);
    EXPECT_EQ(MOD0709.soort, 0);
    // heard was not called after opening, so the instruction still comes first in the list.
    std::vector<Sound> expected{{"geluiden\\OP0303.wav", SND_ASYNC}};
    for (int n = 1; n <= 15; ++n)
        expected.push_back(word(n));
    expected.push_back({"geluiden\\APPLAUSE.wav", SND_NODEFAULT});
    EXPECT_EQ(heard(), expected);
    for (int b = 1; b <= 5; ++b) {
        // The last series stays in its boxes instead of being emptied: box 1 holds Words[10],
        // "professor", and box 5 holds Words[14], "Ardennen".
        EXPECT_EQ(f.vak(b).Text(), Words[10 + b - 1]) << b;
        EXPECT_EQ(f.vak(b).BackColor(), White) << b;
        EXPECT_FALSE(f.vak(b).Enabled()) << b;
    }
    EXPECT_FALSE(f.cmdWOORD.Enabled());
    EXPECT_TRUE(f.imgINFO[0].Visible());
    EXPECT_FALSE(f.imgINFO[1].Visible());
    EXPECT_TRUE(focused(f.cmdEINDE));
    EXPECT_EQ(resultLine(3),
              QByteArray("bl.  7    01/06     015       015").leftJustified(140, ' '));
}

TEST_F(DictationTest, AWordIsRightOnlyExactlyAsWritten) {
    struct Case {
        int word;
        QStringList wrong;
    };
    // The rows must go up by word number, because the run moves forward and cannot return to a
    // word already answered.
    const Case cases[] = {
        {1, {"s morgens", "'S morgens", "'s  morgens", "'smorgens", "'s morgens ", " 's morgens"}},
        {2, {"brek", "BREK", "Brek."}},
        {3, {"Modder", "moder"}},
        {13, {"maastricht", "Maastricht "}},
        {15, {"ardennen"}},
    };
    start();
    int wrong = 0;
    int next = 1;
    for (const Case& c : cases) {
        // Plays the words between two rows. For the first row this is play(1, 0), which types
        // nothing; after word 3 it is play(4, 12), which leads up to "Maastricht".
        play(next, c.word - 1);
        for (const QString& text : c.wrong) {
            answer(text);
            // The answers so far are the misses plus the words already right. The table holds 14
            // misses, so the run ends at 15 + 14 = 29 answers for 15 points.
            EXPECT_EQ(MOD0709.pogingen, ++wrong + c.word - 1) << text.toStdString();
            EXPECT_EQ(MOD0709.punten, c.word - 1) << text.toStdString();
        }
        answer(Words[c.word - 1]);
        EXPECT_EQ(MOD0709.punten, c.word);
        next = c.word + 1;
    }
    EXPECT_EQ(MOD0709.pogingen, 15 + wrong);
}

TEST_F(DictationTest, ABoxTakesFifteenCharactersAndAnEmptyOneIsAMiss) {
    frmOPGAVE0801& f = start();
    heard();
    answer("");
    EXPECT_EQ(MOD0709.pogingen, 1);
    EXPECT_EQ(MOD0709.punten, 0);
    EXPECT_EQ(heard(), (std::vector<Sound>{Chord, word(1)}));

    // Of these 17 letters the box keeps the first 15, up to "o".
    type("abcdefghijklmnopq");
    EXPECT_EQ(f.vak(1).Text(), "abcdefghijklmno");
}

TEST_F(DictationTest, EverySecondMissInARowShowsTheWordBesideItsBox) {
    frmOPGAVE0801& f = start();
    play(1, 2);
    heard();
    // The pause made at opening is dropped here. The checks below count the pauses of 2500 alone,
    // the time the word is shown, so pauses of another length do not disturb them.
    services_.sleeps.clear();

    answer("moddr");
    EXPECT_EQ(heard(), (std::vector<Sound>{Chord, word(3)}));
    EXPECT_EQ(f.vak(3).Text(), "");
    EXPECT_TRUE(focused(f.vak(3)));
    EXPECT_EQ(std::count(services_.sleeps.begin(), services_.sleeps.end(), 2500), 0);

    answer("moder");
    EXPECT_EQ(heard(), (std::vector<Sound>{Chord, word(3)}));
    EXPECT_EQ(std::count(services_.sleeps.begin(), services_.sleeps.end(), 2500), 1);
    EXPECT_EQ(f.lblJUIST.Caption(), "modder");
    EXPECT_EQ(f.lblJUIST.Top(), f.vak(3).Top());
    EXPECT_FALSE(f.lblJUIST.Visible()) << "hidden again after the pause";

    // The third miss in a row counts as a first one again: the word is not shown and the number of
    // long pauses stays at 1.
    answer("mooder");
    EXPECT_EQ(heard(), (std::vector<Sound>{Chord, word(3)}));
    EXPECT_EQ(std::count(services_.sleeps.begin(), services_.sleeps.end(), 2500), 1);

    answer("modder");
    EXPECT_EQ(heard(), std::vector<Sound>{word(4)});
    EXPECT_EQ(MOD0709.punten, 3);
    EXPECT_EQ(MOD0709.pogingen, 6);
    EXPECT_EQ(f.vak(3).BackColor(), White);
    EXPECT_EQ(f.vak(4).BackColor(), Yellow);
    EXPECT_TRUE(focused(f.vak(4)));
}

TEST_F(DictationTest, ARightAnswerStartsTheMissCountAgain) {
    start();
    answer("x");
    answer("'s morgens");
    heard();
    services_.sleeps.clear();
    // This is the second miss of the run but the first since a right answer. Had the count carried
    // on, the word would be shown now; instead vlag becomes -1, one miss pending.
    answer("x");
    EXPECT_EQ(heard(), (std::vector<Sound>{Chord, word(2)}));
    EXPECT_EQ(std::count(services_.sleeps.begin(), services_.sleeps.end(), 2500), 0);
    EXPECT_EQ(MOD0709.vlag, -1);
}

TEST_F(DictationTest, ARightWordIsCountedBeforeTheNextIsSpoken) {
    start();
    services_.log.clear();
    answer(Words[0]);
    EXPECT_EQ(heardAndCounted(), (Lines{"board 1 op 1", "sound geluiden\\dictee002.wav 2"}));
}

TEST_F(DictationTest, TheFifthWordOfASeriesEmptiesTheBoxesForTheNext) {
    frmOPGAVE0801& f = start();
    play(1, 4);
    heard();
    answer("plezier");

    // Word 6 is box 1 of series 1: 5 * 1 + 1.
    EXPECT_EQ(heard(), std::vector<Sound>{word(6)});
    EXPECT_EQ(MOD0709.soort, 1);
    EXPECT_EQ(MOD0709.huidig, 1);
    for (int b = 1; b <= 5; ++b) {
        EXPECT_EQ(f.vak(b).Text(), "") << b;
        EXPECT_EQ(f.vak(b).BackColor(), b == 1 ? Yellow : Grey) << b;
        EXPECT_EQ(f.vak(b).Enabled(), b == 1) << b;
    }
    EXPECT_TRUE(focused(f.vak(1)));
    answer("teleurgesteld");
    EXPECT_EQ(heard(), std::vector<Sound>{word(7)});
}

TEST_F(DictationTest, FocusGoesBackToTheCurrentBox) {
    frmOPGAVE0801& f = start();
    play(1, 2);
    heard();

    click(f.vak(1));
    EXPECT_TRUE(focused(f.vak(3))) << "an answered box sends the focus back";

    // Two steps back from box 3 lead to box 1. Unlike a click, Tab leaves the focus there, so
    // Enter can be tried on an answered box.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    ASSERT_TRUE(focused(f.vak(1))) << "Tab still reaches an answered box";
    enter();
    EXPECT_EQ(MOD0709.pogingen, 2) << "an answered box is not judged again";
    EXPECT_TRUE(heard().empty());

    click(f.cmdWOORD);
    EXPECT_EQ(heard(), std::vector<Sound>{word(3)});
    EXPECT_TRUE(focused(f.vak(3)));
}

TEST_F(DictationTest, LeavingEarlyStoresNothingAndShowsTheMenu) {
    // Read before the form opens, so the comparison covers the whole stay in the exercise.
    const QByteArray before = fileBytes("Anna.dat");
    frmOPGAVE0801& f = start();
    play(1, 7);
    click(f.cmdEINDE);
    settle();

    EXPECT_FALSE(game().loaded<frmOPGAVE0801>());
    EXPECT_FALSE(game().loaded<frmSCOREBORD>());
    EXPECT_EQ(fileBytes("Anna.dat"), before);
    EXPECT_EQ(MOD0709.soort, 1) << "the series reached";
}

} // namespace
