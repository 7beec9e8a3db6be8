#pragma once

#include <vector>

#include "net/records/MonsterRecords.h"

namespace emberlyn {

// What may be done with an owned monster, and whether the lessons that depend on it can be taken.
// Ids are player monster ids; 0, or one that the player does not own, is an empty slot.

inline constexpr int kTeamSize = 5;
inline constexpr int kMaxMixMaterials = 5;
inline constexpr int kTeamLessonStep = 3;
inline constexpr int kMixLessonStep = 4;

/// Whether the monster may be fed to another or sold.
inline bool isSpare(const PlayerMonster& monster) {
    return !monster.isInTeam && !monster.isLocked;
}
/// The two factions that exist only as materials cannot grow.
bool canBeMixTarget(const PlayerMonster& monster);
/// The coins that each material of a mix costs.
inline int mixPricePerMaterial(const PlayerMonster& target) {
    return 100 * target.lvl;
}

/// Those that are too rare to be given up without a warning.
std::vector<int> rareAmong(std::vector<int> playerMonsterIds);
/// That warning's buttons are tagged the other way round.
inline constexpr int kRareWarningAccepted = 0;

/// One slot of a team, as seen by a monster that would like to fill it.
class TeamSlot final {
public:
    TeamSlot() = default;
    TeamSlot(const std::vector<int>& team, int slotIndex);

    /// Whether the monster is in the team, even in this very slot.
    bool hasMember(const PlayerMonster& monster) const;
    bool isTooCostly(const PlayerMonster& monster) const;
    bool accepts(const PlayerMonster& monster) const {
        return !hasMember(monster) && !isTooCostly(monster);
    }
    /// The first monster of the box that the slot accepts, or null.
    const PlayerMonster* firstCandidate() const;

private:
    std::vector<int> team_;
    int otherSlotsCost_ = 0;
};

/// Whether the first team's last slot is empty and some monster fits into it.
bool canTakeTeamLesson(const Teams& teams);
/// The earliest monster that can be powered up, the rarer one on equal dates; or null.
const PlayerMonster* mixLessonTarget();
/// Whether there is such a monster, a material for it, and the coins to mix them.
bool canTakeMixLesson();

}  // namespace emberlyn
