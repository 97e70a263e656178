#pragma once

#include "platform/services.h"

#include <QObject>

#include <functional>
#include <memory>

namespace platform {

class Form;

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
    // Stops for good, as when its form unloads.
    void stop();
    // Raises Tick now, when enabled: a tick that fell due during a pause.
    void fire();

    std::function<void()> Tick;

private:
    void update();
    Form& form_;
    std::unique_ptr<Ticker> ticker_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace platform
