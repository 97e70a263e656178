/*
 * Shows the game's forms as a stack of pages in one window and decides when their handlers may
 * run. Handlers go through dispatch and waits through modal, which count how deep the program is
 * in each. Input that arrives during a wait, close requests that come too early and due timers are
 * stored, and drain delivers them from the event loop once both counts are zero. Unloaded forms
 * move to discarded_ and are destroyed later, so a form can unload itself from its own handler.
 * Once ended_ is set, dispatch runs nothing more.
 */
#include "platform/application.h"

#include "platform/form.h"
#include "platform/timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Set at the start of the constructor and cleared at the end of the destructor; the window's event
// handlers test it because they can be called outside that span.
Application* running = nullptr;

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool isKeyboard(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

} // namespace

MainWindow::MainWindow() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
}

// The window itself never closes on this event. The request goes to the top form, and the window
// disappears when the game ends.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (running)
        running->requestClose();
}

void MainWindow::resizeEvent(QResizeEvent*) {
    if (running)
        running->relayout();
}

Application::Application(Services& services) : services_(services) {
    running = this;
    // Forces the native window into being, so that windowHandle() is not null when ours,
    // eventFilter and drain compare with it.
    window_.winId();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (Form* form : stack_)
            if (now && form->canvas_->isAncestorOf(now))
                form->focused(now);
    });
}

Application::~Application() {
    // Set first, so that nothing done during the teardown starts a handler or schedules a drain.
    // The stack holds plain pointers and is emptied before the forms are destroyed; running stays
    // set until they are gone, so their destructors can still reach current().
    ended_ = true;
    for (Form* form : stack_)
        form->page().hide();
    stack_.clear();
    discarded_.clear();
    loaded_.clear();
    running = nullptr;
}

Application& Application::current() {
    if (!running)
        qFatal("No application is running.");
    return *running;
}

// Matches the exact class, not a base class. A form that is being unloaded is passed over, so
// asking for its type at that moment loads a fresh one.
Form* Application::find(std::type_index type) const {
    for (const auto& form : loaded_)
        if (std::type_index(typeid(*form)) == type && !form->unloading_)
            return form.get();
    return nullptr;
}

void Application::load(std::unique_ptr<Form> form) {
    Form& ref = *form;
    // Stored before Form_Load runs, so that a form<F>() call inside that handler finds this
    // instance instead of loading another. The reference stays valid because only the pointer
    // moves.
    loaded_.push_back(std::move(form));
    dispatch([&ref] { ref.Form_Load(); });
}

void Application::show(Form& form) {
    if (form.unloading_ || ended_)
        return;
    if (!window_.isVisible()) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window_.setGeometry(screen->availableGeometry());
        window_.setWindowState(Qt::WindowMaximized);
        window_.show();
        window_.activateWindow();
    }
    // A form shown earlier inside an owner becomes a page of its own again.
    if (form.owner_) {
        form.page().hide();
        form.owner_ = nullptr;
    }
    // Erasing first keeps a form from standing in the stack twice; showing it again just moves it
    // to the top.
    std::erase(stack_, &form);
    stack_.push_back(&form);
    if (form.page().parentWidget() != &window_)
        form.page().setParent(&window_);
    form.page().setGeometry(window_.rect());
    raise(form);
}

// Lays the form over its owner's canvas instead of on the stack. It lets mouse events through and
// its children take no focus, so the owner beneath stays in use.
void Application::show(Form& form, Form& owner) {
    if (form.unloading_ || ended_)
        return;
    std::erase(stack_, &form);
    form.owner_ = &owner;
    QWidget& page = form.page();
    page.setParent(owner.canvas_);
    page.setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* child : page.findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    form.relayout();
    page.show();
    page.raise();
    updateTop();
}

// An owned form is not on the stack, so hiding its page is enough. It keeps its owner and is still
// unloaded along with it.
void Application::hide(Form& form) {
    if (form.owner_) {
        form.page().hide();
        return;
    }
    std::erase(stack_, &form);
    form.page().hide();
    updateTop();
}

void Application::raise(Form& form) {
    for (Form* other : stack_)
        if (other != &form)
            other->page().hide();
    form.page().show();
    form.page().raise();
    updateTop();
}

void Application::updateTop() {
    Form* top = this->top();
    if (!top)
        return;
    top->page().show();
    window_.setWindowTitle(top->Caption());
    // The title and focus are renewed on each call, but the services hear of a page only when
    // another form has come to the top.
    if (top != front_) {
        front_ = top;
        services_.pageShown(top->Caption());
    }
    top->restoreFocus();
}

Form* Application::top() const {
    return stack_.empty() ? nullptr : stack_.back();
}

