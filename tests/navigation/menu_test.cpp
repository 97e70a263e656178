#include "navigation/frmOPSTART.h"
#include "navigation/frmRESULTATEN.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "proefoefening.h"
#include "support/spel.h"

#include <QDir>
#include <QTemporaryDir>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// Stands for the exercise window of one worksheet and variant; notes what the menu set.
class Geopend final : public Form {
public:
    Geopend() { setCaption("geopend"); }
    // Copies the choice at load time, so a later change in MOD0709 does not alter what the test
    // reads.
    void Form_Load() override {
        blad = MOD0709.blad;
        soort = MOD0709.soort;
        Show();
    }
    short blad = 0, soort = 0;
};

class MenuTest : public SpelTest {
protected:
    void SetUp() override {
        SpelTest::SetUp();
        for (short blad = 1; blad <= 10; ++blad)
            for (short soort = 0; soort < 3; ++soort)
                registreeroefening(blad, soort, [] { form<Geopend>(); });
        // Two names of fifteen characters each, written before the start screen is first asked
        // for. Index 0 is Anna.
        writeFile("spelers.dat", QByteArray("Anna           Nieuwe speler  "));
        form<frmOPSTART>().lstSPELERS.setListIndex(0);
        // Opening the start screen and picking a player may have made sounds; the tests count from
        // here.
        services_.sounds.clear();
    }
    frmSTART0709& menu() { return form<frmSTART0709>(); }
    // Counts only the menu's tune, with exactly these flags, so other sounds do not matter.
    int tunes() const {
        return int(std::count(services_.sounds.begin(), services_.sounds.end(),
                              Sound{"geluiden\\tune1.wav", SND_NODEFAULT}));
    }
    void kiesBlad(int index) { click(form<frmOPSTART>().cmdSTART[index]); }
};

TEST_F(MenuTest, EachWorksheetOffersItsVariantsAndOpensItsExercise) {
    struct Case {
        int button;
        bool variant1, variant2;
        const char* picture;
    };
    const Case cases[] = {
        {0, true, false, "03R.gif"},  {1, true, true, "06R.gif"},   {2, false, false, "08R.gif"},
        {3, false, false, "10R.gif"}, {4, false, false, "17R.gif"}, {5, true, false, "21R.gif"},
        {6, true, false, "24E.gif"},  {7, true, false, "28R.gif"},  {8, false, false, "24R.gif"},
        {9, true, true, "34R.gif"},
    };
    for (const Case& c : cases) {
        kiesBlad(c.button);
        frmSTART0709& m = menu();
        ASSERT_EQ(game().top(), &m) << c.button;
        EXPECT_EQ(MOD0709.blad, c.button + 1);
        EXPECT_EQ(game().window().windowTitle(), "Breinbries...");
        EXPECT_TRUE(m.cmdSOORT[0].Visible());
        EXPECT_EQ(m.cmdSOORT[1].Visible(), c.variant1) << c.button;
        EXPECT_EQ(m.cmdSOORT[2].Visible(), c.variant2) << c.button;
        EXPECT_TRUE(m.cmdSOORT[3].Visible());
        EXPECT_TRUE(m.cmdSCOREBORD.Visible());
        EXPECT_EQ(m.Image1.Picture().toImage(),
                  LoadPicture(QString("figuren/") + c.picture).toImage());
        EXPECT_FALSE(m.Image1.Picture().isNull());

        // The highest variant on offer is the one clicked: 2 for button 1, 1 for button 0 and 0
        // for button 2. This shows that the button's index reaches the exercise as its variant.
        const int last = c.variant2 ? 2 : c.variant1 ? 1 : 0;
        click(m.cmdSOORT[last]);
        ASSERT_TRUE(game().loaded<Geopend>());
        EXPECT_EQ(form<Geopend>().blad, c.button + 1);
        EXPECT_EQ(form<Geopend>().soort, last);
        Unload(form<Geopend>());
        m.Show();
        click(m.cmdSOORT[3]);
        ASSERT_EQ(game().top(), &form<frmOPSTART>());
    }
}

