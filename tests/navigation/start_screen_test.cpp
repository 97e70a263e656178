/*
 * Drives the opening form through typed names, clicks and list choices, then checks what it shows,
 * what it writes and which player the global MOD0709 points at. Two kinds of file carry the data:
 * the roster spelers.dat, a run of 15-byte names, and a results file per player of 12 records of
 * 140 bytes. A roster must be written before the first start(), because the form reads it while
 * loading. Sounds and messages land in lists on services_, which several tests clear so that an
 * expectation covers one action.
 */
#include "navigation/frmEINDE.h"
#include "navigation/frmOPSTART.h"
#include "navigation/frmPICTO.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "platform/application.h"
#include "support/spel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLockFile>

using namespace platform;

namespace {

using Sound = RecordingServices::Sound;

// Pads by bytes, not letters, and does not cut a longer name. A non-ASCII name must therefore be
// passed in the roster's one-byte encoding: "Zo\xEB" gets 12 blanks, its UTF-8 form would get 11.
QByteArray padded(const QByteArray& name) {
    return name.leftJustified(15, ' ');
}

class StartScreenTest : public SpelTest {
protected:
    frmOPSTART& start() { return form<frmOPSTART>(); }
    // Goes to whatever holds the focus and does not empty the box first, so the name box must be
    // open, focused and blank.
    void newPlayer(const QString& name) {
        type(name);
        enter();
    }
    // Says nothing of fraOEFENINGEN, which stays visible when the child returns to the list after
    // choosing a player.
    bool choosing() { return start().fraSPELERS.Visible() && !start().fraNIEUWESPELER.Visible(); }
    bool playing() {
        return !start().fraSPELERS.Visible() && start().fraNIEUWESPELER.Visible() &&
               start().fraOEFENINGEN.Visible() && start().lblUITLEG.Visible();
    }
    // Looks through the whole record, so a sound left from an earlier refusal would satisfy it.
    // Loops over several names clear the record before each one.
    bool defaultSoundPlayed() const {
        return std::count(services_.sounds.begin(), services_.sounds.end(), Sound{"", SND_ASYNC}) >
               0;
    }
};

TEST_F(StartScreenTest, WithoutARosterOffersOnlyANewPlayerWithTheNameBoxFocused) {
    frmOPSTART& s = start();
    EXPECT_EQ(game().top(), &s);
    EXPECT_EQ(game().window().windowTitle(), "Zomerstap");
    EXPECT_EQ(MOD0709.toonscore, -1);
    ASSERT_EQ(s.lstSPELERS.ListCount(), 1);
    // List entries keep the width of a roster record: the 13 characters of "Nieuwe speler" are
    // followed by two blanks.
    EXPECT_EQ(s.lstSPELERS.List(0), "Nieuwe speler  ");
    EXPECT_EQ(s.lstSPELERS.ListIndex(), 0);
    EXPECT_TRUE(s.txtNAAM.Visible());
    EXPECT_TRUE(s.lblNAAM.Visible());
    EXPECT_TRUE(s.txtNAAM.hasFocus());
    EXPECT_TRUE(choosing());
    EXPECT_FALSE(s.fraOEFENINGEN.Visible());
    EXPECT_EQ(services_.sounds, (std::vector<Sound>{{"geluiden\\tune2.wav", SND_ASYNC}}));
    EXPECT_EQ(fileBytes("spelers.dat"), QByteArray()) << "the missing roster is created empty";
    EXPECT_TRUE(QFile::exists(dataPath("spelers.dat")));
}

TEST_F(StartScreenTest, NamesGoOnTopOfTheRosterEachWithABlankResultsFile) {
    start();
    for (const char* name : {"A", "B", "C"}) {
        newPlayer(name);
        ASSERT_TRUE(playing()) << name;
        EXPECT_EQ(start().lblBEURT.Caption(), QString(name) + " speelt.");
        EXPECT_EQ(MOD0709.spelerpad, QString("c:\\") + name);
        start().cmdNIEUWESPELER.Click();
        ASSERT_TRUE(choosing());
        // The last entry is the "Nieuwe speler" one; choosing it opens the name box for the next
        // round.
        start().lstSPELERS.setListIndex(start().lstSPELERS.ListCount() - 1);
    }
    // A new name goes in front and "Nieuwe speler" stays last, so A, B, C end up reversed.
    EXPECT_EQ(fileBytes("spelers.dat"),
              padded("C") + padded("B") + padded("A") + "Nieuwe speler  ");
    EXPECT_EQ(fileBytes("spelers.dat").size(), 60);
    for (const char* name : {"A.dat", "B.dat", "C.dat"})
        EXPECT_EQ(fileBytes(name), QByteArray(1680, ' ')) << name;
}

TEST_F(StartScreenTest, ARosterIsListedInOrderWithNothingChosen) {
    writeFile("spelers.dat", padded("Femke") + padded("Joris") + "Nieuwe speler  ");
    frmOPSTART& s = start();
    ASSERT_EQ(s.lstSPELERS.ListCount(), 3);
    EXPECT_EQ(s.lstSPELERS.List(0), "Femke          ");
    EXPECT_EQ(s.lstSPELERS.List(1), "Joris          ");
    EXPECT_EQ(s.lstSPELERS.ListIndex(), -1);
    EXPECT_FALSE(s.txtNAAM.Visible());
    EXPECT_EQ(MOD0709.spelerpad, "");

    s.lstSPELERS.setListIndex(1);
    EXPECT_TRUE(playing());
    EXPECT_EQ(s.lblBEURT.Caption(), "Joris           speelt.") << "the padding stays";
    EXPECT_EQ(MOD0709.spelerpad, "c:\\Joris");
}

TEST_F(StartScreenTest, DamagedOrOverlongRostersAreReadSafely) {
    struct Case {
        QByteArray roster;
        int entries;
        QString first;
    };
    QByteArray hundredAndOne;
    for (int i = 0; i < 101; ++i)
        hundredAndOne += padded("Kind" + QByteArray::number(i));
    // Whole records are counted: 5 or 14 bytes hold none, so the list falls back to its fixed
    // entry; 18 bytes hold one and the 3 left over are dropped; 101 records stop at the limit of
    // 100.
    const Case cases[] = {
        {"Femke", 1, "Nieuwe speler  "},
        {QByteArray(14, 'x'), 1, "Nieuwe speler  "},
        {padded("Femke") + "Jor", 1, "Femke          "},
        {hundredAndOne, 100, "Kind0          "},
    };
    for (const Case& c : cases) {
        writeFile("spelers.dat", c.roster);
        // The form loads once and is reused by later rounds, so the roster has to be reread by
        // this call for a new case to reach the list.
        laadspelers();
        ListBox& list = start().lstSPELERS;
        EXPECT_EQ(list.ListCount(), c.entries) << c.roster.left(20).constData();
        EXPECT_EQ(list.List(0), c.first) << c.roster.left(20).constData();
    }
    EXPECT_EQ(fileBytes("spelers.dat"), hundredAndOne) << "reading changes nothing";
}

TEST_F(StartScreenTest, ALeadingBlankStaysInTheListButNotInTheFileName) {
    start();
    newPlayer(" Sam");
    // The list shows the name as typed, the roster pads it to 15 bytes and the path trims it:
    // three forms of one name.
    EXPECT_EQ(start().lstSPELERS.List(0), " Sam");
    EXPECT_EQ(fileBytes("spelers.dat"), padded(" Sam") + "Nieuwe speler  ");
    EXPECT_EQ(MOD0709.spelerpad, "c:\\Sam");
    EXPECT_EQ(fileBytes("Sam.dat"), QByteArray(1680, ' '));
}

TEST_F(StartScreenTest, RefusedNamesStayInTheBoxWithTheDefaultSoundAndNothingWritten) {
    // The groups are characters with a meaning in Windows paths, device names in either case and
    // with outer blanks, names that are blank, the text of the fixed list entry, and control,
    // invisible or no-break characters.
    const QString refused[] = {"a/b",
                               "a\\b",
                               "c:d",
                               "a*",
                               "wie?",
                               "\"x\"",
                               "<x",
                               "x>",
                               "a|b",
                               "CON",
                               "nul ",
                               "Com1",
                               "lpt9",
                               "   ",
                               "",
                               "Nieuwe speler",
                               "  nieuwe SPELER",
                               "Jan\u00A0",
                               "Ja\u00ADn",
                               "Ja\u200Bn",
                               "Ja\uFEFFn",
                               "Jan\x7F",
                               "J\tan",
                               "Jan\u0085"};
    start();
    for (const QString& name : refused) {
        services_.sounds.clear();
        start().txtNAAM.setText(name);
        enter();
        EXPECT_EQ(start().txtNAAM.Text(), name);
        EXPECT_TRUE(start().txtNAAM.Visible()) << name.toStdString();
        EXPECT_TRUE(defaultSoundPlayed()) << name.toStdString();
        EXPECT_EQ(start().lstSPELERS.ListCount(), 1) << name.toStdString();
    }
    EXPECT_EQ(fileBytes("spelers.dat"), QByteArray());
    // The whole folder is listed so that a results file under a shortened or altered name would
    // show up too.
    EXPECT_EQ(QDir(data_.path()).entryList(QDir::Files), QStringList{"spelers.dat"});
    EXPECT_EQ(MOD0709.spelerpad, "");
}

TEST_F(StartScreenTest, NoNameMakesTheRosterItsResultsFile) {
    // A player's results file is the name plus .dat, so a player called "spelers" would share the
    // roster's file, and names and results would overwrite one another.
    const QByteArray roster = padded("Femke") + padded("spelers") + "Nieuwe speler  ";
    writeFile("spelers.dat", roster);
    frmOPSTART& s = start();
    s.lstSPELERS.setListIndex(1);
    EXPECT_TRUE(choosing()) << "a hand-edited entry naming the roster opens nothing";
    EXPECT_EQ(MOD0709.spelerpad, "");
    s.lstSPELERS.setListIndex(2);
    for (const QString name : {"Spelers", " SPELERS ", "spelers", "sPeLeRs  "}) {
        services_.sounds.clear();
        s.txtNAAM.setText(name);
        enter();
        EXPECT_TRUE(defaultSoundPlayed()) << name.toStdString();
        EXPECT_EQ(s.lstSPELERS.ListCount(), 3) << name.toStdString();
    }
    EXPECT_EQ(fileBytes("spelers.dat"), roster);
    EXPECT_EQ(MOD0709.spelerpad, "");

    s.txtNAAM.setText("Spelers2");
    enter();
    EXPECT_TRUE(playing()) << "only the roster's own name is refused";
    EXPECT_EQ(fileBytes("Spelers2.dat"), QByteArray(1680, ' '));
}

TEST_F(StartScreenTest, NamesThatTheRosterCannotHoldAreRefused) {
    start();
    start().txtNAAM.setText("Zoë€");
    enter();
    EXPECT_EQ(start().lstSPELERS.ListCount(), 2) << "Windows-1252 holds ë and €";
    // The two special letters take one byte each, ë as EB and € as 80, so 4 bytes of name leave 11
    // blanks.
    EXPECT_EQ(fileBytes("spelers.dat").left(15), QByteArray("Zo\xEB\x80           "));

    start().cmdNIEUWESPELER.Click();
    start().lstSPELERS.setListIndex(1);
    start().txtNAAM.setText("Łucja");
    enter();
    EXPECT_EQ(start().lstSPELERS.ListCount(), 2);
    EXPECT_TRUE(defaultSoundPlayed());

    EXPECT_EQ(start().txtNAAM.MaxLength(), 15);
    start().txtNAAM.setText(QString());
    type("Maximiliaantjes16");
    EXPECT_EQ(start().txtNAAM.Text(), "Maximiliaantjes");
}

// Every character is typed into the name box, also one the roster cannot hold: the name is
// then refused as a whole, never stored short of a letter under another child's name.
TEST_F(StartScreenTest, ATypedNameWithALetterTheRosterCannotHoldIsRefusedWhole) {
    // A commit event carries finished text without key presses, so it reaches the box by another
    // route than type().
    const auto byInputMethod = [](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    struct Case {
        const char* name;
        bool composed;
    };
    start();
    // The first four hold a letter outside Windows-1252, with Ayşe sent once by each route; the
    // emoji lies outside the 16-bit range and arrives as a surrogate pair.
    for (const Case& c : {Case{"Ayşe", false}, Case{"Łukasz", false}, Case{"Ĳsbrand", false},
                          Case{"Ayşe", true}, Case{"Jan😀", false}}) {
        const QString name = QString(c.name);
        SCOPED_TRACE(testing::Message() << c.name << (c.composed ? " composed" : ""));
        services_.sounds.clear();
        start().txtNAAM.setText(QString());
        if (c.composed)
            byInputMethod(name);
        else
            type(name);
        EXPECT_EQ(start().txtNAAM.Text(), name);
        enter();
        EXPECT_TRUE(defaultSoundPlayed());
        EXPECT_EQ(start().txtNAAM.Text(), name);
        EXPECT_TRUE(choosing());
        EXPECT_EQ(start().lstSPELERS.ListCount(), 1);
    }
    EXPECT_EQ(fileBytes("spelers.dat"), QByteArray());
    EXPECT_EQ(QDir(data_.path()).entryList(QDir::Files), QStringList{"spelers.dat"});

    start().txtNAAM.setText(QString());
    newPlayer("Zoë");
    EXPECT_TRUE(playing());
    EXPECT_EQ(fileBytes("spelers.dat"), padded("Zo\xEB") + "Nieuwe speler  ");
    EXPECT_EQ(fileBytes("Zoë.dat"), QByteArray(1680, ' '));
}

TEST_F(StartScreenTest, ANameAlreadyListedChoosesThatPlayerAndKeepsTheResults) {
    const QByteArray results = QByteArray(140, 'r') + QByteArray(1540, ' ');
    writeFile("spelers.dat", padded("Femke") + "Nieuwe speler  ");
    writeFile("Femke.dat", results);
    start().lstSPELERS.setListIndex(1);
    newPlayer("  FEMKE ");
    EXPECT_TRUE(playing());
    EXPECT_EQ(start().lstSPELERS.ListCount(), 2);
    EXPECT_EQ(start().lstSPELERS.ListIndex(), 0);
    // The listed spelling decides the path, not the typed one: "  FEMKE " matches without regard
    // to case or outer blanks and selects Femke.
    EXPECT_EQ(MOD0709.spelerpad, "c:\\Femke");
    EXPECT_EQ(fileBytes("spelers.dat"), padded("Femke") + "Nieuwe speler  ");
    EXPECT_EQ(fileBytes("Femke.dat"), results);
    EXPECT_FALSE(start().txtNAAM.Visible());
}

TEST_F(StartScreenTest, AResultsFileLeftFromAnEarlierRosterKeepsItsRecords) {
    // Two of the 12 records exist, 280 bytes. The file is lengthened by 1400 blanks to 1680, and
    // the records already there are not blanked.
    const QByteArray short_ = QByteArray(140, 'a') + QByteArray(140, 'b');
    writeFile("Tim.dat", short_);
    start();
    newPlayer("Tim");
    EXPECT_EQ(fileBytes("Tim.dat"), short_ + QByteArray(1400, ' '));
}

TEST_F(StartScreenTest, AHandEditedEntryThatLeadsOutsideTheDataFolderChoosesNothing) {
    // The list takes these entries, but choosing one applies a check like that for typed names:
    // "../x" would lead to the parent folder and CON is a Windows device name.
    writeFile("spelers.dat", padded("../x") + padded("CON") + "Nieuwe speler  ");
    frmOPSTART& s = start();
    for (int i : {0, 1}) {
        s.lstSPELERS.setListIndex(i);
        EXPECT_TRUE(choosing()) << i;
        EXPECT_EQ(MOD0709.spelerpad, "");
    }
}

TEST_F(StartScreenTest, TheListTakesAtMostAHundredEntries) {
    QByteArray roster;
    for (int i = 0; i < 99; ++i)
        roster += padded("Kind" + QByteArray::number(i));
    // 99 names plus the fixed entry fill the list to 100, so one more name would be the 101st
    // record.
    writeFile("spelers.dat", roster + "Nieuwe speler  ");
    start().lstSPELERS.setListIndex(99);
    newPlayer("Nog een");
    EXPECT_EQ(start().lstSPELERS.ListCount(), 100);
    EXPECT_TRUE(defaultSoundPlayed());
    EXPECT_EQ(fileBytes("spelers.dat"), roster + "Nieuwe speler  ");
    EXPECT_FALSE(QFile::exists(dataPath("Nog een.dat")));
}

TEST_F(StartScreenTest, OtherPlayerShowsTheListAgainAndKeepsThePlayerUntilAnotherIsChosen) {
    writeFile("spelers.dat", padded("Femke") + padded("Joris") + "Nieuwe speler  ");
    frmOPSTART& s = start();
    s.lstSPELERS.setListIndex(0);
    click(s.cmdNIEUWESPELER);
    EXPECT_TRUE(choosing());
    EXPECT_TRUE(s.fraOEFENINGEN.Visible()) << "the worksheets stay";
    EXPECT_TRUE(s.lblUITLEG.Visible());
    EXPECT_EQ(MOD0709.spelerpad, "c:\\Femke");

    s.lstSPELERS.setListIndex(2);
    EXPECT_TRUE(s.txtNAAM.Visible());
    // Choosing a listed player while the name box is open switches the path at once but does not
    // close the box.
    s.lstSPELERS.setListIndex(1);
    EXPECT_EQ(MOD0709.spelerpad, "c:\\Joris");
    click(s.cmdNIEUWESPELER);
    EXPECT_TRUE(s.txtNAAM.Visible()) << "the name box stays open until a name is entered";
}

TEST_F(StartScreenTest, AnUnusableRosterIsReportedAndTheChildStillGetsIn) {
    // A folder under the roster's name makes opening it as a file fail, whatever the rights of the
    // user running the tests.
    QDir(data_.path()).mkdir("spelers.dat");
    frmOPSTART& s = start();
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_TRUE(services_.messages[0].text.contains(dataPath("spelers.dat")));
    EXPECT_TRUE(services_.messages[0].text.contains("kan niet worden geopend"));
    EXPECT_EQ(services_.messages[0].title, "Zomerstap");
    EXPECT_EQ(s.lstSPELERS.List(0), "Nieuwe speler  ");

    newPlayer("Anna");
    // The first message came from reading the roster at load, this one from storing the new name;
    // play still goes on, with a results file for the child.
    EXPECT_EQ(services_.messages.size(), 2u);
    EXPECT_TRUE(services_.messages[1].text.contains("niet bewaard"));
    EXPECT_TRUE(playing());
    EXPECT_EQ(fileBytes("Anna.dat"), QByteArray(1680, ' '));
    EXPECT_TRUE(QFileInfo(dataPath("spelers.dat")).isDir());
}

TEST_F(StartScreenTest, AResultsFileThatCannotBeMadeIsReported) {
    QDir(data_.path()).mkdir("Anna.dat");
    start();
    newPlayer("Anna");
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_TRUE(services_.messages[0].text.contains(dataPath("Anna.dat")));
    EXPECT_TRUE(playing());
    MOD0709.punten = 1;
    bewaarresultaat(1, 0);
    EXPECT_EQ(services_.messages.size(), 2u);
    EXPECT_TRUE(
        services_.messages[1].text.contains("De punten van deze oefening zijn niet bewaard."));
}

TEST_F(StartScreenTest, ANewNameGoesOnTopOfTheRosterAsAnotherProgramLeftIt) {
    writeFile("spelers.dat", padded("Femke") + "Nieuwe speler  ");
    frmOPSTART& s = start();
    // Meanwhile a second program on the same folder adds Joris, then ANNA.
    writeFile("spelers.dat",
              padded("ANNA") + padded("Joris") + padded("Femke") + "Nieuwe speler  ");
    // The form still shows the two entries it read at loading, so index 1 is "Nieuwe speler" here,
    // though the file by now has Joris there.
    s.lstSPELERS.setListIndex(1);
    newPlayer("Anna");
    // Storing starts from the file as it is now, not from the list on screen: Joris is kept, ANNA
    // gives way to Anna because case is ignored, and the list then follows the file.
    EXPECT_EQ(fileBytes("spelers.dat"),
              padded("Anna") + padded("Joris") + padded("Femke") + "Nieuwe speler  ")
        << "each name once, the newest first";
    ASSERT_EQ(s.lstSPELERS.ListCount(), 4) << "the list shows what is stored";
    EXPECT_EQ(s.lstSPELERS.List(0), "Anna");
    EXPECT_EQ(s.lstSPELERS.List(1), padded("Joris"));
    EXPECT_EQ(s.lstSPELERS.List(3), "Nieuwe speler  ");
    EXPECT_TRUE(playing());
    EXPECT_EQ(MOD0709.spelerpad, "c:\\Anna");
}

TEST_F(StartScreenTest, LeftoversOfCutOffWritesAreRemovedAtStart) {
    // A leftover is a name ending in .dat followed by a full stop and six ASCII letters or digits.
    const QStringList leftovers = {"spelers.dat.Ab12Cd", "Anna.dat.q9W8e7", "Zoë.dat.000000"};
    // Besides the real Anna.dat, the near misses break one part of that pattern each: another
    // extension, three or seven characters at the end, nothing in front of .dat, and a letter
    // outside ASCII.
    const QStringList kept = {"Anna.dat",         "notes.txt.abcdef", "Anna.dat.abc",
                              "Anna.dat.abcdefg", ".dat.Ab12Cd",      "Anna.dat.Ab12Cé"};
    for (const QString& name : leftovers + kept)
        writeFile(name, "x");
    start();
    QStringList expected = kept + QStringList{"spelers.dat"};
    expected.sort();
    // Hidden files are included because on Unix systems .dat.Ab12Cd counts as hidden and would
    // otherwise be missing from the listing.
    EXPECT_EQ(QDir(data_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

TEST_F(StartScreenTest, LeftoversStayWhileAnotherProgramHoldsTheLock) {
    writeFile("Anna.dat.q9W8e7", "x");
    // A leftover could be a write still under way in the program that holds the lock, so nothing
    // is removed without it.
    QLockFile other(dataPath("zomerstap.lock"));
    ASSERT_TRUE(other.tryLock(0));
    start();
    EXPECT_TRUE(QFile::exists(dataPath("Anna.dat.q9W8e7")));
}

TEST_F(StartScreenTest, AStoreWaitsForAnotherProgramThenTellsTheFolderIsBusy) {
    writeFile("Anna.dat", QByteArray(1680, ' '));
    start();
    QLockFile other(dataPath("zomerstap.lock"));
    ASSERT_TRUE(other.tryLock(0));
    MOD0709.spelerpad = "c:\\Anna";
    MOD0709.punten = 3;
    bewaarresultaat(1, 0);
    EXPECT_EQ(fileBytes("Anna.dat"), QByteArray(1680, ' '));
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text,
              "De map " + data_.path() +
                  " is bezet: een ander programma bewaart er gegevens. De punten van deze "
                  "oefening zijn niet bewaard.");
    // The refused store leaves the points in MOD0709, so the same call succeeds once the lock is
    // free.
    other.unlock();
    bewaarresultaat(1, 0);
    // The points stand as three digits from offset 20 of the first record, so 3 is written as 003.
    EXPECT_EQ(fileBytes("Anna.dat").mid(20, 3), "003");
}

TEST_F(StartScreenTest, ThePointsBoardOptionLastsForTheRun) {
    frmOPSTART& s = start();
    EXPECT_TRUE(s.optSCORE[0].Value());
    click(s.optSCORE[1]);
    EXPECT_EQ(MOD0709.toonscore, 0);
    click(s.optSCORE[0]);
    EXPECT_EQ(MOD0709.toonscore, -1);
}

TEST_F(StartScreenTest, TheHelpAndTheFarewellOpenOverTheStartScreen) {
    frmOPSTART& s = start();
    click(s.Command1);
    EXPECT_EQ(game().top(), &form<frmPICTO>());
    Unload(form<frmPICTO>());
    EXPECT_EQ(game().top(), &s);

    // newPlayer() types into the focused control, and the help button was the last thing clicked,
    // so the name box needs the focus back first.
    click(s.txtNAAM);
    newPlayer("Anna");
    ASSERT_TRUE(playing());
    // Button 10 is the one for stopping; it opens the farewell while the start screen stays
    // loaded, and does not pass through the menu form.
    click(s.cmdSTART[10]);
    EXPECT_TRUE(game().loaded<frmEINDE>());
    EXPECT_TRUE(game().loaded<frmOPSTART>());
    EXPECT_FALSE(game().loaded<frmSTART0709>());
}

TEST_F(StartScreenTest, TheWorksheetButtonsShowTheirLittleComputersAndCaptions) {
    const char* captions[] = {"Blaadje 2",  "Blaadje 5",  "Blaadje 7",  "Blaadje 9",  "Blaadje 15",
                              "Blaadje 19", "Blaadje 22", "Blaadje 26", "Blaadje 29", "Blaadje 31"};
    frmOPSTART& s = start();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(s.cmdSTART[i].Caption(), captions[i]);
        EXPECT_FALSE(s.cmdSTART[i].Picture().isNull()) << i;
    }
    EXPECT_NE(s.cmdSTART[0].Picture().toImage(), s.cmdSTART[9].Picture().toImage());
    EXPECT_EQ(s.cmdSTART[10].Caption(), "Ik wil stoppen met spelen.");
}

} // namespace
