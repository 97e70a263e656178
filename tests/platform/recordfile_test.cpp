/*
 * Exercises RecordFile, which keeps fixed-length records numbered from 1, by comparing what get,
 * count and error report with the raw bytes on disk. Most tests work in a temporary folder, where
 * write and read go round RecordFile to set up and inspect the file. Records given to put reach
 * the disk at close, so the writing failures are provoked between those two calls: a vanished
 * folder, a size limit, a full or read-only disk. The last test kills a child process during close
 * and checks that the old file is still whole.
 */
#include "platform/recordfile.h"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>

using namespace platform;

// GoogleTest finds this overload by argument-dependent lookup, so it stands in the global
// namespace like QString itself. Failed comparisons then show the text instead of raw bytes.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class RecordFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = "spelers.dat") const { return folder_.filePath(name); }

    // Replaces the whole file. The assertions need a void function, and a failure leaves only this
    // helper: the calling test goes on.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The marker tells an absent file from an empty one, which gives "".
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder_;
};

// Limits the size of the files this process writes, for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};

// Rewrites a results file in a process that may write only 100 bytes to a file.
void rewriteWithFileSizeLimit(const QString& path) {
    // SIGXFSZ dumps core by default; a limit of zero keeps the dying process from leaving a core
    // file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    RecordFile file(path, 140);
    if (file.open()) {
        for (int n = 1; n <= 20; ++n)
            file.put(n, "bl.  2    ");
        // Set after the puts so that it bears on the writing in close: 20 records of 140 bytes are
        // 2800 bytes, far over 100.
        const FileSizeLimit limit(100);
        file.close();
    }
    // Reached only if the signal did not end the process; a normal exit then fails the
    // KilledBySignal check.
    std::exit(0);
}

TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmpty) {
    RecordFile file(path(), 15);
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(file.count(), 0);
    // A record past the end reads as blanks of the full record length, not as an empty string.
    EXPECT_EQ(file.get(1), QString(15, u' '));
    EXPECT_TRUE(file.close());
    EXPECT_EQ(read(path()), "");
}

TEST_F(RecordFileTest, CountsWholeRecordsOnly) {
    // The count is the size divided by the record length, rounded down: 1679 bytes of 140 give 11
    // records, 1680 and 1681 give 12.
    const struct {
        int bytes;
        int recordLength;
        int count;
    } cases[] = {{0, 15, 0},  {14, 15, 0},     {15, 15, 1},     {29, 15, 1},
                 {30, 15, 2}, {1680, 140, 12}, {1681, 140, 12}, {1679, 140, 11}};
    for (const auto& c : cases) {
        write(path(), QByteArray(c.bytes, 'x'));
        RecordFile file(path(), c.recordLength);
        ASSERT_TRUE(file.open());
        EXPECT_EQ(file.count(), c.count) << c.bytes << " bytes";
        // Loose bytes at the end are not handed out as a record: with 29 bytes, record 2 has 14 of
        // its 15 bytes but still reads as blanks.
        EXPECT_EQ(file.get(c.count + 1), QString(c.recordLength, u' ')) << c.bytes << " bytes";
    }
}

TEST_F(RecordFileTest, ReadsRecordsByNumber) {
    // Three records of 15 bytes without separators. The byte e9 is one character in the code page,
    // so the second record is 15 characters long as well.
    write(path(), QByteArray("Jan            Andr\xe9          Nieuwe speler  "));
    RecordFile file(path(), 15);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.count(), 3);
    EXPECT_EQ(file.get(1), "Jan            ");
    EXPECT_EQ(file.get(2), QString::fromUtf8("Andr\u00e9          "));
    EXPECT_EQ(file.get(3), "Nieuwe speler  ");
    // Numbering starts at 1, so 0 is out of range and gives blanks too.
    EXPECT_EQ(file.get(0), QString(15, u' '));
}

