/*
 * Plays the tutorial's battles and the menus between them by looking at the screen and answering
 * it. followUntil() repeats makeMove(), which does at most one thing for what is shown, until a
 * condition holds; followToStep() uses it to stop just before a given step is carried out. On the
 * way the moves record steps, free turns and messages, which the test of the whole tutorial
 * compares with the expected lists. The other tests stop at a step, make a mistake, lose, skip or
 * relaunch there, and check the progress in the game or on the server.
 */
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <typeindex>

#include "JourneyTest.h"
#include "battle_scene/GameScene.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/result/WinResultScene.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "screens/account/SelectUser.h"
#include "screens/account/TapStart.h"
#include "screens/home/MainPage.h"
#include "shop/DrawGemPopup.h"
#include "shop/DrawMonster.h"
#include "shop/MonstersShop.h"
#include "support/BattleFixture.h"
#include "support/LongestRun.h"
#include "tutorial/GamePlayTutorialLayer.h"
#include "tutorial/GamePlayTutorialManager.h"
#include "tutorial/TutorialPopup.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The order counts: signUp() picks from this list by the dice to foresee the summoned monster.
constexpr std::array kFirstMonsters{44, 48, 52};
constexpr char kWrongPath[] = "ALERT_Tutorial_Wrong_Path_MSG";
constexpr char kCrossedPath[] = "ALERT_Tutorial_Intercepted_Path_MSG";

/// A newcomer, who reads every message and touches only what the tutorial points at.
class TutorialJourneyTest : public JourneyTest {
protected:
    static GamePlayTutorialManager& tutorial() { return GamePlayTutorialManager::sharedInstance(); }
    // Needs a battle on the screen, as the scene is used without a check; isPlayersTurn() tests
    // for it first.
    GameData& battle() const { return *find<GameScene>()->getGameData(); }

    void startAt(int progress) {
        // The account must exist and be remembered before the launch, so that the game logs in
        // with this progress.
        rememberAccount(server().createAccount({.tutorialProgress = progress}));
        launch();
    }
    /// Makes the account through the screens, with the dice set to give that first monster.
    void signUp(int firstMonster) {
        installContent();
        launch();
        followUntil("the account choice", [this] { return find<SelectUser>() != nullptr; });
        enterName("Mira");
        // Tries seeds until the first throw picks the wanted monster: for 48, at index 1, a seed
        // whose next48() % 3 is 1. The trial uses up that throw, so the seed is set once more.
        // Another throw before the summon would change the monster.
        for (int seed = 0;; ++seed) {
            Random::seed48(seed);
            if (kFirstMonsters[Random::next48() % kFirstMonsters.size()] != firstMonster) continue;
            Random::seed48(seed);
            break;
        }
        joinClanAndSummon();
        waitUntil("the login", [] { return player().tutorialStep == 1; });
        EXPECT_THAT(player().getUserMonsterMonsterIdList(), testing::Contains(firstMonster));
    }
    int progressOnServer() {
        return server().accountState(std::stoi(player().playerIdText)).tutorialProgress;
    }

    void followUntil(const std::string& what, const std::function<bool()>& isThere) {
        // The condition is tested before each move, so a step that it waits for is still untouched
        // on return. The limit turns a tutorial that is stuck into a failure instead of an endless
        // loop.
        for (int moves = 0; !isThere(); ++moves) {
            if (moves > 1500) giveUp("the tutorial does not lead to " + what);
            makeMove();
            runSeconds(0.7);
        }
    }
    /// Stops when the step waits for the player.
    void followToStep(int type, int step) {
        // The type is compared as well, since the battles share step numbers. isPlayersTurn()
        // stands first because it also makes sure that there is a battle.
        followUntil("the step", [&] {
            return isPlayersTurn() && tutorial().isRunningType(type) &&
                   tutorial().currentState == step;
        });
        runSeconds(0.3);
    }

