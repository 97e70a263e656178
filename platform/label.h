#pragma once

#include "platform/control.h"

#include <QString>

#include <functional>

class QLabel;

namespace platform {

// Text the child reads; it takes no focus and lies beneath the other controls.
class Label final : public ControlOf<QLabel> {
public:
    explicit Label(Container& parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setAlignment(Alignment alignment);
    // 1: a sunken edge; 0: none.
    void setBorderStyle(int style);
    // With AutoSize the label is as wide as its caption on one line, measured at the design
    // scale (15 twips a pixel), and never wraps.
    void setAutoSize(bool autoSize);
    void relayout() override;
    std::function<void()> DblClick;

private:
    void applyColors() override;
    QString caption_;
    bool autoSize_ = false;
};

} // namespace platform
