/*
 * Checks the player's shared data: the box of monsters with its locks, teams and evolution
 * materials, the orders of the monster, friend and helper lists, the cost limit and the lesson
 * flags. Tests put records into the shared instance and then call an update method, which derives
 * flags and order from locks, teams and sort condition; so those are set first. Materials are
 * compared with a simple scan, and orders with tables of one row per condition.
 */
#include "data/UserGameData.h"

#include <random>

#include "data/TextHelpers.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

// The creation date follows the id, and everything not set here keeps its default, so test
// monsters differ only where a test makes them differ.
PlayerMonster monster(int id, int kind, std::vector<int> materials = {}) {
    PlayerMonster result;
    result.player_monster_id = id;
    result.monster_id = kind;
    result.cdate = id;
    result.evolutionMonsterMixInfo = std::move(materials);
    return result;
}

/// The rule for picking materials in its plainest form, which scans the whole box for each.
IntPairs materialsByScanning(const PlayerMonster& base, std::vector<PlayerMonster> box) {
    // A monster cannot be its own material. The box is a copy, so removing from it leaves the
    // player's list alone.
    std::erase_if(box,
                  [&](auto& other) { return other.player_monster_id == base.player_monster_id; });
    IntPairs picks;
    for (const int kind : base.evolutionMonsterMixInfo) {
        auto pick = box.end();
        for (auto it = box.begin(); it != box.end(); ++it) {
            if (it->monster_id != kind) continue;
            // Out of a team beats in a team, and only between equals does unlocked beat locked: a
            // locked monster outside the teams is taken before an unlocked one inside. A full tie
            // keeps the one found first, so the box's order matters.
            if (pick == box.end() || (pick->isInTeam && !it->isInTeam) ||
                (pick->isInTeam == it->isInTeam && pick->isLocked && !it->isLocked)) {
                pick = it;
            }
        }
        // Id 0 records that no monster of this kind is left. The id is read before the erase,
        // which makes the iterator invalid.
        picks.emplace_back(kind, pick == box.end() ? 0 : pick->player_monster_id);
        // A picked monster is used up, so a recipe that names a kind twice needs two of them.
        if (pick != box.end()) box.erase(pick);
    }
    return picks;
}

/// One order of a list: the values that its field takes in the order that the sort must give.
/// The rows are alike in every other field.
template <class Record, class Condition>
struct SortCase {
    Condition condition;
    void (*set)(Record&, int);
    // For {3, 2, 1} the first row gets 3 and must come first, which describes a descending order.
    std::vector<int> values;
};

/// A condition that names no order.
constexpr int kNoOrder = 99;

std::string nameOf(int value) {
    // 1, 2 and 3 become "b", "c" and "d", so names sort like their numbers.
    return std::string(1, static_cast<char>('a' + value));
}

using By = UserMonsterSortBy;
// Date, name and element ascend; the others put the highest value first.
const std::vector<SortCase<PlayerMonster, By>> kMonsterOrders = {
    {By::CollectDate, [](PlayerMonster& m, int v) { m.cdate = v; }, {1, 2, 3}},
    {By::Hp, [](PlayerMonster& m, int v) { m.hp = v; }, {3, 2, 1}},
    {By::Attack, [](PlayerMonster& m, int v) { m.atk = v; }, {3, 2, 1}},
    {By::Recovery, [](PlayerMonster& m, int v) { m.rp = v; }, {3, 2, 1}},
    {By::Name, [](PlayerMonster& m, int v) { m.name = nameOf(v); }, {1, 2, 3}},
    {By::Level, [](PlayerMonster& m, int v) { m.lvl = v; }, {3, 2, 1}},
    {By::Element, [](PlayerMonster& m, int v) { m.element_main_id = v; }, {1, 2, 3}},
    {By::Cost, [](PlayerMonster& m, int v) { m.cost = v; }, {3, 2, 1}},
    {By::Faction, [](PlayerMonster& m, int v) { m.faction_main_id = v; }, {3, 2, 1}},
    {By::Rarity, [](PlayerMonster& m, int v) { m.rarity = v; }, {3, 2, 1}},
};

