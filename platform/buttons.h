#pragma once

#include "platform/control.h"

#include <QPixmap>
#include <QString>

class QRadioButton;

namespace platform {

// A push button with a caption, a picture or both.
class CommandButton final : public Control {
public:
    explicit CommandButton(Container& parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QPixmap Picture() const;
    void setPicture(const QPixmap& picture);
    // The picture in the file at path (as LoadPicture), read when the button is first painted
    // or its picture asked for: a button still hidden costs no reading.
    void setPictureFile(const QString& path);

private:
    friend class ButtonWidget;
    void applyColors() override;
    QString caption_;
    mutable QPixmap picture_;
    mutable QString pictureFile_;
};

// One choice of several in the same container: choosing it clears the others.
class OptionButton final : public ControlOf<QRadioButton> {
public:
    explicit OptionButton(Container& parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Value() const;
    // Choosing an option raises its Click, as the child's click does.
    void setValue(bool value);

private:
    void applyColors() override;
    QString caption_;
};

} // namespace platform
