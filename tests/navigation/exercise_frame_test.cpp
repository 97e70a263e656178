/*
 * Plays a small exercise through the game's forms and checks its window, the score counts and the
 * bytes of the player's results file. The fixture registers the exercise for the three variants of
 * sheet 2 and enters a player, so a test can call open(), type with answer(), and then read the
 * board through shown() and the file through results(). The counts live in the shared MOD0709,
 * which some tests fill directly to drive bewaarresultaat without playing. Expected files are put
 * together from 140-byte records by record() and labelsOnly().
 */
#include "navigation/frmOPSTART.h"
#include "navigation/frmRESULTATEN.h"
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "proefoefening.h"
#include "support/spel.h"

#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// Cuts the two-character number out of one packed string: sheet 1 takes offset 0, " 2", and sheet
// 5 takes offset 8, "15". With "bl. " before it and four spaces after it the label fills exactly
// ten bytes, so that the date starts at byte 11. Sheets run from 1 to 10.
QByteArray label(int sheet) {
    return "bl. " + QByteArray(" 2 5 7 9151922262931").mid(2 * (sheet - 1), 2) + "    ";
}

// A results record as the game writes it: label, date, then the given fields at their places.
QByteArray record(int sheet, const QByteArray& date,
                  std::initializer_list<std::pair<int, QByteArray>> fields) {
    QByteArray r = (label(sheet) + date.leftJustified(10, ' ')).leftJustified(140, ' ');
    // Places count from 1, so place 51 is offset 50. As many bytes are overwritten as the text
    // has, which keeps the record at 140. Points of variant v stand at place 21 + 30 * v and the
    // judged count ten places further: 21 and 31, 51 and 61, 81 and 91.
    for (const auto& [at, text] : fields)
        r.replace(at - 1, text.size(), text);
    return r;
}

// A sheet without a stored play in a file where another sheet has one: the label is there, the
// date and all counts are blank.
QByteArray labelsOnly(int sheet) {
    return label(sheet).leftJustified(140, ' ');
}

// "Klaar" in a frame that lies in a larger frame, both made after "Klaar".
class KlaarInKader final : public Oefenvenster {
public:
    // Both frames are members and therefore exist before this body runs, so klaarinkader can place
    // Frame2 and the button here. The base class is built earlier still, which is why "Klaar" is
    // older than the frames and has to be brought in front of them.
    KlaarInKader() : Oefenvenster(10) {
        setDesignSize(11880, 8595);
        Frame1.Move(600, 300, 9000, 7000);
        klaarinkader(Frame2, {.kader = {3000, 6000, 1800, 600},
                              .kaderkleur = 0x00008080,
                              .knop = {120, 60, 1545, 435},
                              .knopkleur = 0x0080FF80});
    }
    // The order of these two matters: members are built as declared, and Frame2 takes Frame1 as
    // its container.
    Frame Frame1{*this};
    Frame Frame2{Frame1};
};

class ExerciseFrameTest : public SpelTest {
protected:
    // Leaves the game with "Anna" entered as the player, so that her scores go to Anna.dat.
    // Variants are registered first, since the menu can open only what is registered.
    void SetUp() override {
        SpelTest::SetUp();
        for (short soort = 0; soort < 3; ++soort)
            registreeroefening(2, soort, [] { form<ProefOefening>(); });
        // Set before anything is stored: the records of most tests carry this day as "04/07".
        services_.today = QDate(2026, 7, 4);
        form<frmOPSTART>();
        type("Anna");
        enter();
    }
    // Opens the exercise of "Blaadje 5" in the given variant.
    ProefOefening& open(int variant) {
        // Buttons count from 0 and sheets from 1, so index 1 opens sheet 2, whose label reads "bl.
        // 5".
        click(form<frmOPSTART>().cmdSTART[1]);
        click(form<frmSTART0709>().cmdSOORT[variant]);
        return form<ProefOefening>();
    }
    // Answers right after wrong times wrong, for every box.
    void play(int wrong) {
        // Gives 3 points out of 3 * (wrong + 1) judged answers: play(0) gives 3 of 3, play(1) 3 of
        // 6 and play(2) 3 of 9. The "9" is wrong in each box, as the right answers are 1, 2 and 3.
        for (int i = 0; i < 3; ++i) {
            for (int w = 0; w < wrong; ++w)
                answer("9");
            answer(QString::number(i + 1));
        }
    }
    // Each column of the board has two labels, which take turns as the numbers roll. The one whose
    // Top is 330 holds the current count; for column 1 that is label 2 or label 3. Column 0 is the
    // points, column 1 the judged answers.
    QString shown(int column) {
        frmSCOREBORD& b = form<frmSCOREBORD>();
        Label& a = b.lblPUNTEN[2 * column];
        return a.Top() == 330 ? a.Caption() : b.lblPUNTEN[2 * column + 1].Caption();
    }
    QByteArray results() { return fileBytes("Anna.dat"); }
};