TEST_F(RecordFileTest, WritesExactBytes) {
    // Record n fills bytes (n - 1) * 15 up to n * 15, so putting record 3 in an empty file first
    // needs 30 blanks. Text is padded or cut to 15 bytes, and a character outside the code page
    // becomes one question mark, even when it takes two UTF-16 units. In the last two cases five
    // loose bytes follow record 1: putting record 1 keeps them, putting record 2 replaces them.
    const struct {
        const char* name;
        QByteArray before;
        int record;
        QString text;
        QByteArray after;
    } cases[] = {
        {"padded", "", 1, "Jan", "Jan            "},
        {"cut", "", 1, "Nieuwe speler  en meer", "Nieuwe speler  "},
        {"one byte a character", "", 1, QString::fromUtf8("Andr\u00e9 \u20ac"),
         "Andr\xe9 \x80        "},
        {"outside the code page", "", 1, QString::fromUtf8("\u0104\U0001F600"), "??             "},
        {"gap filled with blanks", "", 3, "C", QByteArray(30, ' ') + "C              "},
        {"other records untouched", "AAAAAAAAAAAAAAABBBBBBBBBBBBBBBCCCCCCCCCCCCCCC", 2, "x",
         "AAAAAAAAAAAAAAAx              CCCCCCCCCCCCCCC"},
        {"partial end kept", "AAAAAAAAAAAAAAABBBBB", 1, "x", "x              BBBBB"},
        {"partial end overwritten", "AAAAAAAAAAAAAAABBBBB", 2, "x",
         "AAAAAAAAAAAAAAAx              "},
    };
    for (const auto& c : cases) {
        write(path(), c.before);
        RecordFile file(path(), 15);
        ASSERT_TRUE(file.open());
        file.put(c.record, c.text);
        EXPECT_TRUE(file.close()) << c.name;
        EXPECT_EQ(read(path()), c.after) << c.name;
    }
}

TEST_F(RecordFileTest, WritesNothingWhenNothingWasPut) {
    write(path(), "AAAAAAAAAAAAAAABB");
    RecordFile file(path(), 15);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.get(1), "AAAAAAAAAAAAAAA");
    // Changes the file behind the open RecordFile. If close wrote back what was read earlier, this
    // text would be lost.
    write(path(), "changed meanwhile");
    EXPECT_TRUE(file.close());
    EXPECT_EQ(read(path()), "changed meanwhile");
}

TEST_F(RecordFileTest, OpeningFails) {
    // An ordinary file standing where a folder is needed. The message names this file even when
    // the path goes on through a folder below it.
    write(path("plain"), "x");
    QDir(folder_.path()).mkdir("folder");
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {path("plain/spelers.dat"), path("plain") + " is geen map"},
        {path("plain/deeper/spelers.dat"), path("plain") + " is geen map"},
        {path("missing/spelers.dat"), "de map bestaat niet"},
        {path("folder"), "er staat een map met die naam"},
        {"", ""},
    };
    for (const auto& c : cases) {
        RecordFile file(c.path, 15);
        EXPECT_FALSE(file.open());
        EXPECT_EQ(
            file.error(),
            c.path.isEmpty()
                ? "Er is geen map voor de bestanden van de spelers."
                : QString("Het bestand %1 kan niet worden geopend: %2.").arg(c.path, c.reason));
    }
}

TEST_F(RecordFileTest, WritingIntoAVanishedFolderFails) {
    const QString inner = path("sub/spelers.dat");
    QDir().mkpath(path("sub"));
    write(inner, "Jan            ");
    RecordFile file(inner, 15);
    ASSERT_TRUE(file.open());
    file.put(2, "Piet");
    // The folder goes after open and put have succeeded, so close is the call that has to notice
    // and report it.
    QDir(path("sub")).removeRecursively();
    EXPECT_FALSE(file.close());
    EXPECT_EQ(file.error(),
              "Het bestand " + inner + " kan niet worden geschreven: de map bestaat niet.");
}

TEST_F(RecordFileTest, AWriteCutShortLeavesTheOldFile) {
    // Twelve blank records of 140 bytes; the twenty put below would make the file 2800 bytes.
    const QByteArray old(1680, ' ');
    write(path(), old);
    RecordFile file(path(), 140);
    ASSERT_TRUE(file.open());
    for (int n = 1; n <= 20; ++n)
        file.put(n, "bl.  2    ");
    // With the signal ignored, a write over the limit fails with an error that close can report,
    // instead of ending the test program.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    {
        // The inner block ends the limit before the checks, so it does not touch other files the
        // program writes.
        const FileSizeLimit limit(100);
        EXPECT_FALSE(file.close());
    }
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(read(path()), old);
    EXPECT_EQ(file.error(),
              "Het bestand " + path() + " kan niet worden geschreven: het bestand wordt te groot.");
    // No half-written temporary file may stay behind next to the old one.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"spelers.dat"});
}

