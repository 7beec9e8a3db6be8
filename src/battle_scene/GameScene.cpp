/*
 * Hosts a battle and handles what surrounds it: questions to the player, the requests to continue
 * or complete a quest, and the way out. Each question goes up under a number, and the dismissal
 * handler turns number and button into the next step. Request answers pass a chain of checks
 * before they change the battle or the player. Leaving deletes the saved battle first, then fades,
 * loads the player's data if there is none, and goes on to the quest areas or the result.
 */
#include "battle_scene/GameScene.h"

#include "app/SoundHelper.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/save/GameSaveManager.h"
#include "battle/team/Teammate.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/result/WinResultScene.h"
#include "data/MonsterMasterList.h"
#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "net/ClientError.h"
#include "net/actions/QuestActions.h"
#include "screens/account/LoadPlayerInfoScene.h"
#include "screens/home/MainPage.h"
#include "screens/quest/LoadQuestAreaScene.h"
#include "screens/quest/SelectFriend.h"
#include "shop/GamePlayGemShopScene.h"
#include "ui/AppUpdatePopup.h"
#include "ui/RetryConnectionPopup.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

// Tags of children that must exist only once; each is looked up before another is added.
enum ChildTag { kPlayerInfoLoader = 100, kQuestAreaLoader = 101, kGemShop = 102 };

constexpr float kFadeSeconds = 0.5f;

/// From the settings, since a battle resumed at launch has no player state yet.
std::string storedPlayerId() {
    return Settings::sharedInstance().getString(setting::kPlayerId);
}

// Null when the team is too short to have the slot or when the slot is empty, so callers need a
// single test.
const Teammate* helperOf(const GameData& battle) {
    if (battle.teammates.size() <= GameData::kHelperSlot) return nullptr;
    const Teammate* helper = battle.teammates[GameData::kHelperSlot].get();
    return helper->isEmpty() ? nullptr : helper;
}

/// Adds to the server's reward what only the battle knows.
WinReward completedReward(WinReward reward, const GameData& battle) {
    reward.fpt = battle.friendGainedFP;
    reward.expBefore = battle.playerExpBeforeGameStart;
    // This count moves during the battle, down by one for a continue and up with a purchase, so
    // the result starts from the balance at the end of the battle.
    reward.gemBefore = battle.playerTotalGemBeforeGameStart;
    reward.goldBefore = battle.playerTotalCreditBeforeGameStart;
    reward.fptBefore = battle.playerFptBeforeGameStart;
    reward.maxSpBefore = battle.playerMaxSpBeforeGameStart;
    reward.maxFdSlotBefore = battle.playerMaxFdSlotBeforeGameStart;
    reward.maxCostBefore = battle.playerMaxTeamCostBeforeGameStart;
    // Without a helper, the helper fields stay as they came in the server's reward.
    if (const Teammate* helper = helperOf(battle)) {
        reward.helperId = battle.friendID;
        reward.helperName = battle.friendName;
        reward.helperMonsterId = helper->teammateID;
        reward.helperLevel = battle.friendLevel;
        reward.helperHp = helper->hp;
        reward.helperAttack = battle.friendMonsterAttack;
        reward.helperRecovery = helper->recoveryPower;
        reward.helperIsFriend = helper->isFriend;
        reward.helperPlayerId = battle.friendPlayerID;
        reward.helperMonsterExp = battle.friendMonsterExp;
        reward.helperMonsterLevel = helper->level;
        reward.helperSkillCoolDown = helper->skillCoolDown;
        reward.helperActiveSkillId = helper->activeSkillID;
    }
    return reward;
}

}  // namespace

Ref<Scene> GameScene::sceneWithGameData(Ref<GameData> data, bool restored) {
    return sceneOf<GameScene>(std::move(data), restored);
}

bool GameScene::init(Ref<GameData> data, bool restored) {
    if (!BaseLayer::init()) return false;
    if (!data || data->gameDataHaveError()) {
        showNumbered(Popup::BadBattle,
                     IndividualPopup::createErrorPopup(
                         this, getStringWithKey("Connection_Error"),
                         getStringWithKey("Unable_to_connect_to_server"), client_error::kRefused));
        // The scene must exist to show the popup, so this counts as success. game_ and gameData_
        // stay null; the popup's way out through leaveFor needs neither.
        return true;
    }
    // Read before the move below empties `data`. A battle restored in its last wave, such as 3 of
    // 3, starts with the boss music at once.
    setBgMusic(data->currentWave == data->maxWave ? "bgm_quest_boss.m4a" : "bgm_quest.m4a");
    gameData_ = std::move(data);
    isRestored_ = restored;
    game_ = Game::create(this, gameData_.get(), restored).get();
    return true;
}

void GameScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // A white cover that fades off the scene. The battle starts underneath without waiting for it.
    addChild(LayerColor::create({kWhite, 255}))
        ->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::removeSelf()));
    // Null when init found bad data.
    if (game_) game_->start(isRestored_);
}

void GameScene::showNumbered(Popup number, const Ref<BasePopup>& popup) {
    // didDismissWithButtonIndex gets only the popup back, so the number travels in its tag.
    popup->popupTag = static_cast<int>(number);
    showPopup(popup);
}

// The left label belongs to the cancel button and so to onLeftButton, the right one to
// onRightButton. Which side is the harmless one differs by question: the left keeps the player in
// the battle for Leave, but retires for Continue.
void GameScene::ask(Popup number, const char* message, const char* left, const char* right) {
    showNumbered(number, IndividualPopup::createConfirmPopup(
                             this, getStringWithKey("Notice"), getStringWithKey(message),
                             getStringWithKey(left), getStringWithKey(right)));
}

// A null `cancelLabel` makes a popup without a cancel button, so that trying again is the only
// choice it offers.
void GameScene::offerRetry(Popup number, const JSONRequestData& request, const char* title,
                           const char* message, const std::string& code, const char* cancelLabel) {
    showNumbered(number,
                 RetryConnectionPopup::create(this, this, getStringWithKey(title), message, code,
                                              request, cancelLabel != nullptr,
                                              cancelLabel ? getStringWithKey(cancelLabel) : ""));
}

void GameScene::onLeave() {
    ask(Popup::Leave, "CONFIRM_LEAVE_GAME_PLAY", "No", "Leave");
}

void GameScene::onLoss() {
    ask(Popup::Loss, "CONFIRM_LOSS_GAME_PLAY", "No", "YES");
}

void GameScene::onContinueButtonClick() {
    ask(Popup::Continue, "CONFIRM_CONTINUE_GAME_PLAY", "Retire", "Continue");
}

void GameScene::didDismissWithButtonIndex(Node* popup, Node* button) {
    // Only a BasePopup has the tag that holds the number. A button that is neither cancel nor
    // confirm starts no step here.
    if (const auto* closed = dynamic_cast<BasePopup*>(popup)) {
        const auto number = static_cast<Popup>(closed->popupTag);
        if (tagOf(button) == IndividualPopup::kCancel) onLeftButton(number);
        if (tagOf(button) == IndividualPopup::kConfirm) onRightButton(number);
    }
    // Runs after every dismissal, and after the step above, which may itself have put up another
    // popup.
    onNextPopup();
}

void GameScene::onLeftButton(Popup popup) {
    switch (popup) {
        case Popup::Leave: break;
        // Declining to accept the loss, or failing to continue, leads back to the offer, so the
        // player is not stuck in a lost battle.
        case Popup::Loss:
        case Popup::ContinueFailed:
        case Popup::OutOfGems: offerToContinue(); break;
        case Popup::BadBattle: leaveFor(ToNextSceneType::QuestArea); break;
        case Popup::CompleteFailed:
            // Giving up costs the reward, so it is confirmed first.
            ask(Popup::GiveUpReward, "CONFIRM_NOT_COMPLETE_QUEST", "Cancel", "OK");
            break;
        // Cancelling here means that the reward is still wanted, so the completion request is sent
        // anew.
        case Popup::GiveUpReward: onWin(); break;
        case Popup::Continue: retire(); break;
    }
}

