/*
 * Sets up a game for each test on recording services and a temporary data folder named in the
 * environment, then drives it with key and mouse events sent to its window. Input goes through
 * gameWindow first, which makes the window active.
 */
#include "support/game.h"

#include "platform/form.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWindow>

#include <algorithm>

void GameTest::SetUp() {
    ASSERT_TRUE(data_.isValid());
    // Set before the application is built, so code that looks for the folder during its start
    // finds this one.
    qputenv("ZOMERSTAP_DATA", data_.path().toUtf8());
    app_ = std::make_unique<platform::Application>(services_);
}

void GameTest::TearDown() {
    // The application goes while its services and folder still exist.
    app_.reset();
    qunsetenv("ZOMERSTAP_DATA");
}

void GameTest::settle(int ms) {
    QCoreApplication::processEvents();
    if (ms > 0)
        QTest::qWait(ms);
    // Handles what the first round or the wait has posted.
    QCoreApplication::processEvents();
}

namespace {

QWindow* gameWindow(platform::Application& app) {
    // Without an active window no control has the focus to receive keys.
    QApplication::setActiveWindow(&app.window());
    return app.window().windowHandle();
}

} // namespace

void GameTest::type(const QString& text) {
    QWindow* window = gameWindow(*app_);
    for (QChar c : text) {
        if (c.unicode() < 128 && c.isPrint()) {
            QTest::keyClick(window, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

void GameTest::press(Qt::Key key) {
    QTest::keyClick(gameWindow(*app_), key);
}

void GameTest::click(const platform::Control& control) {
    QWindow* window = gameWindow(*app_);
    QWidget& widget = control.widget();
    // The event goes to the window, so the control's centre is converted to window coordinates.
    const QPoint at = widget.mapTo(&app_->window(), widget.rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

void GameTest::doubleClick(const platform::Control& control) {
    QWindow* window = gameWindow(*app_);
    QWidget& widget = control.widget();
    const QPoint at = widget.mapTo(&app_->window(), widget.rect().center());
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

void GameTest::closeWindow() {
    gameWindow(*app_);
    app_->window().close();
}

QString GameTest::dataPath(const QString& name) const {
    return data_.filePath(name);
}

QByteArray GameTest::fileBytes(const QString& name) const {
    QFile file(dataPath(name));
    // A missing file gives the same empty result as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void GameTest::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile file(dataPath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QWidget* GameTest::focusWidget() const {
    return QApplication::focusWidget();
}

int GameTest::count(const QString& sound, int flag) const {
    // Both the sound and the flag must match.
    return int(std::count(services_.sounds.begin(), services_.sounds.end(),
                          platform::RecordingServices::Sound{sound, flag}));
}
