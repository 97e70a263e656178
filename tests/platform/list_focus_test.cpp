/*
 * Checks that giving a list the focus chooses no item and raises no Click, and that the Down key
 * then chooses the first item and raises one.
 */
#include "platform/form.h"
#include "support/game.h"

#include <QApplication>

using namespace platform;

namespace {

class Names final : public Form {
public:
    Names() {
        setDesignSize(6000, 4500);
        list.Move(300, 300, 3000, 1500);
        list.AddItem("Femke");
        list.AddItem("Joris");
        list.Click = [this] { ++clicks; };
    }
    ListBox list{*this};
    int clicks = 0;
};

using ListFocusTest = GameTest;

TEST_F(ListFocusTest, FocusingAListWithoutAChoiceChoosesNothing) {
    Names& f = form<Names>();
    f.Show();
    QApplication::setActiveWindow(&game().window());
    f.list.SetFocus();
    settle();
    ASSERT_TRUE(f.list.hasFocus());
    // -1 stands for no choice; adding the two items in the constructor must not have made one
    // either.
    EXPECT_EQ(f.list.ListIndex(), -1);
    EXPECT_EQ(f.clicks, 0);

    press(Qt::Key_Down);
    EXPECT_EQ(f.list.ListIndex(), 0) << "the keys still choose";
    EXPECT_EQ(f.clicks, 1);
}

} // namespace
