#include "platform/form.h"
#include "support/game.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

using namespace platform;

namespace {

class Sample final : public Form {
public:
    Sample() {
        setDesignSize(6000, 4500);
        box.Move(120, 120, 1500, 400);
        other.Move(120, 700, 1500, 400);
        box.KeyPress = [this](int& key) { log.push_back("key " + std::to_string(key)); };
        box.Click = [this] { log.push_back("click"); };
        question.Move(300, 1500, 100, 360);
        question.setFont("MS Sans Serif", 13.5, true);
        button.Move(120, 2000, 1500, 500);
        button.setCaption("Klaar");
    }
    TextBox box{*this};
    TextBox other{*this};
    Label question{*this};
    CommandButton button{*this};
    std::vector<std::string> log;
};

// Two columns of boxes, each column in a frame of its own.
class Columns final : public Form {
public:
    Columns() {
        setDesignSize(6000, 4500);
        for (int c = 0; c < 2; ++c)
            column[c].Move(300 + 2000 * c, 300, 1500, 2000);
        // Positions count from the frame, so the row restarts in each column: box 4 lies at 100 +
        // 500 * 1 = 600 from the top of column 1.
        for (int i = 0; i < boxes.Count(); ++i)
            boxes[i].Move(100, 100 + 500 * (i % 3), 1000, 400);
        boxes.onClick([this](int Index) { clicked.push_back(Index); });
    }
    ControlArray<Frame> column{*this, 2};
    // The function chooses a container per index: boxes 0 to 2 go into column 0, boxes 3 and 4
    // into column 1. It reads column, which therefore has to be declared first.
    ControlArray<TextBox> boxes{[this](int i) -> Container& { return column[i / 3]; }, 5};
    std::vector<int> clicked;
};

// The expected width in twips of a caption in the question label's font. 13.5 points is 18 pixels
// at 96 dots per inch, and a pixel is 15 twips, so a text 100 pixels wide gives 1500.
int designWidth(const QString& caption) {
    QFont font("Liberation Sans");
    font.setPixelSize(18);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) * 15;
}

using ControlsTest = GameTest;

TEST_F(ControlsTest, ALockedBoxKeepsItsTextButStillTakesKeysClicksAndTheFocus) {
    auto& f = form<Sample>();
    f.Show();
    f.box.setText("12");
    f.box.setLocked(true);
    click(f.box);
    EXPECT_TRUE(f.box.hasFocus());
    type("3");
    press(Qt::Key_Backspace);
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    QTest::keyClick(game().window().windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(game().window().windowHandle(), Qt::Key_X, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("99");
    QTest::keyClick(game().window().windowHandle(), Qt::Key_V, Qt::ControlModifier);
    enter();
    EXPECT_EQ(f.box.Text(), "12");
    // Home, Delete and Ctrl+A leave no entry. The other keys report their codes although the text
    // stays as it was: '3' is 51, Backspace 8, Ctrl+X 24, Ctrl+V 22 and Enter 13.
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"click", "key 51", "key 8", "key 24", "key 22", "key 13"}));

    f.box.setText("");
    EXPECT_EQ(f.box.Text(), "") << "the program still sets the text";
    f.box.setLocked(false);
    type("4");
    EXPECT_EQ(f.box.Text(), "4");
}

// A letter the code page cannot hold shows KeyPress a question mark and is typed as it is,
// so that the rules reading the text decide; a key filter may still refuse it.
TEST_F(ControlsTest, ALetterTheCodePageCannotHoldIsTypedAsItIs) {
    auto& f = form<Sample>();
    f.Show();
    f.box.SetFocus();
    type(QString::fromUtf8("Ayşe"));
    EXPECT_EQ(f.box.Text(), QString::fromUtf8("Ayşe"));
    EXPECT_EQ(f.log, (std::vector<std::string>{"key 65", "key 121", "key 63", "key 101"}));

    f.box.setText("");
    f.box.KeyPress = [](int& key) {
        if (key == '?')
            key = 0;
    };
    type(QString::fromUtf8("Ayşe"));
    EXPECT_EQ(f.box.Text(), "Aye");
}

