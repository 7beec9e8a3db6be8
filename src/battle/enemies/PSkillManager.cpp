/*
 * Reads the table of preemptive skills once and looks them up by name. The map never changes after
 * construction, so a pointer from getPSkill() lasts as long as its manager.
 */
#include "battle/enemies/PSkillManager.h"

#include "battle/enemies/SkillTable.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {

const PSkillManager& PSkillManager::getInstance() {
    // If the read yields nothing, an empty value takes its place.
    static const PSkillManager instance(
        PropertyList::read("preemptiveskill.plist").value_or(Value()));
    return instance;
}

PSkillManager::PSkillManager(const Value& table) : skills_(skill_table::load<PSkill>(table)) {}

const PSkill* PSkillManager::getPSkill(const std::string& name) const {
    const auto found = skills_.find(name);
    return found == skills_.end() ? nullptr : &found->second;
}

}  // namespace emberlyn
