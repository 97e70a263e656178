#pragma once

#include "platform/application.h"
#include "platform/services.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The services of a test: nothing is played, nothing waits, the date and the locale are fixed
// (change today or fixedLocale before the game uses them), and every call is noted.
//
// log: everything a child perceives, in the order it happened, one line each:
//     "sound <path> <flag>"      a sound played; flag SND_ASYNC (1) or SND_NODEFAULT (2, waits)
//     "pause <ms>"               the game paused
//     "message <title>: <text>"  a message box
//     "board <punten> op <op>"   the points board took new counts
//     "page <caption>"           a page came to the front
// A test that cares about order asserts on a slice of it, for instance only({"sound", "board"})
// after log.clear(). sounds, sleeps and messages hold the same calls, each kind on its own.
//
// Timers tick on a test clock that stands still until the test calls advance(ms); a pause
// (Sleep) does not move it.
class RecordingServices final : public Services {
public:
    struct Sound {
        QString path;
        int flag;
        bool operator==(const Sound&) const = default;
    };
    struct Message {
        QString text;
        QString title;
    };

    void sndPlaySoundA(const QString& path, int flag) override {
        sounds.push_back({path, flag});
        note("sound " + path + ' ' + QString::number(flag));
        if (flag == SND_NODEFAULT && duringWait)
            duringWait();
    }
    void Sleep(int ms) override {
        sleeps.push_back(ms);
        note("pause " + QString::number(ms));
        if (duringWait)
            duringWait();
    }
    QDate Date() override { return today; }
    QLocale locale() override { return fixedLocale; }
    void MsgBox(const QString& text, const QString& title) override {
        messages.push_back({text, title});
        note("message " + title + ": " + text);
    }
    void End() override {
        ended = true;
        app().end();
    }
    void pageShown(const QString& caption) override { note("page " + caption); }
    void boardChanged(int punten, int op) override {
        note("board " + QString::number(punten) + " op " + QString::number(op));
    }

    std::unique_ptr<Ticker> ticker(std::function<void()> due) override {
        return std::make_unique<TestTicker>(*this, std::move(due));
    }
    // Moves the test clock ms milliseconds on; every tick that falls due on the way runs, in
    // the order of its time.
    void advance(int ms) {
        const long long end = now_ + ms;
        while (TestTicker* next = firstDue(end)) {
            now_ = next->next;
            next->next += next->interval;
            next->due();
        }
        now_ = end;
    }

    // The lines of log whose first word is one of kinds, in order.
    std::vector<std::string> only(std::initializer_list<std::string_view> kinds) const {
        std::vector<std::string> lines;
        std::copy_if(log.begin(), log.end(), std::back_inserter(lines), [&](const std::string& l) {
            const std::string_view kind = std::string_view(l).substr(0, l.find(' '));
            return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        });
        return lines;
    }

    std::vector<std::string> log;
    std::vector<Sound> sounds;
    std::vector<int> sleeps;
    std::vector<Message> messages;
    QDate today{2026, 6, 1};
    QLocale fixedLocale = QLocale::c();
    bool ended = false;
    // Runs where a real sound (SND_NODEFAULT) or pause would hold the game, for input that arrives
    // meanwhile.
    std::function<void()> duringWait;

private:
    struct TestTicker final : Ticker {
        TestTicker(RecordingServices& c, std::function<void()> d) : clock(c), due(std::move(d)) {
            clock.tickers_.push_back(this);
        }
        ~TestTicker() override { std::erase(clock.tickers_, this); }
        void start(int ms) override {
            interval = ms;
            next = clock.now_ + ms;
        }
        void stop() override { next = -1; }

        RecordingServices& clock;
        std::function<void()> due;
        int interval = 0;
        long long next = -1; // the time of the next tick; -1 while stopped
    };

    TestTicker* firstDue(long long end) const {
        TestTicker* first = nullptr;
        for (TestTicker* t : tickers_)
            if (t->next >= 0 && t->next <= end && (!first || t->next < first->next))
                first = t;
        return first;
    }
    void note(const QString& line) { log.push_back(line.toStdString()); }

    long long now_ = 0;
    std::vector<TestTicker*> tickers_;
};

} // namespace platform
