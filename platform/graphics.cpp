/*
 * Shows pictures and straight lines as controls that lie beneath the others. Sizes and points are
 * kept in twips, 15 to a pixel at the design scale, and line widths in pixels; the line's widget
 * applies the form's scale when it paints. A picture named by file is read on another thread, and
 * Picture() collects it for painting and layout alike. Changes that can affect the size go through
 * relayout().
 */
#include "platform/graphics.h"

#include "platform/form.h"
#include "platform/widgetparts.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

using namespace detail;

QPixmap LoadPicture(const QString& path) {
    return QPixmap(picturePath(path));
}

namespace {

class ImageWidget final : public MouseWidget<QWidget, Image> {
public:
    using MouseWidget::MouseWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPixmap picture = owner_.Picture();
        if (!picture.isNull())
            scaled_.draw(painter, picture, rect());
        // The edge is drawn after the picture, which would otherwise cover it.
        if (owner_.BorderStyle())
            drawSunkenBorder(painter, rect().adjusted(0, 0, -1, -1));
    }

private:
    ScaledPicture scaled_;
};

} // namespace

Image::Image(Container& parent)
    : Control(parent, std::make_unique<ImageWidget>(*this), Layer::Beneath, false) {}

QPixmap Image::Picture() const {
    // get() empties the future, so the result is converted once and later calls return picture_.
    // The thread delivers a QImage because a QPixmap belongs to the GUI thread.
    if (reading_.valid())
        picture_ = QPixmap::fromImage(reading_.get());
    return picture_;
}

void Image::setPicture(const QPixmap& picture) {
    // Drops a read still under way, which would otherwise replace this picture at the next
    // Picture(). Letting go of a std::async future waits for its thread to end.
    reading_ = {};
    picture_ = picture;
    relayout();
    widget().update();
}

void Image::setPictureFile(const QString& path) {
    picture_ = QPixmap();
    reading_ = std::async(std::launch::async, [file = picturePath(path)] { return QImage(file); });
    relayout();
    widget().update();
}

void Image::setStretch(bool stretch) {
    stretch_ = stretch;
    relayout();
}

void Image::setBorderStyle(int style) {
    borderStyle_ = style;
    widget().update();
}

void Image::relayout() {
    // Without Stretch the size is needed now, so Picture() waits here for a file still being read.
    // A picture of 40 by 30 pixels makes the control 600 by 450 twips.
    if (!stretch_ && !Picture().isNull()) {
        const int width = picture_.width() * 15;
        const int height = picture_.height() * 15;
        if (width != Width() || height != Height()) {
            Move(Left(), Top(), width, height);
            return;
        }
    }
    Control::relayout();
}

class LineWidget final : public QWidget {
public:
    explicit LineWidget(Line& owner) : owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = owner_.form().scale();
        // Painting is relative to the widget's corner, which relayout() puts one pad outside the
        // smallest x and y. At scale 2, x from 150 to 450 with width 1 gives left 20 and pad 2, so
        // the line runs from 2 to 42.
        const double left = std::min(owner_.x1_, owner_.x2_) * scale / 15.0;
        const double top = std::min(owner_.y1_, owner_.y2_) * scale / 15.0;
        const double pad = owner_.borderWidth_ * scale;
        QPen pen(toQColor(owner_.borderColor_));
        pen.setWidthF(std::max(1.0, owner_.borderWidth_ * scale));
        painter.setPen(pen);
        painter.drawLine(
            QPointF(owner_.x1_ * scale / 15.0 - left + pad, owner_.y1_ * scale / 15.0 - top + pad),
            QPointF(owner_.x2_ * scale / 15.0 - left + pad, owner_.y2_ * scale / 15.0 - top + pad));
    }

private:
    Line& owner_;
};

Line::Line(Container& parent)
    : Control(parent, std::make_unique<LineWidget>(*this), Layer::Beneath, false) {}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    relayout();
}

void Line::setBorderColor(Color color) {
    borderColor_ = color;
    widget().update();
}

void Line::setBorderWidth(int pixels) {
    borderWidth_ = pixels;
    relayout();
}

void Line::relayout() {
    const double scale = form().scale();
    // Leaves room on all sides for the pen's thickness, rounded up. A horizontal line of width 1
    // at scale 1 thus gets a widget 3 pixels high instead of a clipped one.
    const int pad = int(std::ceil(borderWidth_ * scale));
    const int left = toPixels(std::min(x1_, x2_), scale) - pad;
    const int top = toPixels(std::min(y1_, y2_), scale) - pad;
    const int right = toPixels(std::max(x1_, x2_), scale) + pad;
    const int bottom = toPixels(std::max(y1_, y2_), scale) + pad;
    widget().setGeometry(left, top, right - left + 1, bottom - top + 1);
    widget().update();
}

} // namespace platform
