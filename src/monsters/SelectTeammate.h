#pragma once

#include "monsters/TeamSlotPicker.h"

namespace emberlyn {

/// Fills or empties one of the slots behind a team's leader.
class SelectTeammate final : public TeamSlotPicker {
public:
    static Ref<Scene> scene(int page, const Teams& teams, int teamIndex, int slotIndex) {
        return sceneOf<SelectTeammate>(page, teams, teamIndex, slotIndex);
    }
    bool init(int page, const Teams& teams, int teamIndex, int slotIndex);
};

}  // namespace emberlyn
