#include "battle/enemies/PSkillManager.h"

#include "battle/enemies/SkillTable.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {
namespace {

std::unique_ptr<PSkill> makeSkill(const std::string& type) {
    if (type == "p_rest") return std::make_unique<RestPSkill>();
    if (type == "p_hp_to_amount") return std::make_unique<HpToAmountPSkill>();
    if (type == "p_hp_to_ratio") return std::make_unique<HpToRatioPSkill>();
    if (type == "p_heal_player") return std::make_unique<HealPlayerPSkill>();
    if (type == "p_orbs_change") return std::make_unique<OrbsChangePSkill>();
    if (type == "p_all_orbs_change") return std::make_unique<AllOrbsChangePSkill>();
    if (type == "p_regen_orbs") return std::make_unique<RegenOrbsPSkill>();
    return std::make_unique<PSkill>();
}

}  // namespace

const PSkillManager& PSkillManager::getInstance() {
    static const PSkillManager instance(
        PropertyList::read("preemptiveskill.plist").value_or(Value()));
    return instance;
}

PSkillManager::PSkillManager(const Value& table) : skills_(skill_table::load(table, makeSkill)) {}

const PSkill* PSkillManager::getPSkill(const std::string& name) const {
    const auto found = skills_.find(name);
    return found == skills_.end() ? nullptr : found->second.get();
}

}  // namespace emberlyn
