/*
 * Raises a form's Tick from a ticker the services supply; a tick that comes while the application
 * is blocked is handed to it instead of being raised.
 */
#include "platform/timer.h"

#include "platform/application.h"
#include "platform/form.h"

#include <algorithm>

namespace platform {

Timer::Timer(Form& form)
    : form_(form), ticker_(app().services().ticker([this] {
          if (app().blocked())
              app().timerDue(*this);
          else
              fire();
      })) {
    form_.timers_.push_back(this);
}

Timer::~Timer() {
    auto& list = form_.timers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    update();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

void Timer::stop() {
    enabled_ = false;
    ticker_->stop();
}

void Timer::fire() {
    // Tested again, as a handler may have disabled the timer after this tick fell due.
    if (enabled_ && interval_ > 0 && Tick)
        app().dispatch(Tick);
}

void Timer::update() {
    // Setting the interval or enabling the timer can't restart it while its form unloads.
    if (enabled_ && interval_ > 0 && !form_.unloading_)
        ticker_->start(interval_);
    else
        ticker_->stop();
}

} // namespace platform
