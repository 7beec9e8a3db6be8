/*
 * Opens the slot picker with the empty grid allowed and, during the team lesson, points at the
 * slot's first candidate if there is one.
 */
#include "monsters/SelectTeammate.h"

#include "data/UserGameData.h"

namespace emberlyn {

bool SelectTeammate::init(int page, const Teams& teams, int teamIndex, int slotIndex) {
    if (!initPicker(page, teams, teamIndex, slotIndex, true)) return false;
    if (UserGameData::sharedInstance().tutorialStep == kTeamLessonStep) {
        if (const PlayerMonster* pick = slot().firstCandidate()) {
            pointAtMonster(pick->player_monster_id);
        }
    }
    return true;
}

}  // namespace emberlyn
