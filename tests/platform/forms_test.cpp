/*
 * Checks the behaviour of forms and controls: events and their order, focus, loading and
 * unloading, stacking, scaling, and what waits during a pause. Small forms defined here write
 * their events to a log, and the tests drive them by program calls or by simulated keys and
 * clicks, then compare the log with the expected order. form<T>() hands out one loaded instance
 * per type until it is unloaded, so a log lives as long as its form. settle() lets pending events
 * run, and several tests check the state both before and after it. The two death tests run without
 * the fixture.
 */
#include "platform/form.h"
#include "support/game.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace platform;

namespace {

// A small window with the kinds of control the game's windows use.
class Sample final : public Form {
public:
    // The positions matter to the tests: the boxes stand at 120, 620 and 1120 twips from the top,
    // and the frame covers 3000 to 5000 across and 300 to 1800 down.
    Sample() {
        setCaption("Proef");
        setDesignSize(6000, 4500);
        fra.Move(3000, 300, 2000, 1500);
        hidden.Move(3100, 700, 1000, 300);
        cover.Move(120, 2400, 1500, 1000);
        for (int i = 0; i < boxes.Count(); ++i)
            boxes[i].Move(120, 120 + 500 * i, 1200, 400);
        // The key comes by reference, so the handler can change it: 0 discards the character,
        // another value replaces it.
        boxes.onKeyPress([this](int index, int& key) {
            log.push_back("key " + std::to_string(index) + " " + std::to_string(key));
            if (key == '#')
                key = 0;
            if (key == 'x')
                key = 'y';
        });
        // By the time of this event the box already holds its new text, which is what gets logged.
        boxes.onChange([this](int index) {
            log.push_back("change " + std::to_string(index) + " " +
                          boxes[index].Text().toStdString());
        });
        boxes.onClick([this](int index) {
            log.push_back("click " + std::to_string(index));
            // Moves the focus away from inside the click, to show that the handler has the last
            // word over it.
            if (index == 2)
                boxes[0].SetFocus();
        });
        list.Move(1500, 120, 1200, 1000);
        list.Click = [this] { log.push_back("list " + std::to_string(list.ListIndex())); };
        under.Move(3200, 1000, 600, 300);
        under.setCaption("onder");
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }

    // Frames are declared before the controls inside them. Members are destroyed in reverse order,
    // so the label goes first; a container that goes before its controls stops the program.
    Frame fra{*this};
    Label hidden{fra};
    Label under{*this};
    Frame cover{*this};
    ControlArray<TextBox> boxes{*this, 3};
    ListBox list{*this};
    std::vector<std::string> log;
    int loads = 0;
    int unloads = 0;
};

// A form that unloads itself from its own button.
class Other final : public Form {
public:
    Other() {
        setCaption("Ander");
        setDesignSize(6000, 4500);
        done.Move(120, 120, 1200, 400);
        done.Click = [this] {
            Unload(*this);
            // A handler goes on after its own form is unloaded.
            after = done.Caption() + "!";
        };
        done.setCaption("Klaar");
    }
    CommandButton done{*this};
    // Static, so that the test can still read it when the form is gone.
    static inline QString after;
};

// A small form that is shown inside another one.
class Board final : public Form {
public:
    Board() { setDesignSize(2000, 1000); }
    int unloads = 0;
    void Form_Unload() override { ++unloads; }
};

// Without a control box, the close request of the window is ignored for this form.
class Locked final : public Form {
public:
    Locked() {
        setControlBox(false);
        setDesignSize(6000, 4500);
    }
};

} // namespace

using FormsTest = GameTest;

TEST_F(FormsTest, AssigningTextRaisesChangeInsideTheAssignmentOnlyWhenItChanges) {
    auto& f = form<Sample>();
    f.Show();
    f.boxes[0].setText("abc");
    // Checked with no settle() in between: the event has to come during setText() itself.
    ASSERT_EQ(f.log, (std::vector<std::string>{"change 0 abc"}));
    f.boxes[0].setText("abc");
    // The same text again adds nothing to the log.
    EXPECT_EQ(f.log.size(), 1u);
    // MaxLength limits typing, never the program's own text.
    f.boxes[0].setMaxLength(2);
    f.boxes[0].setText("langer");
    EXPECT_EQ(f.boxes[0].Text(), "langer");
}

