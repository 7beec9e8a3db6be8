/*
 * Runs a multiple choice among the spare monsters, without the target of the mix, and hands the
 * chosen ids to the mixing screen by either way out.
 */
#include "monsters/SelectMultipleMaterial.h"

#include "monsters/MixingMonster.h"
#include "monsters/MonsterRules.h"

namespace emberlyn {

bool SelectMultipleMaterial::init(int targetId, const std::vector<int>& materialIds) {
    targetId_ = targetId;
    selectedIds = materialIds;
    // Cuts off ids beyond the limit. Any zeros that this pads with go in the next step, together
    // with the empty slots.
    selectedIds.resize(kMaxMixMaterials);
    std::erase(selectedIds, 0);
    return initSelectionScreen({.titleKey = "Mix_Power_Up"}, "Choose", kMaxMixMaterials);
}

bool SelectMultipleMaterial::canSelect(const PlayerMonster& monster) const {
    return isSpare(monster) && monster.player_monster_id != targetId_;
}

MonsterGridLook SelectMultipleMaterial::lookOf(const PlayerMonster& monster) const {
    MonsterGridLook look = MonsterSelectionScreen::lookOf(monster);
    if (look.place > 0) look.opacity = kDimmed;
    return look;
}

void SelectMultipleMaterial::onBack() {
    replaceSceneWithAnimation(MixingMonster::scene(targetId_, selectedIds));
}

}  // namespace emberlyn
