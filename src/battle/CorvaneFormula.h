#pragma once

#include <vector>

#include "data/Attribute.h"

namespace emberlyn {

class GameData;

/// Cuts toward zero. Where a plain cast is undefined, this saturates, and gives 0 for a NaN.
int truncateToInt(double value);

/// The battle's shared arithmetic. Results depend on the precision of each step.
class CorvaneFormula final {
public:
    CorvaneFormula() = delete;

    /// +1 for an advantage, -1 for a disadvantage, else 0.
    static int getAttributeRelationWithAttributes(Attribute attacker, Attribute defender);
    /// Doubles or halves the attack, unless one of the battle's buffers suspends the relation.
    static int getMultipliedAttackWithAttributeRelation(int attack, Attribute attacker,
                                                        Attribute defender, const GameData& data);
    /// Never below 1.
    static int getMultipliedAttackWithMonsterDefense(int attack, int defense);
    static int getMultipliedAttackWithComboNum(int value, int comboNumber);
    static bool willMonsterKillPlayerInOneHit(int attack, int hp);
    /// The enemy attributes that a teammate goes for, first to last.
    static std::vector<Attribute> getTeammateAttackAttributePriorityWithTeammateAttribute(
        Attribute attribute);
};

}  // namespace emberlyn
