#pragma once

#include "platform/control.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform {

class Application;
class Timer;

// A window of the game, drawn as a page of the application window. Its controls are
// members of the derived class, declared after the containers that hold them.
class Form : public Container {
public:
    Form();
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color color);
    // The size the form was designed at, in twips; the screen shows it scaled to fit.
    void setDesignSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The place of a form shown inside its owner, in twips.
    int Left() const { return left_; }
    int Top() const { return top_; }
    void setLeft(int left);
    void setTop(int top);
    bool ControlBox() const { return controlBox_; }
    void setControlBox(bool controlBox) { controlBox_ = controlBox; }

    void Show();
    // Shown inside the owner, above its controls; it goes when the owner unloads.
    void Show(Form& owner);
    void Hide();
    // Paints what is pending at once.
    void Refresh();
    bool Visible() const;
    Form* owner() const { return owner_; }

    Control* ActiveControl() const;
    QWidget& surface() const override;
    Form& form() override { return *this; }
    bool open() const override { return true; }
    double scale() const;
    QWidget& page() const { return *page_; }
    void relayout();

private:
    friend class Application;
    friend class Canvas;
    friend class Control;
    friend class Timer;
    void focusNext(bool forward);
    std::vector<Control*> tabOrder() const;
    void focused(QWidget* widget);
    void restoreFocus();

    std::unique_ptr<QWidget> page_;
    QWidget* canvas_;
    QString caption_;
    Color backColor_ = ButtonFace;
    int width_ = 12000, height_ = 9000;
    int left_ = 0, top_ = 0;
    bool controlBox_ = true;
    Form* owner_ = nullptr;
    bool unloading_ = false;
    QPointer<QWidget> lastFocus_;
    std::vector<Timer*> timers_;
};

} // namespace platform
