/*
 * Checks the window that explains the pictograms: how its captions wrap, which pictures it shows
 * and how it closes. The wrapping test lays each caption out again with Qt's own text layout,
 * because a label gives its caption but not its line breaks. The closing test puts a plain window
 * beneath and expects it in front afterwards.
 */
#include "navigation/frmPICTO.h"
#include "platform/application.h"
#include "support/game.h"

#include <QTextLayout>

#include <cmath>
#include <utility>

using namespace platform;

namespace {

// The lines a label's caption is drawn in, each without the blanks around it. A wrapped caption
// is laid out at the design size (15 twips a pixel) and drawn scaled.
QStringList drawnLines(const Label& label) {
    QFont font = label.widget().font();
    // Points to pixels at 96 dpi: 12 points become 16 pixels.
    font.setPixelSize(int(std::lround(label.FontSize() * 96.0 / 72.0)));
    QTextLayout layout(label.Caption(), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine gives an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Width is in twips: 1500 would allow 100 pixels. A wrong width here would move the
        // breaks.
        line.setLineWidth(label.Width() / 15.0);
        lines << label.Caption().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// An empty window that only has to be in front again once the help is gone.
class Beneath final : public Form {};

using PictogramHelpTest = GameTest;

TEST_F(PictogramHelpTest, EachCaptionBreaksIntoTwoLinesAtItsRunOfBlanks) {
    auto& f = form<frmPICTO>();
    f.Show();
    const std::pair<QString, QString> expected[] = {
        {"Gebruik de", "muis."},
        {"De muis niet", "gebruiken."},
        {"Gebruik het", "toetsenbord."},
        {"Gebruik de", "entertoets."},
        {"Het toetsenbord", "niet gebruiken."},
        {"De entertoets", "niet gebruiken."},
        {"Wil je de opgave nog eens horen?", "Klik op het computertje."},
    };
    for (int i = 0; i < 7; ++i) {
        const Label& label = f.Label1[i];
        // Exactly one blank leads each caption; drawnLines trims it, so it is checked here.
        EXPECT_TRUE(label.Caption().startsWith(" ") && !label.Caption().startsWith("  "));
        EXPECT_EQ(drawnLines(label), QStringList({expected[i].first, expected[i].second}))
            << "Label1(" << i << ")";
        // The same font size as in drawnLines, so the height is tested against the lines measured
        // there.
        QFont font = label.widget().font();
        font.setPixelSize(int(std::lround(label.FontSize() * 96.0 / 72.0)));
        EXPECT_GE(label.Height() / 15.0, 2 * QFontMetricsF(font).lineSpacing())
            << "Label1(" << i << ") holds both lines";
    }
}

TEST_F(PictogramHelpTest, TheSixPictogramsAreThoseOfTheExerciseStrip) {
    auto& f = form<frmPICTO>();
    // The allowed pictograms come first and their crossed-out twins follow in the same order:
    // index i + 3 belongs to i.
    const char* pictures[] = {"picto_muis",      "picto_toetsenbord",      "picto_enter",
                              "picto_muis_niet", "picto_toetsenbord_niet", "picto_enter_niet"};
    for (int i = 0; i < 6; ++i) {
        const QImage expected = LoadPicture(QString(":/%1.png").arg(pictures[i])).toImage();
        EXPECT_EQ(f.Image2[i].Picture().toImage(), expected) << "Image2(" << i << ")";
        EXPECT_TRUE(f.Image2[i].Stretch());
        EXPECT_EQ(f.Image2[i].Width(), 1320);
        EXPECT_EQ(f.Image2[i].Height(), 1320);
    }
}

TEST_F(PictogramHelpTest, TerugClosesItAndTheWindowBeneathIsInFrontAgain) {
    auto& beneath = form<Beneath>();
    beneath.Show();
    auto& help = form<frmPICTO>();
    help.Show();
    // Asking the window to close must do nothing; only Command1 unloads it.
    closeWindow();
    EXPECT_TRUE(game().loaded<frmPICTO>()) << "it has no close box";
    click(help.Command1);
    EXPECT_FALSE(game().loaded<frmPICTO>());
    EXPECT_EQ(game().top(), &beneath);
    EXPECT_FALSE(services_.ended);
    // It opens again as often as asked.
    form<frmPICTO>().Show();
    EXPECT_EQ(game().top(), &form<frmPICTO>());
}

} // namespace