void GameScene::onRightButton(Popup popup) {
    switch (popup) {
        case Popup::Leave:
        case Popup::GiveUpReward: leaveFor(ToNextSceneType::QuestArea); break;
        case Popup::Loss: retire(); break;
        case Popup::Continue:
            // Checked before the request, so that a player without a gem is sent towards the shop
            // instead of the server.
            if (gameData_->playerTotalGemBeforeGameStart < 1) {
                ask(Popup::OutOfGems, "You_are_running_out_of_Magic_Gem", "Not_Now", "Buy");
            } else {
                callContinueQuestAPI();
            }
            break;
        case Popup::OutOfGems: openGemShop(); break;
        default: break;  // A retry popup has already sent its request again.
    }
}

void GameScene::offerToContinue() {
    game_->getWidgetLayer()->delayForContinuePopup();
}

void GameScene::openGemShop() {
    if (getChildByTag(kGemShop)) return;
    const auto shop = GamePlayGemShopScene::create();
    shop->delegate = this;
    addChild(shop, 0, kGemShop);
}

void GameScene::onGamePlayGemShopSceneCloseClicked(GamePlayGemShopScene*) {
    // The offer returns whether or not gems were bought, since the battle still waits for an
    // answer.
    offerToContinue();
}

void GameScene::onPurchaseProductSuccessWithGems(GamePlayGemShopScene*, int gems) {
    gameData_->playerTotalGemBeforeGameStart += gems;
    // Saved at once, so that the bought gems stay in the battle's own count if it is restored
    // later.
    GameSaveManager::saveGameWithData(gameData_.get());
}

// Decides whether an answer may be used. On false it has already put up its own message, so the
// caller just returns. A locked account or an ended session also deletes the saved battle; an
// outdated app keeps it.
bool GameScene::acceptAccount(const APIResponse& answer) {
    if (answer.player_status != 1 || answer.game_session != 1) {
        GameSaveManager::deleteSavedGame();
        showBackToTitle("Notice", answer.player_status != 1 ? "Account_Locked_Message"
                                                            : "Game_Session_Message");
        return false;
    }
    if (isAppOutdated(answer)) {
        showPopup(AppUpdatePopup::create(this, answer.download_link));
        return false;
    }
    return true;
}

void GameScene::callContinueQuestAPI() {
    sendRequest(ContinueQuest::getAPI(storedPlayerId(), sToI(gameData_->areaID),
                                      sToI(gameData_->questID), sToI(gameData_->subQuestID)),
                &GameScene::onAPIContinueQuestResponse);
}

void GameScene::onAPIContinueQuestResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body) {
    ContinueQuest answer;
    // An empty code means that the answer could be read. The checks then go from the general to
    // the particular: server, account, and last the request itself.
    if (const std::string code = parseAnswer(answer, error, body); !code.empty()) {
        return offerRetry(Popup::ContinueFailed, request, "Connection_Error",
                          code == client_error::kBadAnswer ? "Unable_to_connect_to_server"
                                                           : "Unable_to_connect_to_internet",
                          code, "Cancel");
    }
    if (answer.server_status != 1) {
        return offerRetry(Popup::ContinueFailed, request, "Maintenance",
                          "Our_server_is_under_maintenance", "", "Retire");
    }
    if (!acceptAccount(answer)) return;
    if (!answer.succeeded()) {
        return offerRetry(Popup::ContinueFailed, request, "Connection_Error",
                          "Unable_to_connect_to_server", client_error::kRefused, "Cancel");
    }
    if (gameData_->playerTotalGemBeforeGameStart <= 0) return offerToContinue();

    --gameData_->playerTotalGemBeforeGameStart;
    // The player's own count is a second copy and must follow the battle's. It is left alone when
    // no player state is loaded.
    if (UserGameData::isInitialized) --UserGameData::sharedInstance().gem;
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_refill_stamina.m4a");
    game_->onContinue();
}

void GameScene::onWin() {
    const auto& team = gameData_->teammates;
    const Teammate* helper = helperOf(*gameData_);
    sendRequest(CompleteQuest::getAPI(storedPlayerId(), sToI(gameData_->areaID),
                                      sToI(gameData_->questID), sToI(gameData_->subQuestID),
                                      team.empty() ? "" : team.front()->leaderSkillID,
                                      helper && helper->isFriend ? helper->leaderSkillID : ""),
                &GameScene::onAPICompleteQuestResponse);
}