    /// At a newcomer's pace, and over everything that lies between the points.
    void dragPath(const std::vector<int>& ids, double restBeforeLast = 0) {
        constexpr int kFramesPerLink = 12;
        Point finger = BattleFixture::fingerAt(ids.front());
        touchDown(finger);
        for (size_t i = 1; i < ids.size(); ++i) {
            // The rest falls while the finger is on the last orb but one: for {13, 12, 17, 8} it
            // would be on 17.
            if (i + 1 == ids.size()) runSeconds(restBeforeLast);
            // Measured from where the finger is, not from the orb before, so that rounding does
            // not add up along the path.
            const Point stride =
                (BattleFixture::fingerAt(ids[i]) - finger) * (1.0f / kFramesPerLink);
            for (int frame = 0; frame < kFramesPerLink; ++frame) {
                touchMove(finger = finger + stride);
                runFrames();
            }
        }
        touchUp(finger);
        runFrames();
    }

    std::vector<Attribute> orbs() const {
        std::vector<Attribute> result;
        for (const GridPoint& point : battle().points) result.push_back(point.gridPointAttribute);
        return result;
    }

    /// The mistake is named, costs nothing, and the same step is taught again on the same board.
    void expectTakenBack(const char* messageKey, const std::function<void()>& mistake) {
        // Compares the step, the player's HP, each enemy's HP and turns left to its attack, and
        // the colours on the board. A mistake that cost a turn or a hit would show here.
        const auto state = [this] {
            std::vector<int> figures{tutorial().currentState, battle().getCurrentHP()};
            for (const auto& enemy : battle().getCurrentWaveMonsters()) {
                figures.push_back(enemy->getCurrentHP());
                figures.push_back(enemy->getCoolDownToAttackLeft());
            }
            return std::pair(figures, orbs());
        };
        const auto before = state();
        mistake();
        waitForText(getStringWithKey(messageKey));
        runSeconds(0.4);
        screenshot(std::string("tutorial_") + messageKey);
        pressKey("OK");
        // Gives the board time to be restored before it is compared.
        runSeconds(2);
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(findPicture(step().pathImage));
    }

    bool isPlayersTurn() const {
        const GameScene* scene = find<GameScene>();
        // The scene is tested first, as battle() would otherwise follow a null pointer.
        return scene && battle().mayPlayerMove() && !scene->getGame()->getWidgetLayer()->isLocked();
    }

    std::map<int, std::vector<int>> stepsSeen;  ///< By battle.
    // Turns by battle in which no path was prescribed; the whole tutorial sets a limit on them.
    std::map<int, int> freeTurns;
    // The first text of each TutorialPopup, in the order of reading.
    std::vector<std::string> menuMessages;
    bool takesScreenshots = false;

private:
    // Only for a state that has an entry: the result is dereferenced here, so moveInBattle() tests
    // for null before it calls this.
    static const TutorialStepInfo& step() {
        return *tutorial().getTutorialInfoWithState(tutorial().currentState);
    }

    // The order decides: a battle goes first, the two special popups come before BasePopup in
    // general, and popups before the finger. When nothing fits, the move is empty and
    // followUntil() lets time pass.
    void makeMove() {
        if (find<GameScene>()) return moveInBattle();
        if (auto* popup = find<TutorialPopup>()) return readMessage(popup);
        if (find<DrawGemPopup>()) return press("btn_gold_long.png");
        if (find<BasePopup>()) return agreeToPopup();
        if (findPicture("tutorial_finger.png")) return followFinger();
        if (findPicture("drawmonster_tutorial_arrow.png")) return drag({320, 790}, {320, 500});
        if (findButton(getStringWithKey("End_Quest"))) return pressKey("End_Quest");
        if (find<TapStart>() || find<WinResultScene>()) tap({320, 900});
    }

