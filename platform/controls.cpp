/*
 * Draws the controls with Qt widgets and turns Qt's input into the controls' events. A control
 * owns its widget, and the widget keeps a reference back: the control holds the values, which the
 * widget reads when it paints, and handlers are run through app().dispatch. Places are kept in
 * twips and turned into pixels by relayout() at the form's scale. A container keeps its controls
 * in tab order and in two layers; controls moved into it from elsewhere go home before it is
 * destroyed. Timers belong to a form instead and are driven by a ticker from the application's
 * services.
 */
#include "platform/controls.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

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

namespace {

QString picturePath(const QString& path) {
    return path.startsWith(QLatin1Char(':')) ? path : resolvePath(path);
}

} // namespace

// A file that cannot be read gives a null pixmap, which the painting code tests for with isNull().
QPixmap LoadPicture(const QString& path) {
    return QPixmap(picturePath(path));
}

namespace {

// A picture drawn smoothly scaled into a rectangle. Painted again at the same size it is drawn
// from a copy scaled once, made at that second paint in the same way: a picture shown once costs
// no copy, one painted again and again no scaling each time.
class ScaledPicture {
public:
    void draw(QPainter& painter, const QPixmap& picture, const QRect& target) {
        if (picture.size() == target.size()) {
            painter.drawPixmap(target.topLeft(), picture);
            return;
        }
        // cacheKey() changes with the pixmap's content, so another picture or another size drops
        // the old copy and starts the count of paints afresh.
        if (picture.cacheKey() != key_ || target.size() != size_) {
            key_ = picture.cacheKey();
            size_ = target.size();
            scaled_ = QPixmap();
            drawScaled(painter, picture, target);
            return;
        }
        if (scaled_.isNull()) {
            scaled_ = QPixmap(size_);
            scaled_.fill(Qt::transparent);
            QPainter copy(&scaled_);
            drawScaled(copy, picture, scaled_.rect());
        }
        painter.drawPixmap(target.topLeft(), scaled_);
    }

private:
    static void drawScaled(QPainter& painter, const QPixmap& picture, const QRect& target) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture);
        painter.restore();
    }

    qint64 key_ = 0;
    QSize size_;
    QPixmap scaled_;
};

// At scale 1 a pixel is 15 twips: 1500 twips make 100 pixels, and 125 at scale 1.25. The result is
// rounded to the nearest pixel, with halves away from zero.
int toPixels(int twips, double scale) {
    return int(std::lround(twips * scale / 15.0));
}

QString fontFamily(const QString& name) {
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return name;
}

// Points become pixels at 96 to the inch: 8.25 points are 11 pixels at scale 1 and 16.5, rounded
// to 17, at scale 1.5. The lower bound of 1 matters because Qt refuses a pixel size of zero or
// less.
QFont scaledFont(const Control& control, double scale) {
    QFont font(fontFamily(control.FontName()));
    font.setPixelSize(std::max(1, int(std::lround(control.FontSize() * 96.0 / 72.0 * scale))));
    font.setBold(control.FontBold());
    return font;
}

// A colour for every state of the control, except that text is grey while it is disabled.
void setColor(QWidget& widget, QPalette::ColorRole role, Color color) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(color));
    // The call above has filled the colour in for all states, so the grey for the disabled one has
    // to come after it.
    if (role == QPalette::Text || role == QPalette::WindowText || role == QPalette::ButtonText)
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    widget.setPalette(palette);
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

// Labels and option buttons show their container through them unless given a colour.
void applyColors(QWidget& widget, bool backColorSet, Color back, Color fore) {
    widget.setAutoFillBackground(backColorSet);
    if (backColorSet)
        setColor(widget, QPalette::Window, back);
    setColor(widget, QPalette::WindowText, fore);
}

// A one-pixel edge: the top and left in one colour, the bottom and right in another.
void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

void drawSunkenBorder(QPainter& painter, const QRect& rect) {
    drawEdge(painter, rect, QColor(128, 128, 128), Qt::white);
}

// A button's face filled with exactly its own colour, in a raised edge that is sunken while
// the button is held down.
void drawButtonFace(QPainter& painter, const QRect& rect, const QColor& face, bool down) {
    const QColor light = Qt::white;
    const QColor shadow(128, 128, 128);
    const QColor dark = Qt::black;
    painter.fillRect(rect, face);
    const QRect outer = rect.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (down) {
        drawEdge(painter, outer, dark, light);
        drawEdge(painter, inner, shadow, face);
    } else {
        drawEdge(painter, outer, light, dark);
        drawEdge(painter, inner, face, shadow);
    }
}

