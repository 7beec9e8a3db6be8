#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace emberlyn {

class Monster;

enum class MonsterDebufferType { Poison = 1, TurnDelay = 2, BreakDefend = 3, ChangeAttribute = 4 };

/// A lasting effect that an active skill puts on an enemy, whose child it is. It acts and counts
/// its turns at fixed points of the turn, and undoes its effect when they run out. The delay and
/// the change of attribute themselves are made by the skill.
class MonsterDebuffer final : public Node {
public:
    /// The `maxTurn` of a debuff without end.
    static constexpr int kEndless = -1;

    static Ref<MonsterDebuffer> create();
    /// Poison and broken defence have no end when `turns` is 0.
    static Ref<MonsterDebuffer> createPoisonDebuffer(const std::string& skillID, int attack,
                                                     int turns);
    static Ref<MonsterDebuffer> createBreakDefendDebuffer(const std::string& skillID, float factor,
                                                          int turns);
    static Ref<MonsterDebuffer> createTurnDelayDebuffer(const std::string& skillID, int turns);
    static Ref<MonsterDebuffer> createMonsterChangeAttributeDebuffer(const std::string& skillID,
                                                                     int turns);

    /// Acts as its type and the battle's state ask. It may remove itself from its monster.
    void executeDebuffer();

    MonsterDebufferType debuffType{};
    std::string skillID;
    int maxTurn = 0;
    int turnLeft = 0;
    int attack = 0;             ///< Poison: the damage of each turn.
    float factor = 0;           ///< Broken defence: the per cent taken away.
    int breakDefendReduce = 0;  ///< Broken defence: the amount to give back at the end.
    int turnExecuted = 0;
    int index = 0;  ///< The tag of its icon.

    /// Called by the enemy that takes it on, before it is asked to run.
    void setMonster(Monster& owner) { owner_ = &owner; }

private:
    Monster& monster() const { return *owner_; }
    void poisonMonster();
    void breakDefend();
    /// Counts one turn, and ends the debuff when none is left.
    void checkShouldRemove();

    Monster* owner_ = nullptr;
};

}  // namespace emberlyn