    void followFinger() {
        // Held by a Ref, since the finger may leave the screen during the half second. If it has
        // gone, or a popup has opened meanwhile, the tap is left out and the next move looks
        // again.
        const Ref<Sprite> finger = findPicture("tutorial_finger.png");
        runSeconds(0.5);
        if (!finger->isRunning() || find<BasePopup>()) return;
        const Node& screen = *scene()->getFirstChild();
        // insert() reports true for a kind of screen not met before, so each kind is pictured once
        // here.
        if (screensSeen_.insert(typeid(screen)).second) shootMenu();
        tap(finger->getWorldPosition());
    }

    void readMessage(Node* popup) {
        runSeconds(0.5);
        // Has to be noted before the press, which may take the message away.
        menuMessages.push_back(shownTexts(popup).front());
        shootMenu();
        pressKey(findButton(getStringWithKey("Next")) ? "Next" : "OK");
    }

    /// Cards, rewards and shows lie on the way, too.
    void agreeToPopup() {
        // The first key found wins, so a popup with both Confirm and Cancel is confirmed.
        for (const char* key : {"Select_Friend", "OK", "Confirm", "Cancel"}) {
            if (findButton(getStringWithKey(key))) return pressKey(key);
        }
        for (const char* picture : {"btn_close_gold.png", "btn_gold_long.png"}) {
            if (findButton(picture)) return press(picture);
        }
        tap({320, 600});
    }

    void moveInBattle() {
        const std::string ok = getStringWithKey("OK");
        if (battle().gameState == GameState::QuestWon && findButton(ok)) return press(ok);
        if (battle().gameState == GameState::PlayerDead) giveUp("a tutorial battle is lost");

        // Comes before the question of whose turn it is, so a finger is followed even while the
        // board takes no move.
        if (tutorial().isFingerShowing()) {
            noteStep();
            // The fingertip is in the top-left corner of its picture.
            const Rect hand = find<Sprite>(find<GamePlayTutorialLayer>())->getWorldBoundingBox();
            return tap({hand.minX() + 10, hand.maxY() - 10});
        }
        if (!isPlayersTurn()) return;
        // No entry for the current state means that the lesson has nothing more to prescribe, and
        // the battle is played freely.
        if (!tutorial().getTutorialInfoWithState(tutorial().currentState)) return attackFreely();

        if (step().showsAlert()) {
            // The alert's button may not be there yet; a later move tries again.
            if (!findButton(ok)) return;
            noteStep();
            EXPECT_TRUE(showsText(getStringWithKey(step().alertMessage)));
            press(ok);
            return runSeconds(0.5);
        }
        noteStep();
        if (step().touchedIDSequence.empty()) return attackFreely();

        EXPECT_TRUE(findPicture(step().pathImage));
        // The board must show the very orbs that a wrong path would restore, or the prescribed
        // path would not fit it.
        EXPECT_EQ(orbs(), step().wrongPathRestoreAttributes) << step().pathImage;
        // This path crosses its own line. The rest of 2.5 seconds before the last orb lets the
        // line fade; without it the crossing is refused, as
        // CrossingTooEarlyIsTakenBackAndTaughtAgain shows.
        const bool waitsToCross = tutorial().tutorialType == 3 && tutorial().currentState == 6;
        dragPath(step().touchedIDSequence, waitsToCross ? 2.5 : 0);
    }

    void attackFreely() {
        ++freeTurns[tutorial().tutorialType];
        dragPath(longestRun(battle()));
    }

    void noteStep() {
        runSeconds(0.4);
        std::vector<int>& seen = stepsSeen[tutorial().tutorialType];
        // Moves may meet the same step several times in a row, which counts once. A return to an
        // earlier step is noted again and would break the comparison with the full list.
        if (!seen.empty() && seen.back() == tutorial().currentState) return;
        seen.push_back(tutorial().currentState);
        // Battle 3 at step 6 gives "battle3_06", to which shoot() adds its prefix.
        shoot(fmt::format("battle{}_{:02}", tutorial().tutorialType, tutorial().currentState));
    }

