/*
 * Reads the subtype at load and holds one notification subscription, dropped when the node exits.
 */
#include "battle/skills/TeammateLeaderSkill.h"

namespace emberlyn {

void TeammateLeaderSkill::loadSkillParameters() {
    TeammateSkill::loadSkillParameters();
    subType_ = leaderSkillSubTypeNamed(getSubType());
}

void TeammateLeaderSkill::onExit() {
    subscription_.reset();
    TeammateSkill::onExit();
}

void TeammateLeaderSkill::observe(std::string_view notification,
                                  std::function<void(const Value&)> handler) {
    // Assignment replaces any earlier subscription, so a skill keeps one at most.
    subscription_ =
        NotificationCenter::sharedInstance().subscribe(notification, std::move(handler));
}

}  // namespace emberlyn
