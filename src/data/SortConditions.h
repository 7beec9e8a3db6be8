#pragma once

namespace emberlyn {

/// The orders of the monster box. The numbers are kept in the settings store.
enum class UserMonsterSortBy {
    CollectDate = 0,
    Hp = 1,
    Attack = 2,
    Recovery = 3,
    Name = 4,
    Level = 5,
    Element = 6,
    Cost = 7,
    Faction = 8,
    Rarity = 9,
};

/// The orders of a list of other players. The numbers are kept in the settings store.
enum class UserFriendListSort {
    LoginTime = 0,
    FriendLevel = 1,
    Hp = 2,
    Attack = 3,
    Recovery = 4,
    MonsterName = 5,
    MonsterLevel = 6,
    Element = 7,
    Cost = 8,
    Faction = 9,
    Rarity = 10,
};

/// The helper list offers the same orders as the friend list.
using GetQuestHelperListSort = UserFriendListSort;

}  // namespace emberlyn