void Application::unload(Form& form) {
    if (form.unloading_)
        return;
    // Set before any handler runs, so that a second Unload of this form from its own Form_Unload
    // returns at once.
    form.unloading_ = true;
    // Gathered in a list of their own, because each nested unload erases from loaded_ and would
    // upset a loop running over it.
    std::vector<Form*> owned;
    for (const auto& other : loaded_)
        if (other->owner_ == &form)
            owned.push_back(other.get());
    for (Form* other : owned)
        unload(*other);
    dispatch([&form] { form.Form_Unload(); });
    // Stopped after Form_Unload, so that a timer started by that handler stops too.
    for (Timer* timer : form.timers_)
        timer->stop();
    const bool wasShown = std::find(stack_.begin(), stack_.end(), &form) != stack_.end();
    std::erase(stack_, &form);
    if (front_ == &form)
        front_ = nullptr;
    form.page().hide();
    // Looked up only now, since Form_Unload may have loaded or unloaded other forms and moved the
    // entries.
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&form](const auto& f) { return f.get() == &form; });
    if (it != loaded_.end()) {
        discarded_.push_back(std::move(*it));
        loaded_.erase(it);
    }
    // Unloading the last page on the stack ends the game. A form that was never shown, or was
    // shown inside an owner, does not, nor does one whose Form_Unload shows another page.
    if (wasShown && stack_.empty() && !ended_)
        services_.End();
    updateTop();
    scheduleDrain();
}

void Application::dispatch(const std::function<void()>& handler) {
    if (ended_)
        return;
    ++dispatchDepth_;
    // The destructor lowers the count even if the handler throws. With nested handlers only the
    // outermost, going from 1 to 0, schedules a drain.
    struct Leave {
        Application& app;
        ~Leave() {
            if (--app.dispatchDepth_ == 0)
                app.scheduleDrain();
        }
    } leave{*this};
    handler();
}

void Application::end() {
    if (ended_)
        return;
    ended_ = true;
    queue_.clear();
    dueTimers_.clear();
    for (const auto& form : loaded_)
        for (Timer* timer : form->timers_)
            timer->stop();
    window_.hide();
    if (pauseLoop_)
        pauseLoop_->quit();
    // Only the loop of exec(): without it, exit() would make every later event loop of the
    // process return at once.
    if (executing_)
        QCoreApplication::exit(0);
}

int Application::exec() {
    // The game may end before the loop starts, for instance while its first form loads; entering
    // the loop then would leave nothing to stop it.
    if (ended_)
        return 0;
    executing_ = true;
    const int status = QCoreApplication::exec();
    executing_ = false;
    return status;
}

void Application::pause(int ms) {
    pauseUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
}

void Application::pauseUntil(std::chrono::steady_clock::time_point end) {
    // Rounded up, so that 12.3 ms left gives a timer of 13 ms and the pause does not end early. A
    // moment already past returns without handling events.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || ended_)
        return;
    QEventLoop loop;
    QTimer over;
    over.setSingleShot(true);
    over.setTimerType(Qt::PreciseTimer);
    connect(&over, &QTimer::timeout, &loop, &QEventLoop::quit);
    over.start(left);
    // Waits can nest, so the outer loop is remembered and put back; end() quits the one in
    // pauseLoop_.
    QEventLoop* outer = std::exchange(pauseLoop_, &loop);
    modal([&loop] { loop.exec(); });
    pauseLoop_ = outer;
}

void Application::modal(const std::function<void()>& run) {
    ++blockDepth_;
    run();
    --blockDepth_;
    // A drain that came due during the wait returned without doing anything, so it is asked for
    // again here. If a handler is still running, the end of its dispatch asks once more.
    scheduleDrain();
}

void Application::requestClose() {
    // Joins the same queue as the input, so a close request keeps its place among waiting clicks
    // and keys.
    if (blocked() || dispatchDepth_ > 0) {
        queue_.push_back({nullptr, nullptr, true});
        return;
    }
    Form* top = this->top();
    if (top && top->ControlBox())
        unload(*top);
}

void Application::timerDue(Timer& timer) {
    // A timer that comes due three times while the game is busy gets one entry and fires once.
    if (std::find(dueTimers_.begin(), dueTimers_.end(), &timer) == dueTimers_.end())
        dueTimers_.emplace_back(&timer);
}

void Application::relayout() {
    for (Form* form : stack_) {
        form->page().setGeometry(window_.rect());
        form->relayout();
    }
}

void Application::whenPainted(std::function<void()> run) {
    if (painted_ || !window_.isVisible())
        run();
    else
        afterFirstFrame_.push_back(std::move(run));
}