    void shoot(const std::string& name) {
        if (takesScreenshots) screenshot("tutorial_" + name);
    }
    void shootMenu() { shoot(fmt::format("menu_{:02}", ++menuShots_)); }

    std::set<std::type_index> screensSeen_;
    int menuShots_ = 0;
};

class WholeTutorialTest : public TutorialJourneyTest, public testing::WithParamInterface<int> {};

TEST_P(WholeTutorialTest, ShowsEveryStepFromTheFirstBattleToTheFirstSummon) {
    // The runs use the same picture names, so just one of them takes pictures.
    takesScreenshots = GetParam() == 44;
    signUp(GetParam());
    followUntil("the end", [this] { return player().tutorialStep == 0 && find<MonstersShop>(); });

    for (int type = 1; type <= 5; ++type) {
        // Filled with 0, 1, 2 and so on up to the last step. Equality therefore demands each step
        // once and in order, with none left out.
        std::vector<int> all(tutorialSteps(type).size());
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(stepsSeen[type], all) << "battle " << type;
        // The first battle may not have a single free turn; the others get up to 12, so that a
        // battle which hardly advances is noticed.
        EXPECT_LE(freeTurns[type], type == 1 ? 0 : 12) << "battle " << type << " drags on";
    }
    std::vector<std::string> messages;
    for (const char* key :
         {"1_Start_Game", "1_Select_Friend", "2_Level_Up", "2_Get_Gem", "3_To_Camp",
          "3_Monster_Team_Edit", "4_To_Mix", "4_Before_Mix", "4_Mix_Same_Element", "4_After_Mix",
          "0_Draw_Gem_Before", "0_Draw_Gem_After", "0_End"}) {
        messages.push_back(getStringWithKey(std::string("Tutorial_") + key));
    }
    EXPECT_THAT(menuMessages, ElementsAreArray(messages));
    EXPECT_FALSE(findPicture("tutorial_finger.png"));
    EXPECT_EQ(server().requestCount("DrawGemMonster"), 1);
    EXPECT_EQ(progressOnServer(), 0);
    expectSameAsFreshLogin();
}

INSTANTIATE_TEST_SUITE_P(FirstMonster, WholeTutorialTest, testing::ValuesIn(kFirstMonsters));

TEST_F(TutorialJourneyTest, AMessageBlocksTheBoardAndAPathStepAllButItsOwnOrbs) {
    startAt(1);
    followToStep(1, 4);
    dragPath({3, 7});
    EXPECT_TRUE(battle().allTouchedPtsOrderInOneTurn.empty());

    followToStep(1, 7);
    // These orbs are not part of the step, so no touch is taken at all. The path {7, 3} below is
    // taken, but then refused as wrong.
    dragPath({1, 2});
    EXPECT_TRUE(battle().allTouchedPtsOrderInOneTurn.empty());
    expectTakenBack(kWrongPath, [this] { dragPath({7, 3}); });

    followToStep(1, 11);
    expectTakenBack(kWrongPath, [this] { dragPath({16, 7, 3, 8, 17}); });
    // Winning battle 1 moves the progress to 2, which shows that the mistakes did not stop the
    // lesson.
    followUntil("the win", [this] { return progressOnServer() == 2; });
}

TEST_F(TutorialJourneyTest, AComboThatStopsShortGetsItsBoardBack) {
    startAt(2);
    followToStep(2, 8);
    expectTakenBack(kWrongPath, [this] { dragPath({4, 3, 7, 6, 2, 1, 5, 9, 14}); });
    // Reached through makeMove(), which drags the prescribed path on the restored board.
    followToStep(2, 9);
}

