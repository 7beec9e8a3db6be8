/*
 * Judges whether a stored answer may still be used, by its age and by the game day.
 */
#include "screens/quest/QuestCache.h"

#include "data/UserGameData.h"
#include "engine/base/Clock.h"

namespace emberlyn {
namespace {

constexpr int kLifetimeSeconds = 60;

}  // namespace

bool QuestCache::isFresh() const {
    const std::int64_t age = Clock::now() - timestamp_;
    // An answer is fresh at 60 seconds and stale at 61. A negative age means that the clock was
    // set back, and counts as stale.
    return !responseString_.empty() && age >= 0 && age <= kLifetimeSeconds;
}

void QuestCache::store(const std::string& body) {
    responseString_ = body;
    timestamp_ = Clock::now();
    scroll = {};
}

bool QuestCache::checkGameDay(BaseLayer* screen) {
    if (!BaseLayer::isNewGameDay(UserGameData::sharedInstance().currentGameTime())) return true;
    screen->showBackToTitle("Daily_Update", "Daily_Update_Desc");
    return false;
}

}  // namespace emberlyn
