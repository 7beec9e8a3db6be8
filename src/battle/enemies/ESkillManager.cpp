/*
 * Loads the enemy skill table once into a map and looks skills up by name.
 */
#include "battle/enemies/ESkillManager.h"

#include "battle/enemies/SkillTable.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {

const ESkillManager& ESkillManager::getInstance() {
    // A list that cannot be read is replaced by an empty Value.
    static const ESkillManager instance(PropertyList::read("enemyskill.plist").value_or(Value()));
    return instance;
}

ESkillManager::ESkillManager(const Value& table) : skills_(skill_table::load<ESkill>(table)) {}

const ESkill* ESkillManager::getESkill(const std::string& name) const {
    const auto found = skills_.find(name);
    // The pointer leads into the map, so it is valid while this manager lives.
    return found == skills_.end() ? nullptr : &found->second;
}

}  // namespace emberlyn
