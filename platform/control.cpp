/*
 * Keeps a control's place, look and state, and passes them to the Qt widget it owns. Setters store
 * a value first and then push it to the widget; those for place and font go through relayout(),
 * which works out pixels from the form's present scale. A control registers with its container
 * when it is built and leaves it when it is destroyed. The container holds plain pointers in tab
 * order and remembers in lowestAbove_ where the upper layer starts, which ZOrder() and toFront()
 * rely on to keep the two layers apart.
 */
#include "platform/control.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/widgetparts.h"

#include <QColor>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace platform {

using namespace detail;

// Outside the three system colours the lowest byte is red: 0x00FF8040 gives red 64, green 128 and
// blue 255.
QColor toQColor(Color color) {
    switch (color) {
    case ButtonFace:
        return {240, 240, 240};
    case WindowBackground:
        return Qt::white;
    case WindowText:
        return Qt::black;
    default:
        return {int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)};
    }
}

Control::Control(Container& parent, std::unique_ptr<QWidget> widget, Layer layer, bool focusable)
    : container_(parent), widget_(std::move(widget)), layer_(layer), tabStop_(focusable) {
    widget_->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    parent.add(*this);
    // Qt hides a widget when it gets a new parent, which add() has just given it.
    widget_->show();
}

Control::~Control() {
    // The derived part of the control is already gone here, so a signal sent while the widget is
    // torn down must not reach its members.
    widget_->blockSignals(true);
    container_.remove(*this);
}

Form& Control::form() const {
    return container_.form();
}

void Control::Move(int left, int top) {
    Move(left, top, width_, height_);
}

void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    relayout();
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void Control::setBackColor(Color color) {
    backColor_ = color;
    backColorSet_ = true;
    applyColors();
}

void Control::setForeColor(Color color) {
    foreColor_ = color;
    applyColors();
}

void Control::setFont(const QString& name, double points, bool bold) {
    fontName_ = name;
    fontSize_ = points;
    fontBold_ = bold;
    relayout();
}

void Control::setFontSize(double points) {
    setFont(fontName_, points, fontBold_);
}

void Control::relayout() {
    const double scale = form().scale();
    const int x = toPixels(left_, scale);
    const int y = toPixels(top_, scale);
    widget_->setGeometry(x, y, toPixels(left_ + width_, scale) - x,
                         toPixels(top_ + height_, scale) - y);
    widget_->setFont(scaledFont(*this, scale));
}

// The form need not be in front; it is enough that it is on the application's stack.
bool Control::canTakeFocus() const {
    Form& f = form();
    const auto& stack = app().stack();
    return visible_ && enabled_ && widget_->focusPolicy() != Qt::NoFocus && container_.open() &&
           std::find(stack.begin(), stack.end(), &f) != stack.end();
}

void Control::SetFocus() {
    if (!canTakeFocus())
        return;
    Form& f = form();
    // A form that is not in front only notes the widget, and Qt's focus is left where it is.
    f.lastFocus_ = widget_.get();
    if (app().top() == &f)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
    Form& f = form();
    return app().top() == &f && f.lastFocus_ == widget_.get() && canTakeFocus();
}

void Control::raise(const std::function<void()>& handler) const {
    if (handler)
        app().dispatch(handler);
}

void Control::applyColors() {}

void Control::Refresh() {
    widget_->repaint();
}

void Control::ZOrder(int position) {
    if (position == 0) {
        toFront();
        return;
    }
    QWidget* lowest = container_.lowestAbove_;
    if (layer_ == Layer::Beneath) {
        widget_->lower();
    } else if (lowest != widget_.get()) {
        widget_->stackUnder(lowest);
        container_.lowestAbove_ = widget_.get();
    }
}

void Control::toFront() {
    QWidget* lowest = container_.lowestAbove_;
    if (layer_ == Layer::Beneath) {
        if (lowest)
            widget_->stackUnder(lowest);
        else
            widget_->raise();
        return;
    }
    widget_->raise();
    // Raising the lowest control of the upper layer can make another one the lowest, which can be
    // found only once the stacking has changed.
    if (lowest == widget_.get())
        container_.lowestAbove_ = container_.findLowestAbove();
}

Container::~Container() {
    if (!controls_.empty())
        qFatal("A container is destroyed before its controls.");
}

void Container::relayoutControls() {
    for (Control* control : controls_)
        control->relayout();
}

// A control comes at the front of its layer and last in the tab order.
void Container::add(Control& control) {
    control.widget_->setParent(&surface());
    controls_.push_back(&control);
    if (control.layer_ == Control::Layer::Above && !lowestAbove_)
        lowestAbove_ = control.widget_.get();
    else
        control.toFront();
}

void Container::remove(Control& control) {
    std::erase(controls_, &control);
    if (lowestAbove_ == control.widget_.get())
        lowestAbove_ = findLowestAbove();
}

QWidget* Container::findLowestAbove() const {
    // Qt lists child widgets from the bottom of the stack to the top, so the first match is the
    // lowest.
    for (QObject* child : surface().children())
        for (const Control* control : controls_)
            if (control->layer_ == Control::Layer::Above && control->widget_.get() == child)
                return control->widget_.get();
    return nullptr;
}

bool ContainerControl::open() const {
    return Visible() && Enabled() && container().open();
}

void ContainerControl::relayout() {
    Control::relayout();
    relayoutControls();
}

} // namespace platform
