/*
 * Turns a leader skill's subtype word into the enum value that the skill classes branch on, by
 * exact, case-sensitive lookup in a fixed table. TeammateLeaderSkill does this while it loads its
 * parameters, so later tests compare enum values and not strings.
 */
#include "battle/skills/LeaderSkillSubType.h"

#include <map>

namespace emberlyn {

LeaderSkillSubType leaderSkillSubTypeNamed(std::string_view word) {
    using enum LeaderSkillSubType;
    // Built on the first call and kept. The keys are views of string literals, which live as long
    // as the program, so no view dangles.
    static const std::map<std::string_view, LeaderSkillSubType> kWords{
        {"TeammateLeaderSkillAttributeSingle", AttributeSingle},
        {"TeammateLeaderSkillFactionSingle", FactionSingle},
        {"TeammateLeaderAttributeSkillAttributeAndFaction", AttributeAndFaction},
        {"TeammateLeaderAttributeSkillBufferWithHPConditionSmallerThan", HPConditionSmallerThan},
        {"TeammateLeaderAttributeSkillBufferWithHPConditionEqualBiggerThan",
         HPConditionEqualBiggerThan},
        {"TeammateLeaderAttributeSkillBufferWithSpecificAttributeAttack", SpecificAttributeAttack},
        {"TeammateLeaderAttributeSkillBufferWithAttributeTypeQuantity", AttributeTypeQuantity},
        {"TeammateLeaderAttributeSkillBufferWithComboQuantity", ComboQuantity},
        {"TeammateLeaderAttackSkillAttackPerRound", AttackPerRound},
        {"TeammateLeaderAttackSkillCounterAttack", CounterAttack},
        {"TeammateLeaderHurtReduceSkillSingleAttribute", HurtReduceSingleAttribute},
        {"TeammateLeaderHurtReduceSkillAllHurt", HurtReduceAllHurt},
        {"TeammateLeaderHurtReduceSkillAllHurtHPFull", HurtReduceAllHurtHPFull},
        {"TeammateLeaderRecoverSkillRecoverPerRound", RecoverPerRound},
        {"TeammateLeaderSpecialEffectSkillDurationExtend", DurationExtend},
        {"TeammateLeaderSpecialEffectSkillFightingWill", FightingWill},
    };
    const auto found = kWords.find(word);
    // Attack, recovery and attribute skills that get None do nothing when run.
    return found == kWords.end() ? None : found->second;
}

}  // namespace emberlyn
