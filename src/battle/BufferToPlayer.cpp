/*
 * Builds the player's buffers and carries out their effects. The factories go through make, which
 * sets the turns. Attack, HP and recovery buffers multiply their factor into the matching
 * teammates once; onOneTurnFinished counts down and at zero has undoEffect divide it out again.
 * Executing and undoing each pick the teammates afresh from the two lists, so the lists and the
 * factor must stay unchanged in between.
 */
#include "battle/BufferToPlayer.h"

#include <algorithm>

#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/board/OrbDealing.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/team/Teammate.h"
#include "engine/base/Random.h"

namespace emberlyn {

using Type = BufferToPlayerType;

namespace {

void refreshRecovery(GameData& data) {
    data.totalTeammateBufferRecovery =
        std::max(0, data.getCombinedBufferRecoveryFromAllTeammates());
}

/// A factor of 0 has wiped out whatever was there, so only the plain value can come back.
void divideOut(float& multiplier, float factor) {
    // Undoing a factor of 2 turns 3 back into 1.5. After a factor of 0 the division would be 0 /
    // 0, a NaN.
    multiplier = factor == 0 ? 1 : multiplier / factor;
}

}  // namespace

BufferToPlayer BufferToPlayer::make(Type type, std::string skillID, int turns, float factor,
                                    Attributes attributes, Factions factions) {
    BufferToPlayer buffer;
    buffer.bufferType = type;
    buffer.skillID = std::move(skillID);
    buffer.setMaxTurn(turns);
    buffer.factor = factor;
    buffer.affectedAttributes = std::move(attributes);
    buffer.affectedFactions = std::move(factions);
    return buffer;
}

BufferToPlayer BufferToPlayer::createCounterStrikeBuffer(std::string skillID, int turns,
                                                         float factor, Attributes attributes) {
    return make(Type::CounterStrike, skillID, turns, factor, attributes);
}

BufferToPlayer BufferToPlayer::createHurtReduceBuffer(std::string skillID, int turns, float factor,
                                                      Attributes attributes) {
    return make(Type::HurtReduce, skillID, turns, factor, attributes);
}

BufferToPlayer BufferToPlayer::createAttackUpBuffer(std::string skillID, int turns, float factor,
                                                    Attributes attributes, Factions factions) {
    return make(Type::AttackUp, skillID, turns, factor, attributes, factions);
}

BufferToPlayer BufferToPlayer::createHPUpBuffer(std::string skillID, int turns, float factor,
                                                Attributes attributes, Factions factions) {
    return make(Type::HPUp, skillID, turns, factor, attributes, factions);
}

BufferToPlayer BufferToPlayer::createRecoveryUpBuffer(std::string skillID, int turns, float factor,
                                                      Attributes attributes, Factions factions) {
    return make(Type::RecoveryUp, skillID, turns, factor, attributes, factions);
}

BufferToPlayer BufferToPlayer::createAttackAllBuffer(std::string skillID, int turns,
                                                     Attributes attributes, Factions factions) {
    // undoEffect has no branch for this kind, so the factor of 0 never reaches divideOut.
    return make(Type::AttackAll, skillID, turns, 0, attributes, factions);
}

BufferToPlayer BufferToPlayer::createIgnoreAttributeBuffer(std::string skillID, int turns,
                                                           Attributes attributes,
                                                           Factions factions) {
    return make(Type::IgnoreAttribute, skillID, turns, 0, attributes, factions);
}

BufferToPlayer BufferToPlayer::createTileRegenBuffer(std::string skillID, int turns, float factor,
                                                     Attributes attributes) {
    return make(Type::TileRegen, skillID, turns, factor, attributes);
}

void BufferToPlayer::setMaxTurn(int turns) {
    // 3 turns give a maxTurn and turnLeft of 3. 0 turns become kEndless, with turnLeft held at 1
    // so that the zero test in onOneTurnFinished is not met.
    maxTurn = turns == 0 ? kEndless : turns;
    turnLeft = maxTurn == kEndless ? 1 : maxTurn;
}

bool BufferToPlayer::concernsAttribute(Attribute attribute) const {
    // A listed None matches whatever attribute is asked about, while an empty list matches
    // nothing.
    return std::ranges::any_of(affectedAttributes, [attribute](Attribute listed) {
        return listed == attribute || listed == Attribute::None;
    });
}

bool BufferToPlayer::isActiveHurtReducePlayerBufferEffectiveInMonster(
    const Monster& monster) const {
    return concernsAttribute(monster.monsterAttribute);
}

int BufferToPlayer::getActiveHurtReducePlayerBufferWithMonster(const Monster& monster,
                                                               int damage) const {
    if (!isActiveHurtReducePlayerBufferEffectiveInMonster(monster)) return damage;
    // The factor is a percentage here, not a multiplier: 25 turns 200 damage into 150.
    return truncateToInt(static_cast<float>(damage) * (1 - factor / 100));
}

bool BufferToPlayer::isActiveIgnoreAttributeBufferEffectiveWithAttribute(
    Attribute attribute) const {
    return concernsAttribute(attribute);
}

bool BufferToPlayer::affectsTeammate(const Teammate& teammate) const {
    return teammate.matches(affectedAttributes, affectedFactions);
}

std::vector<Teammate*> BufferToPlayer::affectedTeammates(const GameData& data) const {
    // The pointers are borrowed from data.teammates and must not outlive its entries.
    std::vector<Teammate*> affected;
    for (const auto& teammate : data.teammates) {
        if (affectsTeammate(*teammate)) affected.push_back(teammate.get());
    }
    return affected;
}

Attribute BufferToPlayer::getActiveTileRegenAttribute(const Attributes& regenAttributes) const {
    // An empty list or a lone None names nothing to favour, so the orb comes from regenAttributes.
    const bool favoursNone =
        affectedAttributes.empty() || affectedAttributes == Attributes{Attribute::None};
    // The factor is a chance in percent: with 30, rolls under 30 draw from the buffer's own
    // attributes.
    const bool favoured = !favoursNone && Random::below(100) < truncateToInt(factor);
    return drawOrb(favoured ? affectedAttributes : regenAttributes);
}

void BufferToPlayer::executeCounterStrikeBufferToMonster(Grid33& panel, Monster& monster,
                                                         int damageTaken) const {
    // The first listed attribute alone colours the strike. None has no advantage or disadvantage
    // against anything.
    const Attribute attribute =
        affectedAttributes.empty() ? Attribute::None : affectedAttributes.front();
    // The attribute relation is applied before the defence. 100 damage taken at factor 2 gives
    // 200, or 400 with an advantage; a defence of 101 then leaves 300.
    const int strike = CorvaneFormula::getMultipliedAttackWithAttributeRelation(
        truncateToInt(static_cast<float>(damageTaken) * factor), attribute,
        monster.monsterAttribute, *panel.getGameData());
    const int damage =
        CorvaneFormula::getMultipliedAttackWithMonsterDefense(strike, monster.currentDefend);

    monster.reduceHPBy(damage);
    panel.getGame().getMonsterLayer()->showDamageAtMonster(&monster, damage);
    panel.showBufferInUse(*this);
    panel.onOneCounterAttackFinished();
}

void BufferToPlayer::executeActiveAttackUpBufferWithTeammate(GameData& data) const {
    for (Teammate* teammate : affectedTeammates(data)) {
        // The exchange tests and sets the flag in one step, so a teammate already under an attack
        // buffer does not get a second factor.
        if (!std::exchange(teammate->isBufferingWithAttackAttackUpSkill, true)) {
            teammate->activeSkillBufferAttackFactor *= factor;
        }
    }
}

void BufferToPlayer::executeActiveHPUpBufferWithTeammate(Grid33& panel) const {
    GameData& data = *panel.getGameData();
    // Measured before the factors change, because the HP lost is kept, not the ratio. With 700 of
    // 1000, 300 are missing: a new maximum of 2000 gives 1700, and one of 250 gives the floor of
    // 1.
    const int missing = data.totalBufferHP - data.getCurrentHP();
    for (Teammate* teammate : affectedTeammates(data)) {
        if (!std::exchange(teammate->isBufferingWithHPUpSkill, true)) {
            teammate->activeSkillBufferHPFactor *= factor;
        }
    }
    data.totalBufferHP = data.getCombinedBufferHPFromAllTeammates();
    // A factor below 1 takes HP away, but a skill of one's own never kills.
    data.setCurrentHP(std::max(1, data.totalBufferHP - missing));
    panel.updateHPBarWithHP(data.getCurrentHP());
}

void BufferToPlayer::executeActiveRecoveryUpBufferWithTeammate(GameData& data) const {
    for (Teammate* teammate : affectedTeammates(data)) {
        // No flag guards this one, so recovery buffers stack: two of factor 2 make 4, and each
        // divides out its own share when it ends.
        teammate->activeSkillBufferRecoveryFactor *= factor;
    }
    refreshRecovery(data);
}

bool BufferToPlayer::onOneTurnFinished(GameData& data) {
    isNewAddedByMonster = false;
    // With 2 turns the first call leaves 1 and the second reaches 0, undoes the effect and returns
    // true. A finished buffer must not be counted again, since turnLeft would become -1 and no
    // longer read as finished.
    if (maxTurn != kEndless) --turnLeft;
    if (turnLeft != 0) return false;
    undoEffect(data);
    return true;
}

void BufferToPlayer::undoEffect(GameData& data) const {
    for (Teammate* teammate : affectedTeammates(data)) {
        // The flag is cleared and tested together, so a teammate that carries no factor is not
        // divided.
        if (bufferType == Type::AttackUp &&
            std::exchange(teammate->isBufferingWithAttackAttackUpSkill, false)) {
            divideOut(teammate->activeSkillBufferAttackFactor, factor);
        } else if (bufferType == Type::HPUp &&
                   std::exchange(teammate->isBufferingWithHPUpSkill, false)) {
            divideOut(teammate->activeSkillBufferHPFactor, factor);
            data.totalBufferHP = data.getCombinedBufferHPFromAllTeammates();
            // Passes the HP through its setter again, now that the maximum has changed.
            data.setCurrentHP(data.getCurrentHP());
        } else if (bufferType == Type::RecoveryUp) {
            divideOut(teammate->activeSkillBufferRecoveryFactor, factor);
            refreshRecovery(data);
        }
    }
}

}  // namespace emberlyn