// The start screen is shown without unloading the menu, so the second worksheet meets the buttons
// as the first one left them. Worksheet 2 has three variants and worksheet 7 two, so the third
// button must be hidden again and not merely left alone.
TEST_F(MenuTest, ASheetWithFewerVariantsHidesTheButtonsAnotherSheetShowed) {
    kiesBlad(1);
    EXPECT_TRUE(menu().cmdSOORT[2].Visible());
    menu().cmdSOORT[0].Click();
    Unload(form<Geopend>());
    form<frmOPSTART>().Show();
    kiesBlad(6);
    EXPECT_TRUE(menu().cmdSOORT[1].Visible());
    EXPECT_FALSE(menu().cmdSOORT[2].Visible());
}

TEST_F(MenuTest, TheTunePlaysOnceAfterEachFreshLoad) {
    registreeroefening(1, 0, [] { form<ProefOefening>(); });
    kiesBlad(0);
    EXPECT_EQ(tunes(), 0) << "not before the timer's tick";
    // The timer's interval is 100 ms: 99 is just too early and the next millisecond brings the
    // tick.
    passTime(99);
    EXPECT_EQ(tunes(), 0) << "not before the timer's tick";
    passTime(1);
    EXPECT_EQ(tunes(), 1) << "at the first tick, 100 ms after the menu opened";
    passTime(300);
    EXPECT_EQ(tunes(), 1);
    // The timer stops itself after its tick; otherwise the tune would start again every 100 ms.
    EXPECT_FALSE(menu().Timer1.Enabled());

    form<frmOPSTART>().Show();
    kiesBlad(0);
    passTime(300);
    EXPECT_EQ(tunes(), 1) << "a menu still loaded plays no tune";

    click(menu().cmdSOORT[0]);
    click(form<ProefOefening>().cmdEINDE);
    passTime(300);
    EXPECT_EQ(tunes(), 1) << "nor when an exercise hands back to it";

    // This button unloads the menu, unlike showing the start screen over it, so the next choice
    // loads it afresh and the tune plays a second time.
    click(menu().cmdSOORT[3]);
    EXPECT_FALSE(game().loaded<frmSTART0709>());
    kiesBlad(0);
    passTime(300);
    EXPECT_EQ(tunes(), 2);
}

TEST_F(MenuTest, BackToTheStartScreenAsTheChildLeftIt) {
    kiesBlad(3);
    frmOPSTART& s = form<frmOPSTART>();
    click(menu().cmdSOORT[3]);
    EXPECT_EQ(game().top(), &s);
    EXPECT_FALSE(s.fraSPELERS.Visible());
    EXPECT_TRUE(s.fraOEFENINGEN.Visible());
    // The name keeps the spaces that pad it in the players' file, hence the gap before "speelt.".
    EXPECT_EQ(s.lblBEURT.Caption(), "Anna            speelt.");
    // Leaving the menu does not clear the chosen worksheet; button 3 set it to 4.
    EXPECT_EQ(MOD0709.blad, 4);
}

TEST_F(MenuTest, AMissingWorksheetPictureOpensTheMenuWithAnEmptyPicture) {
    QTemporaryDir elders;
    const QString werkmap = QDir::currentPath();
    // The folder exists but is empty, so only the picture itself is missing. The working folder is
    // put back before the checks, so that a failure there cannot leave it changed.
    QDir(elders.path()).mkdir("figuren");
    QDir::setCurrent(elders.path());
    kiesBlad(2);
    QDir::setCurrent(werkmap);
    EXPECT_EQ(game().top(), &menu());
    EXPECT_TRUE(menu().Image1.Picture().isNull());
}

TEST_F(MenuTest, TheScoreboardButtonShowsThePlayersResults) {
    kiesBlad(0);
    click(menu().cmdSCOREBORD);
    EXPECT_EQ(game().top(), &form<frmRESULTATEN>());
    // The menu stays loaded beneath the results.
    EXPECT_TRUE(game().loaded<frmSTART0709>());
}

} // namespace