TEST_F(ExerciseFrameTest, OpensWithTheBoardPictogramsAndInstructionInOrder) {
    services_.sounds.clear();
    ProefOefening& w = open(0);
    EXPECT_EQ(game().top(), &w);
    ASSERT_TRUE(game().loaded<frmSCOREBORD>());
    frmSCOREBORD& b = form<frmSCOREBORD>();
    EXPECT_EQ(b.owner(), &w);
    EXPECT_TRUE(b.Visible());
    EXPECT_EQ(b.Left(), ProefOefening::links);
    EXPECT_EQ(b.Top(), ProefOefening::boven);
    EXPECT_TRUE(w.page().isAncestorOf(&b.page())) << "drawn inside its window";
    EXPECT_TRUE(w.txtANTWOORD[0].hasFocus());
    // The exercise opens with the code "123", which has no 0, so the first pictogram is hidden.
    EXPECT_FALSE(w.imgINFO[0].Visible());
    EXPECT_TRUE(w.imgINFO[1].Visible());
    EXPECT_TRUE(w.imgINFO[2].Visible());
    EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\OP0302.wav", SND_NODEFAULT}));
    EXPECT_EQ(w.cmdEINDE.Caption(), "Klaar");
    EXPECT_EQ(w.picOEFNR.Width(), 615);
    EXPECT_EQ(w.picOEFNR.Picture().toImage(), LoadPicture(":/computer_bruin.png").toImage());
}

TEST_F(ExerciseFrameTest, TheLogHasWhatAChildPerceivesInOrder) {
    // Drops what entering the player logged, so that the list begins with the menu page.
    services_.log.clear();
    open(0);
    EXPECT_EQ(services_.only({"page", "sound"}),
              (std::vector<std::string>{"page Breinbries...", "page Proef. Zie blaadje 5.",
                                        "sound geluiden\\OP0302.wav 2"}));
    services_.log.clear();
    answer("9");
    answer("1");
    // One answer rolls the board in ten steps of 20 ms, whether it was right or wrong.
    std::vector<std::string> roll(10, "pause 20");
    // The new counts are logged before their roll: the wrong "9" makes 0 of 1, then the right "1"
    // makes 1 of 2.
    std::vector<std::string> expected = {"board 0 op 1"};
    expected.insert(expected.end(), roll.begin(), roll.end());
    expected.push_back("board 1 op 2");
    expected.insert(expected.end(), roll.begin(), roll.end());
    EXPECT_EQ(services_.log, expected);
    click(form<ProefOefening>().cmdEINDE);
    EXPECT_EQ(services_.only({"page"}).back(),
              "page " + form<frmSTART0709>().Caption().toStdString());
}

// A digit d from 0 to 2 in the code shows imgINFO[d]; higher digits change nothing among these
// three. "135" therefore shows only the second one, and the empty code hides all three. The calls
// follow each other on one window, so each must also undo the code before it.
TEST_F(ExerciseFrameTest, ToonpictoShowsExactlyTheDigitsOfItsCode) {
    ProefOefening& w = open(0);
    const std::pair<const char*, std::array<bool, 3>> cases[] = {
        {"123", {false, true, true}}, {"045", {true, false, false}}, {"015", {true, true, false}},
        {"012", {true, true, true}},  {"135", {false, true, false}}, {"", {false, false, false}},
    };
    for (const auto& [code, shows] : cases) {
        w.toonpicto(code);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.imgINFO[i].Visible(), shows[std::size_t(i)]) << code << " " << i;
            EXPECT_TRUE(w.imgINFO[i + 3].Visible()) << "the crossed-out twins always are";
        }
    }
}

