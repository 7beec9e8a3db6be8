/*
 * Offers the monster grid for one slot of a mix. The screen edits its own copy of the material
 * ids: picking a monster or tapping the empty grid writes the slot and leaves at once, and going
 * back returns the copy as it is. canPick alone decides the dimming, the taps and the monster that
 * the lesson points at.
 */
#include "monsters/SelectOneMaterial.h"

#include <algorithm>

#include "data/UserGameData.h"
#include "monsters/MixingMonster.h"
#include "monsters/MonsterRules.h"
#include "tutorial/MenuLesson.h"

namespace emberlyn {

bool SelectOneMaterial::init(int targetId, const std::vector<int>& materialIds, int slotIndex) {
    targetId_ = targetId;
    materialIds_ = materialIds;
    // Pads short lists with 0, so that the clamped index below lies inside the list.
    materialIds_.resize(kMaxMixMaterials);
    slotIndex_ = std::clamp(slotIndex, 0, kMaxMixMaterials - 1);
    if (!initGridScreen({.titleKey = "Mix_Power_Up", .hasEmptyGrid = true})) return false;
    startLesson();
    return true;
}

bool SelectOneMaterial::canPick(const PlayerMonster& monster) const {
    const int id = monster.player_monster_id;
    // Ids in any slot are refused, even the one being refilled, so no monster enters a mix twice.
    return isSpare(monster) && id != targetId_ && std::ranges::count(materialIds_, id) == 0;
}

MonsterGridLook SelectOneMaterial::lookOf(const PlayerMonster& monster) const {
    return {.opacity = canPick(monster) ? 255 : kDimmed, .word = usingWord(monster)};
}

void SelectOneMaterial::onMonsterTapped(const PlayerMonster& monster) {
    if (!canPick(monster)) return showCard(monster);
    fillSlot(monster.player_monster_id);
}

void SelectOneMaterial::fillSlot(int playerMonsterId) {
    materialIds_[slotIndex_] = playerMonsterId;
    onBack();
}

void SelectOneMaterial::onBack() {
    replaceSceneWithAnimation(MixingMonster::scene(targetId_, materialIds_));
}

void SelectOneMaterial::startLesson() {
    const UserGameData& player = UserGameData::sharedInstance();
    if (player.tutorialStep != kMixLessonStep) return;

    const auto pick = std::ranges::find_if(
        player.monsters, [this](const PlayerMonster& monster) { return canPick(monster); });
    if (pick != player.monsters.end() && pointAtMonster(pick->player_monster_id)) {
        MenuLesson(this).say("Tutorial_4_Mix_Same_Element");
    }
}

}  // namespace emberlyn
