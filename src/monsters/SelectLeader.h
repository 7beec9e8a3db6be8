#pragma once

#include "monsters/TeamSlotPicker.h"

namespace emberlyn {

/// Picks a team's leader, whose slot cannot be emptied.
class SelectLeader final : public TeamSlotPicker {
public:
    static Ref<Scene> scene(int page, const Teams& teams, int teamIndex, int slotIndex) {
        return sceneOf<SelectLeader>(page, teams, teamIndex, slotIndex);
    }
    bool init(int page, const Teams& teams, int teamIndex, int slotIndex) {
        return initPicker(page, teams, teamIndex, slotIndex, false);
    }
};

}  // namespace emberlyn
