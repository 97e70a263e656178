#pragma once

#include "platform/control.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <future>

namespace platform {

// A picture file by the game's own name ("figuren/03R.gif") or a built-in one
// (":/computer_rood.png"); a picture that cannot be read is empty.
QPixmap LoadPicture(const QString& path);

// A picture; it takes no focus and lies beneath the other controls.
class Image final : public Control {
public:
    explicit Image(Container& parent);
    QPixmap Picture() const;
    // Without Stretch the image takes the picture's own size.
    void setPicture(const QPixmap& picture);
    // The picture in the file at path (as LoadPicture), read on a thread of its own while the
    // program goes on, and taken when first painted or asked for.
    void setPictureFile(const QString& path);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    // 1: a sunken edge; 0: none.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    void relayout() override;
    std::function<void()> DblClick;

private:
    mutable QPixmap picture_;
    mutable std::future<QImage> reading_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

// A straight line between two points; it takes no mouse events and lies beneath the other
// controls.
class Line final : public Control {
public:
    explicit Line(Container& parent);
    // End points in twips in the container.
    void setPoints(int x1, int y1, int x2, int y2);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color color);
    // Pixels at the design scale.
    void setBorderWidth(int pixels);
    void relayout() override;

private:
    friend class LineWidget;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = 0;
    int borderWidth_ = 1;
};

} // namespace platform
