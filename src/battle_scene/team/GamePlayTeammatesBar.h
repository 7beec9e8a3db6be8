#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/skills/TeammateSkill.h"
#include "data/Attribute.h"
#include "engine/scene/Layer.h"

namespace emberlyn {

class Game;
class GameData;
class Teammate;
class TeammateLeaderAttributeSkill;

/// The row of portraits between the enemies and the orb board. It holds the battle's teammates as
/// its children, brings them into `game`, and does what concerns the whole team.
class GamePlayTeammatesBar final : public Layer {
public:
    static Ref<GamePlayTeammatesBar> create(GameData* data, Game& game);
    bool init(GameData* data, Game& game);

    GameData* getGameData() const { return data_; }

    // Each is null when there is no such teammate.
    Teammate* getLeader() const;
    /// The helper, if it is a friend: only then does its leader skill count.
    Teammate* getFriendLeader() const;
    Teammate* getTeammateByTag(int tag) const;
    /// The leader and then the friend leader, as far as they are present.
    std::vector<Teammate*> getLeaders() const;

    float getTeammateHeight() const;
    bool teammatesHaveAttribute(Attribute attribute) const;

    /// Starts the leader's and the helper's leader skills. A restored battle keeps its saved HP
    /// and drag time.
    void executeLeaderSkill(bool restored);

    /// Switches leader bonuses on and off, in `changes`, as one step. The teammates' leader factors
    /// are worked out again from 1 after each change, with the maximum HP and the recovery; at the
    /// end of the outermost step the HP is what it was before the step, capped at the final
    /// maximum, or the final maximum when a change asked to fill it. The HP bar moves when the HP
    /// or the maximum has. Returns whether it moved.
    bool changeLeaderBonuses(const std::function<void()>& changes, bool fillHP = false);
    /// Judges, in one step, the HP conditions of the leader skills that have not been judged at
    /// `hp`, which the HP bar shows as `percentage`, all against the team as it is now.
    /// `raisingHPOnly`: only those whose bonus raises the maximum HP.
    void judgeHPBonuses(int hp, int percentage, bool raisingHPOnly = false);
    /// The maximum HP with only the leader bonuses that last the whole battle.
    int getMaximumHPOfLastingBonuses() const;
    void reduceTeammatesSkillCoolDown();
    void checkTeammatesShouldEnableSkill();
    void refreshAllTeammatesZOrderToZero();
    void resetActiveSkillExecuteCountForAllTeammates();

    void highLightLeaderSkillAttributeBarWithAttribute(Attribute attribute, float delay);
    void unHighLightLeaderSkillAttributeBar();
    void playShakeEffect();

private:
    void showTeammates();
    Teammate* firstTeammateWith(bool Teammate::*flag) const;
    void forEachTeammate(void (Teammate::*operation)());
    std::vector<TeammateLeaderAttributeSkill*> leaderAttributeSkills() const;
    /// The product, from 1 and in the leaders' order, of the bonuses that are on.
    float leaderFactorOf(const Teammate& teammate, Ability ability, bool lastingOnly) const;
    void workOutLeaderBonuses();

    GameData* data_ = nullptr;
    Game* game_ = nullptr;
    /// While a step of leader bonuses is open: the HP before it, whether it fills the HP, and the
    /// HP at which it judged HP conditions.
    std::optional<int> stepHP_;
    bool stepFillsHP_ = false;
    std::optional<int> stepJudgedHP_;
};

}  // namespace emberlyn
