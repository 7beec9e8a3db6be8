/*
 * Reads the parameters that skills share from their table entry and supplies the damage
 * arithmetic. The game and its parts are reached through the owner, so a skill needs an owner that
 * is in a game before it acts.
 */
#include "battle/skills/TeammateSkill.h"

#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/enemies/Monster.h"
#include "battle/team/Teammate.h"

namespace emberlyn {

bool TeammateSkill::init(Teammate* owner, const Value& skillData) {
    owner_ = owner;
    skillData_ = skillData;
    // Comes after both assignments, because overrides read the owner and the skill data. The call
    // is made in init and not in a constructor, so it reaches the derived class.
    loadSkillParameters();
    return true;
}

void TeammateSkill::loadSkillParameters() {
    affectedFactor = skillData_["affectedfactor"].asFloat();
    affectedTeammateAbilities = listAt<Ability>("affectedteammateabilities");
    affectedTeammateAttributes = listAt<Attribute>("affectedteammateattributes");
    affectedTeammateFactions = listAt<Faction>("affectedteammatefactions");
    affectedMonsterAttributes = listAt<Attribute>("affectedmonsterattributes");
}

Game& TeammateSkill::game() const {
    return *owner_->getGame();
}

GameData& TeammateSkill::gameData() const {
    return *game().getGameData();
}

Grid33& TeammateSkill::controlPanel() const {
    return *game().getControlPanel();
}

MonsterLayer& TeammateSkill::monsterLayer() const {
    return *game().getMonsterLayer();
}

Attribute TeammateSkill::attackAttribute() const {
    return affectedTeammateAttributes.empty() ? owner_->getAttackAttribute()
                                              : affectedTeammateAttributes.front();
}

int TeammateSkill::damageTo(const Monster& target, int base) const {
    const int related = CorvaneFormula::getMultipliedAttackWithAttributeRelation(
        base, attackAttribute(), target.monsterAttribute, gameData());
    // Defence is applied to the attack already multiplied for the attribute relation, so the order
    // of the two calls matters.
    return CorvaneFormula::getMultipliedAttackWithMonsterDefense(related, target.currentDefend);
}

// A value of 33 at a factor of 1.5 is 49.5 before truncateToInt.
int TeammateSkill::timesFactor(int value) const {
    return truncateToInt(static_cast<float>(value) * affectedFactor);
}

}  // namespace emberlyn
