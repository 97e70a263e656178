#pragma once

#include "platform/services.h"
#include "platform/sound.h"

namespace platform {

// The services of a real run: sound through the sound device, real pauses, the
// system clock and locale, a message box on screen.
class SystemServices final : public Services {
public:
    void sndPlaySoundA(const QString& path, int flag) override;
    void Sleep(int ms) override;
    QDate Date() override;
    QLocale locale() override;
    void MsgBox(const QString& text, const QString& title) override;
    void End() override;

private:
    SoundPlayer player_;
    // How many sounds were asked for; a sound put off until the first frame plays only when no
    // other came after it.
    int asked_ = 0;
};

} // namespace platform
