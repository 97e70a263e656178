/*
 * Plays the exercise on written-out abbreviations the way a child does and checks what the window
 * shows, plays, counts and stores. One small description of the window feeds the shared suite for
 * typed answer boxes, and the tests below use the same fixture for what is particular to this
 * window. That fixture registers the window, signs in Anna and opens the menu, so a test goes from
 * open() through its answers to a click on cmdEINDE, which brings the menu back for the next
 * open(). Counts, current box and answer keys live in the shared MOD0709 and are read there after
 * a step.
 */
#include "navigation/frmOPSTART.h"
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/text.h"
#include "support/spel.h"
#include "support/typed_answers.h"
#include "word_exercises/frmOPGAVE2102.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// Two lists that run in step: written[i] is the answer to abbreviations[i], and i is also the
// number of the box. Both need an entry for every box, since the tests walk them up to
// frmOPGAVE2102::vakken.
struct Variant {
    QStringList abbreviations;
    QStringList written;
};
// Indexed by variant, 0 or 1. The index is not checked, so soorten below must agree with the
// number of entries here.
const std::array<Variant, 2> Variants{{
    {{"m.a.w.", "nr.", "blz.", "nl.", "d.w.z.", "o.a.", "enz.", "a.u.b.", "z.o.z.", "tel."},
     {"met andere woorden", "nummer", "bladzijde", "namelijk", "dat wil zeggen", "onder andere",
      "enzovoort", "alstublieft", "zie ommezijde", "telefoon"}},
    {{"a.s.", "bv.", "i.p.v.", "d.m.v.", "pag.", "opp.", "o.m.", "i.v.m.", "t.e.m.", "max."},
     {"aanstaande", "bijvoorbeeld", "in plaats van", "door middel van", "pagina", "oppervlakte",
      "onder meer", "in verband met", "tot en met", "maximum"}},
}};

struct Abbreviations {
    using Venster = frmOPGAVE2102;
    static constexpr int knop = 5;
    static constexpr int soorten = 2;
    static constexpr const char* instructie = "geluiden\\OP0306.wav";
    static const QStringList& antwoorden(int soort) { return Variants[std::size_t(soort)].written; }
};
using AbbreviationsTest = TypedAnswersTest<Abbreviations>;
INSTANTIATE_TYPED_TEST_SUITE_P(Abbreviations, TypedAnswersTest, ::testing::Types<Abbreviations>);

TEST_F(AbbreviationsTest, OpensWithTheVariantsAbbreviationsAndStory) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        frmOPGAVE2102& f = open(variant);

        // Exactly one sound, because kiesVariant empties the list just before it clicks the
        // variant button.
        EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0306.wav", SND_ASYNC}}));
        const Variant& v = Variants[std::size_t(variant)];
        for (int i = 0; i < frmOPGAVE2102::vakken; ++i) {
            EXPECT_EQ(f.lblOPGAVE[i].Caption(), v.abbreviations[i]) << i;
            // sleutel holds two keys for a box: 0 to 9 the form that is compared, 10 to 19 the
            // form that is shown. Box 0 of the first variant has "METANDEREWOORDEN" at 0 and "met
            // andere woorden" at 10.
            EXPECT_EQ(MOD0709.sleutel[std::size_t(10 + i)], v.written[i]) << i;
            EXPECT_EQ(MOD0709.sleutel[std::size_t(i)], QString(v.written[i]).remove(' ').toUpper())
                << i;
            EXPECT_EQ(f.txtANTWOORD[i].Text(), "") << i;
            EXPECT_EQ(f.txtANTWOORD[i].Enabled(), i == 0) << i;
            EXPECT_EQ(f.txtANTWOORD[i].MaxLength(), 20) << i;
        }
        EXPECT_EQ(f.Label1.Visible(), variant == 0);
        EXPECT_EQ(f.Label2.Visible(), variant == 1);
        EXPECT_TRUE(f.Label2.Caption().contains("een  natuurwandeling")) << "stored as it stands";
        EXPECT_TRUE(focused(f.txtANTWOORD[0]));
        EXPECT_EQ(MOD0709.huidig, 0);
        // The three pictures change places at the end of a run: until then 0 is hidden while 1 and
        // 2 are shown.
        EXPECT_FALSE(f.imgINFO[0].Visible());
        EXPECT_TRUE(f.imgINFO[1].Visible());
        EXPECT_TRUE(f.imgINFO[2].Visible());
        frmSCOREBORD& bord = f.scorebord();
        EXPECT_TRUE(bord.Visible());
        EXPECT_EQ(bord.Left(), 2000);
        EXPECT_EQ(bord.Top(), 7500);
        click(f.cmdEINDE);
        settle();
    }
}

