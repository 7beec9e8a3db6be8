#include "battle/enemies/ESkillManager.h"

#include "battle/enemies/SkillTable.h"
#include "engine/services/PropertyList.h"

namespace emberlyn {
namespace {

std::unique_ptr<ESkill> makeSkill(const std::string& type) {
    if (type == "normal_attack") return std::make_unique<NormalAttackESkill>();
    if (type == "rest") return std::make_unique<RestESkill>();
    if (type == "big_hit") return std::make_unique<BigHitESkill>();
    if (type == "multiple_hit") return std::make_unique<MultipleHitESkill>();
    if (type == "self_recover") return std::make_unique<SelfRecoverESkill>();
    if (type == "orbs_change") return std::make_unique<OrbsChangeESkill>();
    if (type == "heal_player") return std::make_unique<HealPlayerESkill>();
    if (type == "regen_orbs") return std::make_unique<RegenOrbsESkill>();
    if (type == "direct_hit") return std::make_unique<DirectHitESkill>();
    return std::make_unique<ESkill>();
}

}  // namespace

const ESkillManager& ESkillManager::getInstance() {
    static const ESkillManager instance(PropertyList::read("enemyskill.plist").value_or(Value()));
    return instance;
}

ESkillManager::ESkillManager(const Value& table) : skills_(skill_table::load(table, makeSkill)) {}

const ESkill* ESkillManager::getESkill(const std::string& name) const {
    const auto found = skills_.find(name);
    return found == skills_.end() ? nullptr : found->second.get();
}

}  // namespace emberlyn
