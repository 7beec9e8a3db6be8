#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// The results of a summon.
// TODO: build the screen; so far it only gives the summon scene somewhere to go.
class DrawResult final : public BaseUI {
public:
    static Ref<Scene> scene(const std::vector<int>& /*playerMonsterIds*/) {
        return sceneOf<DrawResult>();
    }
};

}  // namespace emberlyn
