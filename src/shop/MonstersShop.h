#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// The monsters hub.
// TODO: build the screen; so far it only gives the monster lists somewhere to go.
class MonstersShop final : public BaseUI {
public:
    static Ref<Scene> scene(bool) { return sceneOf<MonstersShop>(); }
};

}  // namespace emberlyn