// The faction goes the other way for other players' leaders.
using FriendsBy = UserFriendListSort;
// Monster fields are set on the leader inside the record, login time and friend level on the
// friend. The monster's name, element and faction ascend, the rest descend.
const std::vector<SortCase<FriendAccepted, FriendsBy>> kFriendOrders = {
    {FriendsBy::LoginTime, [](FriendAccepted& f, int v) { f.fd_player_last_login = v; }, {3, 2, 1}},
    {FriendsBy::FriendLevel, [](FriendAccepted& f, int v) { f.fd_player_lvl = v; }, {3, 2, 1}},
    {FriendsBy::Hp, [](FriendAccepted& f, int v) { f.monsterInfo.hp = v; }, {3, 2, 1}},
    {FriendsBy::Attack, [](FriendAccepted& f, int v) { f.monsterInfo.atk = v; }, {3, 2, 1}},
    {FriendsBy::Recovery, [](FriendAccepted& f, int v) { f.monsterInfo.rp = v; }, {3, 2, 1}},
    {FriendsBy::MonsterName,
     [](FriendAccepted& f, int v) { f.monsterInfo.name = nameOf(v); },
     {1, 2, 3}},
    {FriendsBy::MonsterLevel, [](FriendAccepted& f, int v) { f.monsterInfo.lvl = v; }, {3, 2, 1}},
    {FriendsBy::Element,
     [](FriendAccepted& f, int v) { f.monsterInfo.element_main_id = v; },
     {1, 2, 3}},
    {FriendsBy::Cost, [](FriendAccepted& f, int v) { f.monsterInfo.cost = v; }, {3, 2, 1}},
    {FriendsBy::Faction,
     [](FriendAccepted& f, int v) { f.monsterInfo.faction_main_id = v; },
     {1, 2, 3}},
    {FriendsBy::Rarity, [](FriendAccepted& f, int v) { f.monsterInfo.rarity = v; }, {3, 2, 1}},
};

class UserGameDataTest : public StageTest {
protected:
    // The ids in the list's present order, which is what the sorting tests compare.
    std::vector<int> order() const {
        std::vector<int> ids;
        for (const PlayerMonster& owned : user.monsters) ids.push_back(owned.player_monster_id);
        return ids;
    }

    UserGameData& user = UserGameData::sharedInstance();
};

TEST_F(UserGameDataTest, MaterialsAreThoseThatAScanOfTheBoxWouldPick) {
    // The fixed seed gives the same boxes in each run, so a failure can be repeated.
    std::mt19937 random(1);
    // Twelve monsters share four kinds, so recipes often compete for the same kind and some find
    // too few.
    const auto kind = [&] { return static_cast<int>(random() % 4 + 1); };
    for (int round = 0; round < 100; ++round) {
        std::vector<PlayerMonster> box;
        std::vector<int> team, locked;
        for (int id = 1; id <= 12; ++id) {
            box.push_back(monster(id, kind(), std::vector<int>(random() % 5)));
            std::ranges::generate(box.back().evolutionMonsterMixInfo, kind);
            if (random() % 2) team.push_back(id);
            if (random() % 2) locked.push_back(id);
        }
        // Locks and teams go in before the box, because updating the list marks each monster from
        // them.
        user.lockedIds = locked;
        user.teams = {team};
        user.updateUserMonsterList(box);

        for (const PlayerMonster& owned : user.monsters) {
            // Scans the player's list and not the local box: only the former carries the lock and
            // team marks, and its order decides ties.
            const IntPairs expected = materialsByScanning(owned, user.monsters);
            ASSERT_EQ(owned.evolutionMaterials, expected);
            // One missing material is enough to forbid evolution. A monster with no recipe has
            // nothing missing and counts as able to evolve.
            ASSERT_EQ(owned.canEvolve,
                      std::ranges::count(expected, 0, &std::pair<int, int>::second) == 0);
        }
    }
}

