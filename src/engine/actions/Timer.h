#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace emberlyn {

/// A timer's callback. It takes nothing, or the seconds since it last fired.
struct TimerCallback {
    std::function<void(float)> function;

    template <std::invocable<float> F>
    TimerCallback(F callback) : function(std::move(callback)) {}
    template <std::invocable<> F>
    TimerCallback(F callback)
        : function([callback = std::move(callback)](float) mutable { callback(); }) {}
};

struct TimerState;

/// A repeating timer for an object that is not a node (nodes have Node::schedule). It stops when
/// destroyed, fires at most once a frame, and may be stopped or restarted by its own callback.
class Timer final {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Replaces what was running. An interval of 0 fires every frame.
    void start(float interval, TimerCallback callback);
    void stop();
    bool isRunning() const { return state_ != nullptr; }

private:
    std::shared_ptr<TimerState> state_;
};

}  // namespace emberlyn
