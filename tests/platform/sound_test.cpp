/*
 * Checks SoundPlayer and loadWave with wave files of silence that the helpers build byte by byte.
 * The player tests run in real time: they call play, poll playing() and compare the time until
 * silence with bounds wide enough for a slow machine. The loadWave tests look at the result alone,
 * either a refusal or the number of bytes of samples.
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
    // A frame holds one sample for each channel: 16-bit stereo takes 4 bytes, so 300 ms at 44,100
    // Hz is 13,230 frames or 52,920 bytes.
    const int blockAlign = format.channels * format.bits / 8;
    const int dataBytes = int(format.rate * duration.count() / 1000) * blockAlign;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    // Wave files store numbers with the low byte first, while QDataStream writes the high byte
    // first unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw writing matters: the stream operator for strings would put a length in front of the tag.
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the head of
    // the data chunk, then the data.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(format.channels) << quint32(format.rate)
        << quint32(format.rate * blockAlign) << quint16(blockAlign) << quint16(format.bits);
    out.writeRawData("data", 4);
    out << quint32(dataBytes);
    // Eight-bit samples are unsigned, so silence is the middle value 0x80; 16-bit samples are
    // signed and silent at 0.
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
        // The time counts from start, not from this call, so earlier waits are included. Polling
        // every 5 ms can make the result slightly late.
        while (player_.playing() && Clock::now() - start < 5s)
            std::this_thread::sleep_for(5ms);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    // Waits for an absolute moment, so time spent before the call does not shift the check.
    static bool playingAt(const SoundPlayer& player, Clock::time_point moment) {
        std::this_thread::sleep_until(moment);
        return player.playing();
    }

    QTemporaryDir folder_;
    // Declared after folder_, so the player is destroyed before its files are removed.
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
        EXPECT_TRUE(playingAt(player_, start + 150ms)) << c.name;
        const auto silent = silentAfter(start);
        // The same 300 ms must come out for each format; a wrong rate or channel count would halve
        // or double it.
        EXPECT_GE(silent, 250ms) << c.name;
        EXPECT_LE(silent, 900ms) << c.name;
    }
}

TEST_F(SoundTest, AFileThatCantBePlayedBeepsOnlyWhenItStopsTheCurrentSound) {
    QFile garbage(folder_.filePath("garbage.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is no wave file");
    garbage.close();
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
        // None of these files can be played, so a sound heard now can only be the default beep.
        EXPECT_EQ(player_.playing(), c.beeps) << c.path.toStdString() << ' ' << c.stopCurrent;
        // Waiting for silence also keeps the beep of one case from counting in the next.
        EXPECT_LE(silentAfter(start), 700ms);
    }
}

// The bytes of a wave file of frames of silence, its header fields as given, however damaged.
struct Header {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
    qint64 extraData = 0; // added to the data length the header declares
    QByteArray trailer{}; // a chunk after the data
};

QByteArray waveBytes(const Header& h, int frames) {
    // Follows the given fields even when they make no sense: without channels it is 0, and the
    // file then has no data.
    const int blockAlign = h.channels * h.bits / 8;
    const QByteArray data(qsizetype(frames) * blockAlign, h.bits == 8 ? char(0x80) : char(0));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + data.size() + h.trailer.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << h.tag << h.channels << h.rate << quint32(h.rate * blockAlign)
        << quint16(blockAlign) << h.bits;
    out.writeRawData("data", 4);
    // The declared length may differ from the bytes that follow, which is how a header claims data
    // past the end of the file.
    out << quint32(data.size() + h.extraData);
    out.writeRawData(data.constData(), int(data.size()));
    out.writeRawData(h.trailer.constData(), int(h.trailer.size()));
    return bytes;
}

TEST_F(SoundTest, ADamagedHeaderIsRefusedBeforeConversion) {
    // 2205 mono frames of 16 bits are 4410 bytes, so subtracting 4410 makes the declared length
    // exactly 4,000,000,000, too large for a signed 32-bit number. The rate 192001 lies just above
    // the 192000 accepted in the next test. Cutting at 40 bytes ends the file right after the data
    // tag, before its length.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"rate 0", waveBytes({.rate = 0}, 2205)},
        {"rate 1", waveBytes({.rate = 1}, 2205)},
        {"rate 100", waveBytes({.rate = 100}, 2205)},
        {"rate 4e9", waveBytes({.rate = 4'000'000'000u}, 2205)},
        {"rate 192001", waveBytes({.rate = 192001}, 2205)},
        {"no channels", waveBytes({.channels = 0}, 2205)},
        {"255 channels", waveBytes({.channels = 255}, 20)},
        {"12-bit samples", waveBytes({.bits = 12}, 2205)},
        {"compressed", waveBytes({.tag = 0x55}, 2205)},
        {"data past the end", waveBytes({.extraData = 1000}, 2205)},
        {"data length 4e9", waveBytes({.extraData = 4'000'000'000 - 4410}, 2205)},
        {"no data", waveBytes({}, 0)},
        {"two bytes", "RI"},
        {"header only", waveBytes({}, 2205).left(40)},
    };
    for (const auto& c : cases) {
        QFile file(folder_.filePath("damaged.wav"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(loadWave(file.fileName()), std::nullopt) << c.name;
        // Asks to stop the current sound, which is the case in which an unplayable file gives the
        // default sound.
        player_.play(file.fileName(), true);
        EXPECT_TRUE(player_.playing()) << c.name << ": the default sound";
    }
}

TEST_F(SoundTest, RealWaveFilesLastNoLongerThanTheirData) {
    // Frames equal the rate, so each case lasts one second. The trailing chunk needs its explicit
    // length of 12 because the literal contains zero bytes.
    const struct {
        const char* name;
        Header header;
        int frames;
    } cases[] = {
        {"22050 Hz mono", {}, 22050},
        {"8000 Hz mono", {.rate = 8000}, 8000},
        {"192000 Hz stereo", {.channels = 2, .rate = 192000}, 192000},
        {"44100 Hz 8 bit", {.rate = 44100, .bits = 8}, 44100},
        {"a chunk after the data", {.trailer = QByteArray("LIST\4\0\0\0abcd", 12)}, 22050},
    };
    for (const auto& c : cases) {
        QFile file(folder_.filePath("real.wav"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(waveBytes(c.header, c.frames));
        file.close();
        const std::optional<QByteArray> samples = loadWave(file.fileName());
        ASSERT_TRUE(samples) << c.name;
        // One second comes out as at most 22,050 samples of two bytes, 44,100 bytes, whatever the
        // input format. Conversion may lose up to a tenth, but the 12 bytes of a trailing chunk
        // would already exceed the upper bound.
        EXPECT_GE(samples->size(), 2 * 22050 * 9 / 10) << c.name;
        EXPECT_LE(samples->size(), 2 * 22050) << c.name << ": one second of data";
    }
}

TEST_F(SoundTest, AMissingFileLeavesTheCurrentSoundPlaying) {
    const auto start = Clock::now();
    player_.play(wave("sound.wav", 300ms), true);
    player_.play(folder_.filePath("missing.wav"), false);
    EXPECT_TRUE(playingAt(player_, start + 150ms));
    EXPECT_GE(silentAfter(start), 250ms);
}

TEST_F(SoundTest, StoppingTheCurrentSoundReplacesIt) {
    player_.play(wave("long.wav", 2000ms), true);
    std::this_thread::sleep_for(100ms);
    // The long sound has some 1900 ms left here, so silence within 900 ms shows that it was cut
    // off.
    const auto start = Clock::now();
    player_.play(wave("short.wav", 300ms), true);
    EXPECT_LE(silentAfter(start), 900ms);
}

TEST_F(SoundTest, WithoutStoppingTheSoundsFollowEachOther) {
    const auto start = Clock::now();
    player_.play(wave("first.wav", 300ms), true);
    player_.play(wave("second.wav", 300ms), false);
    // At 450 ms the first sound is over and the second is about halfway.
    EXPECT_TRUE(playingAt(player_, start + 450ms));
    const auto silent = silentAfter(start);
    // Together they last 600 ms; had the second replaced the first, silence would come after about
    // 300 ms.
    EXPECT_GE(silent, 550ms);
    EXPECT_LE(silent, 1500ms);
}

} // namespace
