#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace platform {

// What the game asks of the system beyond its windows. The real implementation plays
// sound and really waits; the recording one, for tests, only notes each call.
class Services {
public:
    virtual ~Services() = default;
    // flag 1: play without waiting; flag 2: wait until played, nothing when missing.
    virtual void sndPlaySoundA(const QString& path, int flag) = 0;
    virtual void Sleep(int ms) = 0;
    virtual QDate Date() = 0;
    virtual void MsgBox(const QString& text, const QString& title) = 0;
    // Every window closes and no further handler runs.
    virtual void End() = 0;
};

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

    void sndPlaySoundA(const QString& path, int flag) override { sounds.push_back({path, flag}); }
    void Sleep(int ms) override { sleeps.push_back(ms); }
    QDate Date() override { return today; }
    void MsgBox(const QString& text, const QString& title) override {
        messages.push_back({text, title});
    }
    void End() override;

    std::vector<Sound> sounds;
    std::vector<int> sleeps;
    std::vector<Message> messages;
    QDate today{2026, 6, 1};
    bool ended = false;
};

// The old platform's calls, forwarded to the running application's services.
void sndPlaySoundA(const QString& path, int flag);
void Sleep(int ms);
QDate Date();
void MsgBox(const QString& text, const QString& title);
void End();

} // namespace platform
