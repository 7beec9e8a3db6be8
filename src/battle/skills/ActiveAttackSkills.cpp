/*
 * Carries out the active skills that damage monsters: one target, several targets, or one target
 * with healing for the team. Each applyEffect picks its targets, works out the damage by the
 * skill's subtype and passes both to hit. That takes the HP off at once and starts the animation,
 * whose callback shows the number and ends the pending effect.
 */
#include "battle/skills/ActiveAttackSkills.h"

#include <algorithm>
#include <cstdint>

#include "battle/CorvaneFormula.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/team/Teammate.h"
#include "battle_scene/GamePlayAnimation.h"
#include "engine/base/Random.h"

namespace emberlyn {
namespace {

constexpr char kFactorHurt[] = "TeammateActiveAttackSkillSingleFactorHurt";
constexpr char kRandomHurt[] = "TeammateActiveAttackSkillSingleRandomHurt";
constexpr char kHPPercentageHurt[] = "TeammateActiveAttackSkillSingleHPPercentageHurt";
// Both sacrifice subtypes below begin with this text, and isSacrifice relies on that by searching
// for it. A new subtype containing it would cost the team its HP too.
constexpr char kSacrifice[] = "TeammateActiveAttackSkillSingleSacrifice";
constexpr char kSacrificeScore[] = "TeammateActiveAttackSkillSingleSacrificeScore";
constexpr char kSacrificeFactor[] = "TeammateActiveAttackSkillSingleSacrificeFactor";
constexpr char kSingleFixedHurt[] = "TeammateActiveSingleAttackSkillSingleFixedHurt";
constexpr char kMultipleFixedHurt[] = "TeammateActiveMultipleAttackSkillMultipleFixedHurt";
constexpr char kMultipleFixedHurtHP[] = "TeammateActiveMultipleAttackSkillMultipleFixedHurtHP";
constexpr char kMonsterAttribute[] = "TeammateActiveAttackSkillMonsterAttribute";
constexpr char kUpperFactorKey[] = "affectedfactorto";

constexpr float kTakeOffDelay = 0.1f;

}  // namespace

// The player's marked monster comes first, then the automatic choice for the attack's attribute,
// then the first one alive. Null means that none of these exists, and callers must then do
// nothing.
Monster* TeammateActiveHitSkill::singleTarget() const {
    const MonsterLayer& layer = monsterLayer();
    if (Monster* marked = layer.getTargetedMonster()) return marked;
    if (Monster* chosen = layer.getAutoTargetMonsterWithAttribute(attackAttribute())) return chosen;
    const auto alive = layer.getAllAliveMonsters();
    return alive.empty() ? nullptr : alive.front();
}

int TeammateActiveHitSkill::randomWholeFactor() const {
    const int low = truncateToInt(affectedFactor);
    // A missing or smaller upper limit is raised to the lower one, so the range holds at least one
    // number: a factor of 5 with a limit of 2 asks for below(1).
    const int high = std::max(low, skillData()[kUpperFactorKey].asInt());
    return low + Random::below(high - low + 1);
}

void TeammateActiveHitSkill::hit(Monster& target, int damage) {
    // The HP falls before the animation starts, so code that runs meanwhile already sees the new
    // value.
    target.reduceHPBy(damage);
    beginPendingEffect();
    GamePlayAnimation::activeSkillSingleAttackAnimation(
        controlPanel(), &owner(), &target, attackAttribute(),
        [this, target = Ref(&target), damage] {
            onAttackAnimationFinishedCallback(*target, damage);
        },
        kTakeOffDelay);
}

void TeammateActiveHitSkill::onAttackAnimationFinishedCallback(Monster& target, int damage) {
    monsterLayer().showDamageAtMonster(&target, damage);
    monsterLayer().playMonsterBeingNormalHitEffect(&target, attackAttribute());
    // Pairs with beginPendingEffect in hit; without it the effect would stay pending.
    endPendingEffect();
}

bool TeammateActiveSingleAttackSkill::isRefused() const {
    // At 1 HP there is nothing left to give up.
    return isSacrifice() && gameData().getCurrentHP() == 1;
}

bool TeammateActiveSingleAttackSkill::isSacrifice() const {
    return getSubType().find(kSacrifice) != std::string::npos;
}

void TeammateActiveSingleAttackSkill::applyEffect() {
    Monster* target = singleTarget();
    // Stands before the sacrifice, so the team loses no HP when there is nothing to hit.
    if (!target) return;
    if (isSacrifice()) sacrificeHP();
    hit(*target, getSubType() == kSingleFixedHurt ? truncateToInt(affectedFactor)
                                                  : damageTo(*target, baseDamage()));
}

void TeammateActiveSingleAttackSkill::sacrificeHP() {
    // Has to be read before the HP is set to 1: a team at 500 shows a loss of 499.
    const int lost = gameData().getCurrentHP() - 1;
    gameData().setCurrentHP(1);
    controlPanel().updateHPBarWithHP(1);
    controlPanel().showHPPlusMinusEffectWithScore(lost, false, 0, false, false);
}

int TeammateActiveSingleAttackSkill::baseDamage() const {
    const std::string subType = getSubType();
    const int stat = ownerStat(owner().baseAttack);
    if (subType == kFactorHurt || subType == kSacrificeFactor) return timesFactor(stat);
    // Multiplied as double, because the product of two ints may not fit an int.
    if (subType == kRandomHurt)
        return truncateToInt(static_cast<double>(stat) * randomWholeFactor());
    if (subType == kHPPercentageHurt) return damageByTeamHP();
    if (subType == kSacrificeScore) return truncateToInt(affectedFactor);
    return 0;
}

int TeammateActiveSingleAttackSkill::damageByTeamHP() const {
    const Value& range = skillData()["hpattackrelation"];
    const std::int64_t least = range["minHPDamage"].asInt();
    const std::int64_t most = range["maxHPDamage"].asInt();
    const GameData& data = gameData();
    // Also keeps the division below from dividing by zero.
    if (data.totalBufferHP <= 1) return static_cast<int>(most);
    // Runs in a straight line from the least damage at 1 HP to the most at full HP. With 100 to
    // 1000 and a total of 1001, a team at 501 deals 100 + 900 * 500 / 1000 = 550. The 64-bit
    // operands leave room for the product, which is formed before the division.
    return static_cast<int>(least +
                            (most - least) * (data.getCurrentHP() - 1) / (data.totalBufferHP - 1));
}

bool TeammateActiveMultipleAttackSkill::shouldDim() const {
    // Attribute::None stands for any monster, so a skill listing it does not dim. An empty list
    // does, since nothing in it can match.
    return getSubType() == kMonsterAttribute &&
           std::ranges::none_of(affectedMonsterAttributes, [this](Attribute attribute) {
               return attribute == Attribute::None ||
                      monsterLayer().numOfMonstersInCurrentWaveWithAttribute(attribute) > 0;
           });
}

void TeammateActiveMultipleAttackSkill::applyEffect() {
    // Worked out once before the loop, so a random factor is the same for all targets of one use.
    const int base = baseDamage();
    for (Monster* target : affectedMonsters()) hit(*target, damageFor(*target, base));
}

int TeammateActiveMultipleAttackSkill::baseDamage() const {
    const bool isRandom = skillData()[kUpperFactorKey].asInt() != 0;
    const float factor = isRandom ? static_cast<float>(randomWholeFactor()) : affectedFactor;
    // Without an ability the factor is the damage itself.
    return truncateToInt(static_cast<float>(ownerStat(1)) * factor);
}

int TeammateActiveMultipleAttackSkill::damageFor(const Monster& target, int base) const {
    const std::string subType = getSubType();
    if (subType == kMultipleFixedHurt) return truncateToInt(affectedFactor);
    if (subType == kMultipleFixedHurtHP) {
        // A share of the HP the target has just before its own hit, and at least 1: at 25 percent,
        // 200 HP gives 50, while 3 HP gives 0.75 and so 1.
        return std::max(
            1, truncateToInt(affectedFactor / 100 * static_cast<float>(target.getCurrentHP())));
    }
    return damageTo(target, base);
}

void TeammateActiveHPAbsorbSkill::applyEffect() {
    Monster* target = singleTarget();
    if (!target) return;
    const int damage = damageTo(*target, timesFactor(ownerStat(owner().baseAttack)));
    hit(*target, damage);
    const float percent = skillData()["hprecoverfactor"].asFloat();
    // Healing follows the damage computed, not the HP the target had left: 300 damage at 20
    // percent heals 60.
    healTeam(truncateToInt(static_cast<float>(damage) * percent / 100));
}

}  // namespace emberlyn
