/*
 * Plays mental arithmetic sheet 31 through simulated keys and clicks, and checks what the player
 * sees, hears and gets stored. The fixture puts a player with a results file on the menu; a test
 * then opens one of three windows, for soort 0, 1 or 2, and types answers into whichever box has
 * the focus. The windows share the counters and settings in MOD0709, the scoreboard and one record
 * of Jan.dat, so settings have to be in place before a window opens. The last test compares the
 * windows' layout with the table in the picture tool's script.
 */
#include "navigation/frmSCOREBORD.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "number_exercises/frmOPGAVE3404.h"
#include "number_exercises/frmOPGAVE3404x.h"
#include "number_exercises/frmOPGAVE3404y.h"
#include "platform/application.h"
#include "platform/text.h"
#include "support/spel.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <vector>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// Boxes 4, 9 and 14 are totals of the four boxes before them: 400 + 7200 + 1200 + 320 = 9120. The
// three totals make 28995; box 16 is 80000 - 28995 = 51005 and box 17 is 100000 - 51005 = 48995.
const QStringList keys0 = {"400", "7200", "1200",  "320",   "9120",  "25",
                           "960", "8800", "50",    "9835",  "8000",  "80",
                           "560", "1400", "10040", "80000", "51005", "48995"};
// The layout is the same, but box 15 is 100000 here, so box 17 comes back to the sum of the
// totals: 5700 + 6145 + 6200 = 18045, and 100000 - 18045 = 81955 is box 16.
const QStringList keys1 = {"250", "4500", "750",  "200",    "5700",  "20",
                           "600", "5500", "25",   "6145",   "5000",  "50",
                           "350", "800",  "6200", "100000", "81955", "18045"};
const QStringList keys2 = {"500",  "9000",  "1500",  "400",    "11400", "20",
                           "1200", "11000", "50",    "12270",  "10000", "100",
                           "700",  "1800",  "12600", "100000", "63730", "36270"};

class Sheet31Test : public SpelTest {
protected:
    // The player, the sheet and the board setting are put in MOD0709 before the results file is
    // made and before a window opens. A test that wants another setting changes it between SetUp
    // and open, as the test without the board does with toonscore.
    void SetUp() override {
        SpelTest::SetUp();
        MOD0709.spelerpad = "c:\\Jan";
        MOD0709.blad = 10;
        MOD0709.toonscore = -1;
        maakresultatenbestand();
        // The menu beneath, its tune played.
        auto& menu = form<frmSTART0709>();
        // The menu has to be showing first, because the tests expect it to be the top window again
        // once an exercise has closed.
        menu.Show();
        menu.Timer1.fire();
        // Several tests compare the whole list of sounds, so the menu's own tune must not be left
        // in it.
        services_.sounds.clear();
    }

    // soort goes in before the form is fetched, so that the window already finds its variant there
    // while it loads. The caller has to pair W with the right number, since nothing here checks
    // it.
    template <class W> W& open(short soort) {
        MOD0709.soort = soort;
        auto& w = form<W>();
        settle();
        return w;
    }

    // No box is chosen here: the text lands where the focus is. After a right answer that is the
    // next box, after a wrong one the same box, so calling answer again is a second try.
    void answer(const QString& text) {
        type(text);
        enter();
    }

    // The record of sheet 31 in the player's file.
    QByteArray record() const { return fileBytes("Jan.dat").mid(9 * 140, 140); }
    // Each variant has 30 columns behind a 20-character heading, with the right answers first and
    // the tries 10 further on. For soort 1 that is columns 50 to 52 and 60 to 62, giving for
    // example "018/019".
    static QByteArray counts(const QByteArray& rec, int soort) {
        return rec.mid(30 * soort + 20, 3) + "/" + rec.mid(30 * soort + 30, 3);
    }

    static QStringList texts(Hoofdrekenen& w) {
        QStringList t;
        for (int i = 0; i < Hoofdrekenen::vakken; ++i)
            t << w.txtANTWOORD[i].Text();
        return t;
    }
    // Compares the path only, so a sound counts whatever flags it was played with.
    int count(const QString& sound) const {
        return int(std::count_if(services_.sounds.begin(), services_.sounds.end(),
                                 [&](const Sound& s) { return s.path == sound; }));
    }
};