TEST_F(TutorialJourneyTest, CrossingTooEarlyIsTakenBackAndTaughtAgain) {
    startAt(3);
    followToStep(3, 4);
    expectTakenBack(kWrongPath, [this] { dragPath({11, 10}); });
    followToStep(3, 6);
    // Dragged without the rest that moveInBattle() makes at this step, so the line has not faded
    // when it is crossed.
    expectTakenBack(kCrossedPath, [this] { dragPath({13, 12, 17, 8}); });
    followToStep(3, 7);
}

TEST_F(TutorialJourneyTest, ALostBattleLeadsHomeAndIsFoughtAgain) {
    startAt(4);
    followToStep(4, 2);
    for (const auto& enemy : battle().getCurrentWaveMonsters()) {
        // With a strong attack due after one turn, the player's next move brings the defeat.
        enemy->attack = 100000;
        enemy->setCoolDownToAttackLeft(1);
    }
    const std::vector<int> run = longestRun(battle());
    // Just two orbs of the run, a small move that uses up the turn.
    dragPath({run[0], run[1]});
    waitFor<MainPage>();
    // A defeat must leave the progress at 4, so that the same battle begins again at step 0.
    EXPECT_EQ(progressOnServer(), 4);
    followToStep(4, 0);
}

TEST_F(TutorialJourneyTest, SkipEndsItForGoodAlsoAfterAFailedRequest) {
    startAt(1);
    followUntil("the welcome", [this] { return find<TutorialPopup>() != nullptr; });
    server().breakNextAnswer(local_server::Breakage::HttpError, "IgnorePlayerTutorial");
    pressKey("Skip");
    waitForText(getStringWithKey("Retry"));
    // The failed request must not end the tutorial in the game while the server still has it
    // running.
    EXPECT_EQ(player().tutorialStep, 1);
    pressKey("Retry");
    waitUntil("a free home page",
              [this] { return find<MainPage>() && !findPicture("tutorial_finger.png"); });
    EXPECT_EQ(progressOnServer(), 0);

    // The new login takes its state from the server, so the skip has to have been stored there.
    relaunch();
    followUntil("the home page", [this] { return find<MainPage>() != nullptr; });
    EXPECT_EQ(player().tutorialStep, 0);
    EXPECT_FALSE(findPicture("tutorial_finger.png"));
}

TEST_F(TutorialJourneyTest, ARelaunchInEachBattleGoesOnFromThatBattlesStart) {
    startAt(1);
    for (int type = 1; type <= 5; ++type) {
        followToStep(type, 1);
        relaunch();
        followUntil("the home page", [this] { return find<MainPage>() != nullptr; });
        EXPECT_EQ(player().tutorialStep, type);
        // Emptied so that the list holds just what follows the relaunch. Step 0 is then played
        // again and noted, while followToStep() stops before step 1 is, which leaves exactly {0}.
        stepsSeen.clear();
        followToStep(type, 1);
        EXPECT_THAT(stepsSeen[type], ElementsAre(0));
    }
    // After the fifth battle the progress goes to 0, the value for a finished tutorial.
    followUntil("the win", [this] { return progressOnServer() == 0; });
}

TEST_F(TutorialJourneyTest, TheTutorialsQuestIsClearedAfterwards) {
    startAt(5);
    followUntil("the end", [this] { return player().tutorialStep == 0 && find<MonstersShop>(); });
    waitForPopupsToClose();
    skipClock(61);
    openArea(4);
    screenshot("tutorial_after_missions");
    tapRow(0);
    arriveAt<SubQuestList>();
    screenshot("tutorial_after_tasks");
    NewTableView* tasks = find<SubQuestList>()->table();
    // The task fought in the tutorial counts as cleared, and the one after it is open and marked
    // as new.
    EXPECT_TRUE(findPicture("word_cleared.png", tasks->cellAtIndex(0)));
    EXPECT_TRUE(findPicture("badge_new_quest.png", tasks->cellAtIndex(1)));
}

}  // namespace
}  // namespace emberlyn
