#pragma once

#include "engine/actions/Timer.h"
#include "engine/services/NotificationCenter.h"

namespace emberlyn {

/// Regenerates the player's stamina on the server's clock, and ticks once a second while it is
/// below its maximum. Every evaluation posts notification::kUserGameDataUpdated.
class SPScheduler final {
public:
    static SPScheduler& sharedInstance();

    /// Evaluates now and restarts the tick. Call it after taking the server's clock from an answer.
    void updateSPScheduler();
    void updateTimer();

    /// The stamina at the last evaluation.
    int currentSp() const { return currentSp_; }
    /// How much of the current period had run at the last evaluation.
    int elapsedSeconds() const { return elapsedSeconds_; }
    bool isTicking() const { return tick_.isRunning(); }

private:
    SPScheduler();

    int currentSp_ = 0;
    int elapsedSeconds_ = 0;
    Timer tick_;
    Subscription resumeSubscription_;
};

}  // namespace emberlyn
