/*
 * Drives actions and timers from one frame counter. Nodes with something to run are listed weakly;
 * each frame collects the busy ones, advances their actions, then their timers, and last the
 * timers that belong to no node. A Timer shares its state with the scheduler, so stopping it just
 * marks that state as cancelled, and the sweep drops it later.
 */
#include "engine/actions/Scheduler.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"

namespace emberlyn {

std::shared_ptr<TimerState> TimerState::create(float interval, bool repeats,
                                               TimerCallback callback) {
    return std::make_shared<TimerState>(
        TimerState{.interval = interval,
                   .repeats = repeats,
                   .callback = std::move(callback.function),
                   .bornInFrame = Scheduler::sharedInstance().frame(),
                   .untilDue = interval});
}

bool TimerState::advance(float seconds) {
    if (cancelled || bornInFrame == Scheduler::sharedInstance().frame()) return false;
    sinceFired += seconds;
    untilDue -= seconds;
    // With interval 0.1, a frame of 0.13 leaves -0.03, and the next turn is due in 0.07. A frame
    // of 0.35 leaves -0.25, which becomes 0 after the cut, so the timer fires once in the next
    // frame.
    if (untilDue > kTimeTolerance) return false;
    // Lateness counts toward the next turn, but never piles up.
    untilDue = std::max(0.0, untilDue + interval);
    return true;
}

void TimerState::fire() {
    callback(static_cast<float>(std::exchange(sinceFired, 0)));
}

void Timer::start(float interval, TimerCallback callback) {
    stop();
    state_ = TimerState::create(interval, true, std::move(callback));
    Scheduler::sharedInstance().add(state_);
}

void Timer::stop() {
    if (state_) state_->cancelled = true;
    state_.reset();
}

Scheduler& Scheduler::sharedInstance() {
    return immortal<Scheduler>();
}

void Scheduler::add(Node& node) {
    if (!std::exchange(node.knownToScheduler_, true)) nodes_.emplace_back(&node);
}

std::vector<Ref<Node>> Scheduler::collectBusyNodes() {
    // Strong references keep these nodes alive while callbacks run, even if one removes another.
    std::vector<Ref<Node>> busy;
    busy.reserve(nodes_.size());
    std::erase_if(nodes_, [&](const WeakRef<Node>& weak) {
        Node* node = weak.get();
        if (!node) return true;
        // Clearing the flag as the node leaves the list lets add take it in again later.
        node->knownToScheduler_ = !node->actions_.empty() || !node->timers_.empty();
        if (node->knownToScheduler_ && node->isAwake()) busy.emplace_back(node);
        return !node->knownToScheduler_;
    });
    return busy;
}

void Scheduler::advance(float seconds) {
    ++frame_;
    const auto busy = collectBusyNodes();
    for (const auto& node : busy) node->advanceActions(seconds);
    for (const auto& node : busy) node->advanceTimers(seconds);

    // Goes through a copy, since a callback may add timers and so move the vector's storage.
    for (const auto& timer : std::vector(timers_)) {
        if (timer->advance(seconds)) timer->fire();
    }
    // Destroying a callback may start or stop timers, so the old list outlives the sweep.
    const auto before = timers_;
    std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
}

}  // namespace emberlyn
