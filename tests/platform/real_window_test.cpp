/*
 * Shows a form on a real X11 display, takes a picture of the screen and checks its pixels for
 * letters and background colours. It runs only when ZS_SCREENSHOT names a file for the picture and
 * Qt uses the xcb platform.
 */
#include "platform/form.h"
#include "support/game.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

using namespace platform;

namespace {

class Shown final : public Form {
public:
    Shown() {
        setCaption("Echt venster");
        setBackColor(0x00C0FFC0);
        setDesignSize(12000, 9000);
        lblTEKST.Move(600, 600, 6000, 900);
        lblTEKST.setFont("Arial", 24, true);
        lblTEKST.setCaption("Zomerstap");
        txtNAAM.Move(600, 2000, 3000, 600);
        txtNAAM.setFont("MS Sans Serif", 14);
        txtNAAM.setText("Anna");
    }
    Label lblTEKST{*this};
    TextBox txtNAAM{*this};
};

// right() and bottom() of a QRect are the last column and row inside it, hence <=. The area must
// lie within the image.
int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
    return dark;
}

} // namespace

using RealWindowTest = GameTest;

// Run on a real display by tests/e2e/real_window.sh; the offscreen run skips it.
TEST_F(RealWindowTest, AScaledFormFillsTheScreenWithReadableControls) {
    const QString shot = qEnvironmentVariable("ZS_SCREENSHOT");
    if (shot.isEmpty() || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a real display";
    auto& f = form<Shown>();
    f.Show();
    settle(500);
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(game().window().geometry(), screen->availableGeometry());
    const QImage image = screen->grabWindow(0).toImage();
    ASSERT_TRUE(image.save(shot));

    // These are window coordinates; they fit the picture because the window starts at the screen's
    // top left corner.
    const QRect label(f.lblTEKST.widget().mapTo(&game().window(), QPoint(0, 0)),
                      f.lblTEKST.widget().size());
    const QRect box(f.txtNAAM.widget().mapTo(&game().window(), QPoint(0, 0)),
                    f.txtNAAM.widget().size());
    // The design area is 800 by 600 pixels, so the screen has to be larger than that.
    EXPECT_GT(f.scale(), 1.0);
    EXPECT_GT(darkPixels(image, label), 200) << "the label's letters are drawn";
    EXPECT_GT(darkPixels(image, box), 50) << "the text box shows its text";
    // Near the right edge, beyond the short text, the box shows its plain background.
    EXPECT_EQ(QColor(image.pixel(box.right() - 4, box.center().y())), QColor(Qt::white));
    // The bottom left corner lies clear of both controls, so the form's own colour shows there.
    EXPECT_EQ(QColor(image.pixel(2, image.height() - 3)), QColor(0xC0, 0xFF, 0xC0));
}
