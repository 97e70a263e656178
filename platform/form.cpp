/*
 * Lays out a form as two nested widgets: a page that fills the area it is given, and a canvas
 * inside it that carries the controls. A page resize, a new design size or a new position leads to
 * relayout, which takes its factor from scale, places the canvas and then has the controls follow.
 * Focus runs separately: lastFocus_ remembers a widget, ActiveControl maps it back to a control,
 * and focusNext and restoreFocus pick from the order that collect builds.
 */
#include "platform/form.h"

#include "platform/application.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace platform {

// The full-window page: the form's colour around its scaled design area.
class Page final : public QWidget {
public:
    explicit Page(Form& form) : form_(form) { setAutoFillBackground(true); }

protected:
    void resizeEvent(QResizeEvent*) override { form_.relayout(); }

private:
    Form& form_;
};

// The design area; Tab moves through the form's controls in their own order.
class Canvas final : public QWidget {
public:
    Canvas(Form& form, QWidget& page) : QWidget(&page), form_(form) {}

protected:
    // True tells Qt the move is done, even when no control could take the focus, so it does not
    // look for a widget itself.
    bool focusNextPrevChild(bool next) override {
        form_.focusNext(next);
        return true;
    }

private:
    Form& form_;
};

// The page deletes canvas_ as its child. canvas_ must be set before the page gets a resize event,
// because relayout uses it unchecked.
Form::Form() : page_(std::make_unique<Page>(*this)) {
    canvas_ = new Canvas(*this, *page_);
    page_->hide();
    setBackColor(backColor_);
}

Form::~Form() {
    // A form shown inside this one has a life of its own.
    for (Page* owned : canvas_->findChildren<Page*>(Qt::FindDirectChildrenOnly))
        owned->setParent(nullptr);
}

QWidget& Form::surface() const {
    return *canvas_;
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    if (app().top() == this)
        app().window().setWindowTitle(caption);
}

void Form::setBackColor(Color color) {
    backColor_ = color;
    QPalette palette = page_->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    page_->setPalette(palette);
}

void Form::setDesignSize(int width, int height) {
    width_ = width;
    height_ = height;
    relayout();
}

// Left and top affect the layout only with an owner; otherwise relayout centres the canvas.
void Form::setLeft(int left) {
    left_ = left;
    relayout();
}

void Form::setTop(int top) {
    top_ = top;
    relayout();
}

void Form::Show() {
    app().show(*this);
}
void Form::Show(Form& owner) {
    app().show(*this, owner);
}
void Form::Hide() {
    app().hide(*this);
}

void Form::Refresh() {
    if (page_->isVisible())
        page_->repaint();
}

bool Form::Visible() const {
    // An owned form can count as visible while its owner is off screen; one without an owner
    // counts for as long as it is in the stack.
    if (owner_)
        return page_->isVisibleTo(&owner_->page());
    const auto& stack = app().stack();
    return std::find(stack.begin(), stack.end(), this) != stack.end();
}

double Form::scale() const {
    if (owner_)
        return owner_->scale();
    const QSize size = page_->size();
    if (size.isEmpty() || width_ <= 0 || height_ <= 0)
        return 1.0;
    // The tighter direction wins, so the whole design fits: 1600 by 900 pixels for 12000 by 9000
    // twips gives min(2.0, 1.5) = 1.5.
    return std::min(size.width() * 15.0 / width_, size.height() * 15.0 / height_);
}

void Form::relayout() {
    const double s = scale();
    const int width = int(std::lround(width_ * s / 15.0));
    const int height = int(std::lround(height_ * s / 15.0));
    if (owner_) {
        // The game places an owned form in screen twips, and its owner's drawing area began
        // below a title bar of 23 pixels: inside the owner it lies that much higher.
        constexpr int titleBar = 23 * 15;
        // At scale 1.5 a top_ of 1345 gives 1000 twips, or 100 pixels; below 345 it stays at 0.
        // The resize may call relayout again, but the scale comes from the owner, so the second
        // pass finds the same geometry.
        page_->setGeometry(int(std::lround(left_ * s / 15.0)),
                           int(std::lround(std::max(0, top_ - titleBar) * s / 15.0)), width,
                           height);
        canvas_->setGeometry(0, 0, width, height);
    } else {
        // Spare room is split evenly: a canvas 1200 wide on a page of 1600 starts at 200.
        canvas_->setGeometry((page_->width() - width) / 2, (page_->height() - height) / 2, width,
                             height);
    }
    relayoutControls();
}

namespace {

// Depth first, a container before its contents: a frame holding A, followed by B, gives frame, A,
// B.
void collect(const Container& container, std::vector<Control*>& out) {
    for (Control* control : container.controls()) {
        out.push_back(control);
        if (auto* inner = dynamic_cast<const Container*>(control))
            collect(*inner, out);
    }
}

} // namespace

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> all;
    collect(*this, all);
    return all;
}

Control* Form::ActiveControl() const {
    // The QPointer turns null when its widget is destroyed, so no dangling pointer is compared
    // below.
    if (!lastFocus_)
        return nullptr;
    for (Control* control : tabOrder())
        if (&control->widget() == lastFocus_)
            return control;
    return nullptr;
}

void Form::focusNext(bool forward) {
    std::vector<Control*> order = tabOrder();
    std::erase_if(order, [](Control* c) { return !c->TabStop() || !c->canTakeFocus(); });
    if (order.empty())
        return;
    if (!forward)
        std::reverse(order.begin(), order.end());
    auto it = std::find(order.begin(), order.end(), ActiveControl());
    // With no active control in the list, or with the last one active, the move wraps to the first
    // entry.
    if (it == order.end() || ++it == order.end())
        it = order.begin();
    (*it)->SetFocus();
}

void Form::focused(QWidget* widget) {
    lastFocus_ = widget;
}

void Form::restoreFocus() {
    if (Control* control = ActiveControl(); control && control->canTakeFocus()) {
        control->widget().setFocus(Qt::OtherFocusReason);
        return;
    }
    for (Control* control : tabOrder())
        if (control->TabStop() && control->canTakeFocus()) {
            control->SetFocus();
            return;
        }
    // Without a tab stop the window itself holds the focus, and keys do nothing.
    canvas_->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
