#pragma once

#include <vector>

#include "monsters/MonsterSelectionScreen.h"

namespace emberlyn {

/// Picks all materials of a mix at once. Both of its buttons take them to the mixing screen.
class SelectMultipleMaterial final : public MonsterSelectionScreen {
public:
    /// The ids are player monster ids, with 0 for an empty slot.
    static Ref<Scene> scene(int targetId, const std::vector<int>& materialIds) {
        return sceneOf<SelectMultipleMaterial>(targetId, materialIds);
    }
    bool init(int targetId, const std::vector<int>& materialIds);

private:
    bool canSelect(const PlayerMonster& monster) const override;
    MonsterGridLook lookOf(const PlayerMonster& monster) const override;
    void onConfirm() override { onBack(); }
    void onBack() override;

    int targetId_ = 0;
};

}  // namespace emberlyn
