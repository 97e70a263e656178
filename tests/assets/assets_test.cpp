/*
 * Checks the sound and picture files against what the windows expect of them. Sounds are decoded
 * to raw samples, from which the tests derive a length in seconds and a rate of zero crossings
 * that stands in for pitch and brightness. Tables give the longest allowed length of each sound
 * and the exact pixel size of each picture. A sound that cannot be read in the one accepted format
 * yields no samples, which turns into a length of -1 or a crossing rate of 0 further on.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <SDL.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Sound {
    const char* name;
    // Exclusive upper limit; the lower limit of 0.05 seconds is the same for the whole table.
    double maxSeconds;
};

// Every sound the windows play, spelled as they spell it.
const Sound sounds[] = {
    {"geluiden\\tune1.wav", 6},    {"geluiden\\tune2.wav", 6},    {"geluiden\\tune3.wav", 6},
    {"geluiden\\OP0301.wav", 10},  {"geluiden\\OP0302.wav", 10},  {"geluiden\\OP0303.wav", 10},
    {"geluiden\\OP0304.wav", 10},  {"geluiden\\OP0305.wav", 10},  {"geluiden\\OP0306.wav", 10},
    {"geluiden\\OP0307A.wav", 10}, {"geluiden\\OP0308.wav", 10},  {"geluiden\\OP0309.wav", 10},
    {"geluiden\\OP0310.wav", 10},  {"geluiden\\ding.wav", 2},     {"geluiden\\beep.wav", 2},
    {"geluiden\\chord.wav", 2},    {"geluiden\\laser.wav", 2},    {"geluiden\\LASER.wav", 2},
    {"geluiden\\applause.wav", 2}, {"geluiden\\Applause.wav", 2}, {"geluiden\\APPLAUSE.wav", 2},
    {"geluiden\\clap.wav", 2},     {"geluiden\\bird.wav", 2},     {"geluiden\\blip.wav", 2},
    {"geluiden\\type.wav", 2},     {"geluiden\\nice.wav", 4},     {"geluiden\\G0101.wav", 4},
    {"geluiden\\G0604.wav", 4},    {"geluiden\\F0101.wav", 4},    {"geluiden\\F0505.wav", 4},
    {"geluiden\\F0507.wav", 4},    {"geluiden\\F0508.wav", 4},    {"geluiden\\F0604.wav", 4},
};

struct Picture {
    const char* name;
    int width;
    int height;
};

// Names that start with a colon are Qt resources built into the program; the others are files on
// disk.
const Picture pictures[] = {
    {"figuren/03R.gif", 395, 295},
    {"figuren/06R.gif", 395, 295},
    {"figuren/08R.gif", 395, 295},
    {"figuren/10R.gif", 395, 295},
    {"figuren/17R.gif", 395, 295},
    {"figuren/21R.gif", 395, 295},
    {"figuren/24E.gif", 395, 295},
    {"figuren/28R.gif", 395, 295},
    {"figuren/24R.gif", 395, 295},
    {"figuren/34R.gif", 395, 295},
    {":/icoon_48.png", 48, 48},
    {":/icoon_128.png", 128, 128},
    {":/icoon_256.png", 256, 256},
    {":/picto_muis.png", 69, 57},
    {":/picto_toetsenbord.png", 69, 57},
    {":/picto_enter.png", 69, 57},
    {":/picto_muis_niet.png", 69, 57},
    {":/picto_toetsenbord_niet.png", 69, 57},
    {":/picto_enter_niet.png", 69, 57},
    {":/computer_rood.png", 41, 63},
    {":/computer_bruin.png", 41, 63},
    {":/computer_roze.png", 41, 63},
    {":/computer_paars.png", 41, 63},
    {":/computer_oranje.png", 41, 63},
    {":/computer_blauw.png", 41, 63},
    {":/computer_lichtgroen.png", 41, 63},
    {":/computer_donkergroen.png", 41, 63},
    {":/computer_geel.png", 41, 63},
    {":/computer_lichtblauw.png", 41, 63},
    {":/banner_start.png", 547, 109},
    {":/paarden.png", 540, 288},
    {":/luidspreker.png", 32, 32},
    {":/zwaaien1.png", 717, 391},
    {":/zwaaien2.png", 717, 391},
    {":/zwaaien_klein.png", 170, 150},
    {":/banner_zomerstap.png", 717, 83},
    {":/blad31_0.png", 513, 476},
    {":/blad31_1.png", 530, 523},
    {":/blad31_2.png", 530, 523},
    {":/kruiswoord.png", 572, 506},
    {":/blad2_tafel.png", 525, 267},
    {":/blad26_boek.png", 726, 509},
    {":/blad19_ansichtkaart.png", 139, 92},
    {":/blad15_reddingsboei.png", 176, 217},
    {":/blad15_loopplank.png", 283, 140},
    {":/blad9_knikkers.png", 177, 80},
    {":/blad9_slapen.png", 180, 80},
    {":/blad9_opstaan.png", 180, 81},
    {":/blad9_huiswerk.png", 178, 82},
    {":/blad9_televisie.png", 178, 81},
    {":/blad9_middageten.png", 178, 79},
    {":/blad9_ontbijt.png", 179, 82},
    {":/blad9_wassen.png", 177, 80},
    {":/blad7_rol.png", 262, 357},
    {":/blad22_kaart.png", 319, 420},
    {":/blad22_wegwijzer0.png", 249, 192},
    {":/blad22_wegwijzer1.png", 249, 192},
    {":/blad22_atomium.png", 79, 115},
    {":/blad22_manneken.png", 93, 124},
};

// The samples of a wave file in 16-bit mono at 22,050 Hz; empty when it is not one.
std::vector<Sint16> waveSamples(const QString& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // Nothing has been allocated when loading fails, so this return needs no clean-up.
    if (!SDL_LoadWAV(QFileInfo(path).absoluteFilePath().toLocal8Bit().constData(), &spec, &buffer,
                     &length))
        return {};
    // Takes over SDL's buffer before the format check, so that it is freed on the early return
    // below as well as at the end.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(buffer, &SDL_FreeWAV);
    // Nothing is converted: a stereo file or one at 44,100 Hz is refused, since the later sums
    // count on one sample per 1/22,050 second.
    if (spec.freq != 22050 || spec.channels != 1 || spec.format != AUDIO_S16LSB)
        return {};
    // SDL gives the length in bytes and a sample takes two: 44,100 bytes become 22,050 samples,
    // one second of sound.
    std::vector<Sint16> samples(length / 2);
    std::memcpy(samples.data(), buffer, samples.size() * 2);
    return samples;
}

// Length in seconds of a wave file in 16-bit mono at 22,050 Hz; negative when it is not one.
double waveSeconds(const QString& path) {
    const auto samples = waveSamples(path);
    // A well-formed file without a single sample also gives -1, so callers need only one lower
    // limit to catch both cases.
    return samples.empty() ? -1 : samples.size() / 22050.0;
}

// How bright a stretch of a sound is: its zero crossings per second, from the fraction `from`
// of its length to the fraction `to`. A higher or brighter sound crosses more often.
double crossingsPerSecond(const char* name, double from = 0, double to = 1) {
    const auto samples = waveSamples(platform::resolvePath(name));
    // The fractions become sample indexes, last exclusive: 0 to 0.5 of a sound of 22,050 samples
    // covers indexes 0 to 11,024.
    const auto first = std::size_t(from * double(samples.size()));
    const auto last = std::size_t(to * double(samples.size()));
    int crossings = 0;
    // Starts one past first because each sample is compared with the one before it. Zero counts as
    // positive, so -3, 0, 5 is one crossing and not two.
    for (std::size_t i = first + 1; i < last; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    // Scales the count to one second, so stretches of different length can be compared: 500
    // crossings in 11,025 samples give 1,000 per second. An empty stretch, as from an unreadable
    // file, gives 0 instead of a division by zero.
    return last > first ? crossings * 22050.0 / double(last - first) : 0;
}

} // namespace

TEST(AssetsTest, EverySoundTheWindowsPlayDecodesAndIsShort) {
    for (const Sound& sound : sounds) {
        // The table holds some names in several spellings, such as laser.wav and LASER.wav, and
        // each has to resolve to an existing file by itself.
        const QString path = platform::resolvePath(sound.name);
        ASSERT_TRUE(QFileInfo(path).isFile()) << sound.name;
        const double seconds = waveSeconds(path);
        // Also fails for a file in another format, whose length comes back as -1.
        EXPECT_GT(seconds, 0.05) << sound.name;
        EXPECT_LT(seconds, sound.maxSeconds) << sound.name;
    }
}

TEST(AssetsTest, EveryDictationWordHasItsSound) {
    for (int n = 1; n <= 15; ++n) {
        // Pads the number with zeros to three digits: 1 gives dictee001.wav and 15 gives
        // dictee015.wav.
        const QString name = QString("geluiden\\dictee%1.wav").arg(n, 3, 10, QChar(u'0'));
        const double seconds = waveSeconds(platform::resolvePath(name));
        // There is no separate check that the file exists; a missing one has length -1 and fails
        // here.
        EXPECT_GT(seconds, 0.3) << name.toStdString();
        EXPECT_LT(seconds, 4) << name.toStdString();
    }
}

TEST(AssetsTest, EveryPictureLoadsAtItsSize) {
    for (const Picture& picture : pictures) {
        const QString name = QString(picture.name);
        // A resource name goes to QImage unchanged, because resolvePath is used here for files on
        // disk only.
        const QImage image(name.startsWith(':') ? name : platform::resolvePath(name));
        // Stops the test at the first picture that does not load, whereas a wrong size is reported
        // and the loop goes on.
        ASSERT_FALSE(image.isNull()) << picture.name;
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.name;
    }
}

// A wrong answer must not sound like a right one, before any word: each wrong-answer sound is
// far duller than the right-answer sound of the same windows.
TEST(AssetsTest, EveryWrongAnswerSoundIsDullerThanTheRightOneBesideIt) {
    const struct {
        const char* right;
        const char* wrong;
    } pairs[] = {
        {"geluiden\\ding.wav", "geluiden\\chord.wav"},
        {"geluiden\\ding.wav", "geluiden\\beep.wav"},
        {"geluiden\\laser.wav", "geluiden\\beep.wav"},
        {"geluiden\\laser.wav", "geluiden\\blip.wav"},
    };
    // The factor asks for a clear gap: with 3,000 crossings per second in the right sound, the
    // wrong one must stay below 2,000. A right sound that cannot be read gives 0 and fails, as no
    // rate is below that.
    for (const auto& pair : pairs)
        EXPECT_LT(crossingsPerSecond(pair.wrong) * 1.5, crossingsPerSecond(pair.right))
            << pair.wrong << " beside " << pair.right;
}

// The wrong-answer chord falls, the right-answer zap rises.
TEST(AssetsTest, TheWrongChordFallsAndTheRightZapRises) {
    const char* chord = "geluiden\\chord.wav";
    // Compares the last 40 percent with the first quarter: a chord that starts at 1,000 crossings
    // per second must end below 850.
    EXPECT_LT(crossingsPerSecond(chord, 0.6, 1.0), 0.85 * crossingsPerSecond(chord, 0.0, 0.25));
    const char* laser = "geluiden\\laser.wav";
    // Leaves out the first 5 and the last 10 percent of the sound. From 400 crossings per second
    // early on, the later stretch must come above 800.
    EXPECT_GT(crossingsPerSecond(laser, 0.6, 0.9), 2 * crossingsPerSecond(laser, 0.05, 0.3));
}
