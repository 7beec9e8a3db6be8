/*
 * Runs the result screen as a chain of stages, in which the method that ends one stage sets
 * `stage_` and starts the next. A stage ends through its timer, through the callback of an effect
 * or a bar action, or through a tap, which lands in `finishAnimationProgress`. Whoever ends a
 * stage early must first stop what is still running for it, or the chain would advance twice.
 * After the last stage the button leads through tagged popups and the friend request to the next
 * scene.
 */
#include "battle_scene/result/WinResultScene.h"

#include <algorithm>

#include "app/SoundHelper.h"
#include "battle_scene/result/LevelUpBoard.h"
#include "battle_scene/result/ResultBoard.h"
#include "battle_scene/result/ResultEffects.h"
#include "data/Formulas.h"
#include "data/MonsterMasterList.h"
#include "data/UserGameData.h"
#include "engine/services/Audio.h"
#include "monsters/MonsterDetailPopup.h"
#include "monsters/NewMonsterAnimationPopup.h"
#include "net/ClientError.h"
#include "net/actions/FriendActions.h"
#include "screens/home/MainPage.h"
#include "screens/quest/LoadQuestAreaScene.h"
#include "social/FriendDetailPopup.h"
#include "tutorial/TutorialAlertPopup.h"
#include "ui/RetryConnectionPopup.h"
#include "ui/StatusBar.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

// `didDismissWithButtonIndex` tells the popups apart by these tags alone. The monster card has no
// case there, so closing it leaves the stage as it was.
enum PopupTag {
    kHelperCard = 1,
    kRequestResult = 2,
    kRequestFailed = 3,
    kLastTutorialAlert = 4,
    kNewMonster = 1000,
    kMonsterCard = 1001,
};

constexpr char kCountTimer[] = "count";
constexpr int kAddFriendButton = 1;
constexpr int kRareFrom = 3;

const char* refusalMessage(int requestStatus) {
    switch (requestStatus) {
        case RequestFriend::AlreadyAsked: return "Self_in_Adventurer_Pending_List";
        case RequestFriend::AlreadyAskedByOther: return "Adventurer_in_Self_Pending_List";
        default: return "Search_Friend_ID";
    }
}

/// Brings a node that is already in its place in from `offset` away.
void slideIn(Node* node, Point offset) {
    // The jump and the move cancel out, so the node must have its final position before this is
    // called.
    node->setPosition(node->getPosition() + offset);
    node->runAction(act::easeOut(act::moveBy(0.2f, -offset), 2));
}

}  // namespace

Ref<Scene> WinResultScene::sceneWithWinReward(const WinReward& reward,
                                              const std::vector<int>& newlyOwnedMonsterIds) {
    return sceneOf<WinResultScene>(reward, newlyOwnedMonsterIds);
}

bool WinResultScene::init(const WinReward& reward, const std::vector<int>& newlyOwnedMonsterIds) {
    if (!initMenuScreen("bg_questmap.png", "bgm_win.m4a")) return false;
    winReward_ = reward;
    // A working copy: `onOneItemShow` strikes out each kind once it has been presented.
    newlyOwnedMonsterIds_ = newlyOwnedMonsterIds;
    // The level before the reward. The bar animation compares it with the level after the reward
    // to see how many level-ups are still to be shown.
    level_ = playerExpToLv(reward.expBefore);
    UserGameData::sharedInstance().newMonsterIds = reward.player_monster_id;

    board_ = place(this, ResultBoard::create(reward.expBefore, reward.monster_id,
                                             [this](int index) { onMonsterButtonPressed(index); }));
    if (!board_) return false;
    placePicture(this, "team_btn_start_bg.png", 0, 0, anchor::kBottomLeft);
    effects_ = addChild(ResultEffects::create());
    // The item is as large as the scene, so the tap need not hit anything in particular. It is
    // disabled while a level-up board or the new-monster popup is open, and for good once the end
    // is shown.
    skipItem_ = placeButton(
        this, MenuItem::create(getContentSize(),
                               handler(this, &WinResultScene::finishAnimationProgress)));

    // Under the counter's own key, so that a skip during the wait cancels it too.
    scheduleOnce(kCountTimer, 0.5f, [this] {
        count(
            winReward_.gold, [this](int coins) { board_->showCoins(coins); },
            [this] { onCoinIncreaseFinished(); });
    });
    return true;
}

