/*
 * Loads the current gem offer, lists the packs and carries a purchase from the tap to the credited
 * gems. init hides the table, and it appears only when a valid answer has come; otherwise an error
 * text with a retry button takes its place, or the answer is turned away by admitGemList. A tap
 * starts the platform's purchase, which ends either in a failure notification or in a receipt that
 * is sent to the server. setup, admitGemList, showMarquee, buyerId and creditPurchase are steps
 * that a subclass can replace.
 */
#include "shop/GemsShop.h"

#include "data/Notifications.h"
#include "data/SettingsKeys.h"
#include "data/UserGameData.h"
#include "engine/services/Settings.h"
#include "net/ClientError.h"
#include "net/actions/ShopActions.h"
#include "platform/Velmora.h"
#include "shop/GemPacks.h"
#include "shop/MonstersShop.h"
#include "ui/LoadingNode.h"
#include "ui/Marquee.h"
#include "ui/StatusBar.h"
#include "ui/Toolkit.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

constexpr int kLoadingTag = 1;
constexpr float kOpeningSeconds = 0.5f;

std::string unableToLoad(const std::string& code) {
    return formatString(getStringWithKey("Unable_to_load_gem_list"), code);
}

}  // namespace

// setup must create the table, the error display and the marquee strip, because the code here and
// in reloadGemData uses them unchecked.
bool GemsShop::init() {
    setup();
    table()->setVisible(false);
    blockTouchesFor(kOpeningSeconds);
    return true;
}

void GemsShop::setup() {
    ScrollMemory& memory = launchMemory<ScrollMemory, GemsShop>();
    Sprite* counter = initCounter("character_gemsshop.png", memory);
    addErrorDisplay(counter, 500, 0.7, 0.5);
    addMarqueeStrip(getHeight() - 400, 58);
    addTitleBar(getStringWithKey("Magic_Gems"), handler(this, &BaseUI::goHome));
    addCornerButton(getStringWithKey("Monsters"), 1,
                    [this](MenuItem*) { replaceSceneWithAnimation(MonstersShop::scene(false)); });
    statusBar_ = addStatusBar();
}

void GemsShop::addErrorDisplay(Node* parent, float labelWidth, double labelY, double buttonY) {
    errorLabel_ =
        place(parent, paragraphLabel("", 36, {labelWidth, 400}, HAlign::Center, VAlign::Center),
              0.5, labelY);
    retryButton_ = placeButton(parent,
                               goldButton(style::kShortButton, getStringWithKey("Retry"), kNoTag,
                                          handler(this, &GemsShop::reloadGemData)),
                               0.5, buttonY);
    // Starts with no text, which also hides the retry button.
    showError("");
}

Node* GemsShop::addMarqueeStrip(float bottom, float height) {
    marqueeStrip_ =
        placeAt(this, LayerColor::create({kBlack, 140}, {getWidth(), height}), {0, bottom});
    marqueeStrip_->setVisible(false);
    return marqueeStrip_;
}

void GemsShop::onEnter() {
    CounterScreen::onEnter();
    // The failure is handled 0.1 seconds later, outside the notification call. The subscription
    // lasts from onEnter to onExit.
    purchaseFailed_ = NotificationCenter::sharedInstance().subscribe(
        notification::kPurchaseFailed,
        [this] { scheduleOnce("purchase failed", 0.1f, [this] { inAppPurchaseDidFailDelay(); }); });
}

void GemsShop::onEnterTransitionDidFinish() {
    CounterScreen::onEnterTransitionDidFinish();
    // Waits as long as init blocks touches, so loading starts after the opening.
    scheduleOnce("load packs", kOpeningSeconds, [this] { reloadGemData(); });
}

void GemsShop::onExit() {
    purchaseFailed_.reset();
    CounterScreen::onExit();
}

