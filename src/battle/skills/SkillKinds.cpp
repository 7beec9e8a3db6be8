/*
 * Picks a skill's class at run time from a word in its data. Each public function owns a table
 * from word to maker function, and createFrom does the shared lookup, builds the object and
 * narrows the result to the base that the caller wants. The two tables stay apart, so a leader
 * skill's word given to createActiveSkill finds nothing. A new skill class needs a row in one of
 * them before it can be created by its word.
 */
#include "battle/skills/SkillKinds.h"

#include <map>

#include "battle/skills/ActiveAttackSkills.h"
#include "battle/skills/ActiveBufferSkills.h"
#include "battle/skills/ActiveDebufferSkills.h"
#include "battle/skills/ActiveOrbSkills.h"
#include "battle/skills/ActiveTeamSkills.h"
#include "battle/skills/LeaderSkills.h"
#include "battle/skills/TeammateActiveCombineSkill.h"
#include "battle/skills/TeammateLeaderAttributeSkill.h"

namespace emberlyn {
namespace {

using Kinds = std::map<std::string_view, Ref<TeammateSkill> (*)(Teammate*, const Value&)>;

// Every instantiation has the same signature, so a plain function pointer fits them all in Kinds.
// The new object's Ref widens to a Ref to TeammateSkill on return.
template <class Kind>
Ref<TeammateSkill> make(Teammate* owner, const Value& skillData) {
    return createNode<Kind>(owner, skillData);
}

template <class Base>
Ref<Base> createFrom(const Kinds& kinds, Teammate* owner, const Value* skillData) {
    if (!skillData) return nullptr;
    const auto kind = kinds.find((*skillData)["skilltype"].asString());
    if (kind == kinds.end()) return nullptr;
    // The cast is unchecked, so a table may list only classes derived from its Base. The temporary
    // Ref from the maker lives until the returned Ref has been built, which keeps the object owned
    // throughout.
    return static_cast<Base*>(kind->second(owner, *skillData).get());
}

}  // namespace

Ref<TeammateActiveSkill> createActiveSkill(Teammate* owner, const Value* skillData) {
    // Loading a combine skill calls back into this function for its steps. The table is complete
    // by then, and nested combine skills are skipped, so the recursion stops after one level.
    static const Kinds kKinds{
        {"TeammateActiveSingleAttackSkill", make<TeammateActiveSingleAttackSkill>},
        {"TeammateActiveMultipleAttackSkill", make<TeammateActiveMultipleAttackSkill>},
        {"TeammateActiveHPAbsorbSkill", make<TeammateActiveHPAbsorbSkill>},
        {"TeammateActivePoisonSkill", make<TeammateActivePoisonSkill>},
        {"TeammateActiveBreakDefendSkill", make<TeammateActiveBreakDefendSkill>},
        {TeammateActiveTurnDelaySkill::kSkillType, make<TeammateActiveTurnDelaySkill>},
        {"TeammateActiveMonsterChangeAttributeSkill",
         make<TeammateActiveMonsterChangeAttributeSkill>},
        {"TeammateActiveCounterStrikeSkill", make<TeammateActiveCounterStrikeSkill>},
        {"TeammateActiveHurtReduceSkill", make<TeammateActiveHurtReduceSkill>},
        {"TeammateActiveAttackUpSkill", make<TeammateActiveAttackUpSkill>},
        {"TeammateActiveHPUpSkill", make<TeammateActiveHPUpSkill>},
        {"TeammateActiveRecoveryPowerSkill", make<TeammateActiveRecoveryPowerSkill>},
        {"TeammateActiveAttackAllSkill", make<TeammateActiveAttackAllSkill>},
        {"TeammateActiveIgnoreAttributeSkill", make<TeammateActiveIgnoreAttributeSkill>},
        {"TeammateActiveTileRegenSkill", make<TeammateActiveTileRegenSkill>},
        {"TeammateActivePearlTransformSkill", make<TeammateActivePearlTransformSkill>},
        {"TeammateActivePearlStrengthenSkill", make<TeammateActivePearlStrengthenSkill>},
        {"TeammateActiveHPRecoverSkill", make<TeammateActiveHPRecoverSkill>},
        {"TeammateActiveChangeLeaderSkill", make<TeammateActiveChangeLeaderSkill>},
        {TeammateActiveCombineSkill::kSkillType, make<TeammateActiveCombineSkill>},
    };
    return createFrom<TeammateActiveSkill>(kKinds, owner, skillData);
}

// The word picks just the class. The variant comes from the subtype, which the object reads when
// it loads its parameters.
Ref<TeammateLeaderSkill> createLeaderSkill(Teammate* owner, const Value* skillData) {
    static const Kinds kKinds{
        {"TeammateLeaderAttributeSkill", make<TeammateLeaderAttributeSkill>},
        {"TeammateLeaderHurtReduceSkill", make<TeammateLeaderHurtReduceSkill>},
        {"TeammateLeaderRecoverSkill", make<TeammateLeaderRecoverSkill>},
        {"TeammateLeaderAttackSkill", make<TeammateLeaderAttackSkill>},
        {"TeammateLeaderSpecialEffectSkill", make<TeammateLeaderSpecialEffectSkill>},
    };
    return createFrom<TeammateLeaderSkill>(kKinds, owner, skillData);
}

}  // namespace emberlyn
