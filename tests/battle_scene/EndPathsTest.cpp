/*
 * Follows a quest battle out through its possible endings: a win with its rewards, leaving, a
 * loss, a paid continue, and answers from the server that fail or refuse. The tests ask the local
 * server to start a quest, build the battle from its answer, and then compare three states that
 * must agree: the player on the device, the account on the server and the saved battle. The last
 * tests look at the builder alone, which turns the server's answer into battle data.
 */
#include "battle/board/TeamHPBar.h"
#include "battle/enemies/EnemyRules.h"
#include "battle/enemies/Monster.h"
#include "battle/enemies/PSkillManager.h"
#include "battle_scene/GameScene.h"
#include "battle_scene/QuestFixture.h"
#include "battle_scene/result/LevelUpBoard.h"
#include "battle_scene/result/WinResultScene.h"
#include "screens/account/LoadPlayerInfoScene.h"
#include "screens/home/MainPage.h"
#include "screens/quest/LoadQuestAreaScene.h"
#include "screens/quest/SelectFriend.h"
#include "shop/GamePlayGemShopScene.h"
#include "support/SkillTables.h"
#include "ui/RetryConnectionPopup.h"

namespace emberlyn {
namespace {

using local_server::Breakage;
using testing::HasSubstr;

constexpr char kPauseButton[] = "gamePlay_btn_menu_on.png";

class EndPathsTest : public QuestFixture {
protected:
    void startQuest() { startBattle(build(askToStart())); }

    /// Opens the quest at its very end, which is also how a won battle resumes.
    void openWonQuest() {
        const Ref<GameData> battle = build(askToStart());
        battle->currentWave = battle->maxWave;
        battle->gameState = GameState::QuestWon;
        openBattle(battle);
    }

    // Call it at the player's turn: the enemy's count of 1 runs out with the turn played here, and
    // the hit exceeds any HP these tests use. The assertion returns only from this helper, not
    // from the test that calls it.
    void die() {
        enemy().attack = 1'000'000;
        enemy().setCoolDownToAttackLeft(1);
        playRun('H');
        ASSERT_EQ(data().gameState, GameState::PlayerDead);
    }

    void giveGems(int gems) {
        server().setWallet(account.playerId, {.gems = gems});
        // The wallet is changed on the server only, and logging in again brings the new number to
        // the player's data.
        logIn(account);
    }

    // Opens the friend selection and tells whether that cost a request. False means that the list
    // kept from an earlier visit was used. It replaces the current scene, so a battle has to be
    // opened after it.
    bool helperListAsksTheServer() {
        const int before = server().requestCount("GetQuestHelperList");
        SelectFriend::replaceSceneIfAPISuccess(show(createNode<BaseUI>()));
        waitFor<SelectFriend>();
        return server().requestCount("GetQuestHelperList") > before;
    }