// The mouse events of one control in the old platform's order (see Control::Click).
class MouseOrder {
public:
    void press(const Control& control, const QMouseEvent& event) {
        if (event.button() != Qt::LeftButton)
            return;
        doubled_ = false;
        raise(control.MouseDown);
    }
    // A double-click reaches the widget as press, release, double-click, release. The mark set
    // here makes that last release raise MouseUp without a second Click, and MouseDown is not
    // raised for the second press.
    void doubleClick(const std::function<void()>& dblClick, const QMouseEvent& event) {
        if (event.button() != Qt::LeftButton)
            return;
        doubled_ = true;
        raise(dblClick);
    }
    void release(const Control& control, const QMouseEvent& event) {
        if (event.button() != Qt::LeftButton)
            return;
        // Decided before MouseUp is raised, since its handler may move or resize the control and
        // so change the answer. A release outside the control raises MouseUp alone.
        const bool click =
            !doubled_ && control.widget().rect().contains(event.position().toPoint());
        doubled_ = false;
        raise(control.MouseUp);
        if (click)
            raise(control.Click);
    }

private:
    static void raise(const std::function<void()>& handler) {
        if (handler)
            app().dispatch(handler);
    }
    bool doubled_ = false;
};

} // namespace

// ---------------------------------------------------------------- Control

Control::Control(Container& parent, std::unique_ptr<QWidget> widget, Layer layer, bool focusable)
    : container_(&parent), home_(parent), widget_(std::move(widget)), layer_(layer),
      tabStop_(focusable) {
    widget_->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    // add() reads widget_ and layer_, so both must be set by now. home_ keeps the container given
    // here, while container_ follows setContainer().
    parent.add(*this);
    widget_->show();
}

Control::~Control() {
    // The widget outlives the derived part of the control, whose members its signal handlers may
    // use, so from here on it must stay silent.
    widget_->blockSignals(true);
    container_->remove(*this);
}

void Control::setContainer(Container& container) {
    if (&container == container_)
        return;
    // A container cannot move into itself or into something it holds, since its widget would
    // become its own ancestor. Such a call, or one that names another form's container, ends the
    // program.
    if (&container.form() != &form() || &container.surface() == widget_.get() ||
        widget_->isAncestorOf(&container.surface()))
        qFatal("A control can only move into another container of its own form.");
    container_->remove(*this);
    container_ = &container;
    container.add(*this);
    // The change of parent has hidden the widget and put it at the corner of its new surface, so
    // visibility and place are both set again. The twips stay as they were and now count from the
    // new container, where the control is last in the tab order.
    widget_->setVisible(visible_);
    relayout();
}

void Control::Refresh() {
    widget_->repaint();
}

// Sending back is bounded by the layer: a label goes below everything, while a button goes just
// under the lowest control of the upper layer and takes over that rank, staying above the labels.
// The lowest is not null in that case, because add() sets it with the first such control.
void Control::ZOrder(int position) {
    if (position == 0) {
        toFront();
        return;
    }
    QWidget* lowest = container_->lowestAbove_;
    if (layer_ == Layer::Beneath) {
        widget_->lower();
    } else if (lowest != widget_.get()) {
        widget_->stackUnder(lowest);
        container_->lowestAbove_ = widget_.get();
    }
}

void Control::toFront() {
    QWidget* lowest = container_->lowestAbove_;
    if (layer_ == Layer::Beneath) {
        if (lowest)
            widget_->stackUnder(lowest);
        else
            widget_->raise();
        return;
    }
    widget_->raise();
    if (lowest == widget_.get())
        container_->lowestAbove_ = container_->findLowestAbove();
}

ContainerControl::~ContainerControl() {
    // This must happen here and not in ~Container(): moving a control calls surface(), which is
    // pure virtual once this part of the object is gone.
    returnMovedControls();
}

void Container::returnMovedControls() {
    // Works on a copy, because setContainer() takes controls out of controls_ while the loop runs.
    // Controls made in this container stay, and ~Container() ends the program if one is still
    // there.
    for (Control* control : std::vector(controls_))
        if (&control->home_ != this)
            control->setContainer(control->home_);
}

Container::~Container() {
    if (!controls_.empty())
        qFatal("A container is destroyed before its controls.");
}

