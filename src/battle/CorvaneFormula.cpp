/*
 * Holds the stateless arithmetic of an attack: attribute relation, defence, combo bonus and target
 * order. Intermediate results are cut to int, so changing the order of the steps can change the
 * damage.
 */
#include "battle/CorvaneFormula.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameData.h"

namespace emberlyn {

namespace {

bool beats(Attribute attacker, Attribute defender) {
    using enum Attribute;
    // Fire, Wood and Water form a cycle, while Light and Dark beat each other, so both of those
    // attack at an advantage.
    switch (attacker) {
        case Fire: return defender == Wood;
        case Water: return defender == Fire;
        case Wood: return defender == Water;
        case Light: return defender == Dark;
        case Dark: return defender == Light;
        default: return false;
    }
}

}  // namespace

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp would let a NaN through to the cast.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int CorvaneFormula::getAttributeRelationWithAttributes(Attribute attacker, Attribute defender) {
    if (beats(attacker, defender)) return 1;
    return beats(defender, attacker) ? -1 : 0;
}

int CorvaneFormula::getMultipliedAttackWithAttributeRelation(int attack, Attribute attacker,
                                                             Attribute defender,
                                                             const GameData& data) {
    for (const BufferToPlayer& buffer : data.buffersToPlayer) {
        // One matching buffer lifts the penalty as well as the bonus.
        if (buffer.bufferType == BufferToPlayerType::IgnoreAttribute &&
            buffer.isActiveIgnoreAttributeBufferEffectiveWithAttribute(attacker)) {
            return attack;
        }
    }
    const int relation = getAttributeRelationWithAttributes(attacker, defender);
    // Multiplying as a double keeps a large attack from overflowing before it is capped.
    if (relation > 0) return truncateToInt(attack * 2.0);
    return relation < 0 ? attack / 2 : attack;
}

int CorvaneFormula::getMultipliedAttackWithMonsterDefense(int attack, int defense) {
    // The test for 0 also guards the division by force below.
    if (attack == defense || attack == 0) return 1;
    if (defense == 0) defense = 1;
    const float force = static_cast<float>(attack);
    // Defence blocks one less than its value: 200 against 51 loses 50 and leaves 150. A defence of
    // 0 counts as 1 and blocks nothing.
    const float blockedShare = static_cast<float>(defense - 1.0) / force;
    return std::max(1, truncateToInt(force - force * blockedShare));
}

int CorvaneFormula::getMultipliedAttackWithComboNum(int value, int comboNumber) {
    // Each combo after the first adds 15 percent: 100 at combo 3 gives 130.
    return truncateToInt(value * ((comboNumber - 1) * 0.15 + 1.0));
}

bool CorvaneFormula::willMonsterKillPlayerInOneHit(int attack, int hp) {
    return attack >= hp;
}

std::vector<Attribute> CorvaneFormula::getTeammateAttackAttributePriorityWithTeammateAttribute(
    Attribute attribute) {
    using enum Attribute;
    switch (attribute) {
        // The attribute it beats comes first.
        case Fire: return {Wood, Fire, Light, Dark, Water};
        case Water: return {Fire, Water, Light, Dark, Wood};
        case Wood: return {Water, Wood, Light, Dark, Fire};
        case Light: return {Dark, Light, Fire, Wood, Water};
        case Dark: return {Light, Dark, Fire, Wood, Water};
        default: return {};
    }
}

}  // namespace emberlyn
