/*
 * Heals the team or trades the leader's place. A heal only works out an amount, which healTeam
 * then applies. A leader change moves the two teammates in the team list, gives them their new
 * slots, starts the animation, and then swaps the leader skills inside one step of LeaderBonuses,
 * so that the HP is settled once.
 */
#include "battle/skills/ActiveTeamSkills.h"

#include "battle/BattleNotifications.h"
#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/board/TeamHPBar.h"
#include "battle/skills/LeaderBonuses.h"
#include "battle/team/Teammate.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/score/TemmateScoreNode.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"
#include "engine/services/NotificationCenter.h"

namespace emberlyn {

bool TeammateActiveHPRecoverSkill::isRefused() const {
    return gameData().getCurrentHP() == gameData().totalBufferHP;
}

int TeammateActiveHPRecoverSkill::healAmount() const {
    const std::string subType = getSubType();
    if (subType == "TeammateActiveHPRecoverScore") return truncateToInt(affectedFactor);
    // Passes the whole maximum, not the missing part: at 400 of 1000 the amount is 1000. An
    // unknown subtype heals 0.
    if (subType == "TeammateActiveHPRecoverFull") return gameData().totalBufferHP;
    if (subType == "TeammateActiveHPRecoverFactor") {
        return timesFactor(ownerStat(owner().getBufferRecoveryPower()));
    }
    return 0;
}

int TeammateActiveChangeLeaderSkill::otherSlot() const {
    // A teammate who took the lead from slot 2 has 2 stored as the origin, so a second use finds
    // the way back; anyone else offers their current slot.
    return owner().isLeader ? owner().originTeammateIndex : owner().getTag();
}

bool TeammateActiveChangeLeaderSkill::isRefused() const {
    return otherSlot() <= Teammate::kLeaderSlot || otherSlot() >= Teammate::kHelperSlot;
}

void TeammateActiveChangeLeaderSkill::applyEffect() {
    // Read once, before seat changes the tags and leader flags that otherSlot depends on. The two
    // references below name the teammates themselves, so they stay right after the pointers are
    // swapped.
    const int slot = otherSlot();
    auto& team = gameData().teammates;
    Teammate& oldLeader = *team[Teammate::kLeaderSlot];
    Teammate& newLeader = *team[slot];

    game().getTeammatesBar()->refreshAllTeammatesZOrderToZero();
    owner().originTeammateIndex = slot;
    std::swap(team[Teammate::kLeaderSlot], team[slot]);
    seat(newLeader, Teammate::kLeaderSlot);
    seat(oldLeader, slot);

    // Opened before the animation starts, so that its callback has a pending effect to end. The
    // callback holds this skill, which must outlive the animation.
    beginPendingEffect();
    GamePlayAnimation::activeSkillTeammatesExchangePosition(&oldLeader, &newLeader,
                                                            [this] { endPendingEffect(); });

    // One step: the HP stays, capped at the maximum of the new leader's bonuses alone, never at
    // one between the two leaders.
    LeaderBonuses& bonuses = game().getLeaderBonuses();
    // Kept from before the step, since the conditions below are judged at this HP.
    const int hp = gameData().getCurrentHP();
    bonuses.change([&] {
        newLeader.executeLeaderSkill(false);
        newLeader.checkShouldAddSkillUI();
        oldLeader.removeLeaderSkill();
        oldLeader.checkShouldAddSkillUI();
        // A bonus that depends on the HP is judged at the HP of before the change.
        bonuses.judgeHPConditions(
            hp, truncateToInt(TeamHPBar::percentageOf(hp, gameData().totalBufferHP)));
    });

    // A bonus that depends on the HP waits for news of it.
    const int percentage = truncateToInt(controlPanel().getCurrentHPPercentage());
    NotificationCenter::sharedInstance().post(
        battle_notification::kHPPercentageDidChange,
        Dictionary{{battle_notification::kPercentageKey, percentage}});
}

void TeammateActiveChangeLeaderSkill::seat(Teammate& teammate, int slot) {
    teammate.setTag(slot);
    // Follows from the slot, so the flag and the tag can't disagree. The team list itself is the
    // caller's to swap.
    teammate.isLeader = slot == Teammate::kLeaderSlot;
    if (auto* score = controlPanel().getTeammateScoreNode(&teammate)) {
        score->updateTeammate(&teammate);
    }
}

}  // namespace emberlyn
