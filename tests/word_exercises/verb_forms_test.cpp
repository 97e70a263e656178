/*
 * Plays the verb worksheet window through typed answers and clicks, and checks what a child would
 * see, hear and score. The expected forms stand in Keys, written out separately from the window's
 * own tables, so an error in either one shows up as a mismatch. The fixture opens a variant,
 * playUpTo() gives the right forms for the boxes before a chosen one, and answer() then tries a
 * single form. Score, current box and keys are read from the shared MOD0709, sounds from the
 * recording in services_.
 */
#include "navigation/frmOPSTART.h"
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "platform/text.h"
#include "support/spel.h"
#include "support/typed_answers.h"
#include "word_exercises/frmOPGAVE0602.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// The typed forms of each variant, box by box in reading order.
const std::array<QStringList, 3> Keys{{
    {"hielpen", "help",   "helpen", "verwachtte",    "verwachtten", "verwacht",   "eten",
     "aten",    "eet",    "eten",   "bromde",        "brom",        "brommen",    "vragen",
     "vroeg",   "vraagt", "vragen", "ontgoochelden", "ontgoochel",  "ontgoochelt"},
    {"lazen",   "lees",     "lezen",     "ravotte",     "ravotten", "ravot",    "gaan",
     "gingen",  "gaat",     "gaan",      "kreeg",       "krijg",    "krijgen",  "ontvangen",
     "ontving", "ontvangt", "ontvangen", "bewonderden", "bewonder", "bewondert"},
    {"wisten", "weet", "weten",  "zette",  "zetten", "zet",   "zien",   "zagen",   "ziet", "zien",
     "vond",   "vind", "vinden", "zoeken", "zocht",  "zoekt", "zoeken", "leidden", "leid", "leidt"},
}};

// The traits that fit the shared TypedAnswersTest to this window. soorten has to agree with the
// three lists in Keys.
struct VerbForms {
    using Venster = frmOPGAVE0602;
    static constexpr int knop = 1;
    static constexpr int soorten = 3;
    static constexpr const char* instructie = "geluiden\\OP0302.wav";
    // soort must be 0, 1 or 2, since operator[] on the array checks nothing. The reference stays
    // valid because Keys lives as long as the program.
    static const QStringList& antwoorden(int soort) { return Keys[std::size_t(soort)]; }
};
using VerbFormsTest = TypedAnswersTest<VerbForms>;
// Runs the tests registered for the shared suite with these traits; the TEST_F cases below use the
// same fixture for what is particular to this window.
INSTANTIATE_TYPED_TEST_SUITE_P(VerbForms, TypedAnswersTest, ::testing::Types<VerbForms>);

TEST_F(VerbFormsTest, OpensWithTheGivenFormsTheFirstBoxAndTheBoardAgainstTheRightEdge) {
    frmOPGAVE0602& f = open(0);

    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0302.wav", SND_ASYNC}}));
    // Labels are numbered column by column: 0 to 3 are infinitives, 4 to 6 the past tense with
    // "ik", and so on. The blank at the end of label 3 belongs to the caption and is compared as
    // well.
    const QStringList given{"helpen",  "verwachten", "brommen",      "ontgoochelen ",
                            "hielp",   "at",         "ontgoochelde", "bromden",
                            "vroegen", "verwacht",   "eet",          "vraag",
                            "helpt",   "bromt",      "verwachten",   "ontgoochelen"};
    for (int n = 0; n < frmOPGAVE0602::gegeven; ++n) {
        EXPECT_EQ(MOD0709.teksten[std::size_t(n)], given[n]) << n;
        EXPECT_EQ(f.lblOPGAVE[n].Caption(), given[n]) << n;
    }
    for (int i = 0; i < frmOPGAVE0602::vakken; ++i) {
        EXPECT_EQ(MOD0709.sleutel[std::size_t(i)], Keys[0][i]) << i;
        EXPECT_EQ(f.txtANTWOORD[i].Text(), "") << i;
        EXPECT_EQ(f.txtANTWOORD[i].Enabled(), i == 0) << i;
        EXPECT_EQ(f.txtANTWOORD[i].MaxLength(), 15) << i;
    }
    EXPECT_TRUE(focused(f.txtANTWOORD[0]));
    EXPECT_EQ(MOD0709.huidigvak, 0);
    EXPECT_FALSE(f.imgINFO[0].Visible());
    EXPECT_TRUE(f.imgINFO[1].Visible());
    EXPECT_TRUE(f.imgINFO[2].Visible());

    frmSCOREBORD& bord = f.scorebord();
    EXPECT_TRUE(bord.Visible());
    EXPECT_EQ(bord.owner(), &f);
    // The left edge is derived from the board's width, so the sum is 11500 for whatever width it
    // has.
    EXPECT_EQ(bord.Left() + bord.Width(), 11500);
    EXPECT_EQ(bord.Top(), 7000);
}