// A small disk of its own for the life of the object, where the system lets this process mount
// one (as root); mounted() tells whether it did.
class SmallDisk {
public:
    explicit SmallDisk(const QString& at) : at_(at) {
        // execute gives the exit code of the command, or a negative number if it could not be run,
        // so only 0 means mounted.
        mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", at_}) == 0;
    }
    ~SmallDisk() {
        // A local SmallDisk is destroyed before the fixture's folder_, so the disk is unmounted
        // before the folder under it is removed.
        if (mounted_)
            QProcess::execute("umount", {at_});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() { return QProcess::execute("mount", {"-o", "remount,ro", at_}) == 0; }

private:
    QString at_;
    bool mounted_ = false;
};

TEST_F(RecordFileTest, AFullDiskAndADiskThatMayOnlyBeReadAreToldSo) {
    QDir(folder_.path()).mkdir("disk");
    SmallDisk disk(path("disk"));
    if (!disk.mounted())
        GTEST_SKIP() << "this process may not mount a disk";
    const QString existing = path("disk/spelers.dat");
    write(existing, "Jan            ");
    // Takes 60 of the 64 KiB, leaving at most 4 KiB.
    write(path("disk/filler"), QByteArray(60 * 1024, 'x'));
    RecordFile full(path("disk/Anna.dat"), 140);
    ASSERT_TRUE(full.open());
    // Record 100 makes the file 100 * 140 = 14,000 bytes long, which no longer fits.
    full.put(100, "x");
    EXPECT_FALSE(full.close());
    EXPECT_EQ(full.error(), "Het bestand " + path("disk/Anna.dat") +
                                " kan niet worden geschreven: de schijf is vol.");
    // Makes room again, so that the next failures come from the read-only mount and not from lack
    // of space.
    QFile::remove(path("disk/filler"));

    ASSERT_TRUE(disk.makeReadOnly());
    RecordFile roster(existing, 15);
    // An existing file can still be opened for its records; the refusal comes at close, when the
    // new record has to be written.
    ASSERT_TRUE(roster.open());
    roster.put(2, "Piet");
    EXPECT_FALSE(roster.close());
    EXPECT_EQ(roster.error(),
              "Het bestand " + existing +
                  " kan niet worden geschreven: de schijf mag alleen gelezen worden.");
    EXPECT_EQ(read(existing), "Jan            ");
    // This file would have to be created, so here open itself fails and the message speaks of
    // opening.
    RecordFile missing(path("disk/Bert.dat"), 140);
    EXPECT_FALSE(missing.open());
    EXPECT_EQ(missing.error(),
              "Het bestand " + path("disk/Bert.dat") +
                  " kan niet worden geopend: de schijf mag alleen gelezen worden.");
}

// The child of this death test is the test program started again, running the test from its
// beginning. It finds the file through the environment, where the parent put the path of the
// file it made, so it makes no folder of its own for its death to leave behind.
TEST(RecordFileDeathTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr char fileVariable[] = "ZS_INTERRUPTED_FILE";
    const QByteArray old(1680, ' ');
    std::optional<QTemporaryDir> folder;
    // Empty in the parent, which then makes the file; the child inherits the variable and skips
    // that block.
    QString path = qEnvironmentVariable(fileVariable);
    if (path.isEmpty()) {
        folder.emplace();
        path = folder->filePath("spelers.dat");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
        file.close();
        // Must be set before EXPECT_EXIT starts the child, which gets a copy of the environment at
        // that moment.
        qputenv(fileVariable, QFile::encodeName(path));
    }
    // The process dies in the middle of writing, as in a crash or a power cut.
    EXPECT_EXIT(rewriteWithFileSizeLimit(path), ::testing::KilledBySignal(SIGXFSZ), "");
    // Only the parent gets here. Without this, a repeated run in the same process would take
    // itself for the child and look for a file that is gone.
    qunsetenv(fileVariable);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
}

} // namespace