// A control comes at the front of its layer and last in the tab order.
void Container::add(Control& control) {
    control.widget_->setParent(&surface());
    controls_.push_back(&control);
    // A new child lands on top of the stack, so the first control of the upper layer needs no move
    // and just becomes the mark between the layers.
    if (control.layer_ == Control::Layer::Above && !lowestAbove_)
        lowestAbove_ = control.widget_.get();
    else
        control.toFront();
}

void Container::remove(Control& control) {
    // Taken out of the list first, so that findLowestAbove() cannot pick the control that is
    // leaving: its widget is still a child of the surface.
    std::erase(controls_, &control);
    if (lowestAbove_ == control.widget_.get())
        lowestAbove_ = findLowestAbove();
}

QWidget* Container::findLowestAbove() const {
    for (QObject* child : surface().children())
        for (const Control* control : controls_)
            if (control->layer_ == Control::Layer::Above && control->widget_.get() == child)
                return control->widget_.get();
    return nullptr;
}

Form& Control::form() const {
    return container_->form();
}

void Control::Move(int left, int top) {
    Move(left, top, width_, height_);
}

// relayout() is virtual, and a control that works out its own size, such as an AutoSize label, may
// correct the numbers stored here by calling Move() again.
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

// backColorSet_ stays true from now on, even when the colour equals the default, so a label given
// one stops showing its container.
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

void Control::setFontName(const QString& name) {
    setFont(name, fontSize_, fontBold_);
}
void Control::setFontSize(double points) {
    setFont(fontName_, points, fontBold_);
}
void Control::setFontBold(bool bold) {
    setFont(fontName_, fontSize_, bold);
}

void Control::relayout() {
    const double scale = form().scale();
    const int x = toPixels(left_, scale);
    const int y = toPixels(top_, scale);
    // Both edges are rounded and the width is their difference, so neighbours meet without a gap
    // or overlap. At scale 1, left 100 and width 100 give edges at 7 and 13, a width of 6;
    // rounding the width by itself would give 7 and cover the first pixel of a control at 200.
    widget_->setGeometry(x, y, toPixels(left_ + width_, scale) - x,
                         toPixels(top_ + height_, scale) - y);
    widget_->setFont(scaledFont(*this, scale));
}

bool Control::canTakeFocus() const {
    Form& f = form();
    const auto& stack = app().stack();
    // open() asks upwards through the containers, so a control in a disabled frame is refused
    // though its own flags are set.
    return visible_ && enabled_ && widget_->focusPolicy() != Qt::NoFocus && container_->open() &&
           std::find(stack.begin(), stack.end(), &f) != stack.end();
}