TEST_F(UserGameDataTest, LocksAndTeamsOutliveANewListAndRemovalsUpdateTheRest) {
    user.updateUserMonsterList({monster(1, 5), monster(2, 6), monster(3, 6)});
    // The 0 is an empty slot of the team.
    user.updateUserTeamList(0, {{1, 0}});
    // The repeated 2 is stored once, the unknown 99 is ignored, and the ids end up in ascending
    // order.
    user.updateUserMonsterIsLockedStatus({3, 2, 2, 99}, true);
    EXPECT_THAT(user.lockedIds, ElementsAre(2, 3));

    user.updateUserMonsterList({monster(4, 7, {6}), monster(3, 6), monster(1, 5)});
    // Monster 2 is gone from the new list, and its lock goes with it.
    EXPECT_THAT(user.lockedIds, ElementsAre(3));
    EXPECT_TRUE(user.findUserMonster(1)->isInTeam);
    // The only monster of kind 6 is locked, so a lock makes a material less preferred but does not
    // rule it out.
    EXPECT_TRUE(user.findUserMonster(4)->canEvolve);
    // The argument is the very list that the call empties, so the method has to cope with its
    // input changing underneath.
    user.updateUserMonsterIsLockedStatus(user.lockedIds, false);
    EXPECT_THAT(user.lockedIds, ElementsAre());

    user.removeUserMonsterByPlayerMonsterId({3, 99});
    // A lookup by value answers an unknown id with a record whose id is 0.
    EXPECT_EQ(user.getUserMonsterByPlayerMonsterId(3).player_monster_id, 0);
    // Removing monster 3 took away the only material, so the flags of those that remain must be
    // worked out again.
    EXPECT_FALSE(user.findUserMonster(4)->canEvolve);
    EXPECT_THAT(user.getUserMonsterMonsterIdList(), ElementsAre(5, 7));
}

TEST_F(UserGameDataTest, EachOrderGoesByItsOwnFieldInItsOwnDirection) {
    // Runs one table of orders against any list. The callback builds the rows, sorts them by the
    // condition and returns their ids. Row 0 has id 1 and the first value, so a correct order
    // always reads 1, 2, 3.
    const auto expectOrders = [](const auto& orders, auto sort) {
        for (const auto& [condition, set, values] : orders) {
            SCOPED_TRACE(static_cast<int>(condition));
            // Given in reverse, so that a sort by another field, or the other way, keeps them so.
            std::vector<int> reversed;
            // The signed counter can pass below 0 and end the loop. With three values the rows
            // come as 2, 1, 0, so the ids start as 3, 2, 1.
            for (int row = std::ssize(values) - 1; row >= 0; --row) reversed.push_back(row);
            EXPECT_THAT(sort(decltype(condition)(kNoOrder), reversed, set, values),
                        ElementsAre(3, 2, 1));
            EXPECT_THAT(sort(condition, reversed, set, values), ElementsAre(1, 2, 3));
        }
    };
    expectOrders(kMonsterOrders, [&](By condition, const std::vector<int>& rows, auto set,
                                     const std::vector<int>& values) {
        // Clears the condition left by the previous case, which would otherwise sort the new box
        // as soon as it is stored.
        user.updateSortMonsterCondition(By(kNoOrder));
        std::vector<PlayerMonster> box;
        for (const int row : rows) {
            box.emplace_back().player_monster_id = row + 1;
            set(box.back(), values[row]);
        }
        user.updateUserMonsterList(box);
        user.updateSortMonsterCondition(condition);
        // The index by id follows the new order.
        for (const int row : rows) {
            EXPECT_EQ(user.findUserMonster(row + 1)->player_monster_id, row + 1);
        }
        return order();
    });
    expectOrders(kFriendOrders, [&](FriendsBy condition, const std::vector<int>& rows, auto set,
                                    const std::vector<int>& values) {
        // As with the monsters, the earlier condition must be gone before the new friends are
        // stored.
        user.updateSortFriendCondition(FriendsBy(kNoOrder));
        std::vector<FriendAccepted> friends;
        for (const int row : rows) {
            friends.emplace_back().fd_player_id = row + 1;
            set(friends.back(), values[row]);
        }
        user.updateUserFriendList(friends);
        user.updateSortFriendCondition(condition);
        std::vector<int> ids;
        for (const FriendAccepted& other : user.friends) ids.push_back(other.fd_player_id);
        return ids;
    });
    // The helper list keeps the orders of the friend list.
    expectOrders(kFriendOrders, [](FriendsBy condition, const std::vector<int>& rows, auto set,
                                   const std::vector<int>& values) {
        std::vector<QuestHelper> helpers;
        for (const int row : rows) {
            helpers.emplace_back().fd_player_id = row + 1;
            set(helpers.back(), values[row]);
        }
        // No comparator comes back for a condition that names no order, and then the rows stay as
        // given. The sort is stable, so equal helpers would keep their places too.
        const auto before = QuestHelper::comparatorFor(condition);
        if (before) std::ranges::stable_sort(helpers, before);
        std::vector<int> ids;
        for (const QuestHelper& helper : helpers) ids.push_back(helper.fd_player_id);
        return ids;
    });
}

