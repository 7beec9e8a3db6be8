/*
 * Shows a two-row counter whose goods are paid for in gems. A buy button opens a popup tagged with
 * its row's number, and when that popup closes on its confirm button the same tag picks the
 * request to send. The player's data changes once the server's answer has been accepted, and both
 * answers end in one shared step that takes the price and says thanks. Stamina, box size and gems
 * live in the shared UserGameData, not in the screen.
 */
#include "shop/MiscShop.h"

#include "app/SPScheduler.h"
#include "app/SoundHelper.h"
#include "data/UserGameData.h"
#include "net/actions/ShopActions.h"
#include "shop/ExpandMonsterCampPopup.h"
#include "shop/GemsShop.h"
#include "shop/UseGemPopup.h"
#include "ui/Toolkit.h"
#include "ui/lists/ScrollViewMenu.h"

namespace emberlyn {
namespace {

// Both goods cost this. The button shows it, the popups receive it and chargeAndThank subtracts
// it, so the three agree.
constexpr int kPrice = 1;
// The last box size that may still grow: at 599 the popup opens, at 600 the notice appears
// instead.
constexpr int kLargestExpandableBox = 599;

// Indexed by MiscShop::Row, so the order must follow the enum and each row needs an entry.
constexpr std::pair<const char*, const char*> miscShopData[] = {
    {"icn_misc_refillsp.png", "Refill_Stamina"},
    {"icn_misc_addmonsterslot.png", "Expand_Your_Camp"},
};

}  // namespace

bool MiscShop::init() {
    ScrollMemory& memory = launchMemory<ScrollMemory, MiscShop>();
    initCounter("character_miscshop.png", memory);
    addTitleBar(getStringWithKey("Misc"), handler(this, &BaseUI::goHome));
    addCornerButton(getStringWithKey("Magic_Gems"), 1,
                    [this](MenuItem*) { replaceSceneWithAnimation(GemsShop::scene()); });
    addStatusBar();
    return true;
}

void MiscShop::fillCell(TableView* list, TableViewCell* cell, int index) {
    const auto& [icon, labelKey] = miscShopData[index];
    Sprite* plate = addPlate(cell, {255, 191, 0}, icon);
    addRowText(plate, getStringWithKey(labelKey));

    // The handler is chosen while the cell is filled: row 0 gets the refill and any other row the
    // expansion, so a third row would need a case of its own here.
    const auto buy = pictureButton(
        "btn_shop_buy.png", 2,
        handler(this, index == kRefill ? &MiscShop::offerRefill : &MiscShop::offerExpansion));
    placePicture(buy, "gem_shopbuttonicon.png", 0.4, 0.5);
    place(buy, captionLabel(iToS(kPrice), 28), 0.6, 0.5);
    placeAt(plate->addChild(ScrollViewMenu::create(list)), buy, kCellSize.at(0.83, 0.5));
}

void MiscShop::offerRefill() {
    const auto& player = UserGameData::sharedInstance();
    // Stamina above the maximum counts as full too, and then no popup opens and no gem is asked
    // for.
    if (player.sp >= player.maxSp) {
        showMessage("Notice", "Your_SP_already_full");
        return;
    }
    showPopup(UseGemPopup::create(this, getStringWithKey("Refill_Stamina"),
                                  getStringWithKey("Are_you_sure_to_refill_your_stamina"),
                                  getStringWithKey("Continue_Cost"), kPrice, player.gem,
                                  getStringWithKey("Not_Now"), getStringWithKey("Refill")),
              kRefill);
}

void MiscShop::offerExpansion() {
    const auto& player = UserGameData::sharedInstance();
    if (player.maxMonsterSlot > kLargestExpandableBox) {
        showMessage("Notice", "Your_Monster_Camp_already_reaches_the_maximum_capacity");
        return;
    }
    showPopup(ExpandMonsterCampPopup::create(this, kPrice, player.gem, player.maxMonsterSlot),
              kExpansion);
}

// The popup's tag is the Row it was opened for. A button other than kConfirm sends nothing, but
// onNextPopup runs either way.
void MiscShop::didDismissWithButtonIndex(Node* popup, Node* button) {
    const std::string& playerId = UserGameData::sharedInstance().playerIdText;
    if (tagOf(button) == GemPaymentPopup::kConfirm) {
        if (tagOf(popup) == kRefill)
            sendRequest(RecoverMaxSp::getAPI(playerId), &MiscShop::onAPIRecoverMaxSpResponse);
        if (tagOf(popup) == kExpansion)
            sendRequest(AddMonsterSlot::getAPI(playerId), &MiscShop::onAPIAddMonsterSlotResponse);
    }
    onNextPopup();
}

void MiscShop::onAPIRecoverMaxSpResponse(const JSONRequestData& request, const std::string& error,
                                         const std::string& body) {
    if (!acceptAnswer<RecoverMaxSp>(request, error, body)) return;
    auto& player = UserGameData::sharedInstance();
    // The refill is worked out here, not read from the answer. The timer must be set before
    // chargeAndThank, which has the scheduler look at the player again.
    player.sp = player.maxSp;
    player.spTimer = player.lastServerTime;
    chargeAndThank(getStringWithKey("Thanks_for_your_purchase_SP"));
}

void MiscShop::onAPIAddMonsterSlotResponse(const JSONRequestData& request, const std::string& error,
                                           const std::string& body) {
    if (!acceptAnswer<AddMonsterSlot>(request, error, body)) return;
    auto& player = UserGameData::sharedInstance();
    // Raised before the thanks are worded, because the message quotes the new size.
    player.maxMonsterSlot += ExpandMonsterCampPopup::kSlots;
    chargeAndThank(formatString(getStringWithKey("Thanks_for_your_purchase_monster"),
                                iToFS(player.maxMonsterSlot)));
}

// Call this after the goods have been credited: the scheduler and the update notice then find the
// goods and the lowered gem count together.
void MiscShop::chargeAndThank(const std::string& thanks) {
    UserGameData::sharedInstance().gem -= kPrice;
    SPScheduler::sharedInstance().updateSPScheduler();
    postUserGameDataUpdated();
    SoundHelper::sharedInstance().playSoundEffect("sfx_UI_spentGems.m4a");
    showMessage("", thanks);
}

}  // namespace emberlyn