// Each variant played without a fault, with the board shown or not.
TEST_F(VerbFormsTest, AFaultlessRunScoresTwentyOfTwentyAndStoresThemUnderTheVariant) {
    struct Case {
        int variant;
        short toonscore;
    };
    for (const Case c : {Case{0, -1}, Case{1, -1}, Case{2, 0}}) {
        SCOPED_TRACE(c.variant);
        // toonscore is set before open(), because the window decides on the board while it opens:
        // -1 shows it, 0 doesn't.
        MOD0709.toonscore = c.toonscore;
        frmOPGAVE0602& f = open(c.variant);
        playUpTo(c.variant, frmOPGAVE0602::vakken);

        EXPECT_EQ(MOD0709.punten, 20);
        EXPECT_EQ(MOD0709.pogingen, 20);
        EXPECT_EQ(f.scorebord().Visible(), c.toonscore == -1);
        // The expected order is the instruction, twenty dings and one clap: 22 sounds and no
        // other.
        std::vector<Sound> heard{{"geluiden\\OP0302.wav", SND_ASYNC}};
        heard.insert(heard.end(), 20, Sound{"geluiden\\ding.wav", SND_NODEFAULT});
        heard.push_back({"geluiden\\clap.wav", SND_NODEFAULT});
        EXPECT_EQ(services_.sounds, heard);
        for (int i = 0; i < frmOPGAVE0602::vakken; ++i) {
            EXPECT_EQ(f.txtANTWOORD[i].Text(), Keys[std::size_t(c.variant)][i]) << i;
            EXPECT_TRUE(f.txtANTWOORD[i].Enabled()) << i;
        }
        EXPECT_TRUE(focused(f.cmdEINDE));
        EXPECT_FALSE(f.picOEFNR.Enabled());
        // The position stays on the last box instead of running on to 20, which would lie outside
        // the array.
        EXPECT_EQ(MOD0709.huidigvak, 19);
        EXPECT_TRUE(f.imgINFO[0].Visible());
        EXPECT_FALSE(f.imgINFO[1].Visible());
        EXPECT_FALSE(f.imgINFO[2].Visible());

        // A variant's field starts at 20 + 30 * variant, so at 20, 50 or 80. Its 13 characters are
        // the points, seven blanks and the answers, both numbers in three digits.
        EXPECT_EQ(resultLine(2).mid(20 + 30 * c.variant, 13), "020       020");
        click(f.cmdEINDE);
        settle();
    }
    // The line is padded to 140 characters, and each replacement swaps three characters for three,
    // so the length and later positions hold. Checking it after all runs shows that no variant
    // overwrote another's field.
    QByteArray expected =
        ("bl.  5    " + toCp1252(FormatDate(services_.today))).leftJustified(140, ' ');
    for (int variant = 0; variant < 3; ++variant) {
        expected.replace(20 + 30 * variant, 3, "020");
        expected.replace(30 + 30 * variant, 3, "020");
    }
    EXPECT_EQ(resultLine(2), expected);
}

