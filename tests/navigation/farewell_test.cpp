/*
 * Checks the farewell window twice over. The first tests use recorded services and fire the timer
 * by hand or let test time pass, which pins down each frame and the tick that ends the program.
 * The timing test runs an Application of its own on SystemServices, with a silent tune written to
 * a temporary folder, and measures the real duration.
 */
#include "navigation/frmEINDE.h"
#include "platform/application.h"
#include "platform/system_services.h"
#include "support/game.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <optional>

using namespace platform;

namespace {

// Copies of one picture share a cache key, while pictures loaded separately have different keys
// even when their pixels are equal. A match therefore means that the box was given that very
// frame.
bool shows(const PictureBox& box, const PictureBox& frame) {
    return box.Picture().cacheKey() == frame.Picture().cacheKey();
}

using FarewellTest = GameTest;

TEST_F(FarewellTest, ShowsTheFirstFrameAndPlaysTheTuneWaitingForIt) {
    auto& f = form<frmEINDE>();
    EXPECT_EQ(game().top(), &f) << "it shows itself";
    EXPECT_TRUE(shows(f.Picture1, f.Picture2));
    EXPECT_FALSE(f.Picture1.Picture().isNull());
    // The flags hold SND_NODEFAULT without SND_ASYNC, so the call returns when the tune has ended.
    EXPECT_EQ(services_.sounds,
              (std::vector<RecordingServices::Sound>{{"geluiden\\tune3.wav", SND_NODEFAULT}}));
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 100);
    EXPECT_EQ(game().window().windowTitle(), "Eindigen...");
}

// Odd ticks show Picture3 and even ticks Picture2. Tick 59 is odd, and tick 60 ends the program
// without a change, so Picture3 is the last one seen.
TEST_F(FarewellTest, FramesAlternateFromTheFirstTickAndTheSixtiethEndsTheProgram) {
    auto& f = form<frmEINDE>();
    for (int tick = 1; tick <= 59; ++tick) {
        f.Timer1.fire();
        ASSERT_TRUE(shows(f.Picture1, tick % 2 ? f.Picture3 : f.Picture2)) << "after tick " << tick;
        ASSERT_FALSE(services_.ended) << "after tick " << tick;
    }
    f.Timer1.fire();
    EXPECT_TRUE(services_.ended);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_TRUE(shows(f.Picture1, f.Picture3)) << "the sixtieth tick changes no frame";
}

TEST_F(FarewellTest, TheProgramEndsSixSecondsAfterTheFarewellOpens) {
    form<frmEINDE>();
    // 60 ticks of 100 ms make 6000 ms, so one millisecond earlier the program must still run.
    passTime(5999);
    EXPECT_FALSE(services_.ended);
    passTime(1);
    EXPECT_TRUE(services_.ended);
}

// A wave file of silence, 16-bit mono at 22,050 Hz.
void writeWave(const QString& path, int ms) {
    const std::uint32_t data = 22050 * 2 * ms / 1000;
    QByteArray bytes("RIFF");
    auto put = [&bytes](std::uint32_t v, int size) {
        // Wave files store numbers with the low byte first: 22050 is 0x5622 and is written as 22
        // 56 00 00.
        for (int i = 0; i < size; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    // The size in the header leaves out its first eight bytes: 44 bytes of header less 8 is 36,
    // plus the samples. One second has 44100 bytes of samples.
    put(36 + data, 4);
    bytes.append("WAVEfmt ");
    // In order: size of the format block, PCM, one channel, samples per second, bytes per second,
    // bytes per sample and bits per sample.
    for (auto [v, size] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}})
        put(v, size);
    bytes.append("data");
    put(data, 4);
    bytes.append(QByteArray(int(data), '\0'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The farewell in real time, with the sounds of a working folder of its own: the tune is
// waited for, the animation's timer ticks on the system's clock.
class FarewellTimingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkdir("geluiden");
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override {
        // The game goes first, while its working folder and the services it was built on still
        // exist.
        game.reset();
        QDir::setCurrent(previous);
    }

    // Milliseconds from opening the farewell to the end of the program.
    qint64 farewell() {
        game.emplace(services);
        QElapsedTimer clock;
        clock.start();
        form<frmEINDE>();
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. After 15
        // seconds the wait gives up and the test fails.
        EXPECT_TRUE(QTest::qWaitFor([this] { return game->ended(); }, 15000));
        return clock.elapsed();
    }

    QTemporaryDir folder;
    QString previous;
    SystemServices services;
    std::optional<Application> game;
};

TEST_F(FarewellTimingTest, EndsAboutSixSecondsAfterTheTune) {
    writeWave(folder.filePath("geluiden/tune3.wav"), 1000);
    const qint64 took = farewell();
    // The tune takes 1000 ms and the sixty ticks nominally 6000. The margins allow for 200 ms less
    // and 800 ms more on the system's clock.
    EXPECT_GE(took, 1000 + 5800);
    EXPECT_LE(took, 1000 + 6800);
}

} // namespace
