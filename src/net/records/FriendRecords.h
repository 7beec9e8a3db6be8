#pragma once

#include <cstdint>
#include <string>

#include "data/SortConditions.h"
#include "net/records/MonsterRecords.h"

namespace emberlyn {

/// Another player: a friend, one who asks to be, or a search result.
struct FriendAccepted : APIObject {
    bool parse(const JsonObject& json) override;

    bool isFriend() const { return fd_helper_type == 1; }

    using Comparator = bool (*)(const FriendAccepted&, const FriendAccepted&);
    /// Null for a value that names no order.
    static Comparator comparatorFor(UserFriendListSort condition);
    static bool sortByLastLogin(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByFriendLevel(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByHp(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByAtk(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByRcv(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByName(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByLv(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByElement(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByCost(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByFaction(const FriendAccepted& a, const FriendAccepted& b);
    static bool sortByRarity(const FriendAccepted& a, const FriendAccepted& b);

    int fd_player_id = 0;
    std::string fd_player_name;
    int fd_player_game_id = 0;
    int fd_player_lvl = 0;
    std::int64_t fd_player_last_login = 0;
    int fd_helper_type = 0;
    int fd_quest_fpt = 0;  ///< The friend points for taking this player as helper.
    MonsterInfo monsterInfo;
};

/// A player offered as helper for a quest, with the keys and the orders of a friend.
struct QuestHelper final : FriendAccepted {};

}  // namespace emberlyn
