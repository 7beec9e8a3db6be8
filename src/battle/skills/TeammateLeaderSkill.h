#pragma once

#include <functional>
#include <string_view>

#include "battle/skills/LeaderSkillSubType.h"
#include "battle/skills/TeammateSkill.h"
#include "engine/services/NotificationCenter.h"

namespace emberlyn {

/// The base of the skills that act for as long as their owner leads the team or helps it. Running
/// one applies it, or has it follow the one battle notification that its subtype needs.
class TeammateLeaderSkill : public TeammateSkill {
public:
    LeaderSkillSubType subType() const { return subType_; }

    /// Undoes whatever the skill has changed.
    virtual void unBuffer() {}
    /// A removed node lingers to the end of the frame, but must hear nothing more.
    void onExit() override;

    /// Whether a bonus that raises the maximum HP also fills the HP.
    bool hpFollowsMaximum = true;

protected:
    void loadSkillParameters() override;
    void observe(std::string_view notification, std::function<void(const Value&)> handler);

private:
    LeaderSkillSubType subType_ = LeaderSkillSubType::None;
    Subscription subscription_;
};

}  // namespace emberlyn
