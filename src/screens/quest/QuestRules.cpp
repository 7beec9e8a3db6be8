/*
 * Decides whether a whole team may enter a mission, and which area follows another in a given
 * order.
 */
#include "screens/quest/QuestRules.h"

#include "net/records/MonsterRecords.h"

namespace emberlyn {

bool teamMeetsConditions(const std::vector<PlayerMonster>& members, const QuestMission& mission) {
    int cost = 0;
    for (const PlayerMonster& member : members) {
        if (member.monster_id == 0) continue;
        if (!meetsConditions(member, mission)) return false;
        cost += member.cost;
    }
    // A limit of 0 or less means no limit, and a cost equal to the limit still passes.
    return mission.require_team_max_cost <= 0 || cost <= mission.require_team_max_cost;
}

int nextAreaId(const std::vector<int>& order, int areaId) {
    // Here i is the index plus one: in {4, 7, 9}, area 9 gives i = 3, and 3 % 3 = 0 wraps to 4.
    for (std::size_t i = order.size(); i > 0; --i) {
        if (order[i - 1] == areaId) return order[i % order.size()];
    }
    return 0;
}

}  // namespace emberlyn
