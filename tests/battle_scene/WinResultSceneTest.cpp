/*
 * Opens the result scene with a made-up WinReward and follows it through its stages, to End and on
 * to the screens reached from there. A test fills reward first and then calls open, which shows
 * the scene and keeps a pointer to it in result for the stage checks. Some tests let time pass,
 * others tap to skip, and they compare the stage, sounds, pictures and texts that follow.
 */
#include "battle_scene/result/WinResultScene.h"

#include "battle_scene/QuestFixture.h"
#include "battle_scene/result/LevelUpBoard.h"
#include "battle_scene/result/ResultBoard.h"
#include "data/Formulas.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/NewMonsterAnimationPopup.h"
#include "screens/home/MainPage.h"
#include "screens/quest/LoadQuestAreaScene.h"
#include "social/FriendDetailPopup.h"
#include "tutorial/TutorialAlertPopup.h"
#include "ui/CustomMenuItemSprite.h"
#include "ui/StatusBar.h"

namespace emberlyn {
namespace {

using Stage = WinResultScene::Stage;

constexpr int kCommonKind = 1, kRareKind = 3;
constexpr Point kAnywhere{320, 1000};

class WinResultSceneTest : public QuestFixture {
protected:
    /// From a quarter into level 5 to the start of level 5 + `levels`.
    void gainLevels(int levels) {
        // Whatever the quarter rounds to, expBefore + exp is exactly playerLvToExp(5 + levels),
        // since expBefore is subtracted again. With levels = 2 the player ends on the first point
        // of level 7, so the gain bar must finish empty.
        reward.expBefore = playerLvToExp(5) + playerNextLvRequiredExp(5) / 4;
        reward.exp = playerLvToExp(5 + levels) - reward.expBefore;
    }

    // Can be called repeatedly in one test. Each call points result at the scene now shown, while
    // reward keeps its values until the test changes them.
    void open(const std::vector<int>& newKinds = {}) {
        show(WinResultScene::sceneWithWinReward(reward, newKinds));
        result = find<WinResultScene>();
    }

    void waitForStage(Stage stage) {
        waitUntil("a stage", [=, this] { return result->getStage() == stage; });
    }

    int timesPlayed(const std::string& sound) { return std::ranges::count(playedSounds(), sound); }

    // Sends the ids of the helper that QuestFixture chose, so that the server knows the player in
    // question, and leaves the scene by End_Quest to reach what comes after it.
    void openWithHelper() {
        reward.helperMonsterId = "1";
        reward.helperName = "Helper";
        reward.helperId = iToS(player().chosenHelper.fd_player_game_id);
        reward.helperPlayerId = iToS(player().chosenHelper.fd_player_id);
        open();
        pressKey("End_Quest");
    }

