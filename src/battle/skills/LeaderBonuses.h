#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/skills/TeammateSkill.h"

namespace emberlyn {

class Game;
class GameData;
class TeammateLeaderAttributeSkill;

/// The team's share of the leader skills that multiply stats: the leader's and the helper's bonuses
/// are switched on and off in steps, and each step leaves the teammates' leader factors, the
/// maximum HP, the recovery and the HP as though the bonuses that are on had always been.
class LeaderBonuses final {
public:
    explicit LeaderBonuses(Game& game) : game_(game) {}

    /// Switches bonuses on and off, in `changes`, as one step. The teammates' leader factors are
    /// worked out again from 1 after each change, with the maximum HP and the recovery; at the end
    /// of the outermost step the HP is what it was before the step, capped at the final maximum,
    /// or the final maximum when a change asked to fill it. The HP bar moves when the HP or the
    /// maximum has. Returns whether it moved.
    bool change(const std::function<void()>& changes, bool fillHP = false);
    /// Judges, in one step, the HP conditions that have not been judged at `hp`, which the HP bar
    /// shows as `percentage`, all against the team as it is now. `raisingHPOnly`: only those whose
    /// bonus raises the maximum HP.
    void judgeHPConditions(int hp, int percentage, bool raisingHPOnly = false);
    /// Judges, in one step, the HP conditions as a full team meets them: at the maximum of the
    /// bonuses that last, shown as 100 per cent.
    void judgeHPConditionsAtFullHP();
    /// Fills the HP in one step that judges the HP conditions at full HP first, so that the HP
    /// ends at the maximum that those verdicts give, as at the start of a battle.
    void fillHP();
    /// The maximum HP with only the bonuses that last the whole battle.
    int maximumHPOfLastingBonuses() const;

private:
    GameData& data() const;
    std::vector<TeammateLeaderAttributeSkill*> skills() const;
    /// The product, from 1 and in the leaders' order, of the bonuses that are on.
    float factorOf(const Teammate& teammate, Ability ability, bool lastingOnly) const;
    void workOutFactorsAndTotals();

    Game& game_;
    /// While a step is open: the HP before it, whether it fills the HP, and the HP at which it
    /// judged HP conditions.
    std::optional<int> stepHP_;
    bool stepFillsHP_ = false;
    std::optional<int> stepJudgedHP_;
};

}  // namespace emberlyn
