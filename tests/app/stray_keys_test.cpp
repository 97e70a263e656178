/*
 * Checks that stray keys cannot close a running exercise, while a click on its end button can. The
 * parameterised test takes windows without focus at load, sends a burst of keys before and after
 * one step of play, and compares the attempt counter in the shared MOD0709 around the second
 * burst. The other tests start from a focused text box, or complete an exercise first to show that
 * Enter then does lead back to the menu. Each test makes a new player in SetUp and reaches its
 * window through the menu.
 */
#include "app/oefeningen.h"
#include "navigation/frmSTART0709.h"
#include "navigation/MOD0709.h"
#include "number_exercises/frmOPGAVE1703.h"
#include "platform/application.h"
#include "platform/form.h"
#include "support/spel.h"
#include "word_exercises/frmOPGAVE0602.h"
#include "word_exercises/frmOPGAVE0801.h"
#include "word_exercises/frmOPGAVE1002.h"
#include "word_exercises/frmOPGAVE2402.h"
#include "word_exercises/frmOPGAVE2402x.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Keys a child presses where nothing asks for them never leave an exercise: only the mouse
// reaches "Klaar" while the exercise runs.
class StrayKeysTest : public SpelTest {
protected:
    void SetUp() override {
        SpelTest::SetUp();
        registreeroefeningen();
        nieuweSpeler("Anna");
    }

    // blad counts from 1 but naarMenu takes a button index from 0, so blad 4 becomes button 3. The
    // menu has to be open before kiesVariant can pick from it.
    Form& open(int blad, int soort) {
        naarMenu(blad - 1);
        kiesVariant(soort);
        return *game().top();
    }

    void backTab() {
        QTest::keyClick(game().window().windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    }
    void strayKeys() {
        // Each key is followed by Shift+Tab and Return, so Return also reaches whatever the focus
        // moved back to: 24 presses in eight rounds.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Return,
                            Qt::Key_Space, Qt::Key_Right, Qt::Key_Down, Qt::Key_Enter}) {
            press(key);
            backTab();
            press(Qt::Key_Return);
        }
    }
    // Compares addresses, so another window on top of f counts as having left it too.
    bool stillOpen(const Form& f) { return game().top() == &f; }
};

// The windows that set no focus at load: the window itself holds it.
struct Window {
    const char* name;
    int blad, soort;
    // What the child clicks half-way: one step of play.
    std::function<std::vector<const Control*>(Form&)> step;
};

// The cast is unchecked: F must be the class that the row's blad and soort open.
template <class F> std::vector<const Control*> pair(Form& f) {
    auto& w = static_cast<F&>(f);
    return {&w.lblKEUZE[0], &w.lblOPGAVE[0]};
}

void PrintTo(const Window& w, std::ostream* out) {
    *out << w.name;
}

const Window windows[] = {
    {"sheet9", 4, 0,
     [](Form& f) -> std::vector<const Control*> {
         return {&static_cast<frmOPGAVE1002&>(f).lblOPGAVE[0]};
     }},
    {"sheet15", 5, 0,
     [](Form& f) -> std::vector<const Control*> {
         return {&static_cast<frmOPGAVE1703&>(f).lblANTWOORD[1]};
     }},
    {"sheet22", 7, 0, pair<frmOPGAVE2402>},
    {"sheet22_second", 7, 1, pair<frmOPGAVE2402x>},
};

class NoFocusAtLoadTest : public StrayKeysTest, public ::testing::WithParamInterface<Window> {};

TEST_P(NoFocusAtLoadTest, NoKeyLeavesTheWindowAtLoadOrHalfWay) {
    const Window& w = GetParam();
    Form& f = open(w.blad, w.soort);
    EXPECT_EQ(f.ActiveControl(), nullptr) << "no control has the focus at load";
    strayKeys();
    ASSERT_TRUE(stillOpen(f));
    for (const Control* c : w.step(f))
        click(*c);
    // Read after the click, because the step itself may count as an attempt; only the keys that
    // follow must leave it unchanged.
    const int judged = MOD0709.pogingen;
    strayKeys();
    ASSERT_TRUE(stillOpen(f));
    EXPECT_EQ(MOD0709.pogingen, judged) << "a stray key judged something";
    click(static_cast<Oefenvenster&>(f).cmdEINDE);
    EXPECT_EQ(game().top(), &form<frmSTART0709>()) << "the mouse still reaches \"Klaar\"";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, NoFocusAtLoadTest, ::testing::ValuesIn(windows),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             // Becomes part of the test's name, so it must be unique and hold only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(StrayKeysTest, TabAndEnterFromTheCurrentBoxOfTheVerbFormsDoNotLeave) {
    auto& f = static_cast<frmOPGAVE0602&>(open(2, 0));
    ASSERT_TRUE(f.txtANTWOORD[0].hasFocus());
    press(Qt::Key_Tab);
    enter();
    backTab();
    enter();
    EXPECT_TRUE(stillOpen(f));
}

TEST_F(StrayKeysTest, TabAndEnterFromTheCurrentBoxOfTheDictationDoNotLeave) {
    auto& f = static_cast<frmOPGAVE0801&>(open(3, 0));
    click(f.cmdSTART);
    ASSERT_TRUE(f.vak(1).hasFocus());
    press(Qt::Key_Tab);
    enter();
    backTab();
    enter();
    EXPECT_TRUE(stillOpen(f));
}

TEST_F(StrayKeysTest, AfterCompletionEnterOnKlaarReturnsToTheMenu) {
    auto& f = static_cast<frmOPGAVE1002&>(open(4, 0));
    // Label k and picture k form a right pair, so clicking both for every k completes the
    // exercise.
    for (int k = 0; k < frmOPGAVE1002::zinnen; ++k) {
        click(f.lblOPGAVE[k]);
        click(f.imgOPGAVE[k]);
    }
    ASSERT_TRUE(f.cmdEINDE.hasFocus());
    enter();
    EXPECT_EQ(game().top(), &form<frmSTART0709>());
}

} // namespace