TEST_F(Sheet31Test, OpensWithBoxZeroOnlyAndTheKeysOfItsSet) {
    auto& w = open<frmOPGAVE3404x>(1);
    EXPECT_EQ(game().top(), &w);
    EXPECT_EQ(w.Caption(), "Hoofdrekenen. Zie blaadje 31.");
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0310.wav", SND_ASYNC}}));
    EXPECT_TRUE(w.txtANTWOORD[0].hasFocus());
    // The boxes open one by one: a box stays disabled until the one before it has been answered
    // rightly.
    for (int i = 1; i < 18; ++i)
        EXPECT_FALSE(w.txtANTWOORD[i].Enabled()) << "box " << i;
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(MOD0709.sleutel[std::size_t(i)], keys1[i]);
    EXPECT_FALSE(w.imgINFO[0].Visible());
    EXPECT_TRUE(w.imgINFO[1].Visible() && w.imgINFO[2].Visible());
    auto& board = form<frmSCOREBORD>();
    EXPECT_TRUE(board.Visible());
    EXPECT_EQ(board.owner(), &w);
    EXPECT_EQ(QPoint(board.Left(), board.Top()), QPoint(8600, 3500));
}

// The three variants run one after the other against the same results file, so the last checks can
// show that no run spilled into another's columns. The windows are wrapped in functions so that
// each opens only when its turn comes.
TEST_F(Sheet31Test, AFaultlessRunOfEachVariantStores18Of18InItsColumns) {
    struct Variant {
        short soort;
        std::function<Hoofdrekenen&()> open;
        QStringList keys;
    };
    const Variant variants[] = {
        {0, [this]() -> Hoofdrekenen& { return open<frmOPGAVE3404>(0); }, keys0},
        {1, [this]() -> Hoofdrekenen& { return open<frmOPGAVE3404x>(1); }, keys1},
        {2, [this]() -> Hoofdrekenen& { return open<frmOPGAVE3404y>(2); }, keys2},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.soort);
        // Emptied for every variant, otherwise the second run would count 36 lasers instead of 18.
        services_.sounds.clear();
        Hoofdrekenen& w = v.open();
        for (const QString& key : v.keys)
            answer(key);
        EXPECT_TRUE(w.cmdEINDE.hasFocus());
        EXPECT_FALSE(w.picOEFNR.Enabled());
        EXPECT_TRUE(w.imgINFO[0].Visible());
        EXPECT_FALSE(w.imgINFO[1].Visible() || w.imgINFO[2].Visible());
        EXPECT_EQ(count("geluiden\\laser.wav"), 18);
        EXPECT_EQ(services_.sounds.back(), (Sound{"geluiden\\APPLAUSE.wav", SND_NODEFAULT}));
        // The current box stays at the last index after the end; it does not step on to 18.
        EXPECT_EQ(MOD0709.huidig, 17);

        const QByteArray rec = record();
        // The heading fills exactly 20 characters: ten for the sheet, then the date, then five
        // spaces. The first count starts right behind it, at column 20.
        EXPECT_EQ(rec.left(20), "bl. 31    " + FormatDate(services_.today).toLatin1() + "     ");
        EXPECT_EQ(counts(rec, v.soort), "018/018");
        click(w.cmdEINDE);
        EXPECT_EQ(game().top(), &form<frmSTART0709>());
    }
    // Each variant wrote its own columns only.
    EXPECT_EQ(fileBytes("Jan.dat").left(10), "bl.  2    ");
    // Column 110 is where a fourth variant would start (3 * 30 + 20); the 30 columns from there to
    // the end of the 140 stay blank.
    EXPECT_EQ(record().mid(110), QByteArray(30, ' '));
}

TEST_F(Sheet31Test, RightAnswersShowTheirMasksAndTheTotalsGoToTheRightHandColumn) {
    auto& w = open<frmOPGAVE3404>(0);
    for (const QString& key : keys0)
        answer(key);
    EXPECT_EQ(texts(w), QStringList({"400", "7 200", "1 200", "320", "9 120", "25", "960", "8 800",
                                     "50", "9 835", "8 000", "80", "560", "1 400", "10 040",
                                     "80 000", "51 005", "48 995"}));
    // The labels repeat the totals of boxes 4, 9 and 14, with the same space between the
    // thousands.
    EXPECT_EQ(QStringList({w.lblANTWOORD[0].Caption(), w.lblANTWOORD[1].Caption(),
                           w.lblANTWOORD[2].Caption()}),
              QStringList({"9 120", "9 835", "10 040"}));
}

