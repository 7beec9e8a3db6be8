/*
 * Builds a preemptive skill from its table entry in two steps. The type word first selects an
 * empty kind in the variant, and that kind then reads its own numbers from the same entry. A
 * missing key makes the whole parse fail, while an unknown type word does not.
 */
#include "battle/enemies/PSkill.h"

#include "battle/enemies/SkillTable.h"

namespace emberlyn {

using skill_table::read;

namespace {

PSkillKind kindOf(const std::string& type) {
    if (type == "p_rest") return RestPSkill{};
    if (type == "p_hp_to_amount") return HpToAmountPSkill{};
    if (type == "p_hp_to_ratio") return HpToRatioPSkill{};
    if (type == "p_heal_player") return HealPlayerPSkill{};
    if (type == "p_orbs_change") return OrbsChangePSkill{};
    if (type == "p_all_orbs_change") return AllOrbsChangePSkill{};
    if (type == "p_regen_orbs") return RegenOrbsPSkill{};
    return UnknownPSkill{};
}

}  // namespace

// The kind has to be set before the visit, since it decides which parse runs.
bool PSkill::parse(const Value& entry) {
    if (!read(entry, "description", description) || !read(entry, "type", type)) return false;
    kind = kindOf(type);
    return std::visit([&](auto& numbers) { return numbers.parse(entry); }, kind);
}

bool HpToAmountPSkill::parse(const Value& entry) {
    return read(entry, "amount", amount);
}

bool HpToRatioPSkill::parse(const Value& entry) {
    return read(entry, "ratio", ratio);
}

bool HealPlayerPSkill::parse(const Value& entry) {
    return read(entry, "healFactor", healFactor);
}

bool OrbsChangePSkill::parse(const Value& entry) {
    // Stops at the first missing key, so after a failure the later field keeps its old value.
    return read(entry, "changeFrom", changeFrom) && read(entry, "changeTo", changeTo);
}

bool AllOrbsChangePSkill::parse(const Value& entry) {
    // Emptied first, or a second parse would add to the old list.
    changeToList.clear();
    for (const Value& attribute : entry["changeToList"].asArray()) {
        changeToList.push_back(static_cast<Attribute>(attribute.asInt()));
    }
    // An empty list counts as success, unlike a missing number in the other kinds.
    return true;
}

bool RegenOrbsPSkill::parse(const Value& entry) {
    return read(entry, "regenType", regenType) && read(entry, "regenFactor", regenFactor) &&
           read(entry, "regenTurn", regenTurn);
}

}  // namespace emberlyn
