#pragma once

#include <vector>

#include "battle/board/PlayerAttack.h"
#include "engine/scene/Node.h"

namespace emberlyn {

class Game;
class GameData;
class Grid33;
class Monster;
class Teammate;
class TeammateSkillManager;
enum class LeaderSkillSubType;

/// The control panel's scoring of one turn after another: runs become attack and heal, combos
/// multiply both, the leader skills have their say, and the teammates strike. It draws nothing; it
/// is a node to time these steps.
class PlayerTurn final : public Node {
public:
    static Ref<PlayerTurn> create(Grid33& panel, Game& game);
    bool init(Grid33& panel, Game& game);

    /// Forgets the turn, with every step that is still to come.
    void reset();
    void resetTeammatesScore();

    /// Takes in a run of the live path while the drag goes on.
    void collectRun(const PlayerAttack& run);
    void recountCollectedRuns();
    /// Heals, combos and multipliers, up to the moment when the teammates are ready to strike.
    void score(const PlayerAttacks& runs);
    /// The teammates' hits, up to the end of the player's half of the turn.
    void attack();

    int getSkillHeal() const { return skillHeal_; }
    void accumulateSkillRecoverHP(int amount);
    void executePerRoundAttackLeaderSkill(Teammate& teammate, int damage);
    /// Ends the wave when a counter-attack has felled its last enemy.
    void onOneCounterAttackFinished();

private:
    void addRunToTeammate(const PlayerAttack& run, Teammate& teammate);
    void showAttackScore(Teammate& teammate, float delay);

    void healFromOrbs();
    void increaseHPPerCombo(int amount, bool recorded);
    void comboProgress();
    void extraComboProgress(int startNumber, int number);
    void applyCombo(int number, const std::vector<Teammate*>& attackers, float delay);
    void markComboWithPosition(Point position, int number, float delay, bool extra);
    float leaderFactorAtCombo(int number) const;
    void updateSkillAttackScore();
    bool boostAttack(Teammate& teammate);

    std::vector<Monster*> targetsOf(const Teammate& teammate) const;
    void hit(Teammate& teammate, Monster& monster, int attack, float delay);
    void onAllTeammatesFinishedAttack();
    void addPlayerHPProgress();
    void finishAfterCaptures();

    Game& game() const { return *game_; }
    /// Those of the leader and of a helper who is a friend.
    std::vector<TeammateSkillManager*> leaderSkills() const;
    bool hasLeaderSkill(LeaderSkillSubType subType) const;

    Grid33* panel_ = nullptr;
    Game* game_ = nullptr;
    GameData* data_ = nullptr;
    PlayerAttacks runs_;  ///< The turn's runs, and then those of its extra combos.
    int skillHeal_ = 0;
    int appliedOrbHeal_ = 0;
    int pendingPerRoundAttacks_ = 0;
    /// Counts resets, so that a ball still in the air at one adds nothing to the next turn.
    int resetCount_ = 0;
};

}  // namespace emberlyn
