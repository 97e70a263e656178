#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class QEvent;
class QEventLoop;

namespace platform {

class Form;
class Timer;

// The one maximised window that holds the game's forms as a stack of pages.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    MainWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The running game: its window, its loaded forms, its services, and the rules of
// when a handler may run. Exactly one exists at a time.
class Application final : public QObject {
    Q_OBJECT
public:
    explicit Application(Services& services);
    ~Application() override;

    // The running application; asking when none runs is a fault of the program.
    static Application& current();
    Services& services() { return services_; }
    MainWindow& window() { return window_; }

    // The loaded instance of F, loading a fresh one (Form_Load runs) when there is none.
    template <class F> F& form() {
        if (Form* f = find(typeid(F)))
            return static_cast<F&>(*f);
        auto made = std::make_unique<F>();
        F& ref = *made;
        load(std::move(made));
        return ref;
    }
    template <class F> bool loaded() const { return find(typeid(F)) != nullptr; }

    void show(Form& form);
    void show(Form& form, Form& owner);
    void hide(Form& form);
    void unload(Form& form);
    Form* top() const;
    const std::vector<Form*>& stack() const { return stack_; }

    // Runs a handler of the game unless the program has ended.
    void dispatch(const std::function<void()>& handler);
    bool ended() const { return ended_; }
    // Closes every window; no handler runs after it. When exec() runs, it returns.
    void end();
    // Runs the program's event loop until end(); 0 as the program's exit status.
    int exec();

    // Keeps the windows painted for ms milliseconds while no handler runs and input waits.
    void pause(int ms);
    // The same until the time end. The program sleeps until then, woken only by what the
    // windows need.
    void pauseUntil(std::chrono::steady_clock::time_point end);
    // Runs a modal wait (a message box) under the same rules.
    void modal(const std::function<void()>& run);
    bool blocked() const { return blockDepth_ > 0; }
    // Runs run once the window's first frame is on the screen, or at once when that has
    // happened or the window is not shown.
    void whenPainted(std::function<void()> run);

    void requestClose();
    void timerDue(Timer& timer);
    void relayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Queued {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
        bool close = false;
    };

    // Whether watched is the game's window or lies in it.
    bool ours(QObject* watched) const;
    Form* find(std::type_index type) const;
    void load(std::unique_ptr<Form> form);
    void raise(Form& form);
    void updateTop();
    void scheduleDrain();
    void drain();
    void keepFocusOnDoubleClick(QObject* watched);

    Services& services_;
    MainWindow window_;
    std::vector<std::unique_ptr<Form>> loaded_;
    std::vector<std::unique_ptr<Form>> discarded_;
    std::vector<Form*> stack_;
    Form* front_ = nullptr; // the page last reported shown
    std::deque<Queued> queue_;
    std::vector<QPointer<QObject>> dueTimers_;
    std::vector<std::function<void()>> afterFirstFrame_;
    bool painted_ = false;
    QEventLoop* pauseLoop_ = nullptr;
    QPointer<QWidget> focusBeforeDoubleClick_;
    int dispatchDepth_ = 0;
    int blockDepth_ = 0;
    bool draining_ = false;
    bool drainScheduled_ = false;
    bool ended_ = false;
    bool executing_ = false;
};

inline Application& app() {
    return Application::current();
}
template <class F> F& form() {
    return Application::current().form<F>();
}
void Unload(Form& form);

} // namespace platform
