#pragma once

#include "engine/Director.h"
#include "ui/BaseUI.h"

namespace emberlyn {

/// Makes the player log in again on a new game day.
// TODO: build the screen; so far it only gives the toolkit somewhere to go.
class DailyRelogin final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<DailyRelogin>(); }
    static void directToRelogin() { Director::sharedInstance().replaceScene(scene()); }
};

}  // namespace emberlyn