    void expectLeftForTheMap() {
        waitFor<LoadQuestAreaScene>();
        EXPECT_FALSE(isSaved());
    }
};

TEST_F(EndPathsTest, AQuestIsPlayedFromTheServersAnswerToItsRewards) {
    const StartQuest answer = askToStart();
    openBattle(build(answer));
    runSeconds(0.7);
    screenshot("battle_round_banner");
    while (!isDecided()) {
        waitUntil("a turn", [this] { return isPlayersTurn() || isDecided(); });
        // The wait also ends when the battle is decided, and then there is no turn left to drag
        // in.
        if (isDecided()) break;
        // Rows hold five and four orbs in turn, so the cells are 0 to 4, 5 to 8, 9 to 13 and 14 to
        // 17. The path below therefore meets F F F F, then W W at 4 and 8, then G G at 13 and 17:
        // three runs in one drag.
        setOrbs("FFFFW ...W ....G ...G");
        beginDrag({0, 1, 2, 3, 4, 8, 13, 17});
        if (data().totalTurnPlayed == 1) screenshot("battle_drag");
        endDrag();
        if (data().totalTurnPlayed == 1) {
            waitForState(GameState::AttacksReady);
            runSeconds(1.6);
            screenshot("battle_combo");
        }
    }
    ASSERT_EQ(data().gameState, GameState::QuestWon);
    // Noted before the result is confirmed, to be compared with the gold the player owns
    // afterwards.
    const int coins = data().showingCredit;
    runSeconds(1.4);
    screenshot("battle_win");
    pressKey("OK");

    waitFor<WinResultScene>();
    EXPECT_FALSE(isSaved());
    EXPECT_EQ(player().exp, answer.drop_exp);
    EXPECT_EQ(player().gold, coins);
    // The level-up board awaited next depends on this quest giving enough experience for a level.
    ASSERT_GT(player().lvl, 1);
    waitFor<LevelUpBoard>();
    const auto onServer = server().accountState(account.playerId);
    EXPECT_EQ(player().monsters.size(), onServer.monsterIds.size());
    EXPECT_EQ(player().newMonsterIds.size(), data().capturedMonsters.size());
    EXPECT_FALSE(data().capturedMonsters.empty());

    while (find<WinResultScene>()->getStage() != WinResultScene::Stage::End)
        tap(Point(320, 300), 0.3);
    runSeconds(0.5);
    screenshot("result_of_quest");
    pressKey("End_Quest");
    pressKey("Add_friend");
    waitForKey("Request_Friend_Success");
    EXPECT_THAT(server().lastRequest("RequestFriend"),
                HasSubstr("fd_player_id=" + data().friendPlayerID));
    pressKey("OK");
    expectLeftForTheMap();
}

TEST_F(EndPathsTest, LeavingAsksFirstAndKeepsTheHelperList) {
    ASSERT_TRUE(helperListAsksTheServer());
    startQuest();
    press(kPauseButton);
    runSeconds(0.5);
    screenshot("battle_pause");
    EXPECT_TRUE(showsText("Round 1 / 3"));
    pressKey("Quit");
    pressKey("No");
    press(kPauseButton);
    EXPECT_TRUE(isSaved());
    pressKey("Quit");
    pressKey("Leave");
    expectLeftForTheMap();
    // Leaving on purpose keeps the list, so this visit makes no request. After a loss that is
    // given up, the next test expects the opposite.
    EXPECT_FALSE(helperListAsksTheServer());
}

TEST_F(EndPathsTest, GivingUpAfterALossForgetsTheHelperList) {
    ASSERT_TRUE(helperListAsksTheServer());
    startQuest();
    die();
    runSeconds(1.3);
    screenshot("battle_loss");
    runSeconds(1);
    screenshot("battle_continue");
    pressKey("Retire");
    pressKey("No");
    pressKey("Retire");
    pressKey("YES");
    expectLeftForTheMap();
    EXPECT_TRUE(helperListAsksTheServer());
}

TEST_F(EndPathsTest, ALossInALateTutorialBattleLeadsHomeWithoutAnOfferToContinue) {
    startQuest();
    switchTutorialOn(4);
    die();
    // No key is pressed on the way, so an offer waiting for an answer would keep the home page
    // from coming.
    waitFor<MainPage>();
}

TEST_F(EndPathsTest, TheLastGemBuysOneContinueAndThenTheStoreIsOffered) {
    giveGems(1);
    startQuest();
    die();
    // The first request to continue is refused, which must not cost the gem. Only the retry takes
    // it, on the device, on the server and in the saved battle alike.
    server().breakNextAnswer(Breakage::Refused, "ContinueQuest");
    pressKey("Continue");
    waitForKey("CONFIRM_CONTINUE_GAME_PLAY");
    pressKey("Continue");
    waitFor<RetryConnectionPopup>();
    EXPECT_EQ(player().gem, 1);
    pressKey("Retry");
    waitForPlayerTurn();
    EXPECT_EQ(data().getCurrentHP(), data().totalBufferHP);
    EXPECT_EQ(player().gem, 0);
    EXPECT_EQ(server().accountState(account.playerId).wallet.gems, 0);
    EXPECT_EQ(GameSaveManager::getSavedGameData()->playerTotalGemBeforeGameStart, 0);

    runSeconds(0.5);
    die();
    pressKey("Continue");
    waitForKey("CONFIRM_CONTINUE_GAME_PLAY");
    pressKey("Continue");
    pressKey("Buy");
    auto* shop = waitFor<GamePlayGemShopScene>();
    // The refused request and its retry make two. Without a gem, the second loss leads to the
    // store and sends no third.
    EXPECT_EQ(server().requestCount("ContinueQuest"), 2);
    // The shop's delegate is called directly in place of a real purchase. The gem count in the
    // saved battle must follow, from 0 to 6.
    shop->delegate->onPurchaseProductSuccessWithGems(shop, 6);
    EXPECT_EQ(GameSaveManager::getSavedGameData()->playerTotalGemBeforeGameStart, 6);
    shop->delegate->onGamePlayGemShopSceneCloseClicked(shop);
    waitForKey("Ask_Continue");
}

TEST_F(EndPathsTest, APaidContinueLeavesTheTeamFullAsANewBattleBegins) {
    using Tables = ReplacedSkillTables;
    // The two kinds are opposites: one bonus holds below a share of the HP, the other from that
    // share upwards. A loss and the fill after it cross every threshold used here, so each bonus
    // changes sides.
    constexpr char kBelow[] = "TeammateLeaderAttributeSkillBufferWithHPConditionSmallerThan";
    constexpr char kAtLeast[] = "TeammateLeaderAttributeSkillBufferWithHPConditionEqualBiggerThan";
    Tables tables{dataFolder()};
    Dictionary table = Tables::packaged("leaderskill.plist");
    table.set("bold_heart", Tables::leaderBonus(kAtLeast, "1.5", "50"));
    table.set("high_heart", Tables::leaderBonus(kAtLeast, "2", "80"));
    table.set("cornered", Tables::leaderBonus(kBelow, "0.9", "50", {"1"}));
    table.set("last_stand", Tables::leaderBonus(kBelow, "3", "30"));
    table.set("proud_heart", Tables::leaderBonus(kAtLeast, "0.9", "100", {"1"}));
    tables.replace("leaderskill.plist", table);

    struct Case {
        const char* leader;
        int maximum;  ///< At the start, and again after the continue.
    };
    // The bonuses for low HP that a fallen team has go with the fill, and those for high HP come.
    const Case cases[]{{"", 6000},         {"bold_heart", 9000}, {"high_heart", 12000},
                       {"cornered", 6000}, {"last_stand", 6000}, {"proud_heart", 5400}};
    // Each case pays for one continue, so there is one gem for each.
    giveGems(static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        const Ref<GameData> quest = build(askToStart());
        const Ref<GameData> battle = makeBattle({{.recovery = 50, .leaderSkill = c.leader},
                                                 {.recovery = 50},
                                                 {.recovery = 50},
                                                 {.recovery = 50},
                                                 {.recovery = 50},
                                                 {.recovery = 50}},
                                                {{TestEnemy{}}});
        // The hand-made battle takes the identity of the quest just started on the server, along
        // with its gem count, so that it can be continued as that quest.
        battle->areaID = quest->areaID;
        battle->questID = quest->questID;
        battle->subQuestID = quest->subQuestID;
        battle->playerTotalGemBeforeGameStart = quest->playerTotalGemBeforeGameStart;
        startBattle(battle);
        EXPECT_EQ(data().totalBufferHP, c.maximum);
        EXPECT_EQ(data().getCurrentHP(), c.maximum);

        die();
        pressKey("Continue");
        waitForKey("CONFIRM_CONTINUE_GAME_PLAY");
        pressKey("Continue");
        waitForPlayerTurn();
        runSeconds(1);
        EXPECT_EQ(data().totalBufferHP, c.maximum);
        EXPECT_EQ(data().getCurrentHP(), c.maximum);
        // The bar is checked besides the data, since a new maximum with an old filling would show
        // a wrong share.
        EXPECT_EQ(find<TeamHPBar>()->getShownPercentage(), 100);
    }
    EXPECT_EQ(server().requestCount("ContinueQuest"), std::ssize(cases));
}

TEST_F(EndPathsTest, AWinThatCannotBeReportedIsKeptUntilThePlayerGivesItUp) {
    openWonQuest();
    server().setMaintenance(true);
    pressKey("OK");
    waitForKey("Our_server_is_under_maintenance");
    runSeconds(0.5);
    // During maintenance the player can retry but is not offered to give up the win. That offer
    // comes only after the unreadable answers below.
    EXPECT_FALSE(findButton(getStringWithKey("Retire")));

    server().setMaintenance(false);
    server().breakNextAnswer(Breakage::BadJson, "CompleteQuest");
    server().breakNextAnswer(Breakage::BadJson, "CompleteQuest");
    pressKey("Retry");
    pressKey("Retire");
    pressKey("Cancel");
    pressKey("Retire");
    EXPECT_EQ(server().requestCount("CompleteQuest"), 3);
    // Asking to retire is not enough: the win stays saved until the question is confirmed, and
    // here it has been cancelled once and is open again.
    EXPECT_TRUE(isSaved());
    pressKey("OK");
    expectLeftForTheMap();
    EXPECT_EQ(player().exp, 0);
}

TEST_F(EndPathsTest, RefusalsEndTheSavedBattleButAnOutdatedAppKeepsIt) {
    struct Case {
        const char* message;
        bool staysSaved;
        std::function<void()> cause;
    };
    const int id = account.playerId;
    for (const Case& refusal : std::vector<Case>{
             {"Unable_to_connect_to_server", false,
              [&] { server().breakNextAnswer(Breakage::Refused); }},
             {"Game_Session_Message", false, [&] { server().endSession(id); }},
             {"Account_Locked_Message", false, [&] { server().setLocked(id, true); }},
             {"Update_Immediately", true, [&] { server().requireAppVersion("9.0.0"); }}}) {
        SCOPED_TRACE(refusal.message);
        // Clears what the case before left behind, so that a new quest can be started. The login
        // comes last, as it needs an unlocked account.
        server().setLocked(id, false);
        server().setStamina(id, 10);
        logIn(account);
        openWonQuest();
        // The cause comes after the quest is open, so that it meets the report of the win and not
        // the request to start.
        refusal.cause();
        pressKey("OK");
        waitForKey(refusal.message);
        EXPECT_EQ(isSaved(), refusal.staysSaved);
    }
}

TEST_F(EndPathsTest, ABattleResumedAtLaunchLoadsThePlayerBeforeItsResult) {
    openWonQuest();
    // Puts the player's data back to the state of a fresh launch, where nothing has been loaded
    // yet.
    UserGameData::isInitialized = false;
    resumeSavedBattle();
    pressKey("OK");
    waitFor<LoadPlayerInfoScene>();
    // Still zero here: the player is loaded first, and the quest's experience is added only with
    // the result.
    EXPECT_EQ(player().exp, 0);
    waitFor<WinResultScene>();
    EXPECT_EQ(player().exp, data().questExp);
    EXPECT_FALSE(isSaved());
}

TEST_F(EndPathsTest, OnlyAFriendsLeaderSkillIsReported) {
    for (const bool isFriend : {false, true}) {
        player().chosenHelper.monsterInfo.leader_skill_code = "fire_might";
        player().chosenHelper.fd_helper_type = isFriend ? 1 : 2;
        openWonQuest();
        // The unreadable answer stops the flow at the retry popup, while the request itself has
        // already reached the server and can be read there.
        server().breakNextAnswer(Breakage::BadJson);
        pressKey("OK");
        waitFor<RetryConnectionPopup>();
        EXPECT_EQ(
            server().lastRequest("CompleteQuest").ends_with("&friend_leader_skill_code=fire_might"),
            isFriend);
    }
}

TEST_F(EndPathsTest, ABrokenBattleNeverStarts) {
    allowLog("");
    const Ref<GameData> battle = build(askToStart());
    battle->backgroundImageID = "0";
    openBattle(battle);
    // The scene exists but holds no game, so the helpers that reach for the running battle cannot
    // be used in this test.
    EXPECT_FALSE(find<GameScene>()->getGame());
    waitForText("2006");
    pressKey("Cancel");
    expectLeftForTheMap();
}

using BattleBuilderTest = QuestFixture;

TEST_F(BattleBuilderTest, TakesTheTeamTheHelperAndTheTutorialsRules) {
    StartQuest answer = askToStart();
    answer.startQuestList[0].roundList[0].initial_cd = 4;
    answer.startQuestList[1].roundList[0].initial_cd = 4;
    const PlayerMonster& leader = *player().findUserMonster(player().teams[0][0]);
    const MonsterInfo& helper = player().chosenHelper.monsterInfo;
    // The last character takes three bytes in UTF-8, which makes 101 in all. The expected 98
    // letters show that a character that does not fit is dropped whole, not cut in the middle.
    player().chosenTask.task_title = std::string(98, 'a').append("龍");

    // An id of 0 and the places beyond the end of the list both become empty slots. The helper
    // takes slot 5, so only the leader and the helper add to the HP.
    Ref<GameData> battle = buildBattle(answer, player(), {leader.player_monster_id, 0});
    ASSERT_EQ(battle->teammates.size(), 6u);
    EXPECT_TRUE(battle->teammates[1]->isEmpty() && battle->teammates[4]->isEmpty());
    EXPECT_EQ(battle->getCurrentHP(), leader.hp + helper.hp);
    EXPECT_EQ(battle->teammates[5]->baseAttack, helper.atk);
    EXPECT_EQ(battle->subQuestName, std::string(98, 'a'));
    EXPECT_EQ(battle->perWaveMonsters[0][0]->getCoolDownToAttackLeft(), 4);

    // At this step the helper's attack in battle is 1, and the real value is kept in
    // `friendMonsterAttack`. The shortened cool down applies to the first wave only: the second
    // keeps its 4.
    player().tutorialStep = 2;
    battle = build(answer);
    EXPECT_EQ(battle->teammates[5]->baseAttack, 1);
    EXPECT_EQ(battle->friendMonsterAttack, helper.atk);
    EXPECT_EQ(battle->perWaveMonsters[0][0]->getCoolDownToAttackLeft(), 1);
    EXPECT_EQ(battle->perWaveMonsters[1][0]->getCoolDownToAttackLeft(), 4);

    player().tutorialStep = 4;
    EXPECT_FALSE(build(answer)->regenAttributesHaveAttribute(Attribute::Dark));
}

TEST_F(BattleBuilderTest, EnemiesWithoutUsableSchedulesAttackPlainly) {
    allowLog("");
    const StartQuest good = askToStart();
    struct Spoilt {
        std::string eSkills, pSkills;
    };
    for (const Spoilt& spoilt : std::vector<Spoilt>{
             {"[0-100]Unknown:-1", ""}, {"nonsense", ""}, {"", "Unknown:-1"}, {"", "nonsense"}}) {
        // Each case spoils its own copy, so no bad schedule carries over to the next one.
        StartQuest answer = good;
        Round& round = answer.startQuestList.back().roundList.back();
        round.eskill_info = spoilt.eSkills;
        round.pskill_info = spoilt.pSkills;
        const Ref<GameData> battle = build(answer);
        ASSERT_TRUE(battle) << spoilt.eSkills << spoilt.pSkills;
        const Monster& enemy = *battle->perWaveMonsters.back().back();
        // A schedule that cannot be used does not stop the build: the enemy falls back to the
        // default skill and has no preemptive one.
        EXPECT_EQ(enemy_rules::suggestESkill(enemy, *battle), enemy_rules::kDefaultESkill);
        EXPECT_EQ(enemy_rules::suggestPSkill(enemy, *battle, PSkillManager::getInstance()), "");
    }

    StartQuest answer = good;
    // A cool down of zero, unlike a bad schedule, makes the builder return no battle at all.
    answer.startQuestList.back().roundList.back().cd = 0;
    EXPECT_FALSE(build(answer));
}

}  // namespace
}  // namespace emberlyn