// Each variant played without a fault, with the board shown or not.
TEST_F(AbbreviationsTest, AFaultlessRunScoresTenOfTenAndStoresThemUnderTheVariant) {
    struct Case {
        int variant;
        short toonscore;
    };
    // toonscore has to be set before the window opens: -1 shows the board, 0 hides it. The run is
    // counted and stored either way.
    for (const Case c : {Case{0, -1}, Case{1, 0}}) {
        SCOPED_TRACE(c.variant);
        MOD0709.toonscore = c.toonscore;
        frmOPGAVE2102& f = open(c.variant);
        const Variant& v = Variants[std::size_t(c.variant)];
        // Typed as a child might: in capitals, without blanks, with the full stops.
        for (int i = 0; i < frmOPGAVE2102::vakken; ++i)
            answer(i % 2 ? v.written[i].toUpper() : QString(v.written[i]).remove(' ') + ".");

        EXPECT_EQ(MOD0709.punten, 10);
        EXPECT_EQ(MOD0709.pogingen, 10);
        EXPECT_EQ(f.scorebord().Visible(), c.toonscore == -1);
        // Twelve sounds: the instruction, one G0101 for each of the ten boxes and the clap after
        // the last.
        std::vector<Sound> heard{{"geluiden\\OP0306.wav", SND_ASYNC}};
        heard.insert(heard.end(), 10, Sound{"geluiden\\G0101.wav", SND_NODEFAULT});
        heard.push_back({"geluiden\\clap.wav", SND_NODEFAULT});
        EXPECT_EQ(services_.sounds, heard);
        for (int i = 0; i < frmOPGAVE2102::vakken; ++i) {
            // A right answer is replaced by its shown form, whatever way it was typed:
            // "metanderewoorden." becomes "met andere woorden".
            EXPECT_EQ(f.txtANTWOORD[i].Text(), v.written[i]) << i;
            EXPECT_TRUE(f.txtANTWOORD[i].Enabled()) << i;
        }
        EXPECT_TRUE(focused(f.cmdEINDE));
        EXPECT_FALSE(f.picOEFNR.Enabled());
        // No box follows the last one, so the current box stays at index 9.
        EXPECT_EQ(MOD0709.huidig, 9);
        EXPECT_TRUE(f.imgINFO[0].Visible());
        EXPECT_FALSE(f.imgINFO[1].Visible());
        EXPECT_FALSE(f.imgINFO[2].Visible());
        // A variant has its own 30 columns, counted from column 20: variant 0 fills 20 to 32,
        // variant 1 fills 50 to 62. Points come first and answers judged ten columns further, so
        // the slice is 3 digits, 7 blanks and 3 digits.
        EXPECT_EQ(resultLine(6).mid(20 + 30 * c.variant, 13), "010       010");
        click(f.cmdEINDE);
        settle();
    }
    // The second run must leave the first variant's counts in place. Padding to 140 comes before
    // the counts are put in, so that they overwrite blanks and the length stays that of one line.
    QByteArray expected =
        ("bl. 19    " + toCp1252(FormatDate(services_.today))).leftJustified(140, ' ');
    expected.replace(20, 13, "010       010");
    expected.replace(50, 13, "010       010");
    EXPECT_EQ(resultLine(6), expected);
}

