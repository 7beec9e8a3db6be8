#pragma once

#include "battle_scene/team/BaseGamePlayAlert.h"

namespace emberlyn {

/// Shows one random tip after a won battle. Its button leads on to the result.
class GameTipsAlert final : public BaseGamePlayAlert {
public:
    static Ref<GameTipsAlert> create();
    bool init();

private:
    void onButtonPressFinished() override;
};

}  // namespace emberlyn
