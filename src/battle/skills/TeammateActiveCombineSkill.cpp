/*
 * Builds the listed skills as child nodes and runs them within one executeLogic call of the
 * combine skill. Each step has the combine skill as its root, so their pending effects share one
 * count and the use ends once for all.
 */
#include "battle/skills/TeammateActiveCombineSkill.h"

#include <algorithm>

#include "battle/skills/SkillKinds.h"
#include "battle/skills/TeammateSkillData.h"

namespace emberlyn {

void TeammateActiveCombineSkill::loadSkillParameters() {
    TeammateActiveSkill::loadSkillParameters();
    const Array& ignored = skillData()["skillsignoredimcondition"].asArray();
    for (const Value& entry : skillData()["combineskills"].asArray()) {
        const std::string code = entry.asString();
        const Value* data = TeammateSkillData::sharedInstance().getActiveSkillDataWithSkillID(code);
        // Skipped before it is created, since a skill that listed itself would otherwise load
        // itself without end.
        if (!data || (*data)["skilltype"].asString() == kSkillType) continue;
        TeammateActiveSkill* skill = addChild(createActiveSkill(&owner(), data));
        if (!skill) continue;
        skill->makeSubSkillOf(this);
        steps_.push_back({skill, std::ranges::count(ignored, code, &Value::asString) == 0});
    }
}

bool TeammateActiveCombineSkill::shouldDim() const {
    return std::ranges::any_of(
        steps_, [](const Step& step) { return step.decidesDim && step.skill->shouldDim(); });
}

void TeammateActiveCombineSkill::applyEffect() {
    for (const Step& step : steps_) {
        // Asked here and not up front, because an earlier step may have changed the answer.
        if (!step.skill->isRefused()) step.skill->executeLogic();
    }
}

}  // namespace emberlyn
