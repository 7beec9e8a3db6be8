/*
 * Keeps the stats that depend on leader skills in line with the bonuses that are on. Every switch
 * goes through change, which may be nested: inner calls only work out the factors and totals
 * again, and the outermost one settles the HP and the bar. Judging HP conditions and filling the
 * HP are built on it, and share the open step's HP, fill flag and judged HP.
 */
#include "battle/skills/LeaderBonuses.h"

#include <algorithm>

#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/skills/TeammateLeaderAttributeSkill.h"
#include "battle/skills/TeammateSkillManager.h"
#include "battle/team/Teammate.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"

namespace emberlyn {

GameData& LeaderBonuses::data() const {
    return *game_.getGameData();
}

bool LeaderBonuses::change(const std::function<void()>& changes, bool fillHP) {
    // A held stepHP_ marks an open step, so a call made from within `changes` finds it set and
    // counts as nested.
    const bool outermost = !stepHP_;
    const int maximumBefore = data().totalBufferHP;
    if (outermost) {
        stepHP_ = data().getCurrentHP();
        stepFillsHP_ = false;
        stepJudgedHP_.reset();
        // The totals of a resumed battle are those saved, with the bonuses of before.
        workOutFactorsAndTotals();
    }
    const int hpBefore = *stepHP_;
    // Once asked for, the fill holds for the rest of the step, even if a nested call made the
    // request.
    stepFillsHP_ = stepFillsHP_ || fillHP;
    changes();
    workOutFactorsAndTotals();
    if (!outermost) return false;

    // The HP is set only here, against the final maximum. With 900 HP and a maximum going from
    // 1000 through 800 to 1200, it stays 900; if the maximum ends at 800, it becomes 800.
    data().setCurrentHP(stepFillsHP_ ? data().totalBufferHP : hpBefore);
    const int hp = data().getCurrentHP();
    // A cap of the HP that the step brings is no new HP to judge the conditions at.
    for (TeammateLeaderAttributeSkill* skill : skills()) {
        // A skill judged at 900 is marked as judged at 800 when the step caps the HP there, so
        // judgeHPConditions skips it at 800.
        if (skill->judgedHP && (*skill->judgedHP == hpBefore || skill->judgedHP == stepJudgedHP_)) {
            skill->judgedHP = hp;
        }
    }
    // Closed before the bar moves, so that a step opened in response to the bar counts as a new
    // outermost one.
    stepHP_.reset();
    if (hp == hpBefore && data().totalBufferHP == maximumBefore) return false;
    if (Grid33* controlPanel = game_.getControlPanel()) controlPanel->updateHPBarWithHP(hp);
    return true;
}

void LeaderBonuses::judgeHPConditions(int hp, int percentage, bool raisingHPOnly) {
    // All verdicts are reached before any bonus is switched, because a switch alters the totals
    // that a later condition could depend on.
    std::vector<std::pair<TeammateLeaderAttributeSkill*, bool>> verdicts;
    for (TeammateLeaderAttributeSkill* skill : skills()) {
        if (skill->hasHPCondition() && skill->judgedHP != hp &&
            (!raisingHPOnly || skill->raisesHP())) {
            verdicts.emplace_back(skill, skill->isConditionMet(hp, percentage));
        }
    }
    if (verdicts.empty()) return;
    change([&] {
        // Set inside the step, because an outermost change clears it on opening.
        stepJudgedHP_ = hp;
        for (auto [skill, met] : verdicts) {
            skill->judgedHP = hp;
            skill->setBuffering(met);
        }
    });
}

void LeaderBonuses::judgeHPConditionsAtFullHP() {
    judgeHPConditions(maximumHPOfLastingBonuses(), 100);
}

void LeaderBonuses::fillHP() {
    change([this] { judgeHPConditionsAtFullHP(); }, /*fillHP=*/true);
}

int LeaderBonuses::maximumHPOfLastingBonuses() const {
    int maximum = 0;
    for (const auto& teammate : data().teammates) {
        // Leaves out the bonuses that come and go, so a condition isn't judged at a maximum that
        // its own bonus has raised.
        maximum += teammate->getBufferHPWithLeaderFactor(
            factorOf(*teammate, Ability::HP, /*lastingOnly=*/true));
    }
    return maximum;
}

std::vector<TeammateLeaderAttributeSkill*> LeaderBonuses::skills() const {
    std::vector<TeammateLeaderAttributeSkill*> skills;
    for (Teammate* leader : game_.getTeammatesBar()->getLeaders()) {
        const auto* manager = leader->getLeaderSkillManager();
        if (auto* skill = manager ? manager->getLeaderAttributeSkill() : nullptr) {
            skills.push_back(skill);
        }
    }
    return skills;
}

float LeaderBonuses::factorOf(const Teammate& teammate, Ability ability, bool lastingOnly) const {
    float factor = 1;
    for (const TeammateLeaderAttributeSkill* skill : skills()) {
        // Factors multiply: 1.5 from one leader and 2 from the other give 3, and no bonus leaves
        // 1.
        if (!lastingOnly || skill->isLasting()) skill->multiplyFactor(factor, teammate, ability);
    }
    return factor;
}

void LeaderBonuses::workOutFactorsAndTotals() {
    for (const auto& teammate : data().teammates) {
        teammate->leaderSkillBufferHPFactor = factorOf(*teammate, Ability::HP, false);
        teammate->leaderSkillBufferAttackFactor = factorOf(*teammate, Ability::Attack, false);
        teammate->leaderSkillBufferRecoveryFactor = factorOf(*teammate, Ability::Recovery, false);
    }
    // The totals come after the loop, since they are combined from teammates whose factors must be
    // up to date. A negative recovery counts as 0.
    data().totalBufferHP = data().getCombinedBufferHPFromAllTeammates();
    data().totalTeammateBufferRecovery =
        std::max(0, data().getCombinedBufferRecoveryFromAllTeammates());
}

}  // namespace emberlyn