// Blanks, "?", "." and capitals don't count; every other sign does.
TEST_F(AbbreviationsTest, TheFirstBoxJudgesTheWrittenOutFormWithoutBlanksPointsAndCapitals) {
    struct Case {
        const char* typed;
        bool right;
    };
    // The wrong entries must fit in the 20 characters of the box, since its text is compared with
    // them in full below. The fifth entry has 21, so its last full stop does not get in, which
    // makes no difference to the judgement.
    const Case cases[] = {
        {"met andere woorden", true},
        {"MET ANDERE WOORDEN", true},
        {"Met andere Woorden", true},
        {"metanderewoorden", true},
        {"met. andere? woorden.", true},
        {"m e t andere woorden", true},
        {"met-andere-woorden", false},
        {"met andere woorden!", false},
        {"met, andere woorden", false},
        {"m.a.w.", false},
        {"nummer", false},
        {"met andere woord", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh window for each entry, so the counts start at 0 and box 0 is empty.
        frmOPGAVE2102& f = open(0);
        answer(c.typed);

        // The empty answer counts as judged too.
        EXPECT_EQ(MOD0709.pogingen, 1);
        if (c.right) {
            EXPECT_EQ(MOD0709.punten, 1);
            EXPECT_EQ(services_.sounds,
                      (std::vector<Sound>{{"geluiden\\OP0306.wav", SND_ASYNC},
                                          {"geluiden\\G0101.wav", SND_NODEFAULT}}));
            EXPECT_EQ(f.txtANTWOORD[0].Text(), "met andere woorden");
            EXPECT_TRUE(f.txtANTWOORD[1].Enabled());
            EXPECT_TRUE(focused(f.txtANTWOORD[1]));
            EXPECT_EQ(MOD0709.huidig, 1);
        } else {
            EXPECT_EQ(shown(f.scorebord(), 0), "0");
            EXPECT_EQ(shown(f.scorebord(), 1), "1");
            EXPECT_EQ(services_.sounds,
                      (std::vector<Sound>{{"geluiden\\OP0306.wav", SND_ASYNC},
                                          {"geluiden\\F0101.wav", SND_NODEFAULT}}));
            EXPECT_EQ(f.txtANTWOORD[0].Text(), c.typed) << "kept to be mended";
            EXPECT_FALSE(f.txtANTWOORD[1].Enabled());
            EXPECT_TRUE(focused(f.txtANTWOORD[0]));
            EXPECT_EQ(MOD0709.huidig, 0);
        }
        click(f.cmdEINDE);
        settle();
    }
    EXPECT_EQ(fileBytes("Anna.dat"), blank) << "no run was finished";
}

// "aanstaand" is wrong and stays in the box, the empty answer judges that same text again, and the
// added "e" completes it: three answers judged, one point.
TEST_F(AbbreviationsTest, AWrongAnswerCanBeMendedInTheBox) {
    frmOPGAVE2102& f = open(1);
    answer("aanstaand");
    answer("");
    type("e");
    enter();

    EXPECT_EQ(MOD0709.punten, 1);
    EXPECT_EQ(MOD0709.pogingen, 3);
    EXPECT_EQ(f.txtANTWOORD[0].Text(), "aanstaande");
    EXPECT_TRUE(focused(f.txtANTWOORD[1]));
}

TEST_F(AbbreviationsTest, ARightAnswerIsHeardBeforeItIsCounted) {
    for (int variant = 0; variant < 2; ++variant) {
        frmOPGAVE2102& f = open(variant);
        // Cleared after opening, so that the instruction is not among the lines compared.
        services_.log.clear();
        playUpTo(variant, 1);
        EXPECT_EQ(heardAndCounted(), (Lines{"sound geluiden\\G0101.wav 2", "board 1 op 1"}))
            << "variant " << variant;
        click(f.cmdEINDE);
    }
}

// Only in the first variant's box 5 is "onder anderen" right beside "onder andere"; the box
// shows the form typed, and the keys it replaced come back when the window opens again.
TEST_F(AbbreviationsTest, OnderAnderenIsRightBesideOnderAndere) {
    frmOPGAVE2102& f = open(0);
    answer("onder anderen");
    EXPECT_EQ(MOD0709.punten, 0) << "not in box 0";
    EXPECT_EQ(MOD0709.sleutel[5], "ONDERANDERE");
    // A wrong answer stays in its box, so it has to be emptied before playUpTo types the right one
    // there.
    f.txtANTWOORD[0].setText("");
    playUpTo(0, 5);
    answer("Onder Anderen.");

    EXPECT_EQ(MOD0709.punten, 6);
    EXPECT_EQ(f.txtANTWOORD[5].Text(), "onder anderen");
    // Accepting the other form overwrites both keys of box 5, the compared one at 5 and the shown
    // one at 15.
    EXPECT_EQ(MOD0709.sleutel[5], "ONDERANDEREN");
    EXPECT_EQ(MOD0709.sleutel[15], "onder anderen");

    click(f.cmdEINDE);
    settle();
    frmOPGAVE2102& again = open(0);
    // Opening the window loads the keys anew; without that the plain form would be judged against
    // the one accepted last time.
    EXPECT_EQ(MOD0709.sleutel[5], "ONDERANDERE");
    EXPECT_EQ(MOD0709.sleutel[15], "onder andere");
    playUpTo(0, 5);
    answer("onder andere");
    EXPECT_EQ(MOD0709.punten, 6);
    EXPECT_EQ(again.txtANTWOORD[5].Text(), "onder andere");
    click(again.cmdEINDE);
    settle();

    frmOPGAVE2102& other = open(1);
    playUpTo(1, 5);
    // The same box number in the other variant asks for "oppervlakte", so the exception must
    // depend on the variant as well as on the box.
    answer("onder anderen");
    EXPECT_EQ(MOD0709.punten, 5);
    EXPECT_EQ(MOD0709.sleutel[5], "OPPERVLAKTE");
    EXPECT_TRUE(focused(other.txtANTWOORD[5]));
}

TEST_F(AbbreviationsTest, ABoxTakesAtMostTwentyCharacters) {
    frmOPGAVE2102& f = open(0);
    // 24 characters are typed and the last four are dropped: 18 for the answer, a blank and one
    // "e" remain.
    type("met andere woorden en zo");
    EXPECT_EQ(f.txtANTWOORD[0].Text(), "met andere woorden e");
}

} // namespace