TEST_F(ExerciseFrameTest, AShownPictogramCoversItsCrossedOutTwin) {
    ProefOefening& w = open(0);
    w.toonpicto("012");
    // Taken with the twins visible, then compared with a grab taken after they are hidden. Equal
    // images prove that no pixel of a twin reaches the screen.
    const QImage shown = w.fraINFO.widget().grab().toImage();
    for (int i = 3; i < 6; ++i)
        w.imgINFO[i].setVisible(false);
    EXPECT_EQ(shown, w.fraINFO.widget().grab().toImage()) << "nothing of a twin shows through";
}

TEST_F(ExerciseFrameTest, KlaarInAFrameInsideAFrameLiesInItInFrontAndStaysTheWindowsOwn) {
    KlaarInKader& w = form<KlaarInKader>();
    w.Show();
    settle();
    EXPECT_EQ(w.Frame2.Bounds(), (Rect{3000, 6000, 1800, 600}));
    // The button's bounds are in window coordinates, so the offsets of both frames are added to
    // its own place: 600 + 3000 + 120 = 3720 and 300 + 6000 + 60 = 6360.
    EXPECT_EQ(w.cmdEINDE.Bounds(), (Rect{600 + 3000 + 120, 300 + 6000 + 60, 1545, 435}));
    EXPECT_EQ(w.Frame2.BackColor(), 0x00008080u);
    EXPECT_EQ(w.cmdEINDE.BackColor(), 0x0080FF80u);
    EXPECT_EQ(&w.cmdEINDE.container(), &w) << "so that its place in the tab order stays";
    QWidget& knop = w.cmdEINDE.widget();
    // childAt gives the topmost child at a point, so it finds the button only when no frame lies
    // over it.
    EXPECT_EQ(knop.parentWidget()->childAt(knop.geometry().center()), &knop)
        << "in front of both frames";
}

TEST_F(ExerciseFrameTest, TheFirstCompletedExerciseWritesAllLabelsAndItsRecord) {
    open(1);
    // A wrong and a right answer per box: 3 points of 6 judged, stored in the fields of variant 1
    // at places 51 and 61.
    for (int i = 0; i < 3; ++i) {
        answer("9");
        answer(QString::number(i + 1));
    }
    EXPECT_EQ(MOD0709.punten, 3.0);
    EXPECT_EQ(MOD0709.pogingen, 6);
    EXPECT_TRUE(form<ProefOefening>().cmdEINDE.hasFocus());
    QByteArray expected;
    for (int sheet = 1; sheet <= 10; ++sheet)
        expected += sheet == 2 ? record(2, "04/07", {{51, "003"}, {61, "006"}}) : labelsOnly(sheet);
    // Two blank records follow the ten labelled ones, which makes 12 * 140 = 1680 bytes.
    expected += QByteArray(280, ' ');
    EXPECT_EQ(results(), expected);
}

// Variant 1 is played on 4 July and variant 0 on 9 July. Both share one record, so the second play
// must leave "003" and "006" in place while the single date moves on to "09/07". Record 2 starts
// at offset 140.
TEST_F(ExerciseFrameTest, ASecondVariantFillsItsOwnColumnsAndTheLatestDate) {
    open(1);
    play(1);
    click(form<ProefOefening>().cmdEINDE);
    services_.today = QDate(2026, 7, 9);
    open(0);
    play(0);
    EXPECT_EQ(results().mid(140, 140),
              record(2, "09/07", {{21, "003"}, {31, "003"}, {51, "003"}, {61, "006"}}));
    click(form<ProefOefening>().cmdEINDE);
    open(0);
    // Three points of nine judged replace the earlier three of three; counts of separate plays are
    // not added up.
    play(2);
    EXPECT_EQ(results().mid(140, 140),
              record(2, "09/07", {{21, "003"}, {31, "009"}, {51, "003"}, {61, "006"}}))
        << "the same variant again replaces its counts";
    EXPECT_EQ(results().size(), 1680);
}