bool Application::ours(QObject* watched) const {
    // Qt hands input first to the native window and then to a widget, so both are recognised. A
    // message box is a window of its own and fails both tests.
    QWidget* widget = qobject_cast<QWidget*>(watched);
    return watched == window_.windowHandle() || (widget && widget->window() == &window_);
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (!painted_ && event->type() == QEvent::Paint && ours(watched)) {
        painted_ = true;
        // Once this frame is painted to the end and on its way to the screen.
        QTimer::singleShot(0, this, [this] {
            // The list is emptied before its entries run. The end is tested before each one, since
            // an earlier entry may have ended the game.
            for (const auto& run : std::exchange(afterFirstFrame_, {}))
                if (!ended_)
                    run();
        });
    }
    if (!blocked() && event->type() == QEvent::MouseButtonDblClick) {
        keepFocusOnDoubleClick(watched);
        return false;
    }
    // Input for the game waits until the pause is over; a window of its own (a message
    // box) goes on answering.
    if (!blocked() || !isInput(event->type()) || !ours(watched))
        return false;
    // Qt keeps ownership of the event and drops it after delivery, so a copy is queued. Returning
    // true withholds the original from its target.
    queue_.push_back({watched, std::unique_ptr<QEvent>(event->clone()), false});
    return true;
}

// The second press of a double-click takes no focus: the window reaches the control after the
// focus went to it, so the control gives it back to where the first click's handler left it.
void Application::keepFocusOnDoubleClick(QObject* watched) {
    if (watched == window_.windowHandle()) {
        focusBeforeDoubleClick_ = QApplication::focusWidget();
        return;
    }
    // Taken out at once, so that the remembered widget serves for one double-click only. It may
    // have been destroyed, hidden or disabled by the first click's handler.
    const QPointer<QWidget> before = std::exchange(focusBeforeDoubleClick_, nullptr);
    if (before && before != QApplication::focusWidget() && before->isVisible() &&
        before->isEnabled())
        before->setFocus(Qt::OtherFocusReason);
}

void Application::scheduleDrain() {
    if (drainScheduled_ || ended_)
        return;
    if (queue_.empty() && discarded_.empty() && dueTimers_.empty())
        return;
    drainScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before draining, so that work left over or added meanwhile can schedule another
        // round.
        drainScheduled_ = false;
        drain();
    });
}

void Application::drain() {
    // Gives up without rescheduling, because the end of the running dispatch or wait does that.
    // draining_ stops a nested event loop from starting a second drain inside this one.
    if (dispatchDepth_ > 0 || blocked() || draining_)
        return;
    draining_ = true;
    discarded_.clear();
    while (!queue_.empty() && !ended_) {
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        if (next.close) {
            // Key events recorded at the native window are sent back there, and Qt finds the focus
            // itself.
            requestClose();
        } else if (isKeyboard(next.event->type()) && next.target != window_.windowHandle()) {
            // Keys go to whatever has the focus now.
            if (QWidget* focus = QApplication::focusWidget())
                QCoreApplication::sendEvent(focus, next.event.get());
        } else if (next.target) {
            QCoreApplication::sendEvent(next.target, next.event.get());
        }
        // Destroys forms this event unloaded before the next is sent; queued input for their
        // widgets then finds a null target and is dropped.
        discarded_.clear();
    }
    // Moved out first, so that a timer coming due while these fire waits for the next drain. An
    // entry whose timer has been destroyed is null.
    auto due = std::move(dueTimers_);
    dueTimers_.clear();
    for (const auto& timer : due)
        if (timer && !ended_)
            static_cast<Timer*>(timer.data())->fire();
    discarded_.clear();
    draining_ = false;
}

void Unload(Form& form) {
    app().unload(form);
}

// ---------------------------------------------------------------- services

namespace {

// Calls due every ms milliseconds until stop(), since the timer is not single-shot.
class RealTicker final : public Ticker {
public:
    explicit RealTicker(std::function<void()> due) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(due));
    }
    void start(int ms) override { timer_.start(ms); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<Ticker> Services::ticker(std::function<void()> due) {
    return std::make_unique<RealTicker>(std::move(due));
}

// These functions pass the call on to the running application's services, so calling one while no
// application exists ends in the qFatal of current().
void sndPlaySoundA(const QString& path, int flag) {
    app().services().sndPlaySoundA(path, flag);
}
void Sleep(int ms) {
    app().services().Sleep(ms);
}
QDate Date() {
    return app().services().Date();
}
void MsgBox(const QString& text, const QString& title) {
    app().services().MsgBox(text, title);
}
void End() {
    app().services().End();
}
QLocale locale() {
    return app().services().locale();
}

} // namespace platform
