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

} // namespace
