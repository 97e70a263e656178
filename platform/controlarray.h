/*
 * Builds a run of like controls, gives each one its position as Index and hands one handler out to
 * them all. The controls belong to the array and are destroyed with it, so their containers must
 * outlive it.
 */
#pragma once

#include "platform/control.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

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
    // An index past the end throws std::out_of_range; a negative one turns into a huge unsigned
    // number and throws as well.
    C& operator[](int index) { return *members_.at(static_cast<std::size_t>(index)); }
    const C& operator[](int index) const { return *members_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(members_.size()); }
    auto begin() { return members_.begin(); }
    auto end() { return members_.end(); }

    void onClick(const std::function<void(int)>& handler) {
        // Each member gets its own copy of the handler with its present Index, in place of an
        // earlier Click.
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
