#pragma once

#include "screens/settings/SettingsScreen.h"

namespace emberlyn {

/// Shows the player's invitation code, which is the game id, and shares it while it can still earn
/// a reward.
class YourInvitationCode final : public SettingsScreen {
public:
    static Ref<Scene> scene() { return sceneOf<YourInvitationCode>(); }
    bool init();

private:
    void addShareButton(bool canInvite);
};

}  // namespace emberlyn
