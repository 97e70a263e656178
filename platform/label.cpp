#include "platform/label.h"

#include "platform/form.h"
#include "platform/widgetparts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

using namespace detail;

namespace {

class LabelWidget final : public MouseWidget<QLabel, Label> {
public:
    using MouseWidget::MouseWidget;

protected:
    // A wrapped caption is laid out at the design size and drawn scaled, so that its lines
    // break after the same words at every size of the window.
    void paintEvent(QPaintEvent* event) override {
        if (!wordWrap()) {
            QLabel::paintEvent(event);
            return;
        }
        const double scale = owner_.form().scale();
        QPainter painter(this);
        drawFrame(&painter);
        painter.scale(scale, scale);
        painter.setFont(scaledFont(owner_, 1.0));
        const double frame = frameWidth() / scale;
        QRectF area(frame, frame, owner_.Width() / 15.0 - 2 * frame,
                    owner_.Height() / 15.0 - 2 * frame);
        if (frameWidth() > 0) {
            // The indent a framed label gives its text at the side it is aligned to; its first
            // line starts right below the frame, so a label one line high shows it whole.
            const double indent = painter.fontMetrics().horizontalAdvance(u'x') / 2;
            area.adjust(alignment() & Qt::AlignLeft ? indent : 0, 0,
                        alignment() & Qt::AlignRight ? -indent : 0, 0);
        }
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(area, int(alignment()) | Qt::TextWordWrap, text());
    }
};

} // namespace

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
    detail::applyColors(widget(), backColorSet(), BackColor(), ForeColor());
}

} // namespace platform
