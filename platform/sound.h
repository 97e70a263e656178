#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QString>

namespace platform {

// The samples of a wave file in the player's format (22050 Hz, 16-bit mono); nothing when the
// file is missing or can't be decoded, or when its header is implausible for a wave file
// (rate, channels, sample format, or a data length beyond the file), so that a damaged file
// never reaches the conversion.
std::optional<QByteArray> loadWave(const QString& path);

// Plays wave files through one SDL audio queue (22050 Hz, 16-bit mono). Without a sound device
// it uses SDL's dummy driver, so a sound still takes its time. One player per program.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Queues a wave file after the sound that is playing, or in its place when stopCurrent. A
    // file that is missing or can't be read gives a short beep when stopCurrent, else nothing.
    void play(const QString& path, bool stopCurrent);
    // Whether the sound is still playing: the queue hasn't drained, plus one buffer's time.
    bool playing() const;
    // When the sound ends: its reckoned length, or one buffer from now while the device still
    // holds some of it.
    std::chrono::steady_clock::time_point end() const;

private:
    void openDevice();

    std::uint32_t device_ = 0;
    bool opened_ = false;
    bool subsystemStarted_ = false;
    bool dummyStarted_ = false;
    // When the queued sound ends, reckoned from its length.
    std::chrono::steady_clock::time_point end_;
};

} // namespace platform