// Each tick adds a hundredth of the total, and the count ends on the first tick whose whole part
// exceeds the total. For 250 the sum grows by 2.5, shows 250 on tick 100 and ends on tick 101.
// Small totals take longer, because 1 is the least figure shown: a total of 1 stays at 1 for about
// 200 ticks. A total of 0 shows 0 and ends on the first tick.
void WinResultScene::count(int total, std::function<void(int)> show,
                           std::function<void()> onFinished) {
    schedule(kCountTimer, 0.01f, [=, this, sum = 0.0]() mutable {
        sum += total / 100.0;
        const double shown = std::max(std::floor(sum), 1.0);
        // Limited while still a double, so that a sum beyond the range of int is never cast.
        show(static_cast<int>(std::min<double>(shown, total)));
        if (shown <= total) return;
        // Must come before the callback: with no gems to show, the end of the coins starts the
        // experience count under this same key, and a later unschedule would kill it.
        unschedule(kCountTimer);
        if (onFinished) onFinished();
    });
}

void WinResultScene::finishAnimationProgress() {
    // Removing the effects drops their callbacks too; otherwise a skipped gem or rare-drop effect
    // would move the chain on a second time.
    effects_->removeAllChildren();
    Audio::sharedInstance().stopAllEffects();
    switch (stage_) {
        case Stage::Coins:
            unschedule(kCountTimer);
            board_->showCoins(winReward_.gold);
            onCoinIncreaseFinished();
            break;
        // The board got its gem figure when the stage began, so nothing has to be filled in here.
        case Stage::Gems: onGemIncreaseFinished(); break;
        case Stage::Experience: skipExperience(); break;
        case Stage::Drops: showEnd(); break;
        case Stage::End: break;
    }
}

void WinResultScene::onCoinIncreaseFinished() {
    // Set before anything else, because the following stages may run inside this call. With no
    // gems, no experience and no drops it returns with `stage_` already at End, which a later
    // assignment would overwrite.
    stage_ = Stage::Gems;
    if (winReward_.mission_gem < 1) return onGemIncreaseFinished();
    board_->showGems(winReward_.mission_gem);
    effects_->playGems(winReward_.mission_gem, [this] { onGemIncreaseFinished(); });
}

void WinResultScene::onGemIncreaseFinished() {
    stage_ = Stage::Experience;
    if (winReward_.exp <= 0) return onExpIncreaseFinished();
    // No callback is passed, since the bar and not the figure decides when this stage ends.
    count(winReward_.exp, [this](int gained) { showExp(gained); }, {});
    // The first sweep runs at one full bar per second: a bar that stands at 0.7 has 0.3 to go and
    // takes 0.3 seconds.
    sweepSeconds_ = 1 - board_->getGainBar()->getScaleX();
    runExpBarAnimation();
}

int WinResultScene::expAfter(int gained) const {
    // Added in 64 bits and capped, so a huge total stays at the largest int instead of wrapping to
    // a negative value.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{winReward_.expBefore} + gained,
                                                   std::numeric_limits<int>::max()));
}

void WinResultScene::showExp(int gained) {
    board_->showExp(gained, playerExpToLv(expAfter(gained)));
}

// Runs once per level gained and once more for the rest. From level 4 to 6 it sweeps, shows the
// board for 5, sweeps, shows the board for 6, and then grows to the final fill, because `level_`
// has caught up.
void WinResultScene::runExpBarAnimation() {
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_expGrow.m4a");
    Node* bar = board_->getGainBar();
    if (level_ < playerExpToLv(expAfter(winReward_.exp))) {
        bar->runAction(act::sequence(act::scaleTo(sweepSeconds_, 1), act::call([this, bar] {
                                         // Emptied here so that the next run starts from the
                                         // beginning of the new level.
                                         bar->setScaleX(0);
                                         showLevelUpBoard(5);
                                     })));
        return;
    }
    const float fill = ResultBoard::expBarFill(expAfter(winReward_.exp));
    Ref<Action> grow = act::scaleTo(fill, fill, 1);
    // The guard keeps a fill of 0, experience exactly at the start of a level, from dividing by
    // zero.
    if (fill > 0) grow = act::easeIn(grow, 0.3f / fill);
    // After growing, the bar rests as long again as the growth took, plus 2 seconds if a level-up
    // was shown. A fill of 0.5 without a level-up thus ends the stage after 1 second.
    bar->runAction(act::sequence(
        grow, act::after(fill + (levelUpShown_ ? 2 : 0), [this] { onExpIncreaseFinished(); })));
}

