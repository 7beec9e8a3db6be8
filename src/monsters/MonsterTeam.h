#pragma once

#include "net/records/MonsterRecords.h"
#include "ui/BaseUI.h"

namespace emberlyn {

/// Team editing.
// TODO: build the screen; so far it only gives the login somewhere to go.
class MonsterTeam final : public BaseUI {
public:
    static Ref<Scene> scene(bool, int /*teamIndex*/, const Teams&) {
        return sceneOf<MonsterTeam>();
    }
};

}  // namespace emberlyn