TEST_F(UserGameDataTest, TiesFallToRarityKindLevelAndTeamExceptThatCostPutsKindFirst) {
    // Each monster is placed by one rule: 5 by its rarity, 4 by its lower kind, 3 by its level,
    // and 2 comes before 1 because 1 is in a team.
    std::vector box = {monster(1, 2), monster(2, 2), monster(3, 2), monster(4, 1), monster(5, 3)};
    box[2].lvl = 9;
    box[4].rarity = 9;
    user.teams = {{1}};
    user.updateUserMonsterList(box);

    user.updateSortMonsterCondition(UserMonsterSortBy::Hp);
    EXPECT_THAT(order(), ElementsAre(5, 4, 3, 2, 1));
    user.updateSortMonsterCondition(UserMonsterSortBy::Cost);
    // By cost the kind comes before the rarity, so 4 of kind 1 leads and 5 of kind 3 goes last in
    // spite of its rarity. Within kind 2 the order stays 3, 2, 1.
    EXPECT_THAT(order(), ElementsAre(4, 3, 2, 1, 5));
}

TEST_F(UserGameDataTest, AnyTeamCanBeOverCost) {
    std::vector box = {monster(1, 1), monster(2, 1)};
    box[0].cost = 20;
    box[1].cost = 31;
    user.updateUserMonsterList(box);
    // The first team costs 20, as the empty slot and the unknown 99 add nothing; the second costs
    // 20 + 31 = 51.
    user.updateUserTeamList(0, {{1, 0, 99}, {1, 2}});
    user.maxCost = 51;
    // Reaching the limit is allowed; only more than the limit is over cost. At 50 the second team
    // alone is enough.
    EXPECT_FALSE(UserGameData::isOverCost());
    user.maxCost = 50;
    EXPECT_TRUE(UserGameData::isOverCost());
}

TEST_F(UserGameDataTest, LessonFlags) {
    const auto flagsAt = [&](int progress) {
        user.updateTutorialProgress(progress);
        return std::tuple(user.tutorialStep, user.shouldShowTeamEditTutorial,
                          user.shouldShowMixTutorial);
    };
    // At this point the test has given the player neither a monster nor a team, and the team
    // lesson stays off.
    EXPECT_EQ(flagsAt(3), std::tuple(3, false, true));
    user.updateUserMonsterList({monster(1, 1)});
    user.teams = {{1, 2, 3, 4, 0}};
    EXPECT_EQ(flagsAt(4), std::tuple(4, false, true));
    // At step 4 the mixing lesson ends once a monster has gained experience; at step 3 it stays on
    // regardless.
    user.monsters[0].exp = 1;
    EXPECT_EQ(flagsAt(4), std::tuple(4, false, false));
    EXPECT_EQ(flagsAt(3), std::tuple(3, true, true));
    UserGameData::isDisableTutorial = true;
    // The switch overrides the progress passed in: the step reads 0 and both lessons are off.
    EXPECT_EQ(flagsAt(3), std::tuple(0, false, false));
}

}  // namespace
}  // namespace emberlyn
