#pragma once

#include <string>
#include <vector>

#include "battle/skills/TeammateActiveSkill.h"

namespace emberlyn {

/// Runs the active skills of its "combineskills" list as one, in order. A step that is refused when
/// its moment comes is passed over; unknown codes and other combine skills are left out.
class TeammateActiveCombineSkill final : public TeammateActiveSkill {
public:
    static constexpr char kSkillType[] = "TeammateActiveCombineSkill";

    bool isRefused() const override { return steps_.empty(); }
    /// Dimmed when a step is, unless "skillsignoredimcondition" lists that step.
    bool shouldDim() const override;

private:
    struct Step {
        TeammateActiveSkill* skill;
        bool decidesDim;
    };

    void loadSkillParameters() override;
    void applyEffect() override;

    std::vector<Step> steps_;
};

}  // namespace emberlyn