    WinReward reward;
    WinResultScene* result = nullptr;
};

TEST_F(WinResultSceneTest, PlaysEveryStageByItself) {
    gainLevels(2);
    reward.gold = 12345;
    reward.mission_gem = 1;
    // The rare kind comes twice in a row at indexes 1 and 2, and it is the sole kind passed to
    // open as new.
    reward.monster_id = {kCommonKind, kRareKind, kRareKind, 4, 7, 10, 2};
    reward.player_monster_id = {71, 72};
    open({kRareKind});
    EXPECT_EQ(player().newMonsterIds, reward.player_monster_id);

    waitForStage(Stage::Gems);
    EXPECT_TRUE(showsText("12,345"));
    runSeconds(1);
    screenshot("result_gems");
    waitFor<LevelUpBoard>();
    runSeconds(2);
    screenshot("result_level_up");
    waitForStage(Stage::Drops);
    // One sound for each of the two levels gained when nothing is skipped; the skipping test below
    // expects a single one for the same gain.
    EXPECT_EQ(timesPlayed("sfx_quest_playerLvUp"), 2);
    EXPECT_EQ(find<ResultBoard>()->getGainBar()->getScaleX(), 0);

    // The first of a new kind gets the reveal, and the second only the rare effect.
    waitFor<NewMonsterAnimationPopup>();
    runSeconds(0.5);
    tap(kAnywhere);
    waitUntil("the rare banner", [this] { return findPicture("word_rare.png") != nullptr; });
    runSeconds(2);
    screenshot("result_rare");
    waitForStage(Stage::End);
    runSeconds(0.5);
    screenshot("result_end");
    EXPECT_TRUE(showsText(formatString(getStringWithKey("Exp"), iToFS(reward.exp))));

    tap(find<ResultBoard>()->getDropIcon(1));
    waitFor<MonsterDetailPopup>(1);
}

TEST_F(WinResultSceneTest, EachTapSkipsOneStageAndNoneRunsTwice) {
    for (const bool closeByTap : {false, true}) {
        // The list of sounds outlives a pass, so without this the second pass would also count
        // those of the first.
        playedSounds().clear();
        gainLevels(2);
        reward.gold = 900;
        reward.mission_gem = 2;
        reward.monster_id = {kRareKind, kRareKind};
        // No kind is passed as new, so the rare drops come without a reveal and the summon sound
        // is expected twice.
        open();
        tap(kAnywhere);
        EXPECT_EQ(result->getStage(), Stage::Gems);
        tap(kAnywhere);
        EXPECT_EQ(result->getStage(), Stage::Experience);
        tap(kAnywhere);
        ASSERT_TRUE(find<LevelUpBoard>());
        if (closeByTap) {
            // The first tap must leave the board open and the second closes it. In the other pass
            // the board has to close by itself within 3.15 seconds.
            tap(kAnywhere);
            EXPECT_TRUE(find<LevelUpBoard>());
            tap(kAnywhere);
        } else {
            runSeconds(3.15);
        }
        EXPECT_FALSE(find<LevelUpBoard>());
        EXPECT_EQ(result->getStage(), Stage::Drops);

        // No more taps from here. The wait gives timed steps left over from skipped stages the
        // chance to fire, which would show as extra sounds, a second status bar or a wrong stage.
        runSeconds(12);
        EXPECT_EQ(result->getStage(), Stage::End);
        EXPECT_EQ(timesPlayed("sfx_quest_playerLvUp"), 1);
        EXPECT_EQ(timesPlayed("sfx_mon_summon_rare"), 2);
        EXPECT_EQ(findAll<StatusBar>().size(), 1u);
        EXPECT_TRUE(showsText("900"));
    }
}

TEST_F(WinResultSceneTest, TheStatusBarSlidesAllTheWayInWhateverThePlayerStateTellsMeanwhile) {
    // The update arrives once right at the start of the slide and once 0.1 seconds into it.
    for (const double intoTheSlide : {0.0, 0.1}) {
        SCOPED_TRACE(intoTheSlide);
        open();
        while (result->getStage() != Stage::End) tap(kAnywhere);
        runSeconds(intoTheSlide);
        player().gold += 5;
        BaseLayer::postUserGameDataUpdated();
        runSeconds(0.5);
        StatusBar* bar = find<StatusBar>();
        // The top edge of the bar meeting the top of the window means that the slide was completed
        // and not halted by the update.
        EXPECT_FLOAT_EQ(bar->getBoundingBox().maxY(), winSize().height);
        EXPECT_TRUE(showsText(iToFS(player().gold), bar));
    }
}

TEST_F(WinResultSceneTest, AFingerHeldWhileSomethingOpensDoesNotSkipBehindIt) {
    gainLevels(1);
    reward.monster_id = {kCommonKind};
    open({kCommonKind});
    // The finger goes down on the scene and comes up after the board has opened over it, so the
    // release must not count as a tap on the scene.
    touchDown(kAnywhere);
    waitFor<LevelUpBoard>();
    touchUp(kAnywhere);
    EXPECT_EQ(result->getStage(), Stage::Experience);

    waitForStage(Stage::Drops);
    // The same again with the reveal, which opens because the kind was passed as new.
    touchDown(kAnywhere);
    waitFor<NewMonsterAnimationPopup>();
    touchUp(kAnywhere);
    EXPECT_EQ(result->getStage(), Stage::Drops);
}

TEST_F(WinResultSceneTest, SkippingTheDropsShowsThemAll) {
    reward.monster_id = {kRareKind, kCommonKind};
    open();
    waitForStage(Stage::Drops);
    // Long enough to be in the midst of the drops, so that the tap interrupts a stage that has
    // begun.
    runSeconds(1.5);
    tap(kAnywhere);
    EXPECT_EQ(result->getStage(), Stage::End);
    EXPECT_FALSE(findPicture("word_rare.png"));
    // The second drop must be in its final state, enabled and at full size, although its turn was
    // cut short.
    EXPECT_TRUE(find<ResultBoard>()->getDropIcon(1)->isEnabled());
    EXPECT_FLOAT_EQ(find<ResultBoard>()->getDropIcon(1)->getScaleX(), 0.67f);
}

TEST_F(WinResultSceneTest, EveryDropLiesInTheBoxHoweverManyThereAre) {
    for (const int count : {10, 11, 15, 23, 40}) {
        reward.monster_id.assign(count, kCommonKind);
        reward.monster_id.back() = kRareKind;
        open();
        waitForStage(Stage::Drops);
        // Skipping lays out all the drops at once, so their places can be checked without waiting
        // for them one by one.
        tap(kAnywhere);
        auto* board = find<ResultBoard>();
        const Rect box = findPicture("popup_win_box3.png")->getWorldBoundingBox();
        for (int i = 0; i < count; ++i) {
            const Rect icon = board->getDropIcon(i)->getWorldBoundingBox();
            // Two opposite corners suffice, because a rectangle that has both inside the box lies
            // in it entirely.
            EXPECT_TRUE(box.contains(icon.origin) && box.contains({icon.maxX(), icon.maxY()}))
                << i << " of " << count;
        }
        // Ten drops still fit at the normal scale; for larger counts the test asks just that the
        // icons stay inside.
        if (count == 10) {
            EXPECT_FLOAT_EQ(board->getDropScale(), ResultBoard::kIconScale);
        }
        if (count == 23) screenshot("result_many_drops");
    }
}

TEST_F(WinResultSceneTest, TheTopLevelHasAnEmptyBar) {
    // There is no next level to fill, so the 500 points must not move the bar.
    reward.expBefore = playerLvToExp(kMaxPlayerLevel);
    reward.exp = 500;
    open();
    waitForStage(Stage::End);
    EXPECT_EQ(find<ResultBoard>()->getGainBar()->getScaleX(), 0);
}

TEST_F(WinResultSceneTest, AnOverfullCampLeadsHome) {
    // One slot fewer than the monsters held, so the camp is over its limit by one.
    player().maxMonsterSlot = player().monsters.size() - 1;
    open();
    pressKey("End_Quest");
    waitFor<MainPage>(1.5);
}

TEST_F(WinResultSceneTest, TheSecondTutorialBattleExplainsBeforeTheHelpersCard) {
    // Has to be set before the scene opens and End_Quest is pressed, since the lessons depend on
    // it.
    player().tutorialStep = 2;
    openWithHelper();
    for (const char* lesson : {"Tutorial_2_Level_Up", "Tutorial_2_Get_Gem"}) {
        waitForKey(lesson);
        runSeconds(1);
        screenshot(std::string("result_lesson_") + lesson);
        const Rect box = findPicture("tutorial_msgBox.png")->getWorldBoundingBox();
        // The second counter's box, right of the coins.
        const Rect gems = findPicture("popup_win_box1.png")->getWorldBoundingBox();
        // The message must leave the gem counter in view: the counter starts right of the
        // message's middle, and its own middle lies above the message's top edge, as y grows
        // upwards.
        EXPECT_GT(gems.minX(), box.center().x);
        EXPECT_GT(gems.center().y, box.maxY()) << "the upper half of the gem box shows";
        // The search is limited to the popup, because the scene behind may have menu items of the
        // same type.
        tap(find<CustomMenuItemSprite>(find<TutorialAlertPopup>()));
    }
    waitFor<FriendDetailPopup>();
    pressKey("Cancel");
    waitFor<MainPage>();
}

TEST_F(WinResultSceneTest, AFailedFriendRequestCanBeRetriedOrDropped) {
    // The request is already pending, so the retry, once it gets through, is answered with the
    // message about the pending list.
    server().addFriendRequest(account.playerId, player().chosenHelper.fd_player_id);
    // Spoils the next answer alone, so nothing may ask the server between here and Add_friend, or
    // that request would use up the failure.
    server().breakNextAnswer(local_server::Breakage::Refused);
    openWithHelper();
    pressKey("Add_friend");
    pressKey("Retry");
    waitForKey("Self_in_Adventurer_Pending_List");

    // This time the answer cannot be parsed, and Cancel must lead on without the request being
    // made again.
    server().breakNextAnswer(local_server::Breakage::BadJson);
    openWithHelper();
    pressKey("Add_friend");
    waitForText("2004");
    pressKey("Cancel");
    waitFor<LoadQuestAreaScene>();
}

}  // namespace
}  // namespace emberlyn
