/*
 * Sends Ctrl+V and Ctrl+X to a text box and checks that its KeyPress handler sees them as
 * character codes, and that setting the code to 0 there stops the paste or the cut. The handler
 * records a code before it filters, so refused keys appear in the list as well.
 */
#include "platform/form.h"
#include "support/game.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <vector>

using namespace platform;

namespace {

// A box whose key filter lets through only the codes it is told to.
class Filtered final : public Form {
public:
    Filtered() {
        setDesignSize(6000, 4500);
        box.Move(120, 120, 1200, 400);
        box.KeyPress = [this](int& key) {
            keys.push_back(key);
            if (key < minimum)
                key = 0;
        };
    }
    TextBox box{*this};
    std::vector<int> keys;
    int minimum = 0;
};

using ClipboardKeysTest = GameTest;

TEST_F(ClipboardKeysTest, PastingAndCuttingPassTheKeyFilterAsTheirControlCodes) {
    auto& f = form<Filtered>();
    f.Show();
    f.box.SetFocus();
    QWindow* window = game().window().windowHandle();
    QGuiApplication::clipboard()->setText("xy");

    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.box.Text(), "xy");
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.box.Text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "xy");
    // The codes are the letters' places in the alphabet: V is 22 and X is 24. Ctrl+A selects the
    // text without reaching the handler.
    EXPECT_EQ(f.keys, (std::vector<int>{22, 24}));

    // A filter that refuses control codes keeps the clipboard out, and the text in.
    f.minimum = 32;
    f.box.setText("ab");
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    // Selecting first gives the cut something to remove, so only the filter can keep "ab" in the
    // box.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.box.Text(), "ab");
    EXPECT_EQ(f.keys, (std::vector<int>{22, 24, 22, 24}));
}

} // namespace
