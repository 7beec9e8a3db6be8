/*
 * Runs the gem store on a board that slides in over another screen and out again. The base class
 * loads the packs and handles the purchase, and the overrides here replace the steps that need a
 * login or the full shop's layout. A verified purchase is passed to the delegate and closes the
 * panel.
 */
#include "shop/GamePlayGemShopScene.h"

#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "net/actions/ShopActions.h"
#include "ui/Toolkit.h"

namespace emberlyn {

// Replaces the base setup and makes no status bar, so creditPurchase here must not hand over to
// the base version, which updates one.
void GamePlayGemShopScene::setup() {
    BaseUI::init();
    blockTouches(true);
    board_ = placePicture(this, "gamePlay_buyGems_bg.png");
    addMarqueeStrip(board_->getBoundingBox().minY() - 40 - 54, 54);
    addErrorDisplay(board_, 440, 0.55, 0.4);

    // At the menus' own priority the list is asked after the panel's popups and before its cover.
    buyPriority_ = kMenuTouchPriority;
    NewTableView* list = addTable(offset_, {522, 652}, 0, 0);
    bottomSlideNodes.clear();
    list->setTouchPriority(kMenuTouchPriority);
    placeAt(board_, list, {49, 70})->setZOrder(0);

    Sprite* frame = placePicture(board_, "gamePlay_buyGems_top.png");
    place(frame,
          captionLabel(getStringWithKey("Market") + "-" + getStringWithKey("Magic_Gems"), 40), 0.5,
          0.92);
    const auto close = closeButton(kNoTag, handler(this, &GamePlayGemShopScene::onCloseClicked));
    placeButtonAt(board_, close,
                  board_->getContentSize().at(1, 1) - close->getContentSize().center());
}

// The board starts one screen width to the left. The wait of 0.4 and the slide of 0.1 seconds end
// as the base class starts loading, after 0.5.
void GamePlayGemShopScene::onEnterTransitionDidFinish() {
    const Point way(getWidth(), 0);
    board_->setPosition(board_->getPosition() - way);
    board_->runAction(act::sequence(act::delay(0.4f), act::easeOut(act::moveBy(0.1f, way), 2)));
    GemsShop::onEnterTransitionDidFinish();
}

// Admits the answer without the base class's gate, and takes the clock only once there is player
// data.
bool GamePlayGemShopScene::admitGemList(const GetPurchaseGemList& answer) {
    if (UserGameData::isInitialized) takeServerClock(answer);
    return true;
}

void GamePlayGemShopScene::showMarquee(const std::string& message) {
    Sprite* ground = placePicture(marqueeStrip(), "bg_marquee.png");
    // A picture without height would make this a division by zero.
    if (ground->getHeight() > 0)
        ground->setScaleY(marqueeStrip()->getHeight() / ground->getHeight());
    GemsShop::showMarquee(message);
}

// Read from the settings because the player data may not be initialised yet.
std::string GamePlayGemShopScene::buyerId() const {
    return Settings::sharedInstance().getString(setting::kPlayerId);
}

void GamePlayGemShopScene::creditPurchase(const PurchaseAnswer& answer, bool verified) {
    if (!verified) return;
    if (UserGameData::isInitialized) {
        UserGameData::sharedInstance().gem += answer.AddGem;
        takeServerClock(answer);
    }
    // The delegate hears of the gems even before a login, when no local balance is raised.
    if (delegate) delegate->onPurchaseProductSuccessWithGems(this, answer.AddGem);
    postUserGameDataUpdated();
    onCloseClicked();
}

void GamePlayGemShopScene::didDismissWithButtonIndex(Node*, Node* button) {
    if (tagOf(button) == IndividualPopup::kCancel) onCloseClicked();
    onNextPopup();
}

void GamePlayGemShopScene::onCloseClicked() {
    // Closing can be asked for by the button, a popup and a purchase, but runs once.
    if (std::exchange(closing_, true)) return;
    blockTouches();
    board_->runAction(act::easeIn(act::moveBy(0.1f, {getWidth(), 0}), 2));
    runAction(act::after(0.2f, [this] { onAfterDismiss(); }));
}

void GamePlayGemShopScene::onAfterDismiss() {
    // The delegate is told first, since removal may destroy the panel.
    if (delegate) delegate->onGamePlayGemShopSceneCloseClicked(this);
    removeFromParent();
}

}  // namespace emberlyn