TEST_F(ExerciseFrameTest, WithoutTheBoardTheCountsAndTheScoreAreTheSame) {
    // The second option turns the board off. The counts still have to run, so the first answer
    // loads the board unseen.
    click(form<frmOPSTART>().optSCORE[1]);
    ProefOefening& w = open(0);
    ASSERT_FALSE(game().loaded<frmSCOREBORD>()) << "no board until the first answer";
    answer("9");
    ASSERT_TRUE(game().loaded<frmSCOREBORD>());
    EXPECT_FALSE(form<frmSCOREBORD>().Visible());
    EXPECT_EQ(form<frmSCOREBORD>().owner(), &w);
    answer("1");
    answer("2");
    answer("8");
    answer("3");
    EXPECT_EQ(shown(0), "3");
    EXPECT_EQ(shown(1), "5");
    EXPECT_EQ(results().mid(140, 140), record(2, "04/07", {{21, "003"}, {31, "005"}}));
    // Five answers were judged, each with ten pauses.
    EXPECT_EQ(services_.sleeps.size(), 50u) << "the board rolls unseen";
}

TEST_F(ExerciseFrameTest, LeavingEarlyStoresNothingAndTheNextExerciseStartsAtNought) {
    // Both ways out are tried before completion, with one right and one wrong answer given. The
    // file must stay all blanks, without even the labels, which come with the first stored score.
    for (const bool closeButton : {false, true}) {
        ProefOefening& w = open(0);
        answer("1");
        answer("9");
        if (closeButton)
            closeWindow();
        else
            click(w.cmdEINDE);
        settle();
        EXPECT_FALSE(game().loaded<ProefOefening>());
        EXPECT_FALSE(game().loaded<frmSCOREBORD>()) << "the board went with its window";
        EXPECT_EQ(game().top(), &form<frmSTART0709>());
        EXPECT_EQ(results(), QByteArray(1680, ' '));
        // Back to the start screen, from which open() begins again.
        click(form<frmSTART0709>().cmdSOORT[3]);
    }
    open(0);
    EXPECT_EQ(shown(0), "0");
    EXPECT_EQ(shown(1), "0");
    answer("1");
    EXPECT_EQ(MOD0709.punten, 1.0);
    EXPECT_EQ(MOD0709.pogingen, 1);
}

TEST_F(ExerciseFrameTest, OnlyTheCurrentBoxIsJudgedAndNothingAfterCompletion) {
    ProefOefening& w = open(0);
    click(w.txtANTWOORD[2]);
    // A right answer, but in a box whose turn has not come: it is neither counted nor cleared.
    // Backspace takes the digit out again before the box gets its turn.
    answer("3");
    EXPECT_EQ(shown(1), "0") << "box 2 is not the current one";
    press(Qt::Key_Backspace);
    click(w.txtANTWOORD[0]);
    answer("1");
    answer("2");
    answer("3");
    const QByteArray stored = results();
    EXPECT_EQ(stored.mid(140, 140), record(2, "04/07", {{21, "003"}, {31, "003"}}));
    EXPECT_TRUE(w.afgerond());

    // After completion an Enter in an empty box or on a right answer must not move the counts or
    // touch the file. An empty answer would otherwise count as wrong.
    click(w.txtANTWOORD[2]);
    answer("");
    click(w.txtANTWOORD[1]);
    answer("2");
    EXPECT_EQ(shown(1), "3");
    EXPECT_EQ(MOD0709.pogingen, 3);
    EXPECT_EQ(results(), stored);
}

TEST_F(ExerciseFrameTest, PlacingTheBoardAgainMovesItAndKeepsItsCounts) {
    ProefOefening& w = open(0);
    answer("1");
    // A second placement while the board is loaded must keep the same owner and the point already
    // scored.
    plaatsscorebord(120, 4000);
    frmSCOREBORD& b = form<frmSCOREBORD>();
    EXPECT_EQ(b.owner(), &w);
    EXPECT_EQ(b.Left(), 120);
    EXPECT_EQ(b.Top(), 4000);
    EXPECT_EQ(shown(0), "1");
}

