#include "battle/enemies/ESkill.h"

#include "battle/enemies/SkillTable.h"

namespace emberlyn {

using skill_table::read;

bool ESkill::parse(const Value& entry) {
    return read(entry, "description", description) && read(entry, "type", type) &&
           read(entry, "isUseOnceOnly", isUseOnceOnly);
}

bool BigHitESkill::parse(const Value& entry) {
    return ESkill::parse(entry) && read(entry, "damageFactor", damageFactor);
}

bool MultipleHitESkill::parse(const Value& entry) {
    return ESkill::parse(entry) && read(entry, "hitCount", hitCount) &&
           read(entry, "damageFactor", damageFactor);
}

bool SelfRecoverESkill::parse(const Value& entry) {
    return ESkill::parse(entry) && read(entry, "recoverFactor", recoverFactor);
}

bool OrbsChangeESkill::parse(const Value& entry) {
    return ESkill::parse(entry) && read(entry, "changeFrom", changeFrom) &&
           read(entry, "changeTo", changeTo);
}

bool HealPlayerESkill::parse(const Value& entry) {
    return ESkill::parse(entry) && read(entry, "healFactor", healFactor);
}

bool RegenOrbsESkill::parse(const Value& entry) {
    return ESkill::parse(entry) && read(entry, "regenType", regenType) &&
           read(entry, "regenFactor", regenFactor) && read(entry, "regenTurn", regenTurn);
}

bool DirectHitESkill::parse(const Value& entry) {
    return ESkill::parse(entry) && read(entry, "hpDamage", hpDamage);
}

}  // namespace emberlyn
