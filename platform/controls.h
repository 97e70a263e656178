#pragma once

#include "platform/services.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QColor;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace platform {

class Form;
class Container;

// Colours as the game writes them: &H00BBGGRR&. The high bit names a system colour.
using Color = std::uint32_t;
QColor toQColor(Color color);
constexpr Color ButtonFace = 0x8000000F;
constexpr Color WindowBackground = 0x80000005;
constexpr Color WindowText = 0x80000008;

// A picture file by the game's own name ("figuren/03R.gif") or a built-in one
// (":/computer_rood.png"); a picture that cannot be read is empty.
QPixmap LoadPicture(const QString& path);

enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

// A place and size in twips.
struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Positions and sizes in twips, relative to the container.
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    void Move(const Rect& rect) { Move(rect.Left, rect.Top, rect.Width, rect.Height); }
    Rect Bounds() const { return {left_, top_, width_, height_}; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int v) { Move(v, top_, width_, height_); }
    void setTop(int v) { Move(left_, v, width_, height_); }
    void setWidth(int v) { Move(left_, top_, v, height_); }
    void setHeight(int v) { Move(left_, top_, width_, v); }

    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color color);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color color);

    QString FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    void setFont(const QString& name, double points, bool bold = false);
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);

    // Only a visible, enabled control of a shown form takes the focus.
    void SetFocus();
    bool hasFocus() const;
    bool canTakeFocus() const;
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool tabStop) { tabStop_ = tabStop; }

    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    // Paints what is pending at once.
    void Refresh();
    // 0 brings the control to the front of its container, 1 sends it to the back. Labels,
    // images and lines always lie beneath the other controls of the same container, so they
    // move only among themselves.
    void ZOrder(int position);

    Form& form() const;
    Container& container() const { return *container_; }
    // Moves the control into another container of the same form, at the front; its place is
    // then counted from that container, and it comes last in the container's tab order. When
    // that container goes first, the control goes back to the one it was made in.
    void setContainer(Container& container);

    // The Qt widget that draws the control, for the platform's own code and the tests only:
    // windows use the members above.
    QWidget& widget() const { return *widget_; }

    // Geometry and font to pixels at the form's present scale.
    virtual void relayout();

    // A press of the left mouse button raises MouseDown, its release MouseUp and then, over
    // the control, Click. On a control with a DblClick event the second press of a
    // double-click raises DblClick instead and takes no focus: one Click, never two. A command
    // button takes every press as a click.
    std::function<void()> MouseDown;
    std::function<void()> MouseUp;
    std::function<void()> Click;

protected:
    enum class Layer { Beneath, Above };
    Control(Container& parent, std::unique_ptr<QWidget> widget, Layer layer, bool focusable);
    void raise(const std::function<void()>& handler) const;
    void raiseClick() const { raise(Click); }
    virtual void applyColors();
    bool backColorSet() const { return backColorSet_; }

private:
    friend class Container;
    void toFront();

    Container* container_;
    Container& home_;
    std::unique_ptr<QWidget> widget_;
    Layer layer_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_;
    Color backColor_ = ButtonFace;
    Color foreColor_ = WindowText;
    bool backColorSet_ = false;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    int index_ = -1;
};

// Anything that holds controls: a form, a frame, a picture box. It outlives its controls.
class Container {
public:
    virtual ~Container();
    virtual QWidget& surface() const = 0;
    virtual Form& form() = 0;
    // Whether this container and all that hold it are visible and enabled.
    virtual bool open() const = 0;
    const std::vector<Control*>& controls() const { return controls_; }
    void relayoutControls();

protected:
    // Sends the controls moved in from elsewhere back to the containers they were made in.
    void returnMovedControls();

private:
    friend class Control;
    void add(Control& control);
    void remove(Control& control);
    QWidget* findLowestAbove() const;

    std::vector<Control*> controls_;
    // The lowest of the controls that lie above labels, images and lines.
    QWidget* lowestAbove_ = nullptr;
};

// A control drawn by a widget of class W, which it reaches as view().
template <class W> class ControlOf : public Control {
protected:
    ControlOf(Container& parent, std::unique_ptr<W> widget, Layer layer, bool focusable)
        : Control(parent, std::move(widget), layer, focusable) {}
    W& view() const { return static_cast<W&>(widget()); }
};

// A control that holds controls of its own.
class ContainerControl : public Control, public Container {
public:
    ~ContainerControl() override;
    QWidget& surface() const override { return widget(); }
    Form& form() override { return Control::form(); }
    bool open() const override;
    void relayout() override;

protected:
    using Control::Control;
};