TEST_F(ControlsTest, AnAutoSizedLabelIsAsWideAsItsCaptionOnOneLine) {
    auto& f = form<Sample>();
    f.Show();
    const QString first = "De grootste gemeenschappelijke deler van 24 en 36 is: ";
    f.question.setCaption(first);
    f.question.setAutoSize(true);
    EXPECT_EQ(f.question.Width(), designWidth(first));
    EXPECT_EQ(f.question.Height(), 360);
    EXPECT_EQ(f.question.Left(), 300);

    const QString second = "De grootste gemeenschappelijke deler van 20, 40 en 100 is: ";
    f.question.setCaption(second);
    EXPECT_EQ(f.question.Width(), designWidth(second));
    const auto* label = qobject_cast<const QLabel*>(&f.question.widget());
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->wordWrap());

    // The width in twips does not follow the window's scale.
    game().window().setWindowState(Qt::WindowNoState);
    game().window().resize(1200, 1200);
    settle();
    EXPECT_EQ(f.question.Width(), designWidth(second));
    EXPECT_EQ(f.question.widget().width(), qRound(designWidth(second) * f.scale() / 15));
}

TEST_F(ControlsTest, MembersOfOneArrayCanLieInDifferentContainers) {
    auto& f = form<Columns>();
    f.Show();
    for (int i = 0; i < f.boxes.Count(); ++i) {
        EXPECT_EQ(&f.boxes[i].container(), &f.column[i / 3]) << i;
        EXPECT_EQ(f.boxes[i].Index(), i);
    }
    EXPECT_EQ(f.boxes[4].widget().parentWidget(), &f.column[1].widget());
    click(f.boxes[4]);
    click(f.boxes[0]);
    EXPECT_EQ(f.clicked, (std::vector<int>{4, 0}));
}

// The program moves the focus to a button without a key being pressed; the child must
// still see where it is.
TEST_F(ControlsTest, AButtonGivenTheFocusByTheProgramShowsIt) {
    auto& f = form<Sample>();
    f.Show();
    f.box.SetFocus();
    settle();
    // The baseline is taken while the text box holds the focus, so the two pictures differ only if
    // the button draws its focus.
    const QImage unfocused = f.button.widget().grab().toImage();
    f.button.SetFocus();
    settle();
    ASSERT_TRUE(f.button.hasFocus());
    EXPECT_TRUE(f.button.widget().grab().toImage() != unfocused)
        << "the focused button looks the same as before";
}

// A button given a colour shows that very colour on its face, not a shade of it, with the
// focus as without.
TEST_F(ControlsTest, AButtonShowsItsOwnBackColor) {
    auto& f = form<Sample>();
    f.Show();
    for (const bool focused : {false, true}) {
        (focused ? static_cast<Control&>(f.button) : f.box).SetFocus();
        for (const Color colour : {Color(0x0080C0FF), Color(0x0080FF80), Color(0x008080FF)}) {
            f.button.setBackColor(colour);
            settle();
            ASSERT_EQ(f.button.hasFocus(), focused);
            const QImage face = f.button.widget().grab().toImage();
            int same = 0;
            int all = 0;
            for (int y = 4; y < face.height() - 4; ++y)
                for (int x = 4; x < face.width() - 4; ++x, ++all)
                    same += face.pixelColor(x, y) == toQColor(colour);
            EXPECT_GT(same, all * 8 / 10) << std::hex << colour << (focused ? " focused" : "");
        }
    }
}

// A picture named by its file is read later (a button's when shown, an image's on a thread of
// its own), but shows and sizes as the picture read at once, and a picture set after it wins.
TEST_F(ControlsTest, APictureNamedByItsFileIsThePictureOfThatFile) {
    const QString file = ":/computer_rood.png";
    const QImage expected = LoadPicture(file).toImage();
    ASSERT_FALSE(expected.isNull());
    auto& f = form<Sample>();
    Image image{f};
    image.setPictureFile(file);
    EXPECT_EQ(image.Picture().toImage(), expected);
    EXPECT_EQ(image.Width(), expected.width() * 15);
    EXPECT_EQ(image.Height(), expected.height() * 15);
    f.button.setPictureFile(file);
    EXPECT_EQ(f.button.Picture().toImage(), expected);

    const QPixmap other = LoadPicture(":/luidspreker.png");
    image.setStretch(true);
    image.setPictureFile(file);
    image.setPicture(other);
    f.button.setPictureFile(file);
    f.button.setPicture(other);
    f.Show();
    settle();
    EXPECT_EQ(image.Picture().toImage(), other.toImage());
    EXPECT_EQ(f.button.Picture().toImage(), other.toImage());
}

} // namespace
