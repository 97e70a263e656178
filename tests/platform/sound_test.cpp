/*
 * Checks SoundPlayer against the clock, with generated wave files of silence. A test writes a
 * file, notes the time, calls play and then polls playing to learn when the player falls silent.
 * The second argument of play decides whether a sound cuts off the current one or waits behind it.
 * Lower bounds lie just under the expected length and upper bounds well above it, because starting
 * a sound and sleeping can both take longer than asked.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

struct WaveFormat {
    int rate;
    int channels;
    int bits;
};

// Writes a wave file of silence lasting duration.
void writeWave(const QString& path, WaveFormat format, std::chrono::milliseconds duration) {
    // The bytes of one sample for all channels together: 16-bit stereo gives 2 * 16 / 8 = 4.
    const int blockAlign = format.channels * format.bits / 8;
    // Whole samples are counted before multiplying, so the data never ends inside one. At 11025
    // Hz, 300 ms is 3307.5 samples, cut to 3307.
    const int dataBytes = int(format.rate * duration.count() / 1000) * blockAlign;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // This size counts what follows the field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, and the samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The width of each value matters as much as its order, since the stream writes 2 or 4 bytes
    // according to the type. The 16 is the length of the format chunk and the 1 marks plain PCM.
    out << quint32(16) << quint16(1) << quint16(format.channels) << quint32(format.rate)
        << quint32(format.rate * blockAlign) << quint16(blockAlign) << quint16(format.bits);
    out.writeRawData("data", 4);
    out << quint32(dataBytes);
    // Samples of 8 bits are unsigned with their middle at 0x80, while 16-bit samples are signed
    // with silence at 0.
    const QByteArray silence(dataBytes, format.bits == 8 ? char(0x80) : char(0));
    out.writeRawData(silence.constData(), int(silence.size()));
}

class SoundTest : public ::testing::Test {
protected:
    QString wave(const QString& name, std::chrono::milliseconds duration,
                 WaveFormat format = {22050, 1, 16}) {
        const QString path = folder_.filePath(name);
        writeWave(path, format, duration);
        return path;
    }

    // How long after start the player fell silent; 5 s when it didn't.
    std::chrono::milliseconds silentAfter(Clock::time_point start) const {
        // The cap keeps a player that never stops from hanging the test, and its result lies above
        // the upper bounds the tests set.
        while (player_.playing() && Clock::now() - start < 5s)
            std::this_thread::sleep_for(5ms);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    static bool playingAt(const SoundPlayer& player, Clock::time_point moment) {
        // Waiting for a fixed moment, not for a span, means the time already spent in play isn't
        // added to it.
        std::this_thread::sleep_until(moment);
        return player.playing();
    }

    QTemporaryDir folder_;
    SoundPlayer player_;
};

TEST_F(SoundTest, PlaysForTheLengthOfTheSound) {
    const struct {
        const char* name;
        WaveFormat format;
    } cases[] = {
        {"22050 Hz mono", {22050, 1, 16}},
        {"44100 Hz stereo", {44100, 2, 16}},
        {"11025 Hz 8 bit", {11025, 1, 8}},
    };
    for (const auto& c : cases) {
        const QString path = wave("sound.wav", 300ms, c.format);
        const auto start = Clock::now();
        player_.play(path, true);
        EXPECT_TRUE(player_.playing()) << c.name;
        // Halfway through the sound, so a player that reports playing just at the start is caught.
        EXPECT_TRUE(playingAt(player_, start + 150ms)) << c.name;
        const auto silent = silentAfter(start);
        EXPECT_GE(silent, 250ms) << c.name;
        EXPECT_LE(silent, 900ms) << c.name;
    }
}

TEST_F(SoundTest, AFileThatCantBePlayedBeepsOnlyWhenItStopsTheCurrentSound) {
    QFile garbage(folder_.filePath("garbage.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is no wave file");
    garbage.close();
    // Nothing is playing when a case starts, so stopCurrent alone decides the outcome: the same
    // unplayable file is passed over in silence with false and answered with a beep with true.
    const struct {
        QString path;
        bool stopCurrent;
        bool beeps;
    } cases[] = {
        {folder_.filePath("missing.wav"), false, false},
        {garbage.fileName(), false, false},
        {folder_.filePath("missing.wav"), true, true},
        {garbage.fileName(), true, true},
    };
    for (const auto& c : cases) {
        const auto start = Clock::now();
        player_.play(c.path, c.stopCurrent);
        EXPECT_EQ(player_.playing(), c.beeps) << c.path.toStdString() << ' ' << c.stopCurrent;
        // Waiting here also lets a beep end before the next case, which expects to start in
        // silence.
        EXPECT_LE(silentAfter(start), 700ms);
    }
}

TEST_F(SoundTest, AMissingFileLeavesTheCurrentSoundPlaying) {
    const auto start = Clock::now();
    player_.play(wave("sound.wav", 300ms), true);
    // With false, the missing file neither cuts off the running sound nor adds a beep.
    player_.play(folder_.filePath("missing.wav"), false);
    EXPECT_TRUE(playingAt(player_, start + 150ms));
    EXPECT_GE(silentAfter(start), 250ms);
}

TEST_F(SoundTest, StoppingTheCurrentSoundReplacesIt) {
    player_.play(wave("long.wav", 2000ms), true);
    std::this_thread::sleep_for(100ms);
    const auto start = Clock::now();
    player_.play(wave("short.wav", 300ms), true);
    // Had the long sound gone on, about 1900 ms of it would still be left at start, far over this
    // bound.
    EXPECT_LE(silentAfter(start), 900ms);
}

TEST_F(SoundTest, WithoutStoppingTheSoundsFollowEachOther) {
    const auto start = Clock::now();
    player_.play(wave("first.wav", 300ms), true);
    player_.play(wave("second.wav", 300ms), false);
    // At 450 ms the first sound is over and the second, which runs from about 300 to 600 ms, is
    // halfway.
    EXPECT_TRUE(playingAt(player_, start + 450ms));
    const auto silent = silentAfter(start);
    // Two sounds of 300 ms one after the other last 600 ms, less a margin of 50. Played together
    // they would end near 300.
    EXPECT_GE(silent, 550ms);
    EXPECT_LE(silent, 1500ms);
}

} // namespace
