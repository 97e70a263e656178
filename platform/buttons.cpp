/*
 * Draws the command button and the option button on top of Qt's own button widgets and turns Qt's
 * events into the controls' handlers. Each widget holds a reference to its control and takes the
 * scale and the mouse handlers from it. MouseDown and MouseUp go through dispatch, while a click
 * or a newly chosen option ends in raiseClick. The widgets are made while their control is still
 * under construction, so their constructors may only store the reference or use it in a later
 * callback.
 */
#include "platform/buttons.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/widgetparts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

using namespace detail;

namespace {

// A button's face filled with exactly its own colour, in a raised edge that is sunken while
// the button is held down.
void drawButtonFace(QPainter& painter, const QRect& rect, const QColor& face, bool down) {
    const QColor light = Qt::white;
    const QColor shadow(128, 128, 128);
    const QColor dark = Qt::black;
    painter.fillRect(rect, face);
    const QRect outer = rect.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // The pressed state swaps the two colours of both edges. One side of the inner edge has the
    // face's colour and so blends into it.
    if (down) {
        drawEdge(painter, outer, dark, light);
        drawEdge(painter, inner, shadow, face);
    } else {
        drawEdge(painter, outer, light, dark);
        drawEdge(painter, inner, face, shadow);
    }
}

} // namespace

class ButtonWidget final : public QPushButton {
public:
    explicit ButtonWidget(CommandButton& owner) : owner_(owner) {
        connect(this, &QPushButton::clicked, [this] { owner_.raiseClick(); });
    }

protected:
    // Qt's button answers the space bar by itself; Enter on either part of the keyboard is added
    // here and gives the same clicked signal.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
    // Every press is a press of its own: a double-click clicks twice.
    void mousePressEvent(QMouseEvent* event) override {
        // The base class goes first, so the button is already down when the handler runs. An unset
        // handler is skipped.
        QPushButton::mousePressEvent(event);
        if (event->button() == Qt::LeftButton && owner_.MouseDown)
            app().dispatch(owner_.MouseDown);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Runs before the base class, whose release handling emits clicked, so MouseUp comes
        // before Click.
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
            // The picture grows with the window but stays within the area and keeps its
            // proportions. A 40 by 40 picture at scale 1.5 wants 60 by 60; a button of 100 by 50
            // leaves 92 by 44, so it is drawn at 44 by 44, 24 pixels from the area's left.
            const double scale = owner_.form().scale();
            const QSize bounds = (QSizeF(picture.size()) * scale).toSize().boundedTo(area.size());
            const QSize size = picture.size().scaled(bounds, Qt::KeepAspectRatio);
            scaled_.draw(
                painter, picture,
                QRect(QPoint(area.left() + (area.width() - size.width()) / 2, area.top()), size));
            // With a picture at the top the caption moves to the bottom edge; otherwise it is
            // centred in height.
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
            painter.drawRect(rect().adjusted(4, 4, -5, -5));
        }
    }

private:
    CommandButton& owner_;
    ScaledPicture scaled_;
};

CommandButton::CommandButton(Container& parent)
    : Control(parent, std::make_unique<ButtonWidget>(*this), Layer::Above, true) {
    // Called once the Control base exists, because it needs the widget and the colours kept there.
    applyColors();
}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    widget().update();
}

// Loads a picture set by file name on the first request. The name is cleared in the same step, so
// the file is read once, even if it yields no picture.
QPixmap CommandButton::Picture() const {
    if (!pictureFile_.isEmpty())
        picture_ = LoadPicture(std::exchange(pictureFile_, {}));
    return picture_;
}

void CommandButton::setPicture(const QPixmap& picture) {
    // Drops a file name still waiting, which would otherwise replace this picture at the next
    // Picture() call.
    pictureFile_.clear();
    picture_ = picture;
    widget().update();
}

// Only notes the name; the file is read when the button is next painted or its picture is asked
// for.
void CommandButton::setPictureFile(const QString& path) {
    pictureFile_ = path;
    picture_ = QPixmap();
    widget().update();
}

void CommandButton::applyColors() {
    setColor(widget(), QPalette::Button, BackColor());
    setColor(widget(), QPalette::ButtonText, ForeColor());
}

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
        // At scale 1.5 the circle is 19.5 pixels, rounded to 20, and the gap is 6, so the caption
        // starts at 26. The minimum of 1 keeps the circle from vanishing at a tiny scale.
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
            // The focus rectangle surrounds the caption's text, one pixel wider on both sides, not
            // the whole control.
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
        // As with the command button, MouseUp runs before the base class, whose release handling
        // selects the option and so leads to Click.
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
    // The signal also comes when an option is switched off by its neighbour, which is no Click.
    // Clicking an option already chosen changes nothing and raises none, while setValue(true) on
    // an unchosen one does raise it.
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
    // Qt refuses to uncheck the chosen button of an exclusive group, so the exclusivity is lifted
    // for this one step. Restoring it makes the options exclude each other again; until one is
    // chosen, the group may have none.
    radio.setAutoExclusive(false);
    radio.setChecked(false);
    radio.setAutoExclusive(true);
}

void OptionButton::applyColors() {
    detail::applyColors(widget(), backColorSet(), BackColor(), ForeColor());
}

} // namespace platform
