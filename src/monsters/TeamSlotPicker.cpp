/*
 * Lets the player choose who fills one slot of a team. The edit goes into a private copy of all
 * teams, which every way out through onBack passes to the team screen. The slot's own rule decides
 * both how a monster looks and whether a tap picks it or shows its card.
 */
#include "monsters/TeamSlotPicker.h"

#include "monsters/MonsterTeam.h"
#include "monsters/StatusBarShade.h"
#include "ui/StatusBar.h"

namespace emberlyn {

bool TeamSlotPicker::initPicker(int page, const Teams& teams, int teamIndex, int slotIndex,
                                bool canEmptySlot) {
    if (teamIndex < 0 || teamIndex >= std::ssize(teams)) return false;
    if (slotIndex < 0 || slotIndex >= std::ssize(teams[teamIndex])) return false;
    page_ = page;
    teams_ = teams;
    teamIndex_ = teamIndex;
    slotIndex_ = slotIndex;
    // Set before the grid is built, since lookOf depends on it.
    slot_ = TeamSlot(teams[teamIndex], slotIndex);

    if (!initGridScreen({.titleKey = "Edit_Team", .hasEmptyGrid = canEmptySlot})) return false;
    // Leaving by the status bar would lose the edits.
    StatusBarShade::cover(statusBar());
    return true;
}

MonsterGridLook TeamSlotPicker::lookOf(const PlayerMonster& monster) const {
    using Word = MonsterGridLook::Word;
    if (slot_.accepts(monster)) return {};
    // Membership is tested first, so a refused monster that is already in the team never shows as
    // over cost.
    return {.opacity = kDimmed, .word = slot_.hasMember(monster) ? Word::Using : Word::OverCost};
}

void TeamSlotPicker::onMonsterTapped(const PlayerMonster& monster) {
    if (!slot_.accepts(monster)) return showCard(monster);
    fillSlot(monster.player_monster_id);
}

void TeamSlotPicker::fillSlot(int playerMonsterId) {
    teams_[teamIndex_][slotIndex_] = playerMonsterId;
    onBack();
}

void TeamSlotPicker::onBack() {
    replaceSceneWithAnimation(MonsterTeam::scene(false, page_, teams_));
}

}  // namespace emberlyn