void GemsShop::onStatBarButtonPressed(Node* button) {
    // The button for adding gems does nothing here, since the player is already in the gem store.
    if (tagOf(button) != StatusBar::kAddGems) CounterScreen::onStatBarButtonPressed(button);
}

int GemsShop::numberOfCellsInTableView(TableView*) {
    return gem_packs::kCount;
}

void GemsShop::fillCell(TableView* list, TableViewCell* cell, int index) {
    Sprite* plate = addPlate(cell, {104, 205, 220}, "shop_icon_gem" + iToS(index + 1) + ".png");
    // The positions below are laid out for a full-size cell, so a lower cell shrinks the whole
    // plate: one at 0.83 of the height gets a scale of 0.83.
    plate->setScale(cell->getHeight() / kCellSize.height);
    place(plate, titleLabel(getStringWithKey("Magic_Gems"), 34), 0.31, 0.72);
    Node* band =
        place(plate, LayerColor::create({0, 0, 20, 170}, {606, 66}), 0.5, 0.395, anchor::kCenter);
    placePicture(band, "gem_gemsshop.png", 0.07, 0.45);
    addGemCount(plate, index);

    Menu* menu = plate->addChild(ScrollViewMenu::create(list));
    // A subclass may set this priority in setup, before any row is filled.
    menu->setTouchPriority(buyPriority_);
    const auto buy = [this, index](MenuItem*) { gemShopCellDidClickBuy(index); };
    placeAt(menu, goldButton("btn_shop_buy.png", gem_packs::priceOf(index), index, buy, 28),
            kCellSize.at(0.834, 0.384));
}

void GemsShop::addGemCount(Node* plate, int pack) const {
    constexpr Color kCountColor{43, 213, 237};
    const auto addCount = [&](int gems, Color color, double x) {
        place(plate,
              ShadowLabelTTF::create(iToFS(gems), style::kNumberFont, 48, {606, 66}, HAlign::Left),
              x, 0.4)
            ->setTextColor(color);
    };
    const int baseGems = gem_packs::gemsOf(pack);
    place(plate, numberLabel("x", 48, kCountColor), 0.28, 0.4);
    addCount(baseGems, kCountColor, 0.8);
    // Without a full offer list, or with no more gems than usual, the plain count stands alone. If
    // the offer for pack 1 is 8, its usual 6 is struck out and 8 is put beside it.
    if (newGemList_.size() != gem_packs::kCount || newGemList_[pack] <= baseGems) return;

    placePicture(plate, localizedPicture("icon_discount_"), 0.09, 0.75)->setZOrder(1);
    // The strike is a minus sign, stretched and turned to cross the old count.
    Node* strike = place(plate, numberLabel("-", 48), 0.36, 0.45);
    strike->setScaleX(4);
    strike->setScaleY(2);
    strike->setRotation(330);
    addCount(newGemList_[pack], {255, 255, 127}, 0.95);
}

void GemsShop::reloadGemData() {
    showError("");
    table()->setVisible(false);
    marqueeStrip_->setVisible(false);
    // Removes the old line, so a reload does not run two messages in the strip.
    marqueeStrip_->removeAllChildren();
    sendRequest(
        GetPurchaseGemList::getAPI(Settings::sharedInstance().getString(setting::kPlayerId)),
        &GemsShop::onAPIGetPurchaseGemListResponse);
}

void GemsShop::showError(const std::string& text) {
    errorLabel_->setString(text);
    retryButton_->setVisible(!text.empty());
}

