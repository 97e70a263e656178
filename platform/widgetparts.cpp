/*
 * Converts the controls' units, fonts and colours to Qt's and holds the painting and mouse
 * handling that several widgets share. Most of it is plain functions without state. Two classes
 * remember something between calls: MouseOrder whether the press now held was a double click, and
 * ScaledPicture the last picture and size it scaled. Each therefore belongs to one widget or
 * picture.
 */
#include "platform/widgetparts.h"

#include "platform/application.h"
#include "platform/paths.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform::detail {

int toPixels(int twips, double scale) {
    // Rounds to the nearest pixel: 1000 twips at scale 1 are 66.67 and give 67.
    return int(std::lround(twips * scale / 15.0));
}

namespace {

QString fontFamily(const QString& name) {
    if (name.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 ||
        name.compare("Arial", Qt::CaseInsensitive) == 0)
        return "Liberation Sans";
    return name;
}

void drawScaled(QPainter& painter, const QPixmap& picture, const QRect& target) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
    painter.restore();
}

void dispatch(const std::function<void()>& handler) {
    if (handler)
        app().dispatch(handler);
}

} // namespace

QFont scaledFont(const Control& control, double scale) {
    QFont font(fontFamily(control.FontName()));
    // Points are 1/72 inch and the design has 96 pixels to the inch: 8 points at scale 1 are
    // 10.67, so 11 pixels. Qt refuses a pixel size below 1.
    font.setPixelSize(std::max(1, int(std::lround(control.FontSize() * 96.0 / 72.0 * scale))));
    font.setBold(control.FontBold());
    return font;
}

void setColor(QWidget& widget, QPalette::ColorRole role, Color color) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(color));
    // Must follow the call above, which sets the colour for every state, the disabled one
    // included.
    if (role == QPalette::Text || role == QPalette::WindowText || role == QPalette::ButtonText)
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    widget.setPalette(palette);
}

void applyColors(QWidget& widget, bool backColorSet, Color back, Color fore) {
    widget.setAutoFillBackground(backColorSet);
    if (backColorSet)
        setColor(widget, QPalette::Window, back);
    setColor(widget, QPalette::WindowText, fore);
}

Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
    case RightJustify:
        return Qt::AlignRight;
    case Center:
        return Qt::AlignHCenter;
    case LeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

QString picturePath(const QString& path) {
    return path.startsWith(QLatin1Char(':')) ? path : resolvePath(path);
}

void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn last, so the bottom left and top right corners take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

void drawSunkenBorder(QPainter& painter, const QRect& rect) {
    drawEdge(painter, rect, QColor(128, 128, 128), Qt::white);
}

void MouseOrder::press(const Control& control, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    doubled_ = false;
    dispatch(control.MouseDown);
}

void MouseOrder::doubleClick(const std::function<void()>& dblClick, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    // Qt sends a double click as press, release, double click, release. The handlers thus run as
    // MouseDown, MouseUp, Click, DblClick, MouseUp: the flag keeps the last release from giving a
    // second Click.
    doubled_ = true;
    dispatch(dblClick);
}

void MouseOrder::release(const Control& control, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    // Decided before MouseUp is raised, since its handler may move or resize the widget. A release
    // outside the widget is no click.
    const bool click = !doubled_ && control.widget().rect().contains(event.position().toPoint());
    doubled_ = false;
    dispatch(control.MouseUp);
    if (click)
        dispatch(control.Click);
}

void ScaledPicture::draw(QPainter& painter, const QPixmap& picture, const QRect& target) {
    if (picture.size() == target.size()) {
        painter.drawPixmap(target.topLeft(), picture);
        return;
    }
    // A changed picture has a new cacheKey and starts over. Two pictures scaled in turn through
    // one object would do so at every paint and never reach the copy.
    if (picture.cacheKey() != key_ || target.size() != size_) {
        key_ = picture.cacheKey();
        size_ = target.size();
        scaled_ = QPixmap();
        drawScaled(painter, picture, target);
        return;
    }
    if (scaled_.isNull()) {
        scaled_ = QPixmap(size_);
        // A new pixmap's contents are undefined, and would show through the transparent parts of
        // the picture.
        scaled_.fill(Qt::transparent);
        QPainter copy(&scaled_);
        drawScaled(copy, picture, scaled_.rect());
    }
    painter.drawPixmap(target.topLeft(), scaled_);
}

} // namespace platform::detail