TEST_F(FormsTest, TypingRaisesKeyPressThenChangeAndTheCodeCanDiscardOrReplace) {
    auto& f = form<Sample>();
    f.Show();
    f.boxes[1].SetFocus();
    // "a" goes in as it is, "#" is discarded and so raises no Change, and "x" arrives as "y",
    // giving "ay".
    type("a#x");
    // The arrow and End raise no KeyPress, while Return (13) and Backspace (8) do.
    press(Qt::Key_Left);
    press(Qt::Key_Return);
    // Puts the caret back behind the "y"; without it Backspace would delete the "a" and leave "y".
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"key 1 97", "change 1 a", "key 1 35", "key 1 120",
                                        "change 1 ay", "key 1 13", "key 1 8", "change 1 a"}));
}

TEST_F(FormsTest, TypedCharactersArriveInTheCodePage) {
    auto& f = form<Sample>();
    f.Show();
    f.boxes[0].SetFocus();
    type(QString::fromUtf8("é€"));
    // In the Windows code page 1252 é is 233 and € is 128, although the text itself keeps the
    // Unicode letters. Entries 0 and 2 are the keys, with the Change of the first letter between
    // them.
    EXPECT_EQ(f.log[0], "key 0 233");
    EXPECT_EQ(f.log[2], "key 0 128");
    EXPECT_EQ(f.boxes[0].Text(), QString::fromUtf8("é€"));
}

TEST_F(FormsTest, MaxLengthLimitsTypingAndPasting) {
    auto& f = form<Sample>();
    f.Show();
    f.boxes[0].setMaxLength(3);
    f.boxes[0].SetFocus();
    type("abcd");
    EXPECT_EQ(f.boxes[0].Text(), "abc");
    f.boxes[1].setMaxLength(4);
    f.boxes[1].SetFocus();
    // With one of the four places taken, the paste is cut to its first three characters rather
    // than refused.
    type("z");
    QGuiApplication::clipboard()->setText("123456");
    QTest::keyClick(game().window().windowHandle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.boxes[1].Text(), "z123");
}

TEST_F(FormsTest, SettingTheListPositionRaisesClickButAddingItemsDoesNot) {
    auto& f = form<Sample>();
    f.Show();
    f.list.AddItem("een");
    f.list.AddItem("twee");
    f.list.setListIndex(1);
    // Inserted before the selected item, so the same item moves from position 1 to 2; this must
    // not count as a click.
    f.list.AddItem("nul", 0);
    EXPECT_EQ(f.list.ListIndex(), 2);
    f.list.setListIndex(0);
    // Two entries, one for each setListIndex(); the insertion added none.
    EXPECT_EQ(f.log, (std::vector<std::string>{"list 1", "list 0"}));
    EXPECT_EQ(f.list.List(0), "nul");
}

TEST_F(FormsTest, AClickFocusesTheBoxBeforeItsHandlerWhichMayMoveTheFocus) {
    auto& f = form<Sample>();
    f.Show();
    f.boxes[1].SetFocus();
    settle();
    click(f.boxes[0]);
    EXPECT_TRUE(f.boxes[0].hasFocus());
    click(f.boxes[2]);
    // The focus that box 2 hands to box 0 raises no second click on box 0.
    EXPECT_EQ(f.log, (std::vector<std::string>{"click 0", "click 2"}));
    EXPECT_TRUE(f.boxes[0].hasFocus());
    // Compares Qt's own focus widget as well, so that the form's record and the real focus cannot
    // drift apart.
    EXPECT_EQ(focusWidget(), &f.boxes[0].widget());
}

