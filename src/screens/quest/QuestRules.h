#pragma once

#include <vector>

#include "net/records/QuestRecords.h"

namespace emberlyn {

struct PlayerMonster;

/// Whether an owned monster or a helper's may take part in the mission.
template <class AnyMonster>
bool meetsConditions(const AnyMonster& monster, const QuestMission& mission) {
    const auto is = [](int value, int required) { return required == 0 || value == required; };
    const auto atMost = [](int value, int limit) { return limit == 0 || value <= limit; };
    return is(monster.faction_main_id, mission.require_team_faction) &&
           is(monster.element_main_id, mission.require_team_element) &&
           atMost(monster.rarity, mission.require_team_max_rarity) &&
           atMost(monster.lvl, mission.require_team_max_lvl);
}

/// Whether every member may take part, and their summed cost is allowed. Empty slots do not count.
bool teamMeetsConditions(const std::vector<PlayerMonster>& members, const QuestMission& mission);

/// The area that follows in the order, which wraps round; 0 for an area that is not in it.
int nextAreaId(const std::vector<int>& order, int areaId);

}  // namespace emberlyn