// The checks go from general to particular: a readable answer, a running server, the gate,
// success, and last the list itself. Each failure returns with the table still hidden.
void GemsShop::onAPIGetPurchaseGemListResponse(const JSONRequestData&, const std::string& error,
                                               const std::string& body) {
    GetPurchaseGemList answer;
    if (const std::string code = parseAnswer(answer, error, body); !code.empty())
        return showError(unableToLoad(code));
    if (answer.server_status != 1)
        return showError(getStringWithKey("Our_server_is_under_maintenance"));
    if (!admitGemList(answer)) return;
    if (!answer.succeeded()) return showError(unableToLoad("2006"));

    newGemList_ = answer.new_gem_list;
    // An empty list means no offer and is fine. Any other size than six cannot be matched to the
    // packs, so a list of four is refused.
    if (!newGemList_.empty() && newGemList_.size() != gem_packs::kCount)
        return showError(unableToLoad("2005"));
    table()->setVisible(true);
    reloadTable();
    if (!answer.new_gem_message.empty()) showMarquee(answer.new_gem_message);
}

// Returning false ends the loading without an error text from this class. The clan war is taken
// only from a successful answer.
bool GemsShop::admitGemList(const GetPurchaseGemList& answer) {
    if (!shouldAPIContinue(answer)) return false;
    takeServerClock(answer);
    if (answer.succeeded()) {
        takeClanWar(answer);
        postUserGameDataUpdated();
    }
    return true;
}

void GemsShop::showMarquee(const std::string& message) {
    marqueeStrip_->setVisible(true);
    runMarquee(marqueeStrip_, createMarqueeLine(message));
}

bool GemsShop::mayBuy() const {
    // A row that scrolls into sight under a popup would otherwise be asked before the popup.
    return std::ranges::none_of(getChildren(), [](const auto& child) {
        return dynamic_cast<BasePopup*>(child.get()) != nullptr;
    });
}

void GemsShop::gemShopCellDidClickBuy(int pack) {
    if (!mayBuy()) return;
    // Stays up until the purchase fails or a receipt arrives.
    showLoadingNode(true);
    Velmora::startPurchasingProgressWithProductID(gem_packs::productOf(pack));
}

void GemsShop::showLoadingNode(bool show) {
    if (!show) return removeChildByTag(kLoadingTag);
    // The tag keeps a second loading node from being added on top of the first.
    if (!getChildByTag(kLoadingTag)) addChild(LoadingNode::create(), 1, kLoadingTag);
}

void GemsShop::inAppPurchaseDidFailDelay() {
    Director::sharedInstance().resume();
    Director::sharedInstance().startAnimation();
    showLoadingNode(false);
    showMessage("ALERT_NOTICE", "ALERT_PURCHASE_FAIL");
}

std::string GemsShop::buyerId() const {
    return UserGameData::sharedInstance().playerIdText;
}

// The signature is encoded because it can hold characters with a meaning of their own in a
// request.
void GemsShop::androidInAppPurchaseDidSuccess(const PurchaseRecord& purchase) {
    showLoadingNode(false);
    sendRequest(PurchaseAndroidProduct::getAPI(buyerId(), purchase.productId, purchase.receipt,
                                               urlencode(purchase.signature)),
                &GemsShop::onAPIPurchaseIosProductResponse);
}

// What has been paid for is credited whatever the gate would say.
void GemsShop::onAPIPurchaseIosProductResponse(const JSONRequestData& request,
                                               const std::string& error, const std::string& body) {
    const auto answer = acceptAnswer<PurchaseIosProduct>(
        request, error, body,
        {.gate = false, .clock = false, .requireSuccess = false, .clanWar = false});
    if (!answer) return;
    // Called for a refused purchase too, so the clock is still taken from the answer. The retry
    // popup then gets the same request.
    creditPurchase(*answer, answer->succeeded());
    if (!answer->succeeded()) showRetryPopup(request, client_error::kRefused);
}

void GemsShop::creditPurchase(const PurchaseAnswer& answer, bool verified) {
    takeServerClock(answer);
    if (!verified) return;
    takeClanWar(answer);
    // The balance is raised before the update is posted and the status bar redrawn, so both find
    // the new number.
    UserGameData::sharedInstance().gem += answer.AddGem;
    postUserGameDataUpdated();
    statusBar_->updateStatBar();
}

}  // namespace emberlyn
