#pragma once

#include "platform/application.h"
#include "platform/services.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The services of a test: nothing is played, nothing waits, the date and the locale are fixed
// (change today or fixedLocale before the game uses them), and every call is noted.
//
// log: everything a child perceives, in the order it happened, one line each:
//     "sound <path> <flag>"      a sound played, flag 1 (no wait) or 2 (waits)
//     "pause <ms>"               the game paused
//     "message <title>: <text>"  a message box
//     "board <punten> op <op>"   the points board took new counts
//     "page <caption>"           a page came to the front
// A test that cares about order asserts on a slice of it, for instance only({"sound", "board"})
// after log.clear(). sounds, sleeps and messages hold the same calls, each kind on its own.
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
    }
    void Sleep(int ms) override {
        sleeps.push_back(ms);
        note("pause " + QString::number(ms));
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

private:
    void note(const QString& line) { log.push_back(line.toStdString()); }
};

} // namespace platform
