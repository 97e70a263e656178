/*
 * Converts wave files to the device's format and queues them on one SDL audio device. The first
 * play() opens that device through openDevice(); load() supplies the samples, or beep() when a
 * replacing sound can't be read. end_ keeps a clock estimate beside SDL's queue, and playing()
 * consults both, so timing also works when no device could be opened.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <QByteArray>
#include <QFile>
#include <SDL.h>

namespace platform {

namespace {

constexpr int rate = 22050;
constexpr int bytesPerSecond = rate * 2;
constexpr Uint16 bufferSamples = 512;
// 512 samples at 22050 Hz last about 23 ms.
constexpr auto bufferTime = std::chrono::microseconds(1'000'000 * bufferSamples / rate);

// At 44100 bytes per second, 22050 bytes give 500,000 microseconds.
std::chrono::microseconds duration(qsizetype bytes) {
    return std::chrono::microseconds(qint64(bytes) * 1'000'000 / bytesPerSecond);
}

// The samples of a wave file in the device's format; nothing when it can't be read.
std::optional<QByteArray> load(const QString& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &buffer, &length))
        return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(buffer, &SDL_FreeWAV);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, rate),
        &SDL_FreeAudioStream);
    // The flush makes the converter release the samples it holds back; without it the available
    // count could miss the tail of the sound.
    if (!stream || SDL_AudioStreamPut(stream.get(), buffer, int(length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        return std::nullopt;
    QByteArray samples(SDL_AudioStreamAvailable(stream.get()), Qt::Uninitialized);
    const int got = SDL_AudioStreamGet(stream.get(), samples.data(), int(samples.size()));
    if (got < 0)
        return std::nullopt;
    samples.resize(got);
    return samples;
}

// The default sound: 150 ms of a soft 880 Hz tone.
QByteArray beep() {
    // 3307 samples, the half sample dropped.
    constexpr int count = rate * 150 / 1000;
    QByteArray samples(count * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<Sint16*>(samples.data());
    for (int i = 0; i < count; ++i)
        out[i] = Sint16(8000 * std::sin(2 * std::numbers::pi * 880 * i / rate));
    return samples;
}

} // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    // SDL_AudioInit() bypasses the subsystem's count, so a device opened that way alone is ended
    // with SDL_AudioQuit().
    if (subsystemStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    else if (dummyStarted_)
        SDL_AudioQuit();
}

void SoundPlayer::openDevice() {
    // Set before trying, so a failed opening isn't repeated at each sound.
    opened_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    // The program ends as any other on a signal; SDL would swallow it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemStarted_)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // No sound card: the dummy driver plays silence in real time.
        dummyStarted_ = SDL_AudioInit("dummy") == 0;
        if (dummyStarted_)
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    // SDL opens a device paused; nothing would play without this.
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 0);
}

void SoundPlayer::play(const QString& path, bool stopCurrent) {
    if (!opened_)
        openDevice();
    std::optional<QByteArray> samples = load(path);
    if (!samples) {
        if (!stopCurrent)
            return;
        samples = beep();
    }
    const auto now = std::chrono::steady_clock::now();
    if (stopCurrent) {
        if (device_ != 0)
            SDL_ClearQueuedAudio(device_);
        end_ = now;
    }
    if (device_ != 0)
        SDL_QueueAudio(device_, samples->constData(), Uint32(samples->size()));
    // An end_ already past counts from now. With 1 s left, a queued sound of 2 s ends 3 s from
    // now.
    end_ = std::max(end_, now) + duration(samples->size());
}

bool SoundPlayer::playing() const {
    if (device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0)
        return true;
    // SDL's queue is empty once the last buffer is handed over, while that buffer is still
    // sounding; the clock covers this stretch.
    return std::chrono::steady_clock::now() < end_ + bufferTime;
}

} // namespace platform