void Control::SetFocus() {
    if (!canTakeFocus())
        return;
    Form& f = form();
    // Noted even when another form is in front, so that hasFocus() can report it once this form is
    // on top.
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

bool ContainerControl::open() const {
    return Visible() && Enabled() && container().open();
}

void ContainerControl::relayout() {
    Control::relayout();
    relayoutControls();
}

void Container::relayoutControls() {
    for (Control* control : controls_)
        control->relayout();
}

// ---------------------------------------------------------------- Label

namespace {

class LabelWidget final : public QLabel {
public:
    explicit LabelWidget(Label& owner) : owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { mouse_.press(owner_, *event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        mouse_.doubleClick(owner_.DblClick, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_.release(owner_, *event); }
    // A wrapped caption is laid out at the design size and drawn scaled, so that its lines
    // break after the same words at every size of the window.
    void paintEvent(QPaintEvent* event) override {
        // Without wrapping there are no line breaks to hold, so QLabel paints the caption itself
        // in the font that relayout() has scaled.
        if (!wordWrap()) {
            QLabel::paintEvent(event);
            return;
        }
        const double scale = owner_.form().scale();
        QPainter painter(this);
        drawFrame(&painter);
        // From here on the painter counts in design pixels: a label 1500 twips wide has an area of
        // 100, which fills 150 pixels at scale 1.5. The frame is drawn before this at its real
        // width, which is divided by the scale when it is taken off the area.
        painter.scale(scale, scale);
        painter.setFont(scaledFont(owner_, 1.0));
        const double frame = frameWidth() / scale;
        QRectF area(frame, frame, owner_.Width() / 15.0 - 2 * frame,
                    owner_.Height() / 15.0 - 2 * frame);
        if (frameWidth() > 0) {
            // The indent a framed label gives its text at the side it is aligned to; its first
            // line starts right below the frame, so a label one line high shows it whole.
            const double indent = painter.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
            area.adjust(alignment() & Qt::AlignLeft ? indent : 0, 0,
                        alignment() & Qt::AlignRight ? -indent : 0, 0);
        }
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(area, int(alignment()) | Qt::TextWordWrap, text());
    }

private:
    Label& owner_;
    MouseOrder mouse_;
};

} // namespace

// The widget receives *this before the base class is built, so its constructor may keep the
// reference but not use the control yet. The same goes for the other controls below.
Label::Label(Container& parent)
    : ControlOf(parent, std::make_unique<LabelWidget>(*this), Layer::Beneath, false) {
    auto& label = view();
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyColors();
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    view().setText(caption);
    if (autoSize_)
        relayout();
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    view().setWordWrap(!autoSize);
    relayout();
}

// With AutoSize the width follows the caption measured at the design scale: 40 pixels make 600
// twips. Move() stores it and calls relayout() again, and that second pass finds the width equal
// and goes on to place the widget. The height is left alone.
void Label::relayout() {
    if (autoSize_) {
        const int width = QFontMetrics(scaledFont(*this, 1.0)).horizontalAdvance(caption_) * 15;
        if (width != Width()) {
            Move(Left(), Top(), width, Height());
            return;
        }
    }
    Control::relayout();
}

void Label::setAlignment(Alignment alignment) {
    view().setAlignment(qtAlignment(alignment) | Qt::AlignTop);
}

void Label::setBorderStyle(int style) {
    view().setFrameStyle(style ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

void Label::applyColors() {
    // The qualified name is needed: a plain applyColors would find the member function and not the
    // helper above.
    platform::applyColors(widget(), backColorSet(), BackColor(), ForeColor());
}

// ---------------------------------------------------------------- TextBox

class TextBoxWidget final : public QLineEdit {
public:
    explicit TextBoxWidget(TextBox& owner) : owner_(owner) {
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setDragEnabled(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Pasting and cutting type their control codes, so a key filter can refuse them.
        if (event->matches(QKeySequence::Paste)) {
            owner_.typed(22);
            return;
        }
        if (event->matches(QKeySequence::Cut)) {
            owner_.typed(24);
            return;
        }
        // Enter, Backspace and Escape go to typed() as codes, so that KeyPress sees them before
        // the text changes. What is neither a code nor text, such as an arrow key or Ctrl+C, is
        // left to QLineEdit.
        if (const int code = keyCode(*event); code > 0)
            owner_.typed(code);
        else if (typesText(*event))
            typeText(event->text());
        else
            QLineEdit::keyPressEvent(event);
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        // Text still being composed stays with QLineEdit. A finished commit is typed character by
        // character, so that it passes the key filter too.
        if (!event->preeditString().isEmpty() || event->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        typeText(event->commitString());
    }
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (owner_.GotFocus)
            app().dispatch(owner_.GotFocus);
    }
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        mouse_.press(owner_, *event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        mouse_.doubleClick(owner_.DblClick, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        mouse_.release(owner_, *event);
    }

private:
    // The code of a key that types a control code, or -1.
    static int keyCode(const QKeyEvent& event) {
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        default:
            return -1;
        }
    }
    static bool typesText(const QKeyEvent& event) {
        const QString text = event.text();
        return !text.isEmpty() && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
               text.front().unicode() >= 32 && text.front().unicode() != 127;
    }
    // Each character in turn, whole (a letter beyond the basic plane is two QChars). One the
    // code page cannot hold shows KeyPress the question mark the old platform put in its place,
    // and is typed as it is unless the key filter changes it.
    void typeText(const QString& text) {
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, length);
            i += length;
            if (character.front().unicode() < 32 || character.front().unicode() == 127)
                continue;
            // The cast to unsigned char keeps codes above 127 positive: é is byte 233, which a
            // signed char would pass on as -23.
            if (fitsCp1252(character))
                owner_.typed(static_cast<unsigned char>(toCp1252(character).front()));
            else
                owner_.typed(Unstorable, character);
        }
    }
    static constexpr int Unstorable = '?';

    TextBox& owner_;
    MouseOrder mouse_;
};

TextBox::TextBox(Container& parent)
    : ControlOf(parent, std::make_unique<TextBoxWidget>(*this), Layer::Above, true) {
    auto& line = view();
    QObject::connect(&line, &QLineEdit::textChanged, [this] { raise(Change); });
    applyColors();
}

QString TextBox::Text() const {
    return view().text();
}

void TextBox::setText(const QString& text) {
    auto& line = view();
    // Setting equal text would still move the cursor to the end and drop the selection, so it is
    // left out.
    if (line.text() != text)
        line.setText(text);
}

void TextBox::setAlignment(Alignment alignment) {
    view().setAlignment(qtAlignment(alignment) | Qt::AlignVCenter);
}

void TextBox::setBorderStyle(int style) {
    view().setFrame(style != 0);
}

int TextBox::SelStart() const {
    return view().cursorPosition();
}

void TextBox::setSelStart(int start) {
    view().setCursorPosition(start);
}

// Selects from the cursor, so the start has to be set first: setSelStart(2) and then
// setSelLength(3) selects the third to the fifth character.
void TextBox::setSelLength(int length) {
    auto& line = view();
    line.setSelection(line.cursorPosition(), length);
}

void TextBox::typed(int code, const QString& character) {
    // KeyPress gets the code by reference and may change it, or set it to 0 to refuse the key. The
    // code as typed is kept to tell later whether it did.
    const int typedCode = code;
    if (KeyPress) {
        raise([this, &code] { KeyPress(code); });
        if (app().ended())
            return;
    }
    auto& line = view();
    // A locked box still raises KeyPress, but its text does not change. Enter and Escape are there
    // for the handler and insert nothing.
    if (code == 0 || code == 13 || code == 27 || locked_)
        return;
    if (code == 8) {
        line.backspace();
        return;
    }
    if (code == 22) {
        paste(QGuiApplication::clipboard()->text());
        return;
    }
    if (code == 24) {
        line.cut();
        return;
    }
    // The character itself is inserted only if the handler kept the code. One outside the code
    // page is shown as 63: left at 63 it goes in unchanged, while a handler that turns 63 into 65
    // gets the letter A.
    paste(!character.isEmpty() && code == typedCode ? character
                                                    : fromCp1252(QByteArray(1, char(code))));
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
    view().setReadOnly(locked);
}

void TextBox::paste(const QString& text) {
    if (locked_)
        return;
    auto& line = view();
    QString insert = text;
    if (maxLength_ > 0) {
        // The insertion replaces the selection, so selected text counts as free: with maxLength_
        // 10, 8 characters present and 3 of them selected, room is 10 - (8 - 3) = 5. A maxLength_
        // of 0 means no limit.
        const auto room = maxLength_ - (line.text().size() - line.selectedText().size());
        insert.truncate(std::max<qsizetype>(0, room));
    }
    // Inserting nothing would still delete the selection, for instance when the clipboard holds no
    // text.
    if (!insert.isEmpty())
        line.insert(insert);
}

void TextBox::applyColors() {
    setColor(widget(), QPalette::Base, backColorSet() ? BackColor() : WindowBackground);
    setColor(widget(), QPalette::Text, ForeColor());
}

// ---------------------------------------------------------------- CommandButton

class ButtonWidget final : public QPushButton {
public:
    explicit ButtonWidget(CommandButton& owner) : owner_(owner) {
        connect(this, &QPushButton::clicked, [this] { owner_.raiseClick(); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
    // Every press is a press of its own: a double-click clicks twice.
    void mousePressEvent(QMouseEvent* event) override {
        QPushButton::mousePressEvent(event);
        if (event->button() == Qt::LeftButton && owner_.MouseDown)
            app().dispatch(owner_.MouseDown);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // MouseUp goes first, because the base class sends clicked, and with it Click, from its
        // own handling of the release.
        if (event->button() == Qt::LeftButton && owner_.MouseUp)
            app().dispatch(owner_.MouseUp);
        QPushButton::mouseReleaseEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        // The style's own bevel would shade the colour into a gradient.
        drawButtonFace(painter, rect(), palette().color(QPalette::Button), isDown());
        QRect area = rect().adjusted(4, 3, -4, -3);
        if (isDown())
            area.translate(1, 1);
        const QPixmap picture = owner_.Picture();
        int flags = Qt::AlignHCenter | Qt::TextWordWrap;
        if (!picture.isNull()) {
            const double scale = owner_.form().scale();
            // The picture grows with the window but has to fit the area with its proportions kept.
            // In an area of 120 by 50, a picture of 64 by 64 at scale 1.5 asks for 96 by 96, is
            // bounded to 96 by 50 and ends as 50 by 50, centred at the top.
            const QSize bounds = (QSizeF(picture.size()) * scale).toSize().boundedTo(area.size());
            const QSize size = picture.size().scaled(bounds, Qt::KeepAspectRatio);
            scaled_.draw(
                painter, picture,
                QRect(QPoint(area.left() + (area.width() - size.width()) / 2, area.top()), size));
            flags |= Qt::AlignBottom;
        } else {
            flags |= Qt::AlignVCenter;
        }
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(area, flags, owner_.caption_);
        // A dotted rectangle in the text's colour, however the focus came: the style's own
        // would show only after a key moved the focus, and would tint the face.
        if (hasFocus()) {
            QPen dots(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
            painter.setPen(dots);
            painter.setBrush(Qt::NoBrush);
            // drawRect() reaches one pixel further right and down than the rectangle's size, so 5
            // there leaves the same margin of 4 as on the other sides.
            painter.drawRect(rect().adjusted(4, 4, -5, -5));
        }
    }

private:
    CommandButton& owner_;
    ScaledPicture scaled_;
};

CommandButton::CommandButton(Container& parent)
    : Control(parent, std::make_unique<ButtonWidget>(*this), Layer::Above, true) {
    // The base constructor cannot reach this class's override, so the first colours are set here.
    applyColors();
}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    // QPushButton is not told the caption: the widget paints caption_ itself, so a change needs an
    // update() to be seen.
    widget().update();
}

QPixmap CommandButton::Picture() const {
    // The path is emptied before the file is read, so the read happens once, even when it fails
    // and leaves a null picture. Both members are mutable to allow this in a const method.
    if (!pictureFile_.isEmpty())
        picture_ = LoadPicture(std::exchange(pictureFile_, {}));
    return picture_;
}

void CommandButton::setPicture(const QPixmap& picture) {
    pictureFile_.clear();
    picture_ = picture;
    widget().update();
}

void CommandButton::setPictureFile(const QString& path) {
    pictureFile_ = path;
    picture_ = QPixmap();
    widget().update();
}

void CommandButton::applyColors() {
    setColor(widget(), QPalette::Button, BackColor());
    setColor(widget(), QPalette::ButtonText, ForeColor());
}

// ---------------------------------------------------------------- OptionButton

namespace {

// The circle's size at the design scale, in pixels.
constexpr int OptionCircle = 13;

// Choosing the option is its Click, so a double-click chooses it once.
class OptionWidget final : public QRadioButton {
public:
    explicit OptionWidget(OptionButton& owner) : owner_(owner) {}

protected:
    // The whole control takes the click, not only its circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // The circle grows with the window, as the caption does.
    void paintEvent(QPaintEvent*) override {
        const double scale = owner_.form().scale();
        // At scale 1.5 the circle is 13 * 1.5 = 19.5, rounded to 20 pixels, and the caption starts
        // 6 pixels after it.
        const int size = std::max(1, int(std::lround(OptionCircle * scale)));
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(0, (height() - size) / 2, size, size);
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
        const QRect label = rect().adjusted(size + int(std::lround(4 * scale)), 0, 0, 0);
        painter.drawItemText(label, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                             text(), QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = painter.fontMetrics()
                             .boundingRect(label, Qt::AlignLeft | Qt::AlignVCenter, text())
                             .adjusted(-1, 0, 1, 0);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        QRadioButton::mousePressEvent(event);
        if (event->button() == Qt::LeftButton && owner_.MouseDown)
            app().dispatch(owner_.MouseDown);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && owner_.MouseUp)
            app().dispatch(owner_.MouseUp);
        QRadioButton::mouseReleaseEvent(event);
    }

private:
    OptionButton& owner_;
};

} // namespace

OptionButton::OptionButton(Container& parent)
    : ControlOf(parent, std::make_unique<OptionWidget>(*this), Layer::Above, true) {
    auto& radio = view();
    // Turning on is the Click, by mouse, key or setValue() alike; the option that is switched off
    // in turn raises nothing. Choosing the one already chosen toggles nothing and so raises no
    // Click.
    QObject::connect(&radio, &QRadioButton::toggled, [this](bool on) {
        if (on)
            raiseClick();
    });
    applyColors();
}

void OptionButton::setCaption(const QString& caption) {
    caption_ = caption;
    view().setText(caption);
}

bool OptionButton::Value() const {
    return view().isChecked();
}

void OptionButton::setValue(bool value) {
    auto& radio = view();
    if (value) {
        radio.setChecked(true);
        return;
    }
    // Qt refuses to uncheck the chosen button of an exclusive group, so the option leaves the
    // group for the moment. Afterwards its container may have no option chosen.
    radio.setAutoExclusive(false);
    radio.setChecked(false);
    radio.setAutoExclusive(true);
}

void OptionButton::applyColors() {
    platform::applyColors(widget(), backColorSet(), BackColor(), ForeColor());
}

// ---------------------------------------------------------------- ListBox

namespace {

// Taking the focus chooses no entry: only a click, a key or the program does. Choosing an
// entry is the list's Click, so a press raises MouseDown and then, when it chooses another
// entry, Click; the second press of a double-click chooses nothing new.
class ListWidget final : public QListWidget {
public:
    explicit ListWidget(ListBox& owner) : owner_(owner) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        // QListWidget makes an entry current when it gets the focus without one. That is undone
        // afterwards, and the blocker keeps both steps from raising Click.
        const bool none = currentRow() < 0;
        const QSignalBlocker quiet(this);
        QListWidget::focusInEvent(event);
        if (none)
            selectionModel()->clearCurrentIndex();
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && owner_.MouseDown)
            app().dispatch(owner_.MouseDown);
        QListWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QListWidget::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && owner_.DblClick)
            app().dispatch(owner_.DblClick);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QListWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && owner_.MouseUp)
            app().dispatch(owner_.MouseUp);
    }

private:
    ListBox& owner_;
};

} // namespace

ListBox::ListBox(Container& parent)
    : ControlOf(parent, std::make_unique<ListWidget>(*this), Layer::Above, true) {
    auto& list = view();
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Follows the mouse and the arrow keys. quiet_ is set while the program itself changes the
    // list, so that those changes do not pass for a choice.
    QObject::connect(&list, &QListWidget::currentRowChanged, [this] {
        if (!quiet_)
            raiseClick();
    });
    applyColors();
}

void ListBox::AddItem(const QString& item, int index) {
    auto& list = view();
    quiet_ = true;
    list.insertItem(index < 0 ? list.count() : index, item);
    quiet_ = false;
}

void ListBox::RemoveItem(int index) {
    auto& list = view();
    quiet_ = true;
    // takeItem() hands the entry over to the caller, who has to delete it; for an index outside
    // the list it returns null, which delete accepts.
    delete list.takeItem(index);
    quiet_ = false;
}

void ListBox::Clear() {
    quiet_ = true;
    view().clear();
    quiet_ = false;
}

QString ListBox::List(int index) const {
    const QListWidgetItem* item = view().item(index);
    return item ? item->text() : QString();
}

int ListBox::ListCount() const {
    return view().count();
}

int ListBox::ListIndex() const {
    return view().currentRow();
}

void ListBox::setListIndex(int index) {
    auto& list = view();
    // The signal is silenced and Click raised once by hand below, so that setting the row already
    // current raises it too.
    quiet_ = true;
    list.setCurrentRow(index);
    if (index < 0)
        list.clearSelection();
    quiet_ = false;
    raiseClick();
}

void ListBox::applyColors() {
    setColor(widget(), QPalette::Base, backColorSet() ? BackColor() : WindowBackground);
    setColor(widget(), QPalette::Text, ForeColor());
}

// ---------------------------------------------------------------- Frame

namespace {

class FrameWidget final : public QWidget {
public:
    explicit FrameWidget(Frame& owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (autoFillBackground())
            painter.fillRect(rect(), palette().color(QPalette::Window));
        if (!owner_.BorderStyle())
            return;
        const QFontMetrics metrics(font());
        // The box starts at half the text height, so the caption sits on its top line: with a
        // height of 14 the line runs at 7 and the caption covers 0 to 13, its background hiding
        // the line behind it.
        const int half = metrics.height() / 2;
        const QRect box = rect().adjusted(0, half, -1, -1);
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(box);
        painter.setPen(Qt::white);
        painter.drawRect(box.adjusted(1, 1, 1, 1));
        if (owner_.Caption().isEmpty())
            return;
        const QString text = owner_.Caption();
        const QRect label(8, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        painter.fillRect(label, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(label, Qt::AlignCenter, text);
    }
    void mousePressEvent(QMouseEvent* event) override { mouse_.press(owner_, *event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        mouse_.doubleClick(owner_.DblClick, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_.release(owner_, *event); }

private:
    Frame& owner_;
    MouseOrder mouse_;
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

// ---------------------------------------------------------------- Image

namespace {

class ImageWidget final : public QWidget {
public:
    explicit ImageWidget(Image& owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPixmap picture = owner_.Picture();
        if (!picture.isNull())
            scaled_.draw(painter, picture, rect());
        if (owner_.BorderStyle())
            drawSunkenBorder(painter, rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* event) override { mouse_.press(owner_, *event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        mouse_.doubleClick(owner_.DblClick, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_.release(owner_, *event); }

private:
    Image& owner_;
    MouseOrder mouse_;
    ScaledPicture scaled_;
};

} // namespace

Image::Image(Container& parent)
    : Control(parent, std::make_unique<ImageWidget>(*this), Layer::Beneath, false) {}

QPixmap Image::Picture() const {
    // get() waits until the reading thread is done and leaves reading_ invalid, so the image is
    // taken over once. The conversion to a pixmap happens here, in the caller's thread.
    if (reading_.valid())
        picture_ = QPixmap::fromImage(reading_.get());
    return picture_;
}

void Image::setPicture(const QPixmap& picture) {
    // Without this a file still being read would replace the new picture later. Letting go of a
    // future from std::async waits for its thread to finish.
    reading_ = {};
    picture_ = picture;
    relayout();
    widget().update();
}

void Image::setPictureFile(const QString& path) {
    picture_ = QPixmap();
    // The thread builds a QImage, since a QPixmap belongs to the GUI thread, and the path is
    // worked out before the thread starts.
    reading_ = std::async(std::launch::async, [file = picturePath(path)] { return QImage(file); });
    // Without Stretch this needs the picture's size and so waits for the file; a stretched image
    // goes on, and the wait falls to whoever first asks for the picture.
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
    // The picture's pixels at the design scale give the size: 32 by 20 makes 480 by 300 twips.
    // Move() comes back here with that size, which then matches, and the widget is placed.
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

// ---------------------------------------------------------------- PictureBox

class PictureWidget final : public QWidget {
public:
    explicit PictureWidget(PictureBox& owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (autoFillBackground())
            painter.fillRect(rect(), palette().color(QPalette::Window));
        const QPixmap picture = owner_.Picture();
        if (!picture.isNull()) {
            // Drawn from the top left corner at the form's scale and not stretched to the box: 200
            // by 100 becomes 300 by 150 at scale 1.5, and what reaches past the box is cut off.
            const QSize size = (QSizeF(picture.size()) * owner_.form().scale()).toSize();
            scaled_.draw(painter, picture, QRect(QPoint(0, 0), size));
        }
        if (owner_.BorderStyle())
            drawSunkenBorder(painter, rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* event) override { mouse_.press(owner_, *event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        mouse_.doubleClick(owner_.DblClick, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_.release(owner_, *event); }

private:
    PictureBox& owner_;
    MouseOrder mouse_;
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
    w.setAutoFillBackground(backColorSet());
    if (backColorSet())
        setColor(w, QPalette::Window, BackColor());
}

// ---------------------------------------------------------------- Line

class LineWidget final : public QWidget {
public:
    explicit LineWidget(Line& owner) : owner_(owner) {
        // The widget covers the whole rectangle around the line, so the mouse has to pass through
        // to what lies there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = owner_.form().scale();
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
    // Room for the pen on every side, which also gives a level line some height. From (150, 300)
    // to (450, 300) at scale 1 and width 1, the pad is 1 and the widget lies at (9, 19), 23 wide
    // and 3 high.
    const int pad = int(std::ceil(borderWidth_ * scale));
    const int left = toPixels(std::min(x1_, x2_), scale) - pad;
    const int top = toPixels(std::min(y1_, y2_), scale) - pad;
    const int right = toPixels(std::max(x1_, x2_), scale) + pad;
    const int bottom = toPixels(std::max(y1_, y2_), scale) + pad;
    widget().setGeometry(left, top, right - left + 1, bottom - top + 1);
    // A changed line can keep the same rectangle, as when a diagonal is turned the other way, and
    // then setGeometry() repaints nothing.
    widget().update();
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form& form)
    : form_(form), ticker_(app().services().ticker([this] {
          // While the application is blocked the tick is handed to it and not run here.
          if (app().blocked())
              app().timerDue(*this);
          else
              fire();
      })) {
    form_.timers_.push_back(this);
}

Timer::~Timer() {
    auto& list = form_.timers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    update();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

void Timer::stop() {
    enabled_ = false;
    ticker_->stop();
}

void Timer::fire() {
    // Checked again here, since a tick can arrive after the timer was switched off or its interval
    // set to 0.
    if (enabled_ && interval_ > 0 && Tick)
        app().dispatch(Tick);
}

void Timer::update() {
    // An interval of 0 means no ticks even when enabled, and a form that is unloading starts no
    // timer again.
    if (enabled_ && interval_ > 0 && !form_.unloading_)
        ticker_->start(interval_);
    else
        ticker_->stop();
}

} // namespace platform
