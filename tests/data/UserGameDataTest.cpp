#include "data/UserGameData.h"

#include <random>

#include "data/TextHelpers.h"
#include "support/StageTest.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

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
    std::erase_if(box,
                  [&](auto& other) { return other.player_monster_id == base.player_monster_id; });
    IntPairs picks;
    for (const int kind : base.evolutionMonsterMixInfo) {
        auto pick = box.end();
        for (auto it = box.begin(); it != box.end(); ++it) {
            if (it->monster_id != kind) continue;
            if (pick == box.end() || (pick->isInTeam && !it->isInTeam) ||
                (pick->isInTeam == it->isInTeam && pick->isLocked && !it->isLocked)) {
                pick = it;
            }
        }
        picks.emplace_back(kind, pick == box.end() ? 0 : pick->player_monster_id);
        if (pick != box.end()) box.erase(pick);
    }
    return picks;
}

class UserGameDataTest : public StageTest {
protected:
    std::vector<int> order() const {
        std::vector<int> ids;
        for (const PlayerMonster& owned : user.monsters) ids.push_back(owned.player_monster_id);
        return ids;
    }

    UserGameData& user = UserGameData::sharedInstance();
};

TEST_F(UserGameDataTest, MaterialsAreThoseThatAScanOfTheBoxWouldPick) {
    std::mt19937 random(1);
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
        user.lockedIds = locked;
        user.teams = {team};
        user.updateUserMonsterList(box);

        for (const PlayerMonster& owned : user.monsters) {
            const IntPairs expected = materialsByScanning(owned, user.monsters);
            ASSERT_EQ(owned.evolutionMaterials, expected);
            ASSERT_EQ(owned.canEvolve,
                      std::ranges::count(expected, 0, &std::pair<int, int>::second) == 0);
        }
    }
}

TEST_F(UserGameDataTest, LocksAndTeamsOutliveANewListAndRemovalsUpdateTheRest) {
    user.updateUserMonsterList({monster(1, 5), monster(2, 6), monster(3, 6)});
    user.updateUserTeamList(0, {{1, 0}});
    user.updateUserMonsterIsLockedStatus({3, 2, 2, 99}, true);
    EXPECT_THAT(user.lockedIds, ElementsAre(2, 3));

    user.updateUserMonsterList({monster(4, 7, {6}), monster(3, 6), monster(1, 5)});
    EXPECT_THAT(user.lockedIds, ElementsAre(3));
    EXPECT_TRUE(user.findUserMonster(1)->isInTeam);
    EXPECT_TRUE(user.findUserMonster(4)->canEvolve);
    user.updateUserMonsterIsLockedStatus(user.lockedIds, false);
    EXPECT_THAT(user.lockedIds, ElementsAre());

    user.removeUserMonsterByPlayerMonsterId({3, 99});
    EXPECT_EQ(user.getUserMonsterByPlayerMonsterId(3).player_monster_id, 0);
    EXPECT_FALSE(user.findUserMonster(4)->canEvolve);
    EXPECT_THAT(user.getUserMonsterMonsterIdList(), ElementsAre(5, 7));
}

TEST_F(UserGameDataTest, EverySortHasItsDirection) {
    // Monster and friend 2 are the larger in every respect.
    PlayerMonster big = monster(2, 2);
    big.hp = big.atk = big.rp = big.lvl = big.element_main_id = big.cost = big.faction_main_id =
        big.rarity = 9;
    big.name = "b";
    user.updateUserMonsterList({monster(1, 1), big});
    std::vector<FriendAccepted> friends(2);
    friends[0].fd_player_id = 1;
    friends[1].fd_player_id = friends[1].fd_player_lvl = friends[1].fd_player_last_login = 2;
    MonsterInfo& leader = friends[1].monsterInfo;
    leader.hp = leader.atk = leader.rp = leader.lvl = leader.element_main_id = leader.cost =
        leader.faction_main_id = leader.rarity = 9;
    leader.name = "b";
    user.updateUserFriendList(friends);

    std::vector<int> firstMonsters, firstFriends;
    for (int condition = 0; condition <= 11; ++condition) {
        user.updateSortMonsterCondition(static_cast<UserMonsterSortBy>(condition));
        user.updateSortFriendCondition(static_cast<UserFriendListSort>(condition));
        firstMonsters.push_back(order().front());
        firstFriends.push_back(user.friends.front().fd_player_id);
        EXPECT_EQ(user.findUserMonster(2)->hp, 9);
    }
    EXPECT_THAT(firstMonsters, ElementsAre(1, 2, 2, 2, 1, 2, 1, 2, 2, 2, 2, 2));
    EXPECT_THAT(firstFriends, ElementsAre(2, 2, 2, 2, 2, 1, 2, 1, 2, 1, 2, 2));
}

TEST_F(UserGameDataTest, TiesFallToRarityKindLevelAndTeamExceptThatCostPutsKindFirst) {
    std::vector box = {monster(1, 2), monster(2, 2), monster(3, 2), monster(4, 1), monster(5, 3)};
    box[2].lvl = 9;
    box[4].rarity = 9;
    user.teams = {{1}};
    user.updateUserMonsterList(box);

    user.updateSortMonsterCondition(UserMonsterSortBy::Hp);
    EXPECT_THAT(order(), ElementsAre(5, 4, 3, 2, 1));
    user.updateSortMonsterCondition(UserMonsterSortBy::Cost);
    EXPECT_THAT(order(), ElementsAre(4, 3, 2, 1, 5));
}

TEST_F(UserGameDataTest, AnyTeamCanBeOverCost) {
    std::vector box = {monster(1, 1), monster(2, 1)};
    box[0].cost = 20;
    box[1].cost = 31;
    user.updateUserMonsterList(box);
    user.updateUserTeamList(0, {{1, 0, 99}, {1, 2}});
    user.maxCost = 51;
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
    EXPECT_EQ(flagsAt(3), std::tuple(3, false, true));
    user.updateUserMonsterList({monster(1, 1)});
    user.teams = {{1, 2, 3, 4, 0}};
    EXPECT_EQ(flagsAt(4), std::tuple(4, false, true));
    user.monsters[0].exp = 1;
    EXPECT_EQ(flagsAt(4), std::tuple(4, false, false));
    EXPECT_EQ(flagsAt(3), std::tuple(3, true, true));
    UserGameData::isDisableTutorial = true;
    EXPECT_EQ(flagsAt(3), std::tuple(0, false, false));
}

}  // namespace
}  // namespace emberlyn