void GameScene::onAPICompleteQuestResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body) {
    CompleteQuest answer;
    if (const std::string code = parseAnswer(answer, error, body); !code.empty()) {
        return offerRetry(Popup::CompleteFailed, request, "Connection_Error",
                          "Unable_to_Complete_Quest", code, "Retire");
    }
    if (answer.server_status != 1) {
        return offerRetry(Popup::CompleteFailed, request, "Maintenance",
                          "Our_server_is_under_maintenance", "", nullptr);
    }
    if (!acceptAccount(answer)) return;
    if (!answer.succeeded()) {
        // Unlike a refused continue, a refused completion cannot be retried: the saved battle goes
        // and the player returns to the title.
        GameSaveManager::deleteSavedGame();
        showBackToTitle("Connection_Error", "Unable_to_connect_to_server");
        return;
    }
    // Set before leaving, because the result scene is built from it after the fade.
    winReward_ = completedReward(answer.win_reward, *gameData_);
    // With no player state there is nothing to update; leaveFor then takes the way through the
    // loader.
    if (UserGameData::isInitialized) applyToPlayer(answer);
    leaveFor(ToNextSceneType::Result);
}

void GameScene::applyToPlayer(const CompleteQuest& answer) {
    UserGameData& player = UserGameData::sharedInstance();
    takeClanWar(answer);
    player.updatePlayerInfo(answer.playerInfo);
    // Last, so that the stamina timer starts from the new stamina.
    takeServerClock(answer);

    // Read before the update overwrites it. The flag is set only by the step to 0: going from 5 to
    // 0 sets it, staying at 0 does not.
    const bool wasInTutorial = player.tutorialStep != 0;
    player.updateTutorialProgress(answer.tutorial_progress);
    if (wasInTutorial && player.tutorialStep == 0) player.tutorialJustFinished = true;

    // An answer without a list must not replace the player's monsters, so they and the collection
    // stay as they are.
    if (!answer.hasPlayerMonsterList) return;
    player.updateUserMonsterList(answer.playerMonsterList);
    MonsterMasterList& kinds = MonsterMasterList::sharedList();
    // Needs the list updated just above, since the ids are taken from the player. The result is
    // kept for the result scene.
    newlyOwnedMonsterIds_ =
        kinds.updateCollectionStatus(player.getUserMonsterMonsterIdList(), CollectionStatus::Owned);
    kinds.saveCollection();
}

void GameScene::retire() {
    // Leaving through the Leave question goes straight to leaveFor and keeps this cache.
    SelectFriend::clearCache();
    leaveFor(ToNextSceneType::QuestArea);
}

void GameScene::leaveFor(ToNextSceneType type) {
    // Deleted before the fade, so that closing the app during it does not bring back a battle that
    // is over.
    GameSaveManager::deleteSavedGame();
    nextSceneType_ = type;
    // Read now and captured, so the choice does not change during the fade.
    const bool reload = !UserGameData::isInitialized;
    // With player data at hand, the loader is skipped and its handler is called directly.
    fadeThen([this, reload] { reload ? toLoadInfoScene() : loadInfoSceneDidGetInfo(); },
             kFadeSeconds);
}

void GameScene::toMainPage() {
    fadeThen([] { Director::sharedInstance().replaceScene(MainPage::scene(MainPageMode::Plain)); },
             kFadeSeconds);
}

void GameScene::toLoadInfoScene() {
    if (!getChildByTag(kPlayerInfoLoader)) {
        addChild(LoadPlayerInfoScene::create(), 0, kPlayerInfoLoader);
    }
}

void GameScene::toLoadQuestAreaScene() {
    if (!getChildByTag(kQuestAreaLoader)) {
        addChild(LoadQuestAreaScene::create(this), 0, kQuestAreaLoader);
    }
}

void GameScene::loadInfoSceneDidGetInfo() {
    // The quest areas need a loader of their own first, while the result scene has what it needs
    // in winReward_ and replaces this scene at once.
    if (nextSceneType_ == ToNextSceneType::QuestArea) return toLoadQuestAreaScene();
    GameSaveManager::deleteSavedGame();
    Director::sharedInstance().replaceScene(
        WinResultScene::sceneWithWinReward(winReward_, newlyOwnedMonsterIds_));
}

void GameScene::loadQuestAreaSceneDidGetAreaData(LoadQuestAreaScene*) {
    GameSaveManager::deleteSavedGame();
}

}  // namespace emberlyn
