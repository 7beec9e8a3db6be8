/*
 * Derives stamina from the game time passed since user.spTimer. updateSPScheduler evaluates and
 * restarts the tick while stamina is short; the tick and the home-resume notification lead back to
 * the same evaluation.
 */
#include "app/SPScheduler.h"

#include <algorithm>

#include "data/Formulas.h"
#include "data/Notifications.h"
#include "data/UserGameData.h"

namespace emberlyn {

SPScheduler& SPScheduler::sharedInstance() {
    static SPScheduler instance;
    return instance;
}

SPScheduler::SPScheduler()
    : resumeSubscription_(NotificationCenter::sharedInstance().subscribe(
          notification::kHomeResume, [this] { updateSPScheduler(); })) {}

void SPScheduler::updateSPScheduler() {
    tick_.stop();
    updateTimer();
    const UserGameData& user = UserGameData::sharedInstance();
    if (user.sp < user.maxSp) tick_.start(1.0f, [this] { updateTimer(); });
}

void SPScheduler::updateTimer() {
    UserGameData& user = UserGameData::sharedInstance();
    const std::int64_t now = user.currentGameTime();
    // A clock behind the stored time, or negative stamina, resets to full.
    if (now < user.spTimer || user.sp < 0) {
        user.sp = user.maxSp;
        user.spTimer = now;
    } else {
        const std::int64_t points = (now - user.spTimer) / kSecondsPerStamina;
        user.sp = static_cast<int>(std::min<std::int64_t>(user.sp + points, user.maxSp));
        // Moves on by whole points, so the remainder carries over: were the period 300 seconds,
        // 700 would give 2 points and leave 100.
        user.spTimer += points * kSecondsPerStamina;
    }
    if (user.sp >= user.maxSp) tick_.stop();

    currentSp_ = user.sp;
    elapsedSeconds_ = static_cast<int>(now - user.spTimer);
    NotificationCenter::sharedInstance().post(notification::kUserGameDataUpdated);
}

}  // namespace emberlyn