// The log keeps board changes and sounds in one order, which the separate list of sounds cannot
// show. Every window must give "board 1 op 1", so the counts also start afresh although the window
// before it was left after one answer.
TEST_F(Sheet31Test, ARightAnswerIsCountedBeforeTheLaserIsHeard) {
    const auto first = [this](Hoofdrekenen& w, const QString& key) {
        services_.log.clear();
        answer(key);
        EXPECT_EQ(heardAndCounted(), (Lines{"board 1 op 1", "sound geluiden\\laser.wav 2"}))
            << w.Caption().toStdString() << " soort " << MOD0709.soort;
        Unload(w);
        settle();
    };
    first(open<frmOPGAVE3404>(0), keys0[0]);
    first(open<frmOPGAVE3404x>(1), keys1[0]);
    first(open<frmOPGAVE3404y>(2), keys2[0]);
}

// Zeros behind a comma or point, outer spaces and trailing words do no harm, but another digit
// behind the comma makes the answer wrong. A point or comma does not group thousands: "9.120" is
// refused where "9 120" is right. Letters O for zeros and overflowing exponents are simply wrong
// answers.
TEST_F(Sheet31Test, TypedTextsAreJudgedByTheirValueAndTheCommaRule) {
    struct Case {
        int box;
        QString typed;
        bool right;
        QString shown;
    };
    const Case cases[] = {
        {0, "400", true, "400"},     {0, "0400", true, "400"},    {0, "400.0", true, "400"},
        {0, "  400  ", true, "400"}, {0, "400,", true, "400"},    {0, "400,00", true, "400"},
        {0, "400 kg", true, "400"},  {0, "400,5", false, ""},     {0, "4OO", false, ""},
        {0, "", false, ""},          {0, "1E999", false, ""},     {0, "400,1E999", false, ""},
        {4, "9120", true, "9 120"},  {4, "9 120", true, "9 120"}, {4, "9.120", false, ""},
        {4, "9,120", false, ""},     {5, "25", true, "25"},       {17, "48995", true, "48 995"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("box %1, \"%2\"").arg(c.box).arg(c.typed).toStdString());
        // Both counters start at zero so that the expected points follow from the box: for box 4
        // the four keys before it give 4 of 4, and "9.120" then makes it 4 of 5.
        MOD0709.punten = MOD0709.pogingen = 0;
        auto& w = open<frmOPGAVE3404>(0);
        for (int i = 0; i < c.box; ++i)
            answer(keys0[i]);
        const short judged = MOD0709.pogingen;
        services_.sounds.clear();
        answer(c.typed);
        EXPECT_EQ(MOD0709.pogingen, judged + 1);
        EXPECT_EQ(MOD0709.punten, c.right ? c.box + 1 : c.box);
        // The first sound is the verdict. The last one will not do, because a right answer in box
        // 17 is followed by the applause.
        EXPECT_EQ(services_.sounds.at(0).path,
                  c.right ? "geluiden\\laser.wav" : "geluiden\\F0505.wav");
        EXPECT_EQ(w.txtANTWOORD[c.box].Text(), c.shown);
        if (c.box == 4) {
            EXPECT_EQ(w.lblANTWOORD[0].Caption(), c.shown);
        }
        // Box 17 has no next box, so a right answer there is left out of the check on moving on.
        if (c.right && c.box < 17) {
            EXPECT_EQ(MOD0709.huidig, c.box + 1);
            EXPECT_TRUE(w.txtANTWOORD[c.box + 1].hasFocus());
        } else if (!c.right) {
            EXPECT_EQ(MOD0709.huidig, c.box);
            EXPECT_TRUE(w.txtANTWOORD[c.box].hasFocus());
            // The wrong cases in the table are for boxes 0 and 4, which keeps c.box + 1 within the
            // 18 boxes.
            EXPECT_FALSE(w.txtANTWOORD[c.box + 1].Enabled());
        }
        Unload(w);
    }
}

// One wrong try in box 0 and two in box 4 come on top of the 18 right ones, hence 18 of 21. The
// key typed next still lands in the same box, because a wrong answer leaves the focus there.
TEST_F(Sheet31Test, WrongAnswersOnTheWayAreCountedAndStored) {
    open<frmOPGAVE3404>(0);
    for (int i = 0; i < 18; ++i) {
        if (i == 0)
            answer("400,5");
        if (i == 4) {
            answer("9.120");
            answer("9,120");
        }
        answer(keys0[i]);
    }
    EXPECT_EQ(counts(record(), 0), "018/021");
}

