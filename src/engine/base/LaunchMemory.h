#pragma once

#include <functional>

#include "engine/base/Immortal.h"

namespace emberlyn {

/// What the game remembers outside its scenes for the rest of a launch, such as the place where a
/// list was left or an answer that is reused: one value of T for each Owner, made on first use and
/// never destroyed. Keeping them all in one kind of place lets a new launch in the same process
/// start from nothing, as a new process would.
template <class T, class Owner>
T& launchMemory();

/// Sets every value of launchMemory back to a new one.
void forgetLaunchMemory();

namespace detail {

void rememberForgetting(std::function<void()> forget);

template <class T, class Owner>
struct LaunchSlot final {
    T value{};
};

}  // namespace detail

template <class T, class Owner>
T& launchMemory() {
    static T& value = []() -> T& {
        T& made = immortal<detail::LaunchSlot<T, Owner>>().value;
        detail::rememberForgetting([&made] { made = T{}; });
        return made;
    }();
    return value;
}

}  // namespace emberlyn
