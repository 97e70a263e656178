/*
 * Clicks and double-clicks controls on a form and compares the names their handlers wrote down, in
 * order, with a table of expected lists. The handlers share one log, so a test clears it, sends
 * the mouse input, calls settle() and then compares. The single-click test reuses the double-click
 * table by cutting it short. A second form checks where the focus ends up when a Click handler
 * moves it between the two presses of a double click.
 */
#include "platform/form.h"
#include "support/game.h"

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// One control of every kind that takes the mouse, each noting its mouse events.
class Kinds final : public Form {
public:
    Kinds() {
        setDesignSize(9000, 6000);
        label.Move(120, 120, 1500, 400);
        label.setCaption("label");
        image.Move(120, 700, 1500, 400);
        image.setStretch(true);
        picture.Move(120, 1300, 1500, 400);
        box.Move(120, 1900, 1500, 400);
        box.setText("tekst");
        frame.Move(120, 2500, 1500, 400);
        list.Move(3000, 120, 1500, 255);
        list.AddItem("Femke");
        button.Move(3000, 700, 1500, 400);
        button.setCaption("Klaar");
        option.Move(3000, 1300, 1500, 400);
        option.setCaption("Ja");
        note(label, label.DblClick);
        note(image, image.DblClick);
        note(picture, picture.DblClick);
        note(box, box.DblClick);
        note(frame, frame.DblClick);
        note(list, list.DblClick);
        note(button);
        note(option);
    }
    Label label{*this};
    Image image{*this};
    PictureBox picture{*this};
    TextBox box{*this};
    Frame frame{*this};
    ListBox list{*this};
    CommandButton button{*this};
    OptionButton option{*this};
    Log log;

private:
    void note(Control& control) {
        control.MouseDown = [this] { log.push_back("MouseDown"); };
        control.MouseUp = [this] { log.push_back("MouseUp"); };
        control.Click = [this] { log.push_back("Click"); };
    }
    // The DblClick handler comes in as its own reference, so a kind without one can use the
    // overload above.
    void note(Control& control, std::function<void()>& dblClick) {
        note(control);
        dblClick = [this] { log.push_back("DblClick"); };
    }
};

// The control is picked by a function from whichever Kinds the running test made, so the table
// holds no reference to a form and can outlive it.
struct Case {
    const char* kind;
    Control& (*control)(Kinds&);
    Log expected;
};

// The second press reports DblClick in place of MouseDown, and its release gives a MouseUp without
// another Click.
const Log OneClickThenDblClick{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"};

// The first three entries of a row must be the complete result of a single click, because the
// single-click test compares just those.
const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"label", [](Kinds& f) -> Control& { return f.label; }, OneClickThenDblClick},
        {"image", [](Kinds& f) -> Control& { return f.image; }, OneClickThenDblClick},
        {"picture box", [](Kinds& f) -> Control& { return f.picture; }, OneClickThenDblClick},
        {"text box", [](Kinds& f) -> Control& { return f.box; }, OneClickThenDblClick},
        {"frame", [](Kinds& f) -> Control& { return f.frame; }, OneClickThenDblClick},
        // A list's Click is the choice its press makes.
        {"list box",
         [](Kinds& f) -> Control& { return f.list; },
         {"MouseDown", "Click", "MouseUp", "DblClick", "MouseUp"}},
        // A button has no DblClick: each press is a click.
        {"command button",
         [](Kinds& f) -> Control& { return f.button; },
         {"MouseDown", "MouseUp", "Click", "MouseDown", "MouseUp", "Click"}},
        // Choosing an option is its Click, and the second press chooses nothing new.
        {"option button",
         [](Kinds& f) -> Control& { return f.option; },
         {"MouseDown", "MouseUp", "Click", "MouseDown", "MouseUp"}},
    };
    return all;
}

using MouseOrderTest = GameTest;

TEST_F(MouseOrderTest, ADoubleClickIsOneClickAndADblClickExceptOnAButton) {
    Kinds& f = form<Kinds>();
    f.Show();
    for (const Case& c : cases()) {
        f.log.clear();
        doubleClick(c.control(f));
        settle();
        EXPECT_EQ(f.log, c.expected) << c.kind;
    }
}

// The option button must start unchosen here, since it is the choosing that logs its Click.
TEST_F(MouseOrderTest, ASingleClickIsPressReleaseAndClick) {
    Kinds& f = form<Kinds>();
    f.Show();
    for (const Case& c : cases()) {
        f.log.clear();
        click(c.control(f));
        settle();
        // The list box, for example, keeps MouseDown, Click, MouseUp and loses the DblClick and
        // MouseUp of the second press.
        const Log expected(c.expected.begin(), c.expected.begin() + 3);
        EXPECT_EQ(f.log, expected) << c.kind;
    }
}

// A box whose click sends the focus on, as an exercise does once the click was judged.
class Sender final : public Form {
public:
    Sender() {
        setDesignSize(6000, 4500);
        clicked.Move(120, 120, 1500, 400);
        question.Move(120, 900, 1500, 400);
        // This runs during the first click, so the focus has already left the box when the second
        // press lands on it.
        clicked.Click = [this] { question.SetFocus(); };
    }
    TextBox clicked{*this};
    TextBox question{*this};
};

// Typing checks the same thing from the keyboard's side: the digits must arrive in question and
// leave the clicked box empty.
TEST_F(MouseOrderTest, TheSecondPressOfADoubleClickLeavesTheFocusWhereTheClickSentIt) {
    Sender& f = form<Sender>();
    f.Show();
    doubleClick(f.clicked);
    settle();
    EXPECT_TRUE(f.question.hasFocus());
    type("12");
    EXPECT_EQ(f.question.Text(), "12");
    EXPECT_EQ(f.clicked.Text(), "");
}

} // namespace