class Label final : public ControlOf<QLabel> {
public:
    explicit Label(Container& parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setAlignment(Alignment alignment);
    void setBorderStyle(int style);
    // With AutoSize the label is as wide as its caption on one line, measured at the design
    // scale (15 twips a pixel), and never wraps.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    void relayout() override;
    std::function<void()> DblClick;

private:
    void applyColors() override;
    QString caption_;
    bool autoSize_ = false;
};

class TextBox final : public ControlOf<QLineEdit> {
public:
    explicit TextBox(Container& parent);
    QString Text() const;
    // Raises Change before it returns, and only when the text really changes.
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    // A locked box keeps its text against typing, pasting and cutting; it still takes the
    // focus, clicks and KeyPress, and the program can still set its text.
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    void setAlignment(Alignment alignment);
    void setBorderStyle(int style);
    int SelStart() const;
    void setSelStart(int start);
    void setSelLength(int length);

    // The typed character's code (22 for pasting, 24 for cutting; "?" for a character the code
    // page cannot hold, which is still typed as it is); setting it to 0 discards the key.
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void()> Change;
    std::function<void()> DblClick;
    // The box has just taken the focus, by a key, the mouse or the program.
    std::function<void()> GotFocus;

private:
    friend class TextBoxWidget;
    void applyColors() override;
    // character: what was typed when the code page cannot hold it, typed as it is unless
    // KeyPress changes the code.
    void typed(int code, const QString& character = {});
    void paste(const QString& text);
    int maxLength_ = 0;
    bool locked_ = false;
};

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

class ListBox final : public ControlOf<QListWidget> {
public:
    explicit ListBox(Container& parent);
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    int ListCount() const;
    int ListIndex() const;
    // Raises Click, as the child's selection does.
    void setListIndex(int index);
    std::function<void()> DblClick;

private:
    void applyColors() override;
    bool quiet_ = false;
};

class Frame final : public ContainerControl {
public:
    explicit Frame(Container& parent);
    // A frame inside a frame (not a copy).
    explicit Frame(Frame& parent) : Frame(static_cast<Container&>(parent)) {}
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    std::function<void()> DblClick;

private:
    void applyColors() override;
    QString caption_;
    int borderStyle_ = 1;
};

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

class PictureBox final : public ContainerControl {
public:
    explicit PictureBox(Container& parent);
    // A picture box inside a picture box (not a copy).
    explicit PictureBox(PictureBox& parent) : PictureBox(static_cast<Container&>(parent)) {}
    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    std::function<void()> DblClick;

private:
    void applyColors() override;
    QPixmap picture_;
    int borderStyle_ = 1;
};

class Line final : public Control {
public:
    explicit Line(Container& parent);
    // End points in twips in the container.
    void setPoints(int x1, int y1, int x2, int y2);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color color);
    void setBorderWidth(int pixels);
    void relayout() override;

private:
    friend class LineWidget;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = 0;
    int borderWidth_ = 1;
};

// Ticks every Interval ms while enabled; a tick due during a pause comes once afterwards.
class Timer final : public QObject {
    Q_OBJECT
public:
    explicit Timer(Form& form);
    ~Timer() override;
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void stop();
    void fire();

    std::function<void()> Tick;

private:
    void update();
    Form& form_;
    std::unique_ptr<Ticker> ticker_;
    int interval_ = 0;
    bool enabled_ = true;
};

// Like controls that share one handler, which receives the Index.
template <class C> class ControlArray {
public:
    ControlArray(Container& parent, int count)
        : ControlArray([&parent](int) -> Container& { return parent; }, count) {}
    // Members that lie in different containers: member i lies in parent(i).
    template <std::invocable<int> Parent> ControlArray(Parent parent, int count) {
        for (int i = 0; i < count; ++i) {
            members_.push_back(std::make_unique<C>(parent(i)));
            members_.back()->setIndex(i);
        }
    }
    C& operator[](int index) { return *members_.at(static_cast<std::size_t>(index)); }
    const C& operator[](int index) const { return *members_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(members_.size()); }
    auto begin() { return members_.begin(); }
    auto end() { return members_.end(); }

    void onClick(const std::function<void(int)>& handler) {
        for (auto& m : members_)
            m->Click = [handler, i = m->Index()] { handler(i); };
    }
    void onChange(const std::function<void(int)>& handler) {
        for (auto& m : members_)
            m->Change = [handler, i = m->Index()] { handler(i); };
    }
    void onKeyPress(const std::function<void(int, int&)>& handler) {
        for (auto& m : members_)
            m->KeyPress = [handler, i = m->Index()](int& key) { handler(i, key); };
    }

private:
    std::vector<std::unique_ptr<C>> members_;
};

} // namespace platform
