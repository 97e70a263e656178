/*
 * Paints two containers, a captioned frame and a picture box, each through a widget that reads its
 * control's state when it paints. The setters therefore store a value and request a repaint, while
 * colours travel through the widget's palette, filled by applyColors. Both constructors hand the
 * new widget to the base class first and apply the colours afterwards, since applyColors needs
 * widget() to exist.
 */
#include "platform/frames.h"

#include "platform/form.h"
#include "platform/widgetparts.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

using namespace detail;

namespace {

class FrameWidget final : public MouseWidget<QWidget, Frame> {
public:
    using MouseWidget::MouseWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (autoFillBackground())
            painter.fillRect(rect(), palette().color(QPalette::Window));
        // Without a border the caption is not drawn either.
        if (!owner_.BorderStyle())
            return;
        const QFontMetrics metrics(font());
        const int half = metrics.height() / 2;
        // The top line sits half a text line down, so the caption straddles it: a font height of
        // 16 puts it at y = 8. The -1 keeps the right and bottom lines inside the widget, as
        // drawRect reaches one pixel past the rectangle's width and height.
        const QRect box = rect().adjusted(0, half, -1, -1);
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(box);
        painter.setPen(Qt::white);
        painter.drawRect(box.adjusted(1, 1, 1, 1));
        if (owner_.Caption().isEmpty())
            return;
        const QString text = owner_.Caption();
        const QRect label(8, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        // This patch interrupts the border behind the caption, so it has to come after the
        // rectangles and before the text.
        painter.fillRect(label, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(label, Qt::AlignCenter, text);
    }
};

} // namespace

Frame::Frame(Container& parent)
    : ContainerControl(parent, std::make_unique<FrameWidget>(*this), Layer::Above, false) {
    applyColors();
}

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    widget().update();
}

void Frame::setBorderStyle(int style) {
    borderStyle_ = style;
    widget().update();
}

void Frame::applyColors() {
    QWidget& w = widget();
    w.setAutoFillBackground(true);
    setColor(w, QPalette::Window, BackColor());
    setColor(w, QPalette::WindowText, ForeColor());
}

class PictureWidget final : public MouseWidget<QWidget, PictureBox> {
public:
    using MouseWidget::MouseWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (autoFillBackground())
            painter.fillRect(rect(), palette().color(QPalette::Window));
        const QPixmap picture = owner_.Picture();
        if (!picture.isNull()) {
            // The picture follows the form's scale and not the size of the box: 100 by 80 at scale
            // 1.5 is drawn as 150 by 120 from the top left corner.
            const QSize size = (QSizeF(picture.size()) * owner_.form().scale()).toSize();
            scaled_.draw(painter, picture, QRect(QPoint(0, 0), size));
        }
        // Drawn last, so that the picture cannot cover the border.
        if (owner_.BorderStyle())
            drawSunkenBorder(painter, rect().adjusted(0, 0, -1, -1));
    }

private:
    ScaledPicture scaled_;
};

PictureBox::PictureBox(Container& parent)
    : ContainerControl(parent, std::make_unique<PictureWidget>(*this), Layer::Above, true) {
    applyColors();
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    widget().update();
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style;
    widget().update();
}

void PictureBox::applyColors() {
    QWidget& w = widget();
    // Unlike a Frame, a box without a colour of its own is left unfilled, and what lies behind it
    // shows through.
    w.setAutoFillBackground(backColorSet());
    if (backColorSet())
        setColor(w, QPalette::Window, BackColor());
}

} // namespace platform
