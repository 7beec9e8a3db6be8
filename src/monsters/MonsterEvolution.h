#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// Evolves one monster.
// TODO: build the screen; so far it only gives the monster lists somewhere to go.
class MonsterEvolution final : public BaseUI {
public:
    static Ref<Scene> scene(int /*playerMonsterId*/) { return sceneOf<MonsterEvolution>(); }
};

}  // namespace emberlyn
