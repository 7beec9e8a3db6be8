/*
 * Reads another player's record, with the leader monster nested in it, and orders such records for
 * a list. comparatorFor turns a sort condition into one of the static comparators. Each of the
 * others compares one field and passes equal values on to sortByRarity, so a change there shifts
 * the ties of every order.
 */
#include "net/records/FriendRecords.h"

#include <array>

#include "net/JsonObject.h"

namespace emberlyn {

// The chain stops at the first key that fails, so a false result can leave the earlier fields new
// and the later ones old.
bool FriendAccepted::parse(const JsonObject& json) {
    return json.read("fd_player_id", fd_player_id) && json.read("fd_player_name", fd_player_name) &&
           json.read("fd_player_game_id", fd_player_game_id) &&
           json.read("fd_player_lvl", fd_player_lvl) &&
           json.readDate("fd_player_last_login", fd_player_last_login) &&
           json.read("fd_helper_type", fd_helper_type) && json.read("fd_quest_fpt", fd_quest_fpt) &&
           json.read("monsterInfo", monsterInfo);
}

FriendAccepted::Comparator FriendAccepted::comparatorFor(UserFriendListSort condition) {
    // The position in this table is the numeric value of the condition, so both must keep the same
    // order: value 2 gives sortByHp and value 10 gives sortByRarity.
    static constexpr std::array<Comparator, 11> kComparators = {
        sortByLastLogin, sortByFriendLevel, sortByHp,   sortByAtk,     sortByRcv,   sortByName,
        sortByLv,        sortByElement,     sortByCost, sortByFaction, sortByRarity};
    // The unsigned cast turns a negative value into a huge index, so the one comparison below
    // rejects both ends: -1 and 11 both give null.
    const auto index = static_cast<std::size_t>(condition);
    return index < kComparators.size() ? kComparators[index] : nullptr;
}

// The latest login comes first: a player last seen at 200 precedes one last seen at 100.
bool FriendAccepted::sortByLastLogin(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.fd_player_last_login == b.fd_player_last_login) return sortByRarity(a, b);
    return a.fd_player_last_login > b.fd_player_last_login;
}

bool FriendAccepted::sortByFriendLevel(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.fd_player_lvl == b.fd_player_lvl) return sortByRarity(a, b);
    return a.fd_player_lvl > b.fd_player_lvl;
}

// This and the following orders look at the player's leader monster, not at the player.
bool FriendAccepted::sortByHp(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.monsterInfo.hp == b.monsterInfo.hp) return sortByRarity(a, b);
    return a.monsterInfo.hp > b.monsterInfo.hp;
}

bool FriendAccepted::sortByAtk(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.monsterInfo.atk == b.monsterInfo.atk) return sortByRarity(a, b);
    return a.monsterInfo.atk > b.monsterInfo.atk;
}

bool FriendAccepted::sortByRcv(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.monsterInfo.rp == b.monsterInfo.rp) return sortByRarity(a, b);
    return a.monsterInfo.rp > b.monsterInfo.rp;
}

// Names rise where the stats fall. The comparison is by character code, so "Zed" comes before
// "ant".
bool FriendAccepted::sortByName(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.monsterInfo.name == b.monsterInfo.name) return sortByRarity(a, b);
    return a.monsterInfo.name < b.monsterInfo.name;
}

bool FriendAccepted::sortByLv(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.monsterInfo.lvl == b.monsterInfo.lvl) return sortByRarity(a, b);
    return a.monsterInfo.lvl > b.monsterInfo.lvl;
}

// Lower element ids come first, which puts monsters of the same main element next to each other,
// sorted by rarity within the group.
bool FriendAccepted::sortByElement(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.monsterInfo.element_main_id == b.monsterInfo.element_main_id) return sortByRarity(a, b);
    return a.monsterInfo.element_main_id < b.monsterInfo.element_main_id;
}

bool FriendAccepted::sortByCost(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.monsterInfo.cost == b.monsterInfo.cost) return sortByRarity(a, b);
    return a.monsterInfo.cost > b.monsterInfo.cost;
}

bool FriendAccepted::sortByFaction(const FriendAccepted& a, const FriendAccepted& b) {
    if (a.monsterInfo.faction_main_id == b.monsterInfo.faction_main_id) return sortByRarity(a, b);
    return a.monsterInfo.faction_main_id < b.monsterInfo.faction_main_id;
}

// This also breaks the ties of every other order.
bool FriendAccepted::sortByRarity(const FriendAccepted& a, const FriendAccepted& b) {
    const MonsterInfo& x = a.monsterInfo;
    const MonsterInfo& y = b.monsterInfo;
    // Higher rarity wins, then the lower monster id, then the higher level. Two records equal in
    // all three give false both ways round, as a strict ordering requires.
    if (x.rarity != y.rarity) return x.rarity > y.rarity;
    if (x.monster_id != y.monster_id) return x.monster_id < y.monster_id;
    return x.lvl > y.lvl;
}

}  // namespace emberlyn
