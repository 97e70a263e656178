/*
 * Checks how the game's file names become real paths, which folders are searched, and what the
 * player is told when one is missing. The code under test reads the environment and the working
 * folder, both shared by the whole process, so the fixtures point them at temporary folders and
 * put them back afterwards. Tests about messages create an Application over RecordingServices and
 * read the messages collected there. Tests that loop over a table undo the folders or messages of
 * one row before the next depends on them.
 */
#include "platform/paths.h"

#include "platform/application.h"
#include "support/recording_services.h"

#include <gtest/gtest.h>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace platform;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives. With it a failed comparison shows readable text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Sets an environment variable (or removes it, for nullopt) for the life of the object.
class ScopedEnv {
public:
    // The old value is read before set() overwrites it. Asking first whether the variable exists
    // keeps an empty value apart from an absent one, so the destructor can restore either.
    ScopedEnv(const char* name, std::optional<QString> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name))
                                               : std::nullopt) {
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    // A copy would restore the variable a second time, at the end of its own life.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<QString>& value) {
        if (value)
            qputenv(name_, value->toLocal8Bit());
        else
            qunsetenv(name_);
    }
    // The pointer is kept, not the text, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<QString> old_;
};

// A fresh working folder and data folder, with a few files in them.
class PathsTest : public ::testing::Test {
protected:
    // previous_ is initialised before this body runs, so it holds the folder from before the
    // change.
    PathsTest() : previous_(QDir::currentPath()) { QDir::setCurrent(work_.path()); }
    // Leaves the temporary folder before the members are destroyed, since work_ deletes its folder
    // then.
    ~PathsTest() override { QDir::setCurrent(previous_); }

    // Makes an empty file along with its parent folders. A failed ASSERT returns from this
    // function but does not stop the calling test.
    static void touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir work_;
    QTemporaryDir data_;
    // Declared after data_, whose path it needs, and so also restored before that folder is
    // deleted.
    ScopedEnv env_{"ZOMERSTAP_DATA", data_.path()};

private:
    QString previous_;
};

// The order of preference is ZOMERSTAP_DATA, then XDG_DATA_HOME, then HOME. An empty variable
// counts as absent: "" for the first with xdg set gives xdg/zomerstap, the same as nullopt.
TEST_F(PathsTest, DataFolderFromTheEnvironment) {
    const QString home = work_.filePath("home");
    const QString xdg = work_.filePath("xdg");
    const QString own = work_.filePath("own");
    const struct {
        std::optional<QString> zomerstap;
        std::optional<QString> xdg;
        QString folder;
    } cases[] = {
        {own, xdg, own},
        {"", xdg, xdg + "/zomerstap"},
        {std::nullopt, xdg, xdg + "/zomerstap"},
        {std::nullopt, "", home + "/.local/share/zomerstap"},
        {std::nullopt, std::nullopt, home + "/.local/share/zomerstap"},
    };
    const ScopedEnv homeEnv("HOME", home);
    for (const auto& c : cases) {
        // Hides the fixture's own setting for one row and restores it when the row ends.
        const ScopedEnv zomerstapEnv("ZOMERSTAP_DATA", c.zomerstap);
        const ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(dataFolder(), c.folder);
        EXPECT_TRUE(QFileInfo(c.folder).isDir()) << c.folder.toStdString();
        // The next row may expect the same folder, as the second and third do, and must see
        // dataFolder() create it anew.
        QDir(c.folder).removeRecursively();
    }
}

TEST_F(PathsTest, WithoutHomeThereIsNoDataFolderAndTheStartSaysSo) {
    // An empty HOME put in front of the usual path would point at the root of the disk. The state
    // before is remembered because such a folder may already exist on the machine.
    const bool rootFolderBefore = QFileInfo::exists("/.local/share/zomerstap");
    const ScopedEnv zomerstapEnv("ZOMERSTAP_DATA", std::nullopt);
    const ScopedEnv homeEnv("HOME", std::nullopt);
    const ScopedEnv xdgEnv("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(dataFolder(), "");
    EXPECT_EQ(resolvePath("c:\\spelers.dat"), "");
    EXPECT_EQ(QFileInfo::exists("/.local/share/zomerstap"), rootFolderBefore);
    RecordingServices services;
    Application game(services);
    reportMissingDataFolder();
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains("HOME")) << "says what is missing";
}

// An existing folder gives no message. A plain file in the way gives one, whether it is the folder
// itself or a parent: for file/data the message names file/data as the folder and file as the
// reason.
TEST_F(PathsTest, ADataFolderThatCannotBeMadeIsToldAtStart) {
    touch(work_.filePath("file"));
    const struct {
        QString folder;
        QString message;
    } cases[] = {
        {data_.path(), ""},
        {work_.filePath("file"), "De map " + work_.filePath("file") +
                                     " voor de spelers en hun punten kan niet worden gemaakt: " +
                                     work_.filePath("file") + " is geen map."},
        {work_.filePath("file/data"),
         "De map " + work_.filePath("file/data") +
             " voor de spelers en hun punten kan niet worden gemaakt: " + work_.filePath("file") +
             " is geen map."},
    };
    RecordingServices services;
    Application game(services);
    for (const auto& c : cases) {
        const ScopedEnv zomerstapEnv("ZOMERSTAP_DATA", c.folder);
        services.messages.clear();
        reportMissingDataFolder();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(services.messages.empty());
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u) << c.folder.toStdString();
        // Compares the beginning alone, so the message may go on after the reason.
        EXPECT_TRUE(services.messages[0].text.startsWith(c.message))
            << services.messages[0].text.toStdString();
    }
}

