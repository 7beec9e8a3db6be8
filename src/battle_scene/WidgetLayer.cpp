/*
 * Builds the battle display as tagged children of one layer and keeps it in step with the battle
 * data, from which it reads waves, coins and captures. Getters look the parts up by tag, so the
 * animations can drive the banners that `init` leaves out of sight. Choices made in the pause and
 * continue popups come back through one dismissal callback, which hands them to the game. Touches
 * are locked by a tagged item in the main menu, whose presence is the only record of the lock.
 */
#include "battle_scene/WidgetLayer.h"

#include "app/SoundHelper.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/GamePlayMenuPopup.h"
#include "battle_scene/enemies/GamePlayRoundNode.h"
#include "battle_scene/score/DigitRow.h"
#include "battle_scene/team/ActiveSkillAlert.h"
#include "battle_scene/team/GamePlayTeammateInfoDialog.h"
#include "battle_scene/team/GameTipsAlert.h"
#include "tutorial/GamePlayTutorialManager.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr char kCreditTimer[] = "credit";
/// How long the win and loss banners have the screen to themselves.
constexpr float kBannerSeconds = 1.6f;

enum ContinueChoice { kContinue = 0, kRetire = 1 };

Ref<LabelAtlas> counterLabel(int value) {
    return LabelAtlas::create(iToS(value), "gamePlay_text_CoinNumber_all.png", {22, 28}, '0');
}

// Asked both when the button is built and when the lock is lifted, so unlocking cannot enable
// pausing during a tutorial.
bool mayPause() {
    return !GamePlayTutorialManager::sharedInstance().isTutorialOn;
}

}  // namespace

Ref<WidgetLayer> WidgetLayer::create(GameData* data, Game& game) {
    return createNode<WidgetLayer>(data, game);
}

// Both pointers are kept without ownership, so data and game must outlive the layer. They are set
// before the build steps because the counters read the data at once.
bool WidgetLayer::init(GameData* data, Game& game) {
    if (!BaseLayer::init()) return false;
    data_ = data;
    game_ = &game;
    shownCredit_ = data->showingCredit;
    buildPauseButton();
    buildCounters();
    buildBanners();
    GamePlayAnimation::widgetPreloadBossRoundNumAnimation();
    return true;
}

void WidgetLayer::buildPauseButton() {
    const auto button = pictureButton("gamePlay_btn_menu_on.png", kMenuButton,
                                      handler(this, &WidgetLayer::onMenuClicked));
    button->setEnabled(mayPause());
    placeAt(addChild(Menu::create(), 0, kMainMenu), button,
            {button->getWidth() / 2, getHeight() - button->getHeight() / 2});
}

void WidgetLayer::buildCounters() {
    // `margin` is the gap above the icon: one 40 high with margin 7 gets its centre 27 below the
    // top edge.
    const auto addIcon = [this](const char* picture, Child tag, float margin) {
        Sprite* icon = addChild(spriteOrBlank(picture), 0, tag);
        icon->setPositionY(getHeight() - icon->getHeight() / 2 - margin);
        return icon;
    };
    Sprite* coin = addIcon("gamePlay_coin.png", kCreditIcon, 7);
    coin->setPositionX(130);
    LabelAtlas* credit = addChild(counterLabel(shownCredit_), 0, kCreditLabel);
    credit->setPosition(coin->getPosition() +
                        Point(coin->getWidth() / 2 + 5, -credit->getHeight() / 2));

    // The wave counter starts transparent, and `showUI` does not touch it.
    addChild(LabelAtlas::create("", "gamePlay_text_roundNumber_white.png", {23, 30}, '0'), 0,
             kWaveLabel)
        ->setOpacity(0);
    addIcon("gamePlay_icon_wave.png", kWaveIcon, 12)->setOpacity(0);
    updateWave();

    addChild(counterLabel(0), 0, kCaptureLabel);
    addIcon("gamePlay_icon_magicCircle.png", kCaptureIcon, 7);
    // Comes last because it borrows the height of the credit label and moves the capture icon,
    // which must both exist.
    updateCaptureLabel();
}