TEST_F(FormsTest, FocusGoesOnlyToVisibleEnabledControlsAndTabSkipsTheOthers) {
    auto& f = form<Sample>();
    f.boxes[0].SetFocus();
    EXPECT_FALSE(f.boxes[0].hasFocus()) << "the form is not shown yet";
    f.Show();
    f.boxes[1].setEnabled(false);
    f.boxes[1].SetFocus();
    EXPECT_FALSE(f.boxes[1].hasFocus());
    f.boxes[0].SetFocus();
    // Box 1 is disabled, so Tab goes from box 0 straight to box 2.
    press(Qt::Key_Tab);
    EXPECT_TRUE(f.boxes[2].hasFocus());
    f.list.setVisible(false);
    // With the list hidden nothing after box 2 can take the focus, and Tab starts again at box 0.
    press(Qt::Key_Tab);
    EXPECT_TRUE(f.boxes[0].hasFocus());
}

TEST_F(FormsTest, FormsLoadOnFirstUseAndUnloadForReal) {
    // Stays shown beneath the others, so that unloading Sample below does not take away the last
    // window, which would end the program.
    form<Locked>().Show();
    auto& first = form<Sample>();
    // A second request returns the same object and does not load it again.
    EXPECT_EQ(&form<Sample>(), &first);
    EXPECT_EQ(first.loads, 1);
    // Loading a form does not show it.
    EXPECT_FALSE(first.Visible());
    first.Show();
    auto& other = form<Other>();
    other.Show();
    EXPECT_EQ(game().top(), &other);
    EXPECT_EQ(game().window().windowTitle(), "Ander");
    EXPECT_FALSE(first.page().isVisible());

    // A static member outlives its form, so a value from an earlier run is cleared first.
    Other::after.clear();
    click(other.done);
    // The handler ran to its end although it had unloaded its own form halfway.
    EXPECT_EQ(Other::after, "Klaar!");
    EXPECT_FALSE(game().loaded<Other>());
    EXPECT_EQ(game().top(), &first);
    EXPECT_EQ(game().window().windowTitle(), "Proef");
    settle();

    Unload(first);
    EXPECT_EQ(first.unloads, 1);
    // A new object: its log is empty and Form_Load has run once for it.
    auto& fresh = form<Sample>();
    EXPECT_EQ(fresh.loads, 1);
    EXPECT_TRUE(fresh.log.empty());
}

TEST_F(FormsTest, AnOwnedFormIsDrawnInsideItsOwnerAndGoesWithIt) {
    auto& owner = form<Sample>();
    owner.Show();
    auto& board = form<Board>();
    board.setLeft(3000);
    board.setTop(1500);
    board.Show(owner);
    EXPECT_EQ(board.page().parentWidget(), &owner.surface());
    EXPECT_EQ(game().top(), &owner);
    // 3000 twips are 200 pixels. 1500 twips are 100 pixels, less the 23 of the title bar, which
    // leaves 77; both are then multiplied by the owner's scale.
    const double s = owner.scale();
    // Placed in screen twips, above the owner's drawing area by its title bar (23 pixels).
    EXPECT_EQ(board.page().geometry().topLeft(), QPoint(qRound(200 * s), qRound(77 * s)));
    EXPECT_EQ(board.Top(), 1500);
    // Unloading the owner alone must take the board along.
    Unload(owner);
    EXPECT_FALSE(game().loaded<Board>());
    EXPECT_FALSE(game().loaded<Sample>());
}

TEST_F(FormsTest, TheCloseButtonUnloadsTheTopFormUnlessItHasNoCloseBox) {
    form<Sample>().Show();
    form<Locked>().Show();
    // Locked is on top and has no close box, so the request does nothing, not even to the form
    // beneath it.
    closeWindow();
    EXPECT_TRUE(game().loaded<Locked>());
    // The program itself can still unload such a form.
    Unload(form<Locked>());
    form<Other>().Show();
    closeWindow();
    EXPECT_FALSE(game().loaded<Other>());
    // Sample is still shown beneath, so the program goes on.
    EXPECT_FALSE(services_.ended);
    closeWindow();
    EXPECT_FALSE(game().loaded<Sample>());
    EXPECT_TRUE(services_.ended) << "closing the last window ends the program";
}