// Blanks, "?", "." and capitals don't count; every other sign does.
TEST_F(VerbFormsTest, TheFirstBoxJudgesTheTypedFormWithoutBlanksPointsAndCapitals) {
    struct Case {
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {"hielpen", true},   {"Hielpen", true},   {"HIELPEN", true},   {"hiel pen", true},
        {" hielpen ", true}, {"hielpen.", true},  {"hielpen?", true},  {"h.i?e l.pen", true},
        {"hielpen!", false}, {"hielpen,", false}, {"hielp-en", false}, {"hielp", false},
        {"", false},         {"helpen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmOPGAVE0602& f = open(0);
        answer(c.typed);

        EXPECT_EQ(MOD0709.pogingen, 1);
        if (c.right) {
            EXPECT_EQ(MOD0709.punten, 1);
            EXPECT_EQ(services_.sounds,
                      (std::vector<Sound>{{"geluiden\\OP0302.wav", SND_ASYNC},
                                          {"geluiden\\ding.wav", SND_NODEFAULT}}));
            EXPECT_EQ(f.txtANTWOORD[0].Text(), "hielpen");
            EXPECT_TRUE(f.txtANTWOORD[1].Enabled());
            EXPECT_TRUE(focused(f.txtANTWOORD[1]));
            EXPECT_EQ(MOD0709.huidigvak, 1);
        } else {
            EXPECT_EQ(shown(f.scorebord(), 0), "0");
            EXPECT_EQ(shown(f.scorebord(), 1), "1");
            EXPECT_EQ(services_.sounds,
                      (std::vector<Sound>{{"geluiden\\OP0302.wav", SND_ASYNC},
                                          {"geluiden\\nice.wav", SND_NODEFAULT}}));
            // After a miss the box is emptied and stays the current one, and box 1 remains closed.
            EXPECT_EQ(f.txtANTWOORD[0].Text(), "");
            EXPECT_FALSE(f.txtANTWOORD[1].Enabled());
            EXPECT_TRUE(focused(f.txtANTWOORD[0]));
            EXPECT_EQ(MOD0709.huidigvak, 0);
        }
        click(f.cmdEINDE);
        settle();
    }
    EXPECT_EQ(fileBytes("Anna.dat"), blank) << "no run was finished";
}

// Box 0 takes "hielp" wrong and "hielpen" right; box 1 takes "helpt" and the empty text wrong and
// "help" right. That makes 2 points from 5 answers, and box 2 is next.
TEST_F(VerbFormsTest, WrongTriesCountAsAnswersWithoutPoints) {
    frmOPGAVE0602& f = open(0);
    answer("hielp");
    answer("hielpen");
    answer("helpt");
    answer("");
    answer("help");

    EXPECT_EQ(MOD0709.punten, 2);
    EXPECT_EQ(MOD0709.pogingen, 5);
    EXPECT_EQ(count("geluiden\\nice.wav", SND_NODEFAULT), 3);
    EXPECT_EQ(count("geluiden\\ding.wav", SND_NODEFAULT), 2);
    EXPECT_TRUE(focused(f.txtANTWOORD[2]));
    EXPECT_EQ(MOD0709.huidigvak, 2);
}

TEST_F(VerbFormsTest, ARightFormIsCountedBeforeTheDingIsHeard) {
    for (int variant = 0; variant < 3; ++variant) {
        frmOPGAVE0602& f = open(variant);
        // Drops what opening logged, so only the effects of the first answer remain.
        services_.log.clear();
        playUpTo(variant, 1);
        EXPECT_EQ(heardAndCounted(), (Lines{"board 1 op 1", "sound geluiden\\ding.wav 2"}))
            << "variant " << variant;
        click(f.cmdEINDE);
    }
}

// Only in the first variant, only in its box 14, "vraagde" is right beside "vroeg"; the key it
// replaces comes back when the window is opened again.
TEST_F(VerbFormsTest, TheRegularPastTenseOfVragenIsRightOnlyInItsOwnBox) {
    frmOPGAVE0602& f = open(0);
    playUpTo(0, 13);
    answer("vraagde");
    EXPECT_EQ(MOD0709.pogingen, 14) << "box 13 wants the infinitive";
    EXPECT_EQ(MOD0709.punten, 13);
    EXPECT_EQ(MOD0709.sleutel[13], "vragen");
    answer("vragen");
    // Capital and point are dropped before the comparison, so this counts as "vraagde".
    answer("Vraagde.");

    EXPECT_EQ(MOD0709.punten, 15);
    EXPECT_EQ(f.txtANTWOORD[14].Text(), "vraagde");
    EXPECT_EQ(MOD0709.sleutel[14], "vraagde");
    EXPECT_TRUE(focused(f.txtANTWOORD[15]));

    click(f.cmdEINDE);
    settle();
    frmOPGAVE0602& again = open(0);
    EXPECT_EQ(MOD0709.sleutel[14], "vroeg");
    playUpTo(0, 14);
    answer("vroeg");
    EXPECT_EQ(MOD0709.punten, 15);
    EXPECT_EQ(again.txtANTWOORD[14].Text(), "vroeg");
}

TEST_F(VerbFormsTest, NoOtherVariantTakesAnAlternative) {
    struct Case {
        int variant;
        int box;
        const char* typed;
    };
    // Box 14 of variant 1 has the same index as the box that does take "vraagde", so this pair
    // shows that the variant is checked too.
    for (const Case c : {Case{2, 17, "leiden"}, Case{2, 17, "leidde"}, Case{2, 17, "leidenden"},
                         Case{1, 14, "vraagde"}, Case{1, 14, "ontvangde"}}) {
        SCOPED_TRACE(c.typed);
        frmOPGAVE0602& f = open(c.variant);
        playUpTo(c.variant, c.box);
        answer(c.typed);
        // The boxes before this one were all right, so the points equal its index; the miss adds
        // only an answer.
        EXPECT_EQ(MOD0709.punten, c.box);
        EXPECT_EQ(MOD0709.pogingen, c.box + 1);
        EXPECT_EQ(MOD0709.sleutel[std::size_t(c.box)], Keys[std::size_t(c.variant)][c.box]);
        EXPECT_TRUE(focused(f.txtANTWOORD[c.box]));
        answer(Keys[std::size_t(c.variant)][c.box]);
        EXPECT_EQ(MOD0709.punten, c.box + 1);
        click(f.cmdEINDE);
        settle();
    }
}

TEST_F(VerbFormsTest, ABoxTakesAtMostFifteenCharacters) {
    frmOPGAVE0602& f = open(0);
    // The first 15 characters are kept: "ontgoochelden" is 13, and "-e" fills the rest.
    type("ontgoochelden-en-zo");
    EXPECT_EQ(f.txtANTWOORD[0].Text(), "ontgoochelden-e");
}

TEST_F(VerbFormsTest, TheInstructionLineKeepsItsText) {
    frmOPGAVE0602& f = open(0);
    const QString line = f.Text1.Text();
    // The line can be clicked but is locked, so neither deleting nor typing changes it.
    click(f.Text1);
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    type("x");
    EXPECT_EQ(f.Text1.Text(), line);
    click(f.txtANTWOORD[0]);
    EXPECT_TRUE(focused(f.txtANTWOORD[0]));
}

} // namespace