void WidgetLayer::buildBanners() {
    const Point centre = getContentSize().center() + Point(0, 300);
    // Scale 0 hides a node while leaving it in place for its animation to grow.
    const auto addCollapsed = [this, centre](const Ref<Node>& node, Child tag) {
        node->setPosition(centre);
        node->setScale(0);
        addChild(node, 0, tag);
    };
    addChild(SpriteBatch::create("gamePlay_txt_youWin_effect.png"), 0, kWinStarBatch);
    addChild(SpriteBatch::create("gamePlay_txt_youLoss_effect.png"), 0, kLossLaserBatch);
    addChild(SpriteBatch::create("gamePlay_effect_nextRound_bg.png"), 0, kRoundLightBatch);
    addCollapsed(GamePlayRoundNode::create(), kRoundNode);
    addCollapsed(spriteOrBlank("gamePlay_txt_youWin.png"), kWinBanner);
    // Unlike the others, this banner waits at full size just above the top edge, since it falls
    // in.
    Sprite* loss = addChild(spriteOrBlank("gamePlay_txt_youLoss.png"), 0, kLossBanner);
    loss->setPosition(centre.x, getHeight() + loss->getHeight() / 2);
    addCollapsed(spriteOrBlank("gamePlay_effect_bossBattle_bg.png"), kBossBanner);
    addChild(SpriteBatch::create("gamePlay_effect_bossBattle_line.png"), 0, kBossLineBatch);
}

Menu* WidgetLayer::getMainMenu() const {
    return getChildByTag<Menu>(kMainMenu);
}

MenuItem* WidgetLayer::getMenuBtn() const {
    return getMainMenu()->getChildByTag<MenuItem>(kMenuButton);
}

LabelAtlas* WidgetLayer::getCreditLabel() const {
    return getChildByTag<LabelAtlas>(kCreditLabel);
}

Sprite* WidgetLayer::getCaptureIcon() const {
    return getChildByTag<Sprite>(kCaptureIcon);
}

LabelAtlas* WidgetLayer::getCaptureLabel() const {
    return getChildByTag<LabelAtlas>(kCaptureLabel);
}

Sprite* WidgetLayer::getWaveIcon() const {
    return getChildByTag<Sprite>(kWaveIcon);
}

LabelAtlas* WidgetLayer::getWaveLabel() const {
    return getChildByTag<LabelAtlas>(kWaveLabel);
}

GamePlayTeammateInfoDialog* WidgetLayer::getTeammateInfoDialog() const {
    return getChildByTag<GamePlayTeammateInfoDialog>(kTeammateInfoDialog);
}

GamePlayRoundNode* WidgetLayer::getGamePlayRoundNode() const {
    return getChildByTag<GamePlayRoundNode>(kRoundNode);
}

SpriteBatch* WidgetLayer::getBatch(Child batch) const {
    return getChildByTag<SpriteBatch>(batch);
}

void WidgetLayer::prepareWave() {
    updateWave();
    // The last wave counts as the boss wave: 3 of 3 gets the boss banner, 2 of 3 the numbered one.
    if (data_->currentWave == data_->maxWave) {
        GamePlayAnimation::widgetBossRoundNumAnimation(this);
    } else {
        GamePlayAnimation::widgetPerRoundNumAnimation(this, data_);
    }
}

void WidgetLayer::updateWave() {
    LabelAtlas* label = getWaveLabel();
    // The colon can be drawn from an atlas that begins at '0' because it follows '9' in ASCII.
    label->setString(iToS(data_->currentWave) + ":" + iToS(data_->maxWave));
    // A new text changes the width, so the label is placed again to keep its right edge 10 from
    // the side, and the icon after it.
    label->setPosition(getWidth() - label->getWidth() - 10, getHeight() - label->getHeight() - 14);
    Sprite* icon = getWaveIcon();
    icon->setPositionX(label->getPositionX() - icon->getWidth() / 2 - 5);
}

void WidgetLayer::updateCreditLabel(float delay) {
    runAction(act::after(delay, [this] { updateCreditLabelAction(); }));
}

void WidgetLayer::updateCreditLabelAction() {
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_earnCoins.m4a");
    constexpr int kTicks = 30;
    const int gain = data_->showingCredit - shownCredit_;
    // A gain of 100 moves 3 at a time with interval 0; a gain of 10 moves 1 every 0.04 s. The
    // minimum of 1 matters because 10 / 30 is 0 and the count would never arrive.
    creditStep_ = std::max(gain / kTicks, 1);
    schedule(kCreditTimer, gain < kTicks ? 0.04f : 0, [this] { increaseCreditTimer(); });
}

void WidgetLayer::increaseCreditTimer() {
    // The target is read afresh on each tick, so coins earned meanwhile are counted too, at the
    // old step. The test precedes the step, so the timer stops on the tick after the label
    // arrives.
    if (shownCredit_ >= data_->showingCredit) unschedule(kCreditTimer);
    shownCredit_ = countUp(shownCredit_, creditStep_, data_->showingCredit);
    getCreditLabel()->setString(iToS(shownCredit_));
}