TEST_F(FormsTest, LabelsLieBeneathFramesOfTheSameContainer) {
    auto& f = form<Sample>();
    f.Show();
    // The label is made after the frame, and the frame covers it all the same.
    f.under.Move(3100, 400, 600, 300);
    // Asks Qt which widget lies at the label's centre. It may be the frame or something within it,
    // so both are accepted below.
    QWidget* atLabel = f.surface().childAt(f.under.widget().geometry().center());
    EXPECT_NE(atLabel, &f.under.widget());
    EXPECT_TRUE(&f.fra.widget() == atLabel || f.fra.widget().isAncestorOf(atLabel));
}

// Two labels and two buttons on one spot, each made after the one before.
class Pile final : public Form {
public:
    // All controls get the same rectangle, so that only their stacking decides which one is seen.
    Pile() {
        setDesignSize(6000, 4500);
        for (Control* control : controls())
            control->Move(spot);
    }
    // The control seen in the middle of the spot.
    const Control* top() const {
        // childAt() passes over hidden widgets, so hiding the buttons brings the labels into view.
        const QWidget* seen = surface().childAt(first.widget().geometry().center());
        for (const Control* control : controls())
            if (&control->widget() == seen)
                return control;
        // Reached when the widget found there belongs to none of the form's controls.
        return nullptr;
    }
    static constexpr Rect spot{600, 600, 1200, 600};
    Label first{*this};
    CommandButton low{*this};
    Label second{*this};
    CommandButton high{*this};
};

TEST_F(FormsTest, ZOrderMovesAControlToTheFrontOrBackOfItsOwnLayer) {
    auto& f = form<Pile>();
    f.Show();
    EXPECT_EQ(f.top(), &f.high);
    // The steps build on each other. Position 0 brings a control to the front and 1 sends it to
    // the back. The last two raise labels, yet a button stays on top, since labels form a layer
    // beneath the other controls.
    const struct {
        Control& control;
        int position;
        const Control& seen;
    } steps[] = {
        {f.low, 0, f.low},   {f.high, 0, f.high},   {f.high, 1, f.low},
        {f.high, 0, f.high}, {f.second, 0, f.high}, {f.first, 0, f.high},
    };
    for (const auto& step : steps) {
        step.control.ZOrder(step.position);
        EXPECT_EQ(f.top(), &step.seen) << "after ZOrder " << step.position;
    }

    // Controls made later, and the one that lay lowest gone, still keep labels beneath.
    {
        // Becomes the lowest button and is destroyed at the end of the block, so the layers must
        // hold without the control that marked their border.
        CommandButton lowest{f};
        lowest.Move(Pile::spot);
        lowest.ZOrder(1);
    }
    Label late{f};
    late.Move(Pile::spot);
    EXPECT_EQ(f.top(), &f.high);
    f.high.ZOrder(1);
    EXPECT_EQ(f.top(), &f.low);

    // Among themselves the labels do change places.
    f.low.setVisible(false);
    f.high.setVisible(false);
    EXPECT_EQ(f.top(), &late);
    // Before these steps the labels lie, from the bottom up, as second, first, late. Then: second
    // to the front shows second; second to the back shows late; late to the back shows first;
    // first to the back leaves first, late, second, so second is seen.
    const struct {
        Control& control;
        int position;
        const Control& seen;
    } labels[] = {
        {f.second, 0, f.second}, {f.second, 1, late}, {late, 1, f.first}, {f.first, 1, f.second}};
    for (const auto& step : labels) {
        step.control.ZOrder(step.position);
        EXPECT_EQ(f.top(), &step.seen) << "after ZOrder " << step.position;
    }
}

// Faults of the program itself stop it at once, with what went wrong.
TEST(OwnershipDeathTest, AContainerDestroyedBeforeItsControlsStopsTheProgram) {
    // This style starts the test program afresh for the child process instead of only forking it,
    // which matters once other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Bare final : Form {};
    EXPECT_DEATH(
        {
            Bare bare;
            auto frame = std::make_unique<Frame>(bare);
            Label label{*frame};
            frame.reset();
        },
        "destroyed before its controls");
}

