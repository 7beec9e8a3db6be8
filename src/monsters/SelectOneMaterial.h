#pragma once

#include <vector>

#include "monsters/MonsterGridScreen.h"

namespace emberlyn {

/// Fills or empties one material slot of a mix, and returns to the mixing screen.
class SelectOneMaterial final : public MonsterGridScreen {
public:
    /// The ids are player monster ids, with 0 for an empty slot.
    static Ref<Scene> scene(int targetId, const std::vector<int>& materialIds, int slotIndex) {
        return sceneOf<SelectOneMaterial>(targetId, materialIds, slotIndex);
    }
    bool init(int targetId, const std::vector<int>& materialIds, int slotIndex);

private:
    MonsterGridLook lookOf(const PlayerMonster& monster) const override;
    void onMonsterTapped(const PlayerMonster& monster) override;
    void onEmptyGridTapped() override { fillSlot(0); }
    void onBack() override;
    /// A new order starts at the top.
    void onSorted() override { grid()->reloadData(); }

    bool canPick(const PlayerMonster& monster) const;
    void fillSlot(int playerMonsterId);
    void startLesson();

    int targetId_ = 0;
    std::vector<int> materialIds_;
    int slotIndex_ = 0;
};

}  // namespace emberlyn
