/*
 * Runs platform calls such as sndPlaySoundA, Sleep, Format and End with an Application built on
 * SystemServices, against the real clock and the system's locale. Waiting is judged by timing the
 * call, and the timer and End tests also watch what the event loop does afterwards.
 */
#include "platform/application.h"
#include "platform/form.h"
#include "platform/system_services.h"
#include "platform/text.h"
#include "platform/timer.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>

using namespace platform;

namespace {

// A wave file of silence, 16-bit mono at 22,050 Hz.
void writeWave(const QString& path, int ms) {
    // Two bytes a sample: 400 ms gives 17,640 bytes.
    const std::uint32_t data = 22050 * 2 * ms / 1000;
    QByteArray bytes;
    auto put32 = [&bytes](std::uint32_t v) {
        // Low byte first, as a wave file needs, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&bytes](std::uint16_t v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    };
    bytes.append("RIFF");
    put32(36 + data);
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(22050 * 2);
    put16(2);
    put16(16);
    bytes.append("data");
    put32(data);
    bytes.append(QByteArray(int(data), '\0'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class Stage final : public Form {
public:
    Stage() { setDesignSize(3000, 3000); }
};

class SystemServicesTest : public ::testing::Test {
protected:
    qint64 timed(const std::function<void()>& run) {
        QElapsedTimer clock;
        clock.start();
        run();
        return clock.elapsed();
    }

    QTemporaryDir dir;
    // Declared before game, which is built from it, so the services also outlive the application.
    SystemServices services;
    Application game{services};
};

} // namespace

TEST_F(SystemServicesTest, AWaitingSoundTakesItsTimeAndNoTimerTicksInsideIt) {
    const QString wave = dir.filePath("toon.wav");
    writeWave(wave, 430);
    auto& stage = form<Stage>();
    stage.Show();
    Timer timer(stage);
    bool playing = false;
    int ticks = 0;
    int ticksInside = 0;
    timer.Tick = [&] {
        ++ticks;
        // Adds 1 only when a tick comes while the sound call is still running.
        ticksInside += playing;
    };
    // Two ticks fall inside the sound; the next is due some 170 ms after it ends, well after
    // the check below even on a busy machine.
    timer.setInterval(200);
    const qint64 took = timed([&] {
        playing = true;
        sndPlaySoundA(wave, SND_NODEFAULT);
        playing = false;
    });
    EXPECT_GE(took, 410);
    EXPECT_LT(took, 2000);
    EXPECT_EQ(ticksInside, 0);
    // Lets the overdue timer run. The two intervals missed during the sound give one tick, not
    // two.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    // The handler refers to local counters that are destroyed before the timer, so it must not
    // tick any more.
    timer.setEnabled(false);
}

TEST_F(SystemServicesTest, OnlyAWaitingSoundThatExistsWaits) {
    const QString wave = dir.filePath("toon.wav");
    writeWave(wave, 400);
    // The sound lasts 400 ms, so returning within 150 ms shows that the call did not wait for its
    // end.
    EXPECT_LT(timed([&] { sndPlaySoundA(wave, SND_ASYNC); }), 150)
        << "flag 1 plays without waiting";
    EXPECT_LT(timed([&] { sndPlaySoundA(dir.filePath("weg.wav"), SND_NODEFAULT); }), 50)
        << "flag 2 plays nothing when the file is missing";
    EXPECT_LT(timed([&] { sndPlaySoundA(dir.filePath("weg.wav"), SND_ASYNC); }), 50)
        << "flag 1 plays the default sound without waiting";
}

TEST_F(SystemServicesTest, SleepPausesForItsTime) {
    form<Stage>().Show();
    const qint64 took = timed([] { Sleep(120); });
    EXPECT_GE(took, 120);
    EXPECT_LT(took, 1000);
}

TEST_F(SystemServicesTest, DatesAndNumbersFollowTheSystemsLocale) {
    EXPECT_EQ(platform::locale(), QLocale::system());
    // Takes the separator from the system's locale, so the test does not depend on the machine's
    // settings.
    EXPECT_EQ(Format(0.5, "###.0"), QString(QLocale::system().decimalPoint()) + "5");
}

TEST_F(SystemServicesTest, EndingFromAHandlerLeavesTheProgramsEventLoop) {
    form<Stage>().Show();
    // Fires once exec has started the event loop, so End is called from inside a handler.
    QTimer::singleShot(0, &game.window(), [] { End(); });
    QTimer stuck;
    stuck.setSingleShot(true);
    // If End fails to stop the loop, this ends it after 3 seconds with code 1, so the test fails
    // instead of hanging.
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(3000);
    EXPECT_EQ(game.exec(), 0);
    EXPECT_FALSE(game.window().isVisible());
}