TEST(OwnershipDeathTest, AskingForTheApplicationWhenNoneRunsStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A plain TEST without the fixture, so no application has been made at this point.
    EXPECT_DEATH(Application::current(), "No application is running");
}

TEST_F(FormsTest, EachFormIsScaledUniformlyToTheWindow) {
    auto& f = form<Sample>();
    f.Show();
    // A window that is maximised or full screen might not take the size given next.
    game().window().setWindowState(Qt::WindowNoState);
    game().window().resize(1200, 1200);
    settle();
    // 6000 by 4500 twips are 400 by 300 pixels. The window would allow 3 times the width and 4
    // times the height, and the smaller factor counts.
    EXPECT_DOUBLE_EQ(f.scale(), 3.0);
    EXPECT_EQ(f.boxes[0].Left(), 120);
    // 120 twips are 8 pixels, times 3 is 24; in the same way 1200 becomes 240 and 400 becomes 80.
    // Left() above still gives the design value.
    EXPECT_EQ(f.boxes[0].widget().geometry(), QRect(24, 24, 240, 80));
    EXPECT_EQ(f.boxes[0].widget().font().pixelSize(), 33);
    EXPECT_EQ(f.boxes[0].widget().font().family(), "Liberation Sans");
    // The design area is centred in the window.
    EXPECT_EQ(f.surface().geometry(), QRect(0, 150, 1200, 900));
}

TEST_F(FormsTest, KeysTypedDuringAPauseArriveAfterItInOrderAtTheFocus) {
    auto& f = form<Sample>();
    f.Show();
    f.boxes[0].SetFocus();
    settle();
    // Fires while the handler below is in its pause of 150 milliseconds, so "a" and "b" must be
    // held back.
    QTimer::singleShot(20, &game().window(), [this] { type("ab"); });
    // Replaces the handler of box 0 alone; box 2 keeps the one set for the whole array, hence the
    // different form of its log entries.
    f.boxes[0].KeyPress = [&](int& key) {
        f.log.push_back("key " + std::to_string(key));
        if (key == '1') {
            game().pause(150);
            f.log.push_back("paused");
            f.boxes[2].SetFocus();
        }
    };
    type("1");
    settle();
    // The "1" enters box 0 once its handler returns, even though the focus has moved by then. The
    // held keys follow in order and go to box 2, which has the focus when they are delivered.
    EXPECT_EQ(f.log, (std::vector<std::string>{"key 49", "paused", "change 0 1", "key 2 97",
                                               "change 2 a", "key 2 98", "change 2 ab"}));
    EXPECT_EQ(f.boxes[2].Text(), "ab");
    EXPECT_EQ(f.boxes[0].Text(), "1");
}

TEST_F(FormsTest, ATimerDueDuringAPauseTicksOnceAfterIt) {
    auto& f = form<Sample>();
    f.Show();
    Timer timer(f);
    int ticks = 0;
    bool insidePause = false;
    bool tickedInside = false;
    timer.Tick = [&] {
        ++ticks;
        // Keeps a tick inside the pause on record even if later ticks fall outside it.
        tickedInside |= insidePause;
    };
    timer.setInterval(10);
    // Fifty ticks of the test clock fall due while the pause lasts; the clock stands still
    // after it.
    QTimer::singleShot(20, [this] { services_.advance(500); });
    insidePause = true;
    game().pause(100);
    insidePause = false;
    EXPECT_FALSE(tickedInside);
    // The end of the pause does not run the tick yet; that happens when events are next handled,
    // in settle().
    EXPECT_EQ(ticks, 0);
    settle();
    // Fifty intervals of 10 fell due in the 500, but they are merged into one tick.
    EXPECT_EQ(ticks, 1);
    // The handler refers to locals declared after the timer, which are destroyed before it, so the
    // ticking is stopped first.
    timer.setEnabled(false);
}

