#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <QByteArray>
#include <QFile>
#include <QLibrary>
#include <SDL.h>

namespace platform {

namespace {

// SDL's functions, from its library loaded at the first sound: the program starts and shows its
// first screen without SDL and the thirty libraries it brings along.
struct Sdl {
    QLibrary library{"SDL2-2.0", 0};
    template <class F> F resolve(const char* name) {
        return reinterpret_cast<F>(library.resolve(name));
    }
#define ZS_SDL(name) decltype(&::SDL_##name) name = resolve<decltype(&::SDL_##name)>("SDL_" #name)
    ZS_SDL(RWFromConstMem);
    ZS_SDL(LoadWAV_RW);
    ZS_SDL(FreeWAV);
    ZS_SDL(NewAudioStream);
    ZS_SDL(FreeAudioStream);
    ZS_SDL(AudioStreamPut);
    ZS_SDL(AudioStreamFlush);
    ZS_SDL(AudioStreamAvailable);
    ZS_SDL(AudioStreamGet);
    ZS_SDL(SetHint);
    ZS_SDL(InitSubSystem);
    ZS_SDL(QuitSubSystem);
    ZS_SDL(AudioInit);
    ZS_SDL(AudioQuit);
    ZS_SDL(OpenAudioDevice);
    ZS_SDL(CloseAudioDevice);
    ZS_SDL(PauseAudioDevice);
    ZS_SDL(QueueAudio);
    ZS_SDL(ClearQueuedAudio);
    ZS_SDL(GetQueuedAudioSize);
#undef ZS_SDL
    // Whether the library and every function were found.
    bool found = RWFromConstMem && LoadWAV_RW && FreeWAV && NewAudioStream && FreeAudioStream &&
                 AudioStreamPut && AudioStreamFlush && AudioStreamAvailable && AudioStreamGet &&
                 SetHint && InitSubSystem && QuitSubSystem && AudioInit && AudioQuit &&
                 OpenAudioDevice && CloseAudioDevice && PauseAudioDevice && QueueAudio &&
                 ClearQueuedAudio && GetQueuedAudioSize;
};

// The library is the process's own, loaded once.
const Sdl& sdl() {
    static Sdl loaded;
    return loaded;
}

constexpr int rate = 22050;
constexpr int bytesPerSecond = rate * 2;
constexpr Uint16 bufferSamples = 512;
// 512 samples at 22050 Hz last about 23 ms.
constexpr auto bufferTime = std::chrono::microseconds(1'000'000 * bufferSamples / rate);

// At 44100 bytes per second, 22050 bytes give 500,000 microseconds.
std::chrono::microseconds duration(qsizetype bytes) {
    return std::chrono::microseconds(qint64(bytes) * 1'000'000 / bytesPerSecond);
}

constexpr int lowestRate = 8000;
constexpr int highestRate = 192000;
constexpr quint16 pcm = 1;
constexpr quint16 ieeeFloat = 3;
constexpr quint16 aLaw = 6;
constexpr quint16 muLaw = 7;
constexpr quint16 extensible = 0xFFFE;

quint32 little32(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 little16(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return quint16(b[0] | b[1] << 8);
}

// Whether the format chunk at `at`, size bytes long, describes samples as real wave files hold
// them: 8,000 to 192,000 Hz, one or two channels, whole samples of a usual width.
bool plausibleFormat(const QByteArray& bytes, qsizetype at, quint32 size) {
    if (size < 16)
        return false;
    quint16 tag = little16(bytes, at);
    const quint16 channels = little16(bytes, at + 2);
    const quint32 rate = little32(bytes, at + 4);
    const quint16 blockAlign = little16(bytes, at + 12);
    const quint16 bits = little16(bytes, at + 14);
    if (tag == extensible && size >= 26)
        tag = little16(bytes, at + 24);
    if (channels < 1 || channels > 2 || rate < lowestRate || rate > highestRate)
        return false;
    const bool widthFits = (tag == pcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                           (tag == ieeeFloat && bits == 32) ||
                           ((tag == aLaw || tag == muLaw) && bits == 8);
    return widthFits && blockAlign == channels * bits / 8;
}

// Whether bytes are a wave file that can be converted without surprise: a format chunk that
// is plausible, then a data chunk of at least one sample that lies wholly within the file.
bool plausibleWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    bool formatSeen = false;
    qsizetype at = 12;
    while (bytes.size() - at >= 8) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = little32(bytes, at + 4);
        at += 8;
        if (size > quint64(bytes.size() - at))
            return false;
        if (id == "fmt ") {
            if (!plausibleFormat(bytes, at, size))
                return false;
            formatSeen = true;
        } else if (id == "data") {
            return formatSeen && size >= 4;
        }
        at += size + (size & 1);
    }
    return false;
}

} // namespace

std::optional<QByteArray> loadWave(const QString& path) {
    // An empty name, the default sound, names no file (and Qt would warn about opening one).
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const Sdl& sdl = platform::sdl();
    if (!plausibleWave(bytes) || !sdl.found)
        return std::nullopt;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!sdl.LoadWAV_RW(sdl.RWFromConstMem(bytes.constData(), int(bytes.size())), 1, &spec, &buffer,
                        &length))
        return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(buffer, sdl.FreeWAV);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        sdl.NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, rate),
        sdl.FreeAudioStream);
    if (!stream || sdl.AudioStreamPut(stream.get(), buffer, int(length)) != 0 ||
        sdl.AudioStreamFlush(stream.get()) != 0)
        return std::nullopt;
    QByteArray samples(sdl.AudioStreamAvailable(stream.get()), Qt::Uninitialized);
    const int got = sdl.AudioStreamGet(stream.get(), samples.data(), int(samples.size()));
    if (got < 0)
        return std::nullopt;
    samples.resize(got);
    return samples;
}

namespace {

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
        sdl().CloseAudioDevice(device_);
    if (subsystemStarted_)
        sdl().QuitSubSystem(SDL_INIT_AUDIO);
    else if (dummyStarted_)
        sdl().AudioQuit();
}

void SoundPlayer::openDevice() {
    opened_ = true;
    const Sdl& sdl = platform::sdl();
    if (!sdl.found)
        return;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    // The program ends as any other on a signal; SDL would swallow it.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    subsystemStarted_ = sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemStarted_)
        device_ = sdl.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        // No sound card: the dummy driver plays silence in real time.
        dummyStarted_ = sdl.AudioInit("dummy") == 0;
        if (dummyStarted_)
            device_ = sdl.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (device_ != 0)
        sdl.PauseAudioDevice(device_, 0);
}

void SoundPlayer::play(const QString& path, bool stopCurrent) {
    if (!opened_)
        openDevice();
    std::optional<QByteArray> samples = loadWave(path);
    if (!samples) {
        if (!stopCurrent)
            return;
        samples = beep();
    }
    const auto now = std::chrono::steady_clock::now();
    if (stopCurrent) {
        if (device_ != 0)
            sdl().ClearQueuedAudio(device_);
        end_ = now;
    }
    if (device_ != 0)
        sdl().QueueAudio(device_, samples->constData(), Uint32(samples->size()));
    end_ = std::max(end_, now) + duration(samples->size());
}

bool SoundPlayer::playing() const {
    return std::chrono::steady_clock::now() < end();
}

std::chrono::steady_clock::time_point SoundPlayer::end() const {
    const auto reckoned = end_ + bufferTime;
    if (device_ != 0 && sdl().GetQueuedAudioSize(device_) > 0)
        return std::max(reckoned, std::chrono::steady_clock::now() + bufferTime);
    return reckoned;
}

} // namespace platform
