#pragma once

#include "battle_scene/team/BaseGamePlayAlert.h"

namespace emberlyn {

class Teammate;

/// Shows a teammate's charged active skill with a "Use" button, which is dimmed when the skill
/// would do nothing now.
class ActiveSkillAlert final : public BaseGamePlayAlert {
public:
    static Ref<ActiveSkillAlert> create(Teammate* teammate);
    bool init(Teammate* teammate);

private:
    void onPressed(bool mainButton) override;
    void onButtonPressFinished() override;

    Teammate* teammate_ = nullptr;
    bool closingEndsLesson_ = false;
};

}  // namespace emberlyn
