#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QColor;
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

enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

// A place and size in twips.
struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A control of a form: its place in twips, colours, font, focus and mouse events. The
// derived classes add what their kind of control has.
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
    void setFontSize(double points);

    // Only a visible, enabled control of a shown form takes the focus.
    void SetFocus();
    // Whether it holds the focus of the form in front.
    bool hasFocus() const;
    bool canTakeFocus() const;
    // Whether Tab stops at it.
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool tabStop) { tabStop_ = tabStop; }

    // Its place in its control array; -1 outside one.
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    // Paints what is pending at once.
    void Refresh();
    // 0 brings the control to the front of its container, 1 sends it to the back. Labels,
    // images and lines always lie beneath the other controls of the same container, so they
    // move only among themselves.
    void ZOrder(int position);

    Form& form() const;
    Container& container() const { return container_; }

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
    // Labels, images and lines lie beneath the other controls of their container.
    enum class Layer { Beneath, Above };
    Control(Container& parent, std::unique_ptr<QWidget> widget, Layer layer, bool focusable);
    // Runs an event's handler, if there is one, as the game's handler.
    void raise(const std::function<void()>& handler) const;
    void raiseClick() const { raise(Click); }
    // Shows BackColor and ForeColor on the widget.
    virtual void applyColors();
    // Whether the program gave the control a back colour of its own.
    bool backColorSet() const { return backColorSet_; }

private:
    friend class Container;
    void toFront();

    Container& container_;
    std::unique_ptr<QWidget> widget_;
    Layer layer_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_;
    Color backColor_ = ButtonFace;
    Color foreColor_ = WindowText;
    bool backColorSet_ = false;
    QString fontName_ = "MS Sans Serif";
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    int index_ = -1;
};

// Anything that holds controls: a form, a frame, a picture box. It outlives its controls.
class Container {
public:
    virtual ~Container();
    // The widget the controls lie on.
    virtual QWidget& surface() const = 0;
    virtual Form& form() = 0;
    // Whether this container and all that hold it are visible and enabled.
    virtual bool open() const = 0;
    // In the order they were made, which is the tab order.
    const std::vector<Control*>& controls() const { return controls_; }
    // Lays every control out at the form's present scale.
    void relayoutControls();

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
    QWidget& surface() const override { return widget(); }
    Form& form() override { return Control::form(); }
    bool open() const override;
    void relayout() override;

protected:
    using Control::Control;
};

} // namespace platform
