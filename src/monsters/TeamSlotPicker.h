#pragma once

#include "monsters/MonsterGridScreen.h"
#include "monsters/MonsterRules.h"

namespace emberlyn {

/// Picks the monster for one slot of a team. It works on the team screen's copy of the teams, and
/// hands that back, changed or not, together with the page to show.
class TeamSlotPicker : public MonsterGridScreen {
protected:
    bool initPicker(int page, const Teams& teams, int teamIndex, int slotIndex, bool canEmptySlot);
    const TeamSlot& slot() const { return slot_; }

private:
    MonsterGridLook lookOf(const PlayerMonster& monster) const override;
    void onMonsterTapped(const PlayerMonster& monster) override;
    void onEmptyGridTapped() override { fillSlot(0); }
    void onBack() override;
    void fillSlot(int playerMonsterId);

    int page_ = 0;
    Teams teams_;
    int teamIndex_ = 0;
    int slotIndex_ = 0;
    TeamSlot slot_;
};

}  // namespace emberlyn
