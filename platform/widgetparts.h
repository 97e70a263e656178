#pragma once

// What the widgets behind the controls share, for the platform's own code only: pixels from
// twips, fonts, colours, edges, the order of mouse events and smoothly scaled pictures.

#include "platform/control.h"

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <functional>

class QColor;
class QMouseEvent;
class QPainter;

namespace platform::detail {

// Twips (15 a pixel at the design scale) to pixels at scale.
int toPixels(int twips, double scale);
// The control's font in pixels at scale; the old platform's sans serif fonts become
// Liberation Sans.
QFont scaledFont(const Control& control, double scale);
// A colour for every state of the widget, except that text is grey while it is disabled.
void setColor(QWidget& widget, QPalette::ColorRole role, Color color);
// Labels and option buttons show their container through them unless given a colour.
void applyColors(QWidget& widget, bool backColorSet, Color back, Color fore);
Qt::Alignment qtAlignment(Alignment alignment);
// The file a picture's name stands for; a built-in picture (":/...") keeps its name.
QString picturePath(const QString& path);

// A one-pixel edge: the top and left in one colour, the bottom and right in another.
void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight);
void drawSunkenBorder(QPainter& painter, const QRect& rect);

// The mouse events of one control in the old platform's order (see Control::Click).
class MouseOrder {
public:
    void press(const Control& control, const QMouseEvent& event);
    void doubleClick(const std::function<void()>& dblClick, const QMouseEvent& event);
    void release(const Control& control, const QMouseEvent& event);

private:
    bool doubled_ = false;
};

// A widget that gives its control the mouse in that order; what it draws is its own.
template <class Base, class Owner> class MouseWidget : public Base {
public:
    explicit MouseWidget(Owner& owner) : owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { mouse_.press(owner_, *event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        mouse_.doubleClick(owner_.DblClick, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_.release(owner_, *event); }

    Owner& owner_;

private:
    MouseOrder mouse_;
};

// A picture drawn smoothly scaled into a rectangle. Painted again at the same size it is drawn
// from a copy scaled once, made at that second paint in the same way: a picture shown once costs
// no copy, one painted again and again no scaling each time.
class ScaledPicture {
public:
    void draw(QPainter& painter, const QPixmap& picture, const QRect& target);

private:
    qint64 key_ = 0;
    QSize size_;
    QPixmap scaled_;
};

} // namespace platform::detail
