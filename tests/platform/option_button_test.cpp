/*
 * Checks that an option button responds to a click far from its caption, and that choosing one
 * button of an array clears the other.
 */
#include "platform/form.h"
#include "support/game.h"

using namespace platform;

namespace {

class Options final : public Form {
public:
    Options() {
        setDesignSize(6000, 4500);
        for (int i = 0; i < 2; ++i)
            option[i].Move(300, 300 + 400 * i, 3000, 255);
        option[0].setCaption("Ja");
        option[1].setCaption("Neen");
        option.onClick([this](int Index) { clicked.push_back(Index); });
    }
    ControlArray<OptionButton> option{*this, 2};
    std::vector<int> clicked;
};

using OptionButtonTest = GameTest;

TEST_F(OptionButtonTest, AClickAnywhereOnTheControlChoosesIt) {
    Options& f = form<Options>();
    f.Show();
    click(f.option[1]); // the middle of the control, far right of its short caption
    click(f.option[0]);
    EXPECT_TRUE(f.option[0].Value());
    EXPECT_FALSE(f.option[1].Value());
    // One entry per click: button 1 losing its choice to button 0 raises no Click of its own.
    EXPECT_EQ(f.clicked, (std::vector<int>{1, 0}));
}

} // namespace
