/*
 * Follows battles from the mission list to the reward: what a win pays, when missions open and
 * close, how stamina returns and how the tutorial advances. start begins a battle, complete
 * reports its end, and win does both. The server refuses a report that does not match the battle
 * under way. Closed missions are different: they are answered normally, with mission_expired set.
 * Time is moved by hand, so limits can be checked to the second.
 */
#include <algorithm>
#include <set>

#include "local_server/ServerTest.h"

namespace emberlyn::local_server {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Quests : public ServerTest {
public:
    // Gives the mission as the list shows it now, or nothing when it is not offered at this hour.
    std::optional<QuestMission> listed(Place place) const {
        for (const auto& mission : send<GetQuestMissionList>(id, place.area).questMissionList) {
            if (mission.mission_id == place.mission) return mission;
        }
        return std::nullopt;
    }

    // Asks for the tasks, the helpers and a battle in turn. Each must say that the mission has
    // expired, and the account must be the same afterwards, with no stamina taken.
    void expectExpired(Place place) const {
        const AccountState before = state();
        EXPECT_EQ(send<GetQuestTaskList>(id, place.area, place.mission).mission_expired, 1);
        EXPECT_EQ(
            send<GetQuestHelperList>(id, place.area, place.mission, place.task).mission_expired, 1);
        EXPECT_EQ(start(place).mission_expired, 1);
        EXPECT_TRUE(state() == before);
    }
};

TEST_F(Quests, AWinGivesWhatTheBattleShowedExactlyOnce) {
    // Built once, so that the very same report can be sent before a battle, after it and again.
    const std::string report = CompleteQuest::getAPI(id, 4, 41, 411, "", "");
    expectRefused(report);
    int captures = 0;
    for (int i = 0; i < 5; ++i) {
        const AccountState before = state();
        const auto battle = start();
        // The battle under way is 411, so a report for 412 is refused without ending it.
        expectRefused(CompleteQuest::getAPI(id, 4, 41, 412, "", ""));
        int gold = 0;
        std::vector<int> kinds;
        for (const auto& wave : battle.startQuestList) {
            for (const auto& enemy : wave.roundList) {
                gold += enemy.drop.gold;
                if (enemy.drop.monster_id != 0) kinds.push_back(enemy.drop.monster_id);
            }
        }
        const std::string answer = post(report);
        // A report sent again, as after a lost connection, gets the same answer. complete asks a
        // third time, yet the checks below find gold and monsters added only once.
        EXPECT_EQ(post(report), answer);
        const auto reward = complete().win_reward;
        EXPECT_EQ(reward.exp, battle.drop_exp);
        EXPECT_EQ(reward.monster_id, kinds);
        EXPECT_EQ(state().wallet.gold, before.wallet.gold + gold);
        EXPECT_THAT(state().monsterIds, SizeIs(before.monsterIds.size() + kinds.size()));
        captures += std::ssize(kinds);
    }
    // Without a single capture in five battles, the checks on monsters would have compared only
    // empty lists.
    EXPECT_GT(captures, 0);
}

TEST_F(Quests, ClearingAMissionFirstGivesAGem) {
    std::vector<int> gems;
    for (const int task : {411, 413, 411, 412, 412}) {
        gems.push_back(win({4, 41, task}).win_reward.mission_gem);
    }
    // The mission has three tasks. Winning 411 again counts for nothing, so the gem comes with the
    // fourth win, when 412 completes the set, and not with the fifth.
    EXPECT_THAT(gems, ElementsAre(0, 0, 0, 1, 0));
    EXPECT_EQ(state().wallet.gems, 1);
    EXPECT_EQ(listed(kFirstTask)->mission_cleared, 1);
    EXPECT_EQ(send<GetQuestTaskList>(id, 4, 41).questTaskList.at(0).task_cleared, 1);
    EXPECT_EQ(send<GetQuestAreaList>(id).questAreaList.at(0).area_cleared, 0);
}

TEST_F(Quests, EveryWinIsClearedTheTutorialsToo) {
    // On a data folder, so that the server can be started again on it.
    server.reset();
    server = LocalServer::start({.dataDir = folder / "server", .seed = 1, .forTests = true});
    endpoint = server->endpoint();
    playAs(server->createAccount({.tutorialProgress = 5}));
    // Progress 5 is the last lesson, and winning it ends the tutorial at 0. It has to mark task
    // 411 as cleared like an ordinary win.
    EXPECT_EQ(win().tutorial_progress, 0);
    EXPECT_EQ(send<GetQuestTaskList>(id, 4, 41).questTaskList.at(0).task_cleared, 1);

    server->setLevel(account.playerId, 10);
    for (const Place place : std::vector<Place>{
             {4, 41, 412}, {4, 41, 413}, {4, 42, 421}, {4, 42, 422}, {4, 43, 431}, {4, 43, 432}}) {
        win(place);
    }
    // The old server has to be gone first: a plain assignment would start the new one on the
    // folder while the old one still had it open. The endpoint is then read again, as it belongs
    // to the new server.
    server.reset();
    server = LocalServer::start({.dataDir = folder / "server", .seed = 1, .forTests = true});
    endpoint = server->endpoint();

    std::vector<int> tasks, missions, areas;
    for (const auto& mission : send<GetQuestMissionList>(id, 4).questMissionList) {
        missions.push_back(mission.mission_cleared);
        for (const auto& task : send<GetQuestTaskList>(id, 4, mission.mission_id).questTaskList) {
            tasks.push_back(task.task_cleared);
        }
    }
    for (const auto& area : send<GetQuestAreaList>(id).questAreaList) {
        areas.push_back(area.area_cleared);
    }
    // Three tasks in mission 41 and two each in 42 and 43 make seven. Clearing them completes the
    // three missions and the first of nine areas.
    EXPECT_THAT(tasks, ElementsAre(1, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(missions, ElementsAre(1, 1, 1));
    EXPECT_THAT(areas, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(Quests, StaminaReturnsEveryTenMinutesAndOnALevelUp) {
    server->advanceTime(kHour + 7);
    const auto fromFull = start();
    EXPECT_EQ(fromFull.player_sp, 17);
    // The bar was full, so the hour that passed earned nothing, and the timer starts only now, as
    // 20 falls to 17.
    EXPECT_EQ(fromFull.player_sp_timer, server->now());

    server->setStamina(account.playerId, 2);
    server->advanceTime(599);
    expectRefused(startRequest(kFirstTask));
    // After 610 seconds one point has returned, at 600, making 2 + 1 = 3, the price of the battle.
    // The 10 seconds left over are kept towards the next point, so the timer lies 10 seconds back.
    server->advanceTime(11);
    const auto battle = start();
    EXPECT_EQ(battle.player_sp, 0);
    EXPECT_EQ(battle.player_sp_timer, server->now() - 10);

    const auto info = complete().playerInfo;
    EXPECT_GT(info.lvl, 1);
    EXPECT_EQ(info.sp, info.max_sp);
}

TEST_F(Quests, AContinueCostsAGemDuringABattle) {
    const std::string request = ContinueQuest::getAPI(id, 4, 41, 411);
    server->setWallet(account.playerId, {.gems = 1});
    expectRefused(request);
    start();
    send<ContinueQuest>(id, 4, 41, 411);
    EXPECT_EQ(state().wallet.gems, 0);
    // The battle still goes on, but its player has no gem left. The first refusal had the opposite
    // cause: a gem, but no battle.
    expectRefused(request);
}

TEST_F(Quests, ATimedMissionClosesButLetsItsBattleEnd) {
    const Place day{1, 12, 121};
    const Place night{1, 13, 131};
    EXPECT_EQ(listed(day)->mission_edate, kStart + 6 * kHour);
    EXPECT_FALSE(listed(night));
    start(day);

    // The end time itself is already too late to start. The battle begun earlier can still be
    // completed, so the failed start inside expectExpired must not have replaced it.
    server->advanceTime(6 * kHour);
    expectExpired(day);
    complete(day);
    server->advanceTime(7 * kHour);
    EXPECT_EQ(listed(night)->mission_edate, kStart + 18 * kHour);
}

TEST_F(Quests, APricedMissionIsOpenForAWhileAfterItIsBought) {
    const Place vault{1, 14, 141};
    const std::string buy = PurchaseMission::getAPI(id, vault.area, vault.mission);
    const auto locked = listed(vault).value();
    ASSERT_TRUE(locked.hasPrice);
    expectExpired(vault);
    server->setWallet(account.playerId, {.gold = locked.price});
    // The gold is exactly enough, so it is the level that stands in the way.
    expectRefused(buy);

    server->setLevel(account.playerId, 6);
    // Buying again while the mission is open succeeds and costs nothing; a second charge would be
    // refused, because the first took all the gold. The purchase answers with the mission list,
    // which is why it is read as one.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ask<GetQuestMissionList>(buy).questMissionList.at(2).price_unlock_status, 1);
    }
    EXPECT_EQ(state().wallet.gold, 0);
    EXPECT_EQ(start(vault).mission_expired, 0);
    server->advanceTime(locked.price_unlock_duration);
    expectExpired(vault);
    expectRefused(buy);
}

TEST_F(Quests, ConditionsApplyToTheTeamThatIsSentAlong) {
    const Place fireOnly{8, 82, 821};
    EXPECT_THAT(listed(fireOnly)->require_game_tile, ElementsAre(1, 2, 3, 6));
    expectRefused(startRequest(fireOnly));
    const int helper = logIn().friendAcceptedList.at(0).fd_player_id;
    // Sends the teams and the choice of team 1 along with the start. The conditions are checked
    // against that team, which also becomes the default.
    send<StartQuest>(id, 8, 82, 821, helper, 1, state().teams);
    EXPECT_EQ(logIn().default_monster_team_id, 1);
}

// The event doubles the experience, so the same battle twelve hours later pays half as much and
// the list shows no end time for a bonus.
TEST_F(Quests, AnEventChangesItsMissionOnlyDuringItsHours) {
    const Place garden{4, 42, 421};
    EXPECT_EQ(listed(garden)->mission_extra_reward_type, 1);
    const int doubled = win(garden).win_reward.exp;
    server->advanceTime(12 * kHour);
    EXPECT_EQ(listed(garden)->mission_extra_reward_edate, 0);
    EXPECT_EQ(win(garden).win_reward.exp * 2, doubled);
}

TEST_F(Quests, TheTutorialRoadLeavesWhatEachLessonNeeds) {
    for (const int first : {44, 48, 52}) {
        SCOPED_TRACE(first);
        const auto made = newGame(first);
        const auto& starters = made.playerMonsterList;
        std::set<int> elements;
        int cost = 0;
        for (const auto& monster : starters) {
            elements.insert(monster.element_main_id);
            cost += monster.cost;
            EXPECT_EQ(monster.exp, 0);
        }
        EXPECT_THAT(elements, ElementsAre(1, 2, 3, 4));
        EXPECT_EQ(made.tutorial_progress, 1);
        EXPECT_EQ(std::ranges::min(starters, PlayerMonster::sortByCdate).monster_id, first);
        EXPECT_THAT(made.playerMonsterTeamInfo.at(0),
                    ElementsAre(starters[0].player_monster_id, testing::Ne(0), testing::Ne(0),
                                testing::Ne(0), 0));
        // From here on the account has only what its wins pay, so the mixing and the summon below
        // also prove that the lessons can be afforded.
        server->setWallet(account.playerId, {});

        const auto one = win();
        EXPECT_EQ(one.playerInfo.lvl, 2);
        EXPECT_EQ(one.win_reward.mission_gem, 1);
        const auto two = win();
        ASSERT_THAT(two.playerMonsterList, SizeIs(5));
        // The second win brings a fifth monster for the empty slot, and it must fit under the team
        // cost together with the four starters.
        EXPECT_LE(cost + two.playerMonsterList[4].cost, two.playerInfo.max_cost);
        const auto three = win();
        ASSERT_THAT(three.playerMonsterList, SizeIs(6));
        const auto& spare = three.playerMonsterList[5];
        // The third win brings a sixth of the starter's element, to be used up in the mixing
        // lesson.
        EXPECT_EQ(spare.element_main_id, starters[0].element_main_id);
        send<MixMonster>(id, starters[0].player_monster_id, std::vector{spare.player_monster_id});
        const auto four = win();
        // As if every gem had gone on continues.
        server->setWallet(account.playerId, {});
        const auto five = win();
        send<DrawGemMonster>(id);
        EXPECT_THAT(
            (std::array{one.tutorial_progress, two.tutorial_progress, three.tutorial_progress,
                        four.tutorial_progress, five.tutorial_progress}),
            ElementsAre(2, 3, 4, 5, 0));
    }
}

// The tutorial is skipped in the middle of a battle. Completing that battle must leave the
// progress at 0 and not move it on to the next lesson.
TEST_F(Quests, ASkippedTutorialStaysSkipped) {
    newGame();
    start();
    send<IgnorePlayerTutorial>(id);
    EXPECT_EQ(complete().tutorial_progress, 0);
}

TEST_F(Quests, AnAccountPreparedForALessonHasItsSpareMonster) {
    playAs(server->createAccount({.tutorialProgress = 3}));
    EXPECT_THAT(state().monsterIds, SizeIs(5));
    EXPECT_EQ(state().teams[0][4], 0);
    // Moving to lesson 4 adds what playing would have brought: a sixth monster to spare, with the
    // fifth now placed in the team's last slot.
    server->setTutorialProgress(account.playerId, 4);
    EXPECT_THAT(state().monsterIds, SizeIs(6));
    EXPECT_EQ(state().teams[0][4], state().monsterIds[4]);
}

}  // namespace
}  // namespace emberlyn::local_server