void WidgetLayer::updateCaptureLabel() {
    LabelAtlas* label = getCaptureLabel();
    label->setString(std::to_string(data_->capturedMonsters.size()));
    label->setPosition(getWidth() - label->getWidth() - 10, getCreditLabel()->getPositionY());
    Sprite* icon = getCaptureIcon();
    icon->setPositionX(label->getPositionX() - icon->getWidth() / 2 - 5);
}

void WidgetLayer::disableAllUI() {
    getMenuBtn()->setEnabled(false);
    // At most one lock item exists: locking twice is undone by a single `enableAllUI`, so calls do
    // not nest. It fills the layer and sits in the same menu as the pause button.
    if (!isLocked()) place(getMainMenu(), MenuItem::create(getContentSize()))->setTag(kTouchLock);
}

void WidgetLayer::enableAllUI() {
    getMenuBtn()->setEnabled(mayPause());
    getMainMenu()->removeChildByTag(kTouchLock);
}

bool WidgetLayer::isLocked() const {
    return getMainMenu()->getChildByTag(kTouchLock) != nullptr;
}

// Changes opacity alone; whether the button takes touches is still up to the lock.
void WidgetLayer::showUI(bool shown) {
    const int opacity = shown ? 255 : 0;
    getMenuBtn()->setOpacity(opacity);
    for (const Child tag : {kCreditIcon, kCreditLabel, kCaptureIcon, kCaptureLabel}) {
        getChildByTag(tag)->setOpacity(opacity);
    }
}

void WidgetLayer::onMenuClicked() {
    showPopup(GamePlayMenuPopup::createGamePlayPauseMenuPopup(
                  this, data_->questName, data_->subQuestName,
                  formatString("Round %d / %d", iToS(data_->currentWave), iToS(data_->maxWave))),
              kPausePopup);
}

void WidgetLayer::showContinuePopup() {
    runAction(act::after(kBannerSeconds, [this] { delayForContinuePopup(); }));
}

void WidgetLayer::delayForContinuePopup() {
    showPopup(IndividualPopup::createUseGemPopup(
                  this, getStringWithKey("Continue"), getStringWithKey("Ask_Continue"),
                  getStringWithKey("Continue_Cost"), 1, data_->playerTotalGemBeforeGameStart,
                  getStringWithKey("Retire"), getStringWithKey("Continue")),
              kContinuePopup);
}

// Popups are told apart by tag, then buttons by theirs. A pause choice other than quitting needs
// no call to the game. `onNextPopup` runs last whatever was chosen.
void WidgetLayer::didDismissWithButtonIndex(Node* popup, Node* button) {
    const int choice = tagOf(button);
    if (tagOf(popup) == kPausePopup && choice == GamePlayMenuPopup::kQuit) {
        game_->onReceivingWidgetLeave();
    } else if (tagOf(popup) == kContinuePopup) {
        if (choice == kContinue) game_->onContinueButtonClick();
        if (choice == kRetire) game_->onReceivingWidgetLoss();
    }
    onNextPopup();
}

// The dialog is built on first use and then reused for later teammates. On a layer 960 high it
// sits at 100 + 710 = 810.
void WidgetLayer::showTeammateInfoDialog(Teammate* teammate) {
    if (!getTeammateInfoDialog()) {
        addChild(GamePlayTeammateInfoDialog::create(), 0, kTeammateInfoDialog)
            ->setPosition(getWidth() / 2, (getHeight() - 760) / 2 + 710);
    }
    getTeammateInfoDialog()->popOut(teammate);
}

void WidgetLayer::dismissTeammateInfoDialog() {
    if (auto* dialog = getTeammateInfoDialog()) dialog->dismiss();
}

void WidgetLayer::showActiveSkillAlert(Teammate* teammate) {
    if (auto* alert = addChild(ActiveSkillAlert::create(teammate))) alert->popOut(*this);
}

void WidgetLayer::showGameTipsAlert() {
    runAction(act::after(kBannerSeconds, [this] {
        if (auto* alert = addChild(GameTipsAlert::create())) alert->popOut(*this);
    }));
}

// The win is reported from here; `playWinAnimation` only shows the banner.
void WidgetLayer::didCloseTipsAlert() {
    game_->onReceivingWidgetWin();
}

void WidgetLayer::playWinAnimation() {
    GamePlayAnimation::widgetWinAnimation(this);
}

void WidgetLayer::playLossAnimation() {
    GamePlayAnimation::widgetLossAnimation(this);
}

void WidgetLayer::removeLossAnimation() {
    GamePlayAnimation::widgetRemoveLossAnimation(this);
}

}  // namespace emberlyn