void WinResultScene::showLevelUpBoard(float seconds) {
    // Raised first, because the board is given the level that has been reached.
    ++level_;
    levelUpShown_ = true;
    // Holds the experience figure, whose timer belongs to this scene, until the board is closed.
    pause();
    // A finger that came down before the board must not skip behind it.
    skipItem_->setEnabled(false);
    // The old bar is not brought back when the board closes; from here on the gain bar alone shows
    // the fill.
    board_->getOldBar()->setScale(0);
    board_->getGainBar()->setVisible(false);
    addChild(LevelUpBoard::create(level_, winReward_, seconds, [this] { onLevelUpBoardClosed(); }));
}

void WinResultScene::onLevelUpBoardClosed() {
    resume();
    skipItem_->setEnabled(true);
    board_->getGainBar()->setVisible(true);
    // After a skip the bar already has its final fill, so another sweep would be wrong.
    expSkipped_ ? onExpIncreaseFinished() : runExpBarAnimation();
}

// Puts the figure and the bar at their final values. One level-up board still follows if the level
// rises and none has been shown yet; its closing then ends the stage.
void WinResultScene::skipExperience() {
    expSkipped_ = true;
    unschedule(kCountTimer);
    showExp(winReward_.exp);
    const int exp = expAfter(winReward_.exp);
    // Also discards the callback at the end of the running sequence, which would otherwise open a
    // board or end the stage later.
    board_->getGainBar()->stopAllActions();
    board_->getGainBar()->setScaleX(ResultBoard::expBarFill(exp));
    if (levelUpShown_ || level_ == playerExpToLv(exp)) return onExpIncreaseFinished();
    showLevelUpBoard(3.1f);
}

void WinResultScene::onExpIncreaseFinished() {
    stage_ = Stage::Drops;
    showItemAtCurrentIndex();
}

// One step of a loop made of callbacks: turn over, present, advance the index, and come back here.
// An empty drop list goes straight to the end.
void WinResultScene::showItemAtCurrentIndex() {
    if (dropIndex_ >= winReward_.monster_id.size()) return showEnd();
    board_->turnDropOver(dropIndex_, [this] { onOneItemShow(); });
}

void WinResultScene::onOneItemShow() {
    const int kind = winReward_.monster_id[dropIndex_];
    if (const auto found = std::ranges::find(newlyOwnedMonsterIds_, kind);
        found != newlyOwnedMonsterIds_.end()) {
        // Only one entry is struck out, so a kind listed once is presented once. With drops 12, 7,
        // 12 and 12 in the list, the first opens the popup and the third is treated by its rarity.
        newlyOwnedMonsterIds_.erase(found);
        // A tap must not reach the end behind the popup. The chain goes on when the popup is
        // dismissed, through `onOneItemShownFinished`.
        skipItem_->setEnabled(false);
        showPopup(NewMonsterAnimationPopup::create(this, {kind}, {kind}), kNewMonster);
        return;
    }
    const int rarity = MonsterMasterList::sharedList().getMonsterInfoWithID(kind).rarity;
    if (rarity < kRareFrom) return onOneItemShownFinished();
    // In world coordinates, because the icon sits in the board and the effect plays in another
    // layer.
    effects_->playRareDrop(board_->getDropIcon(dropIndex_)->getWorldPosition(),
                           board_->getDropScale(), rarity, [this] { onOneItemShownFinished(); });
}

void WinResultScene::onOneItemShownFinished() {
    skipItem_->setEnabled(true);
    ++dropIndex_;
    showItemAtCurrentIndex();
}

void WinResultScene::onMonsterButtonPressed(int dropIndex) {
    const MonsterBasicInfo kind =
        MonsterMasterList::sharedList().getMonsterInfoWithID(winReward_.monster_id.at(dropIndex));
    // An entry without a positive id opens no card.
    if (kind.monster_id <= 0) return;
    showPopup(MonsterDetailPopup::create(this, 0, 0, false, kind.monster_id, 0,
                                         kind.active_skill_initial_cd, 1, kind.min_hp, kind.min_atk,
                                         kind.min_rp),
              kMonsterCard);
}

void WinResultScene::showEnd() {
    stage_ = Stage::End;
    // After a skip some drops are still face down; this is what shows them.
    board_->revealAllDrops();
    skipItem_->setEnabled(false);

    StatusBar* status = place(this, StatusBar::create({}), 0.5, 1, anchor::kTop);
    status->enableAllBtn(false);
    slideIn(status, {0, status->getHeight()});

    const auto button = goldButton("btn_menu_gold.png", getStringWithKey("End_Quest"), kNoTag,
                                   handler(this, &WinResultScene::onButtonPressed), 44);
    button->setAnchorPoint(anchor::kBottom);
    // The gap below equals the gap at either side: a button 500 wide on a screen of 640 stands 70
    // from the left, the right and the bottom.
    placeButtonAt(this, button, {getWidth() / 2, (getWidth() - button->getWidth()) / 2});
    slideIn(button, {0, -getHeight()});
}

