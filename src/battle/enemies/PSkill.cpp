#include "battle/enemies/PSkill.h"

#include "battle/enemies/SkillTable.h"

namespace emberlyn {

using skill_table::read;

bool PSkill::parse(const Value& entry) {
    return read(entry, "description", description) && read(entry, "type", type);
}

bool HpToAmountPSkill::parse(const Value& entry) {
    return PSkill::parse(entry) && read(entry, "amount", amount);
}

bool HpToRatioPSkill::parse(const Value& entry) {
    return PSkill::parse(entry) && read(entry, "ratio", ratio);
}

bool HealPlayerPSkill::parse(const Value& entry) {
    return PSkill::parse(entry) && read(entry, "healFactor", healFactor);
}

bool OrbsChangePSkill::parse(const Value& entry) {
    return PSkill::parse(entry) && read(entry, "changeFrom", changeFrom) &&
           read(entry, "changeTo", changeTo);
}

bool RegenOrbsPSkill::parse(const Value& entry) {
    return PSkill::parse(entry) && read(entry, "regenType", regenType) &&
           read(entry, "regenFactor", regenFactor) && read(entry, "regenTurn", regenTurn);
}

bool AllOrbsChangePSkill::parse(const Value& entry) {
    changeToList.clear();
    for (const Value& attribute : entry["changeToList"].asArray()) {
        changeToList.push_back(static_cast<Attribute>(attribute.asInt()));
    }
    return PSkill::parse(entry);
}

}  // namespace emberlyn
