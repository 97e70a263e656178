/*
 * Checks how dataFolder() picks its folder from the environment and how resolvePath() turns the
 * game's Windows-style names into real paths. Names on c: land in the data folder and relative
 * names in the working folder, and an existing file is found whatever the case of the name. The
 * fixture gives each test temporary folders for both and restores the current folder and the
 * environment afterwards.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace platform;

// It stands outside the unnamed namespace because gtest looks PrintTo up in the namespace of the
// argument's type, which for QString is the global one.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Sets an environment variable (or removes it, for nullopt) for the life of the object.
class ScopedEnv {
public:
    // The old value is saved before set() replaces it. nullopt records that the variable did not
    // exist, so the destructor removes it again.
    ScopedEnv(const char* name, std::optional<QString> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name))
                                               : std::nullopt) {
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<QString>& value) {
        if (value)
            qputenv(name_, value->toLocal8Bit());
        else
            qunsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<QString> old_;
};

// A fresh working folder and data folder, with a few files in them.
class PathsTest : public ::testing::Test {
protected:
    PathsTest() : previous_(QDir::currentPath()) { QDir::setCurrent(work_.path()); }
    // This body runs before the members are destroyed, so the process has left work_ by the time
    // that folder is deleted.
    ~PathsTest() override { QDir::setCurrent(previous_); }

    static void touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir work_;
    QTemporaryDir data_;
    // Declared after data_, whose path it needs.
    ScopedEnv env_{"ZOMERSTAP_DATA", data_.path()};

private:
    QString previous_;
};

TEST_F(PathsTest, DataFolderFromTheEnvironment) {
    const QString home = work_.filePath("home");
    const QString xdg = work_.filePath("xdg");
    const QString own = work_.filePath("own");
    // ZOMERSTAP_DATA comes first and is used as it is, XDG_DATA_HOME gets "/zomerstap" added, and
    // with neither set the folder lies under HOME.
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
        const ScopedEnv zomerstapEnv("ZOMERSTAP_DATA", c.zomerstap);
        const ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(dataFolder(), c.folder);
        EXPECT_TRUE(QFileInfo(c.folder).isDir()) << c.folder.toStdString();
        // Several rows share a folder. Removing it makes dataFolder() create it again each time,
        // which the check above depends on.
        QDir(c.folder).removeRecursively();
    }
}

TEST_F(PathsTest, ResolvesTheGamesNames) {
    touch(data_.filePath("jan.dat"));
    touch(work_.filePath("geluiden/applause.wav"));
    touch(work_.filePath("figuren/03r.gif"));
    touch(work_.filePath("Notes.txt"));
    const QString data = data_.path();
    const QString work = work_.path();
    // jan.dat exists, so "c:\\Jan.dat" takes its spelling; Piet.dat does not, so its own spelling
    // is kept. The geluidenx row shows that a name merely beginning with geluiden is not taken for
    // that folder.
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

TEST_F(PathsTest, RunTimeFoldersFallBackToTheProgramsFolder) {
    touch(work_.filePath("geluiden/tune2.wav"));
    const QString program = QCoreApplication::applicationDirPath();
    EXPECT_EQ(resolvePath("geluiden\\tune2.wav"), work_.filePath("geluiden/tune2.wav"));
    // The working folder has no figuren here, so the name resolves beside the program even though
    // the file does not exist.
    EXPECT_EQ(resolvePath("figuren/zz_none.gif"), program + "/figuren/zz_none.gif");
}

} // namespace