TEST_F(PathsTest, ResolvesTheGamesNames) {
    touch(data_.filePath("jan.dat"));
    touch(work_.filePath("geluiden/applause.wav"));
    touch(work_.filePath("figuren/03r.gif"));
    touch(work_.filePath("Notes.txt"));
    const QString data = data_.path();
    const QString work = work_.path();
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"c:\\spelers.dat", data + "/spelers.dat"},
        {"C:\\Piet.dat", data + "/Piet.dat"},
        {"c:\\Jan.dat", data + "/jan.dat"},
        {"c:\\JAN.DAT", data + "/jan.dat"},
        {"geluiden\\applause.wav", work + "/geluiden/applause.wav"},
        {"geluiden\\Applause.wav", work + "/geluiden/applause.wav"},
        {"geluiden\\APPLAUSE.wav", work + "/geluiden/applause.wav"},
        {"Geluiden\\applause.wav", work + "/geluiden/applause.wav"},
        {"geluiden/tune2.wav", work + "/geluiden/tune2.wav"},
        {"figuren/03R.gif", work + "/figuren/03r.gif"},
        {"figuren\\03R.gif", work + "/figuren/03r.gif"},
        {"notes.TXT", work + "/Notes.txt"},
        {"sub\\new.txt", work + "/sub/new.txt"},
        {"geluidenx\\a.wav", work + "/geluidenx/a.wav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvePath(c.name), c.path) << c.name;
}

// Two XDG data folders of its own, so that nothing installed on the machine is found.
class RuntimeFoldersTest : public PathsTest {
protected:
    // Gives a path without creating the folder, so a test decides which of the places exist.
    QString xdg(int i) const { return xdg_.filePath(QString::number(i)); }

    // Must come before the two variables below, whose initialisers call xdg().
    QTemporaryDir xdg_;
    ScopedEnv home_{"XDG_DATA_HOME", xdg(0)};
    ScopedEnv dirs_{"XDG_DATA_DIRS", xdg(1) + ':' + xdg(2)};
};

TEST_F(RuntimeFoldersTest, SearchedInTheWorkingFolderThenBesideTheProgramThenTheShareFolders) {
    const QDir program(QCoreApplication::applicationDirPath());
    EXPECT_EQ(runtimeSearchPath(),
              QStringList({work_.path(), program.path(),
                           QDir::cleanPath(program.filePath("../share/zomerstap")),
                           xdg(0) + "/zomerstap", xdg(1) + "/zomerstap", xdg(2) + "/zomerstap"}));
}

// The choice is made per folder, not per file: the folders created here are empty, yet the path
// leads into the first one found. If the wanted folder is nowhere, the path falls back to the
// working folder, as in the last row, where just figuren exists.
TEST_F(RuntimeFoldersTest, EachFolderIsTakenFromTheFirstPlaceThatHasIt) {
    const QString work = work_.path();
    const struct {
        QStringList folders;
        const char* name;
        QString path;
    } cases[] = {
        {{}, "geluiden\\tune2.wav", work + "/geluiden/tune2.wav"},
        {{xdg(2) + "/zomerstap/geluiden"},
         "geluiden\\tune2.wav",
         xdg(2) + "/zomerstap/geluiden/tune2.wav"},
        {{xdg(1) + "/zomerstap/geluiden", xdg(2) + "/zomerstap/geluiden"},
         "geluiden\\tune2.wav",
         xdg(1) + "/zomerstap/geluiden/tune2.wav"},
        {{xdg(0) + "/zomerstap/figuren", xdg(1) + "/zomerstap/figuren"},
         "figuren/03R.gif",
         xdg(0) + "/zomerstap/figuren/03R.gif"},
        {{work + "/figuren", xdg(0) + "/zomerstap/figuren"},
         "figuren/03R.gif",
         work + "/figuren/03R.gif"},
        {{xdg(0) + "/zomerstap/figuren"}, "geluiden\\tune2.wav", work + "/geluiden/tune2.wav"},
    };
    for (const auto& c : cases) {
        for (const QString& folder : c.folders)
            QDir().mkpath(folder);
        EXPECT_EQ(resolvePath(c.name), c.path)
            << c.name << " " << c.folders.join(' ').toStdString();
        // A folder left behind would be found by the next row and change its answer.
        for (const QString& folder : c.folders)
            QDir(folder).removeRecursively();
    }
}

TEST_F(RuntimeFoldersTest, AMissingFolderIsToldOnceNamingThePlacesTried) {
    RecordingServices services;
    Application game(services);
    const struct {
        QStringList present;
        QString message;
    } cases[] = {
        {{"geluiden", "figuren"}, ""},
        {{}, "De mappen \"geluiden\" en \"figuren\" zijn niet gevonden."},
        {{"geluiden"}, "De map \"figuren\" is niet gevonden."},
        {{"figuren"}, "De map \"geluiden\" is niet gevonden."},
    };
    for (const auto& c : cases) {
        // The folders are put in the last place searched, so finding them takes a walk through the
        // whole search path.
        for (const QString& folder : c.present)
            QDir(xdg(2)).mkpath("zomerstap/" + folder);
        services.messages.clear();
        reportMissingRuntimeFolders();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(services.messages.empty());
        } else {
            // Two missing folders must still share a single message.
            ASSERT_EQ(services.messages.size(), 1u) << c.message.toStdString();
            const QString text = services.messages[0].text;
            EXPECT_TRUE(text.startsWith(c.message)) << text.toStdString();
            // The line breaks on both sides demand that a place stands on a line of its own, so
            // one that is merely the beginning of a longer path does not count.
            for (const QString& place : runtimeSearchPath())
                EXPECT_TRUE(text.contains('\n' + place + '\n')) << place.toStdString();
            EXPECT_EQ(services.messages[0].title, "Zomerstap");
        }
        QDir(xdg(2)).removeRecursively();
    }
}

} // namespace
