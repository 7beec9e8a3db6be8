/*
 * Carries an action from start through finish or stop, with onStop run once for each start however
 * it ends.
 */
#include "engine/actions/Action.h"

namespace emberlyn {

Action::Action(float duration, bool endless)
    : duration_(duration > 0 && !endless ? duration : 0), endless_(endless) {}

void Action::start(Node& target, const Action* owner) {
    target_ = &target;
    owner_ = owner;
    active_ = true;
    onStart();
}

void Action::finish() {
    if (active_ && !endless_) onFinish();
    stop();
}

void Action::stop() {
    if (!active_) return;
    active_ = false;
    onStop();
}

bool Action::wasStopped() const {
    // Asks up the chain of owners, so a step learns that a group around it was stopped.
    return !active_ || (owner_ && owner_->wasStopped());
}

void IntervalAction::onSeek(double time) {
    update(getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1.0f);
}

}  // namespace emberlyn
