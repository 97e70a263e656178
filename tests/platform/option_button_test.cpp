/*
 * Checks option buttons by clicking them and by measuring their drawn circle in a grabbed picture.
 * The form records the index of each click, which shows both the choice and the order of the
 * events. The size test compares the measured circle with the form's scale at two window sizes.
 */
#include "platform/form.h"
#include "support/game.h"

#include <QImage>

#include <cmath>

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

// The height in pixels of the circle at the left of an option: the rows that differ from
// the background within the leftmost run of columns that do.
int circleHeight(const OptionButton& option) {
    const QImage image = option.widget().grab().toImage();
    // The top right pixel stands for the background, so the caption must not reach that corner.
    const QRgb ground = image.pixel(image.width() - 1, 0);
    const auto marked = [&](int x, int y) { return image.pixel(x, y) != ground; };
    int x = 0;
    // Skips the blank columns at the left; the lambda is true for a column without a marked pixel.
    while (x < image.width() && [&] {
        for (int y = 0; y < image.height(); ++y)
            if (marked(x, y))
                return false;
        return true;
    }())
        ++x;
    // These start values let the first marked pixel set both; rows 2 to 14 give 13, and a blank
    // picture gives a negative height.
    int top = image.height(), bottom = -1;
    // The first blank column after the circle ends the loop, which keeps the taller or lower
    // caption out of the measure.
    for (bool any = true; x < image.width() && any; ++x) {
        any = false;
        for (int y = 0; y < image.height(); ++y)
            if (marked(x, y)) {
                any = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return bottom - top + 1;
}

TEST_F(OptionButtonTest, AClickAnywhereOnTheControlChoosesIt) {
    Options& f = form<Options>();
    f.Show();
    click(f.option[1]); // the middle of the control, far right of its short caption
    click(f.option[0]);
    EXPECT_TRUE(f.option[0].Value());
    EXPECT_FALSE(f.option[1].Value());
    EXPECT_EQ(f.clicked, (std::vector<int>{1, 0}));
}

TEST_F(OptionButtonTest, TheCircleGrowsWithTheWindowAsTheCaptionDoes) {
    Options& f = form<Options>();
    for (auto& option : f.option)
        option->setBackColor(0x00FFFFFF);
    f.Show();
    for (const QSize size : {QSize(400, 300), QSize(1200, 900)}) {
        game().window().setWindowState(Qt::WindowNoState);
        game().window().resize(size);
        settle();
        // At scale 3 this is 39, and heights from 37 to 41 pass.
        const int expected = int(std::lround(13 * f.scale()));
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(circleHeight(f.option[i]), expected, 2)
                << "option " << i << " at scale " << f.scale();
    }
    // Without this the loop could pass twice at one small scale and prove no growth.
    EXPECT_GT(f.scale(), 2.5) << "the window did grow";
}

} // namespace
