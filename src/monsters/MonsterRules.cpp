/*
 * Answers what an owned monster may be used for, reading the player's box from the shared
 * UserGameData. A TeamSlot adds up the cost of the other slots once, when it is built, and can
 * then judge many monsters against that sum. The two lesson checks combine these rules, so a
 * lesson is offered only when its action can be carried out.
 */
#include "monsters/MonsterRules.h"

#include <algorithm>

#include "data/Attribute.h"
#include "data/UserGameData.h"

namespace emberlyn {

bool canBeMixTarget(const PlayerMonster& monster) {
    const auto faction = static_cast<Faction>(monster.faction_main_id);
    return faction != Faction::Evolve && faction != Faction::Mix;
}

std::vector<int> rareAmong(std::vector<int> playerMonsterIds) {
    constexpr int kHighestCommonRarity = 2;
    // Ids that the player does not own are dropped too. Rarities 1, 2, 3 and 5 leave the last two.
    std::erase_if(playerMonsterIds, [](int id) {
        const PlayerMonster* monster = UserGameData::sharedInstance().findUserMonster(id);
        return !monster || monster->rarity <= kHighestCommonRarity;
    });
    return playerMonsterIds;
}

TeamSlot::TeamSlot(const std::vector<int>& team, int slotIndex) : team_(team) {
    for (int slot = 0; slot < std::ssize(team); ++slot) {
        const PlayerMonster* member = UserGameData::sharedInstance().findUserMonster(team[slot]);
        // The slot's present member would be replaced, so its cost must not count: costs 10, 20
        // and 30 with slot 1 to fill give 40.
        if (member && slot != slotIndex) otherSlotsCost_ += member->cost;
    }
}

bool TeamSlot::hasMember(const PlayerMonster& monster) const {
    return std::ranges::count(team_, monster.player_monster_id) > 0;
}

bool TeamSlot::isTooCostly(const PlayerMonster& monster) const {
    return otherSlotsCost_ + monster.cost > UserGameData::sharedInstance().maxCost;
}

const PlayerMonster* TeamSlot::firstCandidate() const {
    for (const PlayerMonster& monster : UserGameData::sharedInstance().monsters) {
        if (accepts(monster)) return &monster;
    }
    return nullptr;
}

bool canTakeTeamLesson(const Teams& teams) {
    constexpr int kLastSlot = kTeamSize - 1;
    return !teams.empty() && std::ssize(teams[0]) >= kTeamSize && teams[0][kLastSlot] == 0 &&
           TeamSlot(teams[0], kLastSlot).firstCandidate();
}

const PlayerMonster* mixLessonTarget() {
    const PlayerMonster* best = nullptr;
    for (const PlayerMonster& monster : UserGameData::sharedInstance().monsters) {
        if (!canBeMixTarget(monster)) continue;
        // On equal dates and rarities the one met first in the box stays.
        if (!best || monster.cdate < best->cdate ||
            (monster.cdate == best->cdate && monster.rarity > best->rarity)) {
            best = &monster;
        }
    }
    return best;
}

bool canTakeMixLesson() {
    const UserGameData& player = UserGameData::sharedInstance();
    const PlayerMonster* target = mixLessonTarget();
    return target && player.gold >= mixPricePerMaterial(*target) &&
           std::ranges::any_of(player.monsters, [target](const PlayerMonster& monster) {
               // Comparing addresses works because the target points into this same list. Coins
               // for one material are enough: 700 at level 7.
               return &monster != target && isSpare(monster);
           });
}

}  // namespace emberlyn