void WinResultScene::onButtonPressed() {
    // A short bar can end its stage while the figure is still counting.
    unscheduleAll();
    showExp(winReward_.exp);
    if (winReward_.helperMonsterId.empty()) return toMainPage();
    if (UserGameData::sharedInstance().tutorialStep != 2) return showHelperCard();
    const auto alert = [this](const char* key) {
        return TutorialAlertPopup::create(this, getHeight() / 2, getStringWithKey(key));
    };
    queuePopup(alert("Tutorial_2_Level_Up"));
    // Only this alert carries a tag that is acted on, so closing it, and not the other one, brings
    // up the helper's card.
    showPopup(alert("Tutorial_2_Get_Gem"), kLastTutorialAlert);
}

void WinResultScene::showHelperCard() {
    const WinReward& reward = winReward_;
    showPopup(FriendDetailPopup::createFriendDetailWinQuestPopup(
                  this, reward.helperName, reward.helperLevel, sToI(reward.helperId),
                  sToI(reward.helperMonsterId), reward.helperMonsterExp, reward.helperSkillCoolDown,
                  reward.helperMonsterLevel, reward.helperHp, reward.helperAttack,
                  reward.helperRecovery, reward.helperIsFriend, reward.fpt),
              kHelperCard);
}

void WinResultScene::didDismissWithButtonIndex(Node* popup, Node* button) {
    switch (tagOf(popup)) {
        case kHelperCard:
            if (tagOf(button) == kAddFriendButton) {
                sendRequest(RequestFriend::getAPI(UserGameData::sharedInstance().playerIdText,
                                                  sToI(winReward_.helperPlayerId)),
                            &WinResultScene::onAPIRequestFriendResponse);
            } else {
                toMainPage();
            }
            break;
        case kRequestResult: toMainPage(); break;
        case kRequestFailed:
            // Any other button keeps the scene, so that the request can still be answered.
            if (tagOf(button) == RetryConnectionPopup::kCancel) toMainPage();
            break;
        case kLastTutorialAlert: showHelperCard(); break;
        case kNewMonster: onOneItemShownFinished(); break;
    }
    onNextPopup();
}

void WinResultScene::onAPIRequestFriendResponse(const JSONRequestData& request,
                                                const std::string& error, const std::string& body) {
    RequestFriend answer;
    // An empty code means that the answer could be read. Failures of either kind end in the retry
    // popup, while a friendship that was merely declined is an ordinary result with a message.
    std::string code = parseAnswer(answer, error, body);
    if (code.empty()) {
        if (!shouldAPIContinue(answer)) return;
        takeServerClock(answer);
        if (!answer.succeeded()) code = client_error::kRefused;
    }
    if (!code.empty()) return showRetryPopup(request, code)->setTag(kRequestFailed);

    takeClanWar(answer);
    postUserGameDataUpdated();
    if (answer.request_fd_status == RequestFriend::Sent) {
        showMessage("", "Request_Friend_Success", kRequestResult);
    } else {
        showMessage("Add_Friend_Failed", refusalMessage(answer.request_fd_status), kRequestResult);
    }
}

// Goes to the main page only in the tutorial, just after it, or with more monsters than slots;
// otherwise the quest area is loaded. With 50 slots, 51 monsters lead to the main page and 50 do
// not.
void WinResultScene::toMainPage() {
    const UserGameData& player = UserGameData::sharedInstance();
    if (std::ssize(player.monsters) > player.maxMonsterSlot || player.tutorialStep > 0 ||
        player.tutorialJustFinished) {
        fadeThen(
            [] {
                Director::sharedInstance().replaceScene(MainPage::scene(MainPageMode::AfterWin));
            },
            0.5f);
    } else {
        fadeThen([this] { toLoadQuestAreaScene(); }, 1);
    }
}

void WinResultScene::toLoadQuestAreaScene() {
    // By class: the loader's tag is also that of the helper's card.
    constexpr int kLoaderTag = 1;
    // A repeated call finds the loader that is already there and adds no second one.
    if (!getChildByTag<LoadQuestAreaScene>(kLoaderTag))
        addChild(LoadQuestAreaScene::create(this), 0, kLoaderTag);
}

}  // namespace emberlyn
