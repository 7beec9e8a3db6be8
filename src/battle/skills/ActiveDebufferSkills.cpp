/*
 * Puts debuffs on the enemies: poison, a broken defence, a longer cool-down or another attribute.
 * Each applyEffect picks its enemies, changes them directly where the skill needs it, and hands
 * one debuffer and the list to addDebufferToMonsters. Poison, defence and attribute skills pass
 * over enemies that already carry the debuff, and refuse once all the living ones do. The turn
 * delay takes every living enemy, and an earlier use dims it instead.
 */
#include "battle/skills/ActiveDebufferSkills.h"

#include <algorithm>

#include "battle/GameData.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/skills/TeammateSkillData.h"
#include "battle/team/Teammate.h"
#include "battle_scene/enemies/GamePlayMonsterStatusBar.h"

namespace emberlyn {
namespace {

using enum MonsterDebufferType;

std::vector<Monster*> without(MonsterDebufferType type, std::vector<Monster*> monsters) {
    // The list is a copy of the caller's, so erasing here leaves the original alone. It may end up
    // empty, and then addDebufferToMonsters does nothing.
    std::erase_if(monsters, [type](Monster* m) { return m->haveDebufferWithType(type); });
    return monsters;
}

/// Refreshing the icons saves the battle, so they wait until every enemy has its debuff.
void addDebufferToMonsters(const MonsterDebuffer& debuffer, const std::vector<Monster*>& monsters) {
    for (Monster* monster : monsters) monster->addDebuffer(debuffer);
    for (Monster* monster : monsters) monster->refreshMonsterDebufferIcon(true);
}

}  // namespace

bool TeammateActivePoisonSkill::isRefused() const {
    return monsterLayer().isDebufferTypeAlreadyInAllAliveMonsters(Poison);
}

void TeammateActivePoisonSkill::applyEffect() {
    // Worked out once, before the enemies are picked, so they all get the same damage.
    const int damage = timesFactor(ownerStat(owner().baseAttack));
    addDebufferToMonsters(*MonsterDebuffer::createPoisonDebuffer(skillCode(), damage, turns()),
                          without(Poison, affectedMonsters()));
}

bool TeammateActiveBreakDefendSkill::isRefused() const {
    return monsterLayer().isDebufferTypeAlreadyInAllAliveMonsters(BreakDefend);
}

void TeammateActiveBreakDefendSkill::applyEffect() {
    addDebufferToMonsters(
        *MonsterDebuffer::createBreakDefendDebuffer(skillCode(), affectedFactor, turns()),
        without(BreakDefend, monsterLayer().getAllAliveMonsters()));
}

bool TeammateActiveTurnDelaySkill::shouldDim() const {
    // Only the first test, a delay of less than one turn, also refuses the skill; the other two
    // just dim it.
    return isRefused() || monsterLayer().isDebufferTypeAlreadyInAllAliveMonsters(TurnDelay) ||
           wasUsedSinceEnemiesAttacked();
}

bool TeammateActiveTurnDelaySkill::wasUsedSinceEnemiesAttacked() const {
    int uses = 0;
    int enemyTurnsAtLastUse = 0;
    for (const auto& teammate : gameData().teammates) {
        const Value* skill = TeammateSkillData::sharedInstance().getActiveSkillDataWithSkillID(
            teammate->activeSkillID);
        // The uses count for the team as a whole, so this looks at every teammate with a skill of
        // this type, not just the owner.
        if (!skill || (*skill)["skilltype"].asString() != kSkillType) continue;
        uses += teammate->activeTurnDelaySkillExecuteCount;
        enemyTurnsAtLastUse =
            std::max(enemyTurnsAtLastUse,
                     teammate->totalTurnHaveMonsterAttackWhenExecuteActiveTurnDelaySkill);
    }
    // With a last use at a count of 3, the skill stays dimmed while the count is 3 and is free at
    // 4. The check for uses matters at the start, where 0 >= 0 would otherwise dim a skill that
    // nobody has used.
    return uses > 0 && enemyTurnsAtLastUse >= gameData().totalTurnHaveMonsterAttackInOneWave;
}

void TeammateActiveTurnDelaySkill::applyEffect() {
    const auto monsters = monsterLayer().getAllAliveMonsters();
    for (Monster* monster : monsters) {
        // Adds to what is left: 2 turns and a delay of 3 make 5. This comes before the debuffers
        // because refreshing their icons saves the battle, which must include the new cool-downs.
        monster->setCoolDownToAttackLeft(monster->getCoolDownToAttackLeft() + turns());
        monsterLayer().playTurnDelayEffectAtMonster(monster);
    }
    addDebufferToMonsters(*MonsterDebuffer::createTurnDelayDebuffer(skillCode(), turns()),
                          monsters);
}

bool TeammateActiveMonsterChangeAttributeSkill::isRefused() const {
    return monsterLayer().isDebufferTypeAlreadyInAllAliveMonsters(ChangeAttribute);
}

bool TeammateActiveMonsterChangeAttributeSkill::shouldDim() const {
    // With no living enemy all_of is true, so the skill is dimmed then as well.
    return isRefused() ||
           std::ranges::all_of(monsterLayer().getAllAliveMonsters(), [this](Monster* monster) {
               return monster->monsterAttribute == newAttribute();
           });
}

void TeammateActiveMonsterChangeAttributeSkill::applyEffect() {
    const Attribute attribute = newAttribute();
    if (attribute <= Attribute::None) return;
    // Taken before any change, so that the same enemies get the attribute and the debuff. Those
    // already changed keep the attribute they have.
    const auto monsters = without(ChangeAttribute, monsterLayer().getAllAliveMonsters());
    for (Monster* monster : monsters) {
        monster->monsterAttribute = attribute;
        monster->getStatusBar()->refreshWithAttribute(attribute);
    }
    addDebufferToMonsters(
        *MonsterDebuffer::createMonsterChangeAttributeDebuffer(skillCode(), turns()), monsters);
}

}  // namespace emberlyn
