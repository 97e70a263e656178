#pragma once

#include "platform/control.h"

#include <QPixmap>
#include <QString>

#include <functional>

namespace platform {

// A coloured area, with or without an edge and a caption, that holds controls.
class Frame final : public ContainerControl {
public:
    explicit Frame(Container& parent);
    // A frame inside a frame (not a copy).
    explicit Frame(Frame& parent) : Frame(static_cast<Container&>(parent)) {}
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // 1: an etched edge with the caption in it; 0: a plain area.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    std::function<void()> DblClick;

private:
    void applyColors() override;
    QString caption_;
    int borderStyle_ = 1;
};

// A picture drawn at its own size from the top left, in an area that holds controls.
class PictureBox final : public ContainerControl {
public:
    explicit PictureBox(Container& parent);
    // A picture box inside a picture box (not a copy).
    explicit PictureBox(PictureBox& parent) : PictureBox(static_cast<Container&>(parent)) {}
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // 1: a sunken edge; 0: none.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    std::function<void()> DblClick;

private:
    void applyColors() override;
    QPixmap picture_;
    int borderStyle_ = 1;
};

} // namespace platform