TEST_F(Sheet31Test, ClicksAndTheLittleComputerSendTheFocusBackToTheCurrentBox) {
    auto& w = open<frmOPGAVE3404>(0);
    // Seven answers fill boxes 0 to 6, which makes box 7 the current one.
    for (int i = 0; i < 7; ++i)
        answer(keys0[i]);
    click(w.txtANTWOORD[3]);
    EXPECT_TRUE(w.txtANTWOORD[7].hasFocus());
    services_.sounds.clear();
    click(w.picOEFNR);
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\OP0310.wav", SND_ASYNC}}));
    EXPECT_TRUE(w.txtANTWOORD[7].hasFocus());

    for (int i = 7; i < 17; ++i)
        answer(keys0[i]);
    // Box 0 is long done, 16 was just answered and 17 is current itself; a click on any of them
    // must end in 17.
    for (int box : {0, 16, 17}) {
        click(w.txtANTWOORD[box]);
        EXPECT_TRUE(w.txtANTWOORD[17].hasFocus()) << "click on box " << box;
    }
    answer(keys0[17]);
    for (int box : {0, 17}) {
        click(w.txtANTWOORD[box]);
        EXPECT_TRUE(w.cmdEINDE.hasFocus()) << "click on box " << box << " after the end";
    }
    services_.sounds.clear();
    click(w.picOEFNR);
    EXPECT_TRUE(services_.sounds.empty()) << "no replay after the end";
}

// An answered box keeps its answer, and the focus that lands in it, by Shift+Tab or otherwise,
// goes on to the current box; after the end nothing is judged at all.
TEST_F(Sheet31Test, AnAnsweredBoxKeepsItsAnswerAndSendsTheFocusOn) {
    auto& w = open<frmOPGAVE3404>(0);
    answer(keys0[0]);
    answer(keys0[1]);
    const QString answered = w.txtANTWOORD[1].Text();
    press(Qt::Key_Backtab);
    EXPECT_TRUE(w.txtANTWOORD[2].hasFocus());
    w.txtANTWOORD[0].SetFocus();
    EXPECT_TRUE(w.txtANTWOORD[2].hasFocus());
    // The focus is back in box 2, so these keys go there. Box 1 has to keep its text, and without
    // Enter the 9 is not judged.
    press(Qt::Key_Backspace);
    type("9");
    EXPECT_EQ(w.txtANTWOORD[1].Text(), answered);
    EXPECT_EQ(MOD0709.pogingen, 2);
    EXPECT_EQ(MOD0709.huidig, 2);
    EXPECT_FALSE(w.txtANTWOORD[3].Enabled());

    // Takes the 9 away again; otherwise the next key would be added to it and 1200 would be judged
    // as 91200.
    press(Qt::Key_Backspace);
    for (int i = 2; i < 18; ++i)
        answer(keys0[i]);
    ASSERT_EQ(counts(record(), 0), "018/018");
    // Enter in the last box or the one before must not judge again after the end: that would raise
    // the tries above 18 or bring a second applause.
    w.txtANTWOORD[17].SetFocus();
    enter();
    w.txtANTWOORD[16].SetFocus();
    enter();
    EXPECT_EQ(MOD0709.pogingen, 18);
    EXPECT_EQ(counts(record(), 0), "018/018");
    EXPECT_EQ(count("geluiden\\APPLAUSE.wav"), 1);
}

// Tries both ways out, the end button and closing the window. The whole file is compared, so a
// changed date or heading would show as well as a changed count.
TEST_F(Sheet31Test, LeavingBeforeTheEndStoresNothing) {
    const QByteArray before = fileBytes("Jan.dat");
    auto& w = open<frmOPGAVE3404y>(2);
    answer(keys2[0]);
    click(w.cmdEINDE);
    EXPECT_FALSE(game().loaded<frmOPGAVE3404y>());
    EXPECT_FALSE(game().loaded<frmSCOREBORD>());
    EXPECT_EQ(game().top(), &form<frmSTART0709>());
    open<frmOPGAVE3404y>(2);
    closeWindow();
    EXPECT_FALSE(game().loaded<frmOPGAVE3404y>());
    EXPECT_EQ(game().top(), &form<frmSTART0709>());
    EXPECT_EQ(fileBytes("Jan.dat"), before);
}

// Opening does not load the board when toonscore is 0. After the answers it has the exercise as
// its owner yet stays hidden, and the wrong "1" still makes it 18 of 19.
TEST_F(Sheet31Test, WithoutTheBoardTheAnswersAreCountedAllTheSame) {
    MOD0709.toonscore = 0;
    auto& w = open<frmOPGAVE3404x>(1);
    EXPECT_FALSE(game().loaded<frmSCOREBORD>());
    answer("1");
    for (const QString& key : keys1)
        answer(key);
    EXPECT_FALSE(form<frmSCOREBORD>().Visible());
    EXPECT_EQ(form<frmSCOREBORD>().owner(), &w);
    EXPECT_EQ(counts(record(), 1), "018/019");
}

