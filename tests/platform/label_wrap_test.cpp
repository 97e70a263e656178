#include "platform/form.h"
#include "support/game.h"

#include <QImage>
#include <QWidget>

using namespace platform;

namespace {

class Wrapped final : public Form {
public:
    Wrapped() {
        setDesignSize(11880, 8490);
        text.Move(810, 2310, 5235, 765);
        text.setFont("MS Sans Serif", 12, true);
        text.setCaption("Schrijf in cijfers: twee miljoen duizend en tien.");
    }
    Label text{*this};
};

// Two framed labels of one width with the same short caption, one as high as a line of its font
// and a frame, the other far higher.
class Framed final : public Form {
public:
    Framed() {
        setDesignSize(11880, 8490);
        for (Label* label : {&low, &high}) {
            label->setCaption("juist");
            label->setBackColor(0x0000FF00);
            label->setBorderStyle(1);
            label->setAlignment(Center);
        }
        low.Move(600, 600, 405, 225);
        high.Move(1200, 600, 405, 900);
    }
    Label low{*this};
    Label high{*this};
};

// The dark pixels of a label inside its frame.
int ink(QWidget& widget) {
    const QImage picture = widget.grab().toImage();
    int pixels = 0;
    for (int y = 1; y < picture.height() - 1; ++y)
        for (int x = 1; x < picture.width() - 1; ++x)
            pixels += qGray(picture.pixel(x, y)) < 96;
    return pixels;
}

// The bands of rows with ink in them: the lines of text a label shows.
int inkedLines(QWidget& widget) {
    const QImage picture = widget.grab().toImage();
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < picture.width() && !ink; ++x)
            ink = qAlpha(picture.pixel(x, y)) > 128 && qGray(picture.pixel(x, y)) < 96;
        lines += ink && !inLine;
        inLine = ink;
    }
    return lines;
}

class LabelWrapTest : public GameTest {};

TEST_F(LabelWrapTest, AWrappedCaptionBreaksAfterTheSameWordsAtEverySize) {
    auto& f = form<Wrapped>();
    f.Show();
    game().window().setWindowState(Qt::WindowNoState);
    for (const QSize size : {QSize(792, 566), QSize(951, 680), QSize(1280, 1024), QSize(1920, 1080),
                             QSize(2560, 1440)}) {
        game().window().resize(size);
        settle();
        EXPECT_EQ(inkedLines(f.text.widget()), 2)
            << size.width() << "x" << size.height() << " scale " << f.scale();
    }
}

TEST_F(LabelWrapTest, AFramedLabelOneLineHighShowsItsWholeCaption) {
    auto& f = form<Framed>();
    f.Show();
    game().window().setWindowState(Qt::WindowNoState);
    for (const QSize size : {QSize(792, 566), QSize(1280, 1024), QSize(1920, 1080)}) {
        game().window().resize(size);
        settle();
        const int whole = ink(f.high.widget());
        EXPECT_GT(whole, 0);
        EXPECT_EQ(ink(f.low.widget()), whole) << size.width() << "x" << size.height();
    }
}

} // namespace