TEST_F(ExerciseFrameTest, NoScoreIsStoredForASheetOrVariantOutOfRange) {
    MOD0709.punten = 5;
    MOD0709.pogingen = 6;
    // Sheets run from 1 to 10 and variants from 0 to 2; each pair breaks at least one of those
    // limits. The counts are non-zero, so a stored score would show in the file.
    for (auto [sheet, variant] : {std::pair{0, 0}, {11, 0}, {-1, 1}, {1, 3}, {1, -1}})
        bewaarresultaat(short(sheet), short(variant));
    EXPECT_EQ(results(), QByteArray(1680, ' '));
}

TEST_F(ExerciseFrameTest, WithoutAPlayerNoResultsFileIsReadOrWrittenAnywhere) {
    QTemporaryDir werkmap;
    const QString vorige = QDir::currentPath();
    // Works in an empty folder, so that a file written under an empty or relative name would turn
    // up there. The data folder is listed beforehand for the same reason.
    ASSERT_TRUE(QDir::setCurrent(werkmap.path()));
    const QStringList gegevens = QDir(dataPath("")).entryList(QDir::Files | QDir::Hidden);
    MOD0709.spelerpad.clear();
    MOD0709.punten = 4;
    MOD0709.pogingen = 5;
    maakresultatenbestand();
    bewaarresultaat(1, 0);
    form<frmRESULTATEN>().Show();
    toonresultaten();
    EXPECT_EQ(MOD0709.aantalrecords, 0);
    // Restored before the checks, so that later tests do not run in a folder that is removed when
    // werkmap goes.
    QDir::setCurrent(vorige);
    EXPECT_EQ(QDir(werkmap.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QDir(dataPath("")).entryList(QDir::Files | QDir::Hidden), gegevens);
}

// A count has three digits in the file, so larger ones are capped: 1000 and 4321 both become
// "999". Sheet 10 is the last labelled record, at offset 9 * 140 = 1260.
TEST_F(ExerciseFrameTest, CountsOfAThousandOrMoreAreStoredAs999) {
    MOD0709.punten = 1000;
    MOD0709.pogingen = 4321;
    bewaarresultaat(10, 2);
    EXPECT_EQ(results().mid(9 * 140, 140), record(10, "04/07", {{81, "999"}, {91, "999"}}));
}

// Storing a score makes the file itself when it is gone. It then has the ten labelled records,
// 1400 bytes, without the two blank ones at the end.
TEST_F(ExerciseFrameTest, AMissingResultsFileIsMadeFromBlankRecords) {
    QFile::remove(dataPath("Anna.dat"));
    MOD0709.punten = 4;
    MOD0709.pogingen = 5;
    bewaarresultaat(1, 0);
    QByteArray expected = record(1, "04/07", {{21, "004"}, {31, "005"}});
    for (int sheet = 2; sheet <= 10; ++sheet)
        expected += labelsOnly(sheet);
    EXPECT_EQ(results(), expected);
}

TEST_F(ExerciseFrameTest, AResultsFileFromTheOldProgramReadsBackTheSame) {
    QByteArray old;
    // Gives each sheet a date of its own, "11/06" up to "19/06" and then "10/06", so that a record
    // written to the wrong place would show.
    for (int sheet = 1; sheet <= 10; ++sheet)
        old += record(sheet, "1" + QByteArray::number(sheet % 10) + "/06",
                      {{21, "012"}, {31, "015"}, {81, "001"}, {91, "002"}});
    old += QByteArray(280, ' ');
    writeFile("Anna.dat", old);
    MOD0709.punten = 7;
    MOD0709.pogingen = 8;
    bewaarresultaat(4, 1);
    QByteArray expected = old;
    // Offsets count from 0 here: sheet 4 starts at 420, its date at 430 and the counts of variant
    // 1 at 470 and 480. Everything else must come back byte for byte.
    expected.replace(3 * 140 + 10, 5, "04/07");
    expected.replace(3 * 140 + 50, 3, "007");
    expected.replace(3 * 140 + 60, 3, "008");
    EXPECT_EQ(results(), expected);
}

} // namespace