// The numbers of every entry named key in the picture tool's layout table, one list per variant
// in the order of the table.
std::vector<std::vector<int>> toolEntries(const QString& tool, const QString& key) {
    // Takes the value up to the first closing bracket of its own kind. A list in square brackets
    // may therefore hold tuples, but a tuple may not hold another tuple. The quotes belong to the
    // match, so the name must fit entirely.
    const QRegularExpression entry("\"" + key + "\":\\s*(\\([^)]*\\)|\\[[^\\]]*\\])");
    // Reads whole numbers only and drops all grouping: [(1, 2), (3, 4)] becomes 1, 2, 3, 4. The
    // table must hold plain numbers, since a sum or a decimal would fall apart into separate ones.
    const QRegularExpression number("-?\\d+");
    std::vector<std::vector<int>> entries;
    for (auto e = entry.globalMatch(tool); e.hasNext();) {
        std::vector<int> numbers;
        for (auto n = number.globalMatch(e.next().captured(1)); n.hasNext();)
            numbers.push_back(n.next().captured().toInt());
        entries.push_back(numbers);
    }
    return entries;
}

// Left, top, width and height of a control, its left and top taken from dx, dy.
void appendPlace(std::vector<int>& places, const Control& c, int dx = 0, int dy = 0) {
    places.insert(places.end(), {c.Left() - dx, c.Top() - dy, c.Width(), c.Height()});
}

// The picture tool keeps its own copy of the three layouts, to draw the answer lines and pink
// boxes under the windows' boxes; a change on either side alone must show here.
TEST_F(Sheet31Test, ThePictureToolDrawsTheSheetWhereTheWindowsLayTheirBoxes) {
    QFile file(ZS_SOURCE_DIR "/tools/pictures/sheet31.py");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString tool = QString::fromUtf8(file.readAll());
    const auto frames = toolEntries(tool, "frame");
    const auto images = toolEntries(tool, "image");
    const auto boxes = toolEntries(tool, "boxes");
    const auto labels = toolEntries(tool, "labels");
    const auto boxes17 = toolEntries(tool, "box17");
    // Checked before anything is indexed by variant: a renamed key gives an empty list, and the
    // test stops here.
    for (const auto* entries : {&frames, &images, &boxes, &labels, &boxes17})
        ASSERT_EQ(entries->size(), 3u);
    const QRegularExpressionMatch pinkBoxes =
        QRegularExpression("PINK_BOXES = \\(([^)]*)\\)").match(tool);
    ASSERT_TRUE(pinkBoxes.hasMatch());
    std::vector<int> toolPink;
    // An empty part would read as 0, so the list has to end without a comma.
    for (const QString& n : pinkBoxes.captured(1).split(u','))
        toolPink.push_back(n.trimmed().toInt());

    const std::function<Hoofdrekenen&()> windows[] = {
        [this]() -> Hoofdrekenen& { return open<frmOPGAVE3404>(0); },
        [this]() -> Hoofdrekenen& { return open<frmOPGAVE3404x>(1); },
        [this]() -> Hoofdrekenen& { return open<frmOPGAVE3404y>(2); },
    };
    for (std::size_t v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        Hoofdrekenen& w = windows[v]();
        // Boxes 0 to 16 lie in the window but are laid out relative to Frame1, as the tool
        // keeps them; box 17 is laid out in the window, the labels in Frame1.
        const int fx = w.Frame1.Left(), fy = w.Frame1.Top();
        EXPECT_EQ(frames[v], (std::vector<int>{fx, fy}));
        std::vector<int> image, inFrame, total, last, pink;
        appendPlace(image, w.Image1);
        for (int i = 0; i < Hoofdrekenen::vakken - 1; ++i)
            appendPlace(inFrame, w.txtANTWOORD[i], fx, fy);
        for (int i = 0; i < w.lblANTWOORD.Count(); ++i)
            appendPlace(total, w.lblANTWOORD[i]);
        appendPlace(last, w.txtANTWOORD[Hoofdrekenen::vakken - 1]);
        // Collected in rising order and compared as a list, so the tool has to name its pink boxes
        // in rising order too. One list serves all three variants.
        for (int i = 0; i < Hoofdrekenen::vakken; ++i)
            if (w.txtANTWOORD[i].BackColor() == 0x00FFC0FF)
                pink.push_back(i);
        EXPECT_EQ(images[v], image);
        EXPECT_EQ(boxes[v], inFrame);
        EXPECT_EQ(labels[v], total);
        EXPECT_EQ(boxes17[v], last);
        EXPECT_EQ(toolPink, pink);
        Unload(w);
    }
}

} // namespace
