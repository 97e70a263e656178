#pragma once

#include "platform/application.h"
#include "platform/controls.h"
#include "support/recording_services.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// A fresh game for each test: an empty data folder, the recording services, and a way
// to use the windows as a child does (keys to the focused control, mouse clicks).
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::Application& game() { return *app_; }
    // Lets the event loop run: posted work, replayed input.
    static void settle(int ms = 0);
    // Lets ms milliseconds pass on the test clock: the game's timers tick as they fall due.
    void passTime(int ms) {
        services_.advance(ms);
        settle();
    }

    void type(const QString& text);
    void press(Qt::Key key);
    void enter() { press(Qt::Key_Return); }
    // Text typed into the focused control, then Enter.
    void answer(const QString& text) {
        type(text);
        enter();
    }
    void click(const platform::Control& control);
    // Two quick presses in the middle of the control.
    void doubleClick(const platform::Control& control);
    void closeWindow();

    QString dataPath(const QString& name) const;
    QByteArray fileBytes(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QWidget* focusWidget() const;
    bool focused(const platform::Control& control) const {
        return focusWidget() == &control.widget();
    }
    // How often sound was heard with flag.
    int count(const QString& sound, int flag) const;
    using Lines = std::vector<std::string>;
    // The sounds and the board's counts in the log, in order.
    Lines heardAndCounted() const { return services_.only({"sound", "board"}); }

    QTemporaryDir data_;
    platform::RecordingServices services_;

private:
    std::unique_ptr<platform::Application> app_;
};