TEST_F(FormsTest, ACloseRequestDuringAPauseWaitsUntilItIsOver) {
    auto& other = form<Other>();
    // Shown beneath Other, so that closing Other does not close the last window.
    form<Sample>().Show();
    other.Show();
    QTimer::singleShot(10, &game().window(), [this] { closeWindow(); });
    game().pause(100);
    // The request came during the pause and is still waiting when pause() returns.
    EXPECT_TRUE(game().loaded<Other>());
    settle();
    EXPECT_FALSE(game().loaded<Other>());
}

TEST_F(FormsTest, WorkPutOffUntilTheFirstFrameRunsOnceItIsPainted) {
    // Notes every paint of the game's window and every run of the work put off.
    struct Log final : QObject {
        std::vector<std::string> lines;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && widget && widget->window() == &app().window())
                lines.push_back("paint");
            // False lets the event go on to its widget; true would swallow it and nothing would be
            // painted.
            return false;
        }
    } log;
    // With no window shown yet there is no frame to wait for, so this work runs at once.
    game().whenPainted([&] { log.lines.push_back("before any window"); });
    form<Sample>().Show();
    // Installed on the application object, the filter sees the events of all widgets, and
    // eventFilter() picks out the paints of the game's window.
    qApp->installEventFilter(&log);
    game().whenPainted([&] { log.lines.push_back("put off"); });
    EXPECT_EQ(log.lines, std::vector<std::string>{"before any window"});
    settle();
    qApp->removeEventFilter(&log);
    // At least three, because more than one paint may come before the work; therefore the last
    // entry is compared and not the third.
    ASSERT_GE(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[1], "paint");
    EXPECT_EQ(log.lines.back(), "put off");
    // Once the first frame has been painted, work is no longer put off.
    game().whenPainted([&] { log.lines.push_back("after the first frame"); });
    EXPECT_EQ(log.lines.back(), "after the first frame");
}

TEST_F(FormsTest, NoHandlerRunsAfterTheProgramEnds) {
    auto& f = form<Sample>();
    f.Show();
    End();
    EXPECT_TRUE(services_.ended);
    // This would normally log a Change at once, as the first test shows.
    f.boxes[0].setText("na het einde");
    EXPECT_TRUE(f.log.empty());
}

TEST_F(FormsTest, AFrameMadeInAFrameLiesInsideIt) {
    struct Nested final : Form {
        Frame outer{*this};
        Frame inner{outer};
        Label text{inner};
    };
    auto& f = form<Nested>();
    EXPECT_EQ(&f.inner.container(), static_cast<Container*>(&f.outer));
    // Two steps up: from the label to the inner frame's widget, and from there to the outer one's.
    EXPECT_EQ(f.text.widget().parentWidget()->parentWidget(), &f.outer.widget());
}

TEST_F(FormsTest, ADisabledControlShowsGreyTextOnItsOwnBackground) {
    struct Colored final : Form {
        Colored() {
            start.setBackColor(0x0080FF80);
            box.setBackColor(0x00FFC0FF);
            start.setEnabled(false);
            box.setEnabled(false);
        }
        CommandButton start{*this};
        TextBox box{*this};
    };
    auto& f = form<Colored>();
    const QPalette button = f.start.widget().palette();
    // The grey belongs to the disabled colour group alone; the active group keeps black, so the
    // text colour returns when the control is enabled again.
    EXPECT_EQ(button.color(QPalette::Disabled, QPalette::ButtonText), QColor(128, 128, 128));
    EXPECT_EQ(button.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(button.color(QPalette::Disabled, QPalette::Button), QColor(0x80, 0xFF, 0x80));
    const QPalette box = f.box.widget().palette();
    EXPECT_EQ(box.color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    // A text box paints its background with the Base role, a button with the Button role, so the
    // two are checked under different names.
    EXPECT_EQ(box.color(QPalette::Disabled, QPalette::Base), QColor(0xFF, 0xC0, 0xFF));
}
