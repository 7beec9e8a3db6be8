/*
 * Builds an enemy skill from one table entry. ESkill::parse reads the keys shared by every kind,
 * turns the type word into a variant alternative, and then lets that alternative read its own
 * numbers. A false from any read ends the parse and is passed up to the caller, possibly with some
 * fields already filled.
 */
#include "battle/enemies/ESkill.h"

#include "battle/enemies/SkillTable.h"

namespace emberlyn {

using skill_table::read;

namespace {

// The words must match exactly. An unlisted word is no error: UnknownESkill parses successfully,
// and eSkillNamed later swaps in a normal attack for it.
ESkillKind kindOf(const std::string& type) {
    if (type == "normal_attack") return NormalAttackESkill{};
    if (type == "rest") return RestESkill{};
    if (type == "big_hit") return BigHitESkill{};
    if (type == "multiple_hit") return MultipleHitESkill{};
    if (type == "self_recover") return SelfRecoverESkill{};
    if (type == "orbs_change") return OrbsChangeESkill{};
    if (type == "heal_player") return HealPlayerESkill{};
    if (type == "regen_orbs") return RegenOrbsESkill{};
    if (type == "direct_hit") return DirectHitESkill{};
    return UnknownESkill{};
}

}  // namespace

bool ESkill::parse(const Value& entry) {
    if (!read(entry, "description", description) || !read(entry, "type", type) ||
        !read(entry, "isUseOnceOnly", isUseOnceOnly)) {
        return false;
    }
    // The kind has to be set before the visit, which picks the parse function by the alternative
    // held.
    kind = kindOf(type);
    return std::visit([&](auto& numbers) { return numbers.parse(entry); }, kind);
}

bool BigHitESkill::parse(const Value& entry) {
    return read(entry, "damageFactor", damageFactor);
}

bool MultipleHitESkill::parse(const Value& entry) {
    return read(entry, "hitCount", hitCount) && read(entry, "damageFactor", damageFactor);
}

bool SelfRecoverESkill::parse(const Value& entry) {
    return read(entry, "recoverFactor", recoverFactor);
}

bool OrbsChangeESkill::parse(const Value& entry) {
    return read(entry, "changeFrom", changeFrom) && read(entry, "changeTo", changeTo);
}

bool HealPlayerESkill::parse(const Value& entry) {
    return read(entry, "healFactor", healFactor);
}

bool RegenOrbsESkill::parse(const Value& entry) {
    return read(entry, "regenType", regenType) && read(entry, "regenFactor", regenFactor) &&
           read(entry, "regenTurn", regenTurn);
}

bool DirectHitESkill::parse(const Value& entry) {
    return read(entry, "hpDamage", hpDamage);
}

}  // namespace emberlyn
