#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// What a Timer ticks on: after start(ms) it calls its due function every ms milliseconds
// until stop() or its end.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
};

// The flags of sndPlaySoundA.
// Plays the sound and returns at once; a file that is missing plays the default sound.
constexpr int SND_ASYNC = 1;
// Waits until the sound has played; a file that is missing plays nothing.
constexpr int SND_NODEFAULT = 2;

// What the game asks of the system beyond its windows. The real implementation plays
// sound, really waits and follows the system's clock and locale; the tests give their own.
class Services {
public:
    virtual ~Services() = default;
    // flag: SND_ASYNC or SND_NODEFAULT.
    virtual void sndPlaySoundA(const QString& path, int flag) = 0;
    virtual void Sleep(int ms) = 0;
    virtual QDate Date() = 0;
    // The locale dates and numbers are written in.
    virtual QLocale locale() = 0;
    virtual void MsgBox(const QString& text, const QString& title) = 0;
    // Every window closes and no further handler runs.
    virtual void End() = 0;

    // What a child sees change besides sounds and message boxes: a page came to the front,
    // the points board took new counts. A real run has nothing to do; tests note them.
    virtual void pageShown(const QString& /*caption*/) {}
    virtual void boardChanged(int /*punten*/, int /*op*/) {}

    // A ticker on this system's clock that calls due at each tick; by default the real clock.
    virtual std::unique_ptr<Ticker> ticker(std::function<void()> due);
};

// The old platform's calls, forwarded to the running application's services.
void sndPlaySoundA(const QString& path, int flag);
void Sleep(int ms);
QDate Date();
void MsgBox(const QString& text, const QString& title);
void End();
// The running game's locale.
QLocale locale();

} // namespace platform
