#include "platform/system_services.h"

#include "platform/application.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QMessageBox>

namespace platform {

void SystemServices::sndPlaySoundA(const QString& path, int flag) {
    const QString file = resolvePath(path);
    const bool found = QFileInfo(file).isFile();
    if (!found && (flag & SND_NODEFAULT))
        return;
    const QString sound = found ? file : QString();
    const int asked = ++asked_;
    if (flag & SND_ASYNC) {
        // Opening the sound device can take long; the first frame goes first. Each sound cuts
        // the one before, so one asked for later plays instead.
        app().whenPainted([this, sound, asked] {
            if (asked == asked_)
                player_.play(sound, true);
        });
        return;
    }
    player_.play(sound, true);
    while (player_.playing() && !app().ended())
        app().pauseUntil(player_.end());
}

void SystemServices::Sleep(int ms) {
    app().pause(ms);
}

QDate SystemServices::Date() {
    return QDate::currentDate();
}

QLocale SystemServices::locale() {
    return QLocale::system();
}

void SystemServices::MsgBox(const QString& text, const QString& title) {
    app().modal([&] {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, &app().window());
        box.exec();
    });
}

void SystemServices::End() {
    app().end();
}

} // namespace platform
