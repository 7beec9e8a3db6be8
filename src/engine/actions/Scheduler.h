#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Timer.h"
#include "engine/base/Ref.h"

namespace emberlyn {

class Node;

/// Sums of frame times are not exact, so a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-4;

struct TimerState {
    std::string key;
    float interval = 0;
    bool repeats = true;
    std::function<void(float)> callback;
    long long bornInFrame = 0;
    double untilDue = 0;
    double sinceFired = 0;
    bool cancelled = false;

    static std::shared_ptr<TimerState> create(float interval, bool repeats, TimerCallback callback);
    /// Moves time on; true when the timer is due.
    bool advance(float seconds);
    void fire();
};

/// Moves every action and timer on, once a frame: the actions first, and nodes in the order in
/// which they got something to run.
class Scheduler final {
public:
    static Scheduler& sharedInstance();

    void add(Node& node);
    void add(const std::shared_ptr<TimerState>& timer) { timers_.push_back(timer); }
    void advance(float seconds);
    /// What is started while this number stands first runs when it has gone up.
    long long frame() const { return frame_; }

private:
    std::vector<Ref<Node>> collectBusyNodes();

    std::vector<WeakRef<Node>> nodes_;
    std::vector<std::shared_ptr<TimerState>> timers_;
    long long frame_ = 0;
};

}  // namespace emberlyn
