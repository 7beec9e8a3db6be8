/*
 * Sells the selected monsters for gold. Confirming queues the sale popup directly or, when rare
 * monsters are among the selected, a warning that leads to it once accepted. The request is sent
 * from the sale popup's confirm button, and the player's data changes only after an accepted
 * answer. The price on show is summed from selectedIds again at each table update.
 */
#include "monsters/SellingMonster.h"

#include "app/SoundHelper.h"
#include "data/UserGameData.h"
#include "monsters/MonsterRules.h"
#include "net/actions/MonsterActions.h"
#include "ui/Toolkit.h"

namespace emberlyn {

namespace {

constexpr int kMaxSelection = 10;

enum PopupTag { kConfirmationTag = 1, kRareWarningTag = 2 };

}  // namespace

bool SellingMonster::init() {
    // Made before the screen, because its height decides the extra head space, but added only
    // after the screen has been set up.
    const auto field = spriteOrBlank("sell_textfield.png");
    if (!initSelectionScreen({.titleKey = "Sell_Monster", .extraHeadSpace = field->getHeight()},
                             "Sell", kMaxSelection)) {
        return false;
    }
    addPriceField(field);
    return true;
}

void SellingMonster::addPriceField(const Ref<Sprite>& field) {
    slideFromBottom(placeAt(this, field, {getWidth() / 2, getHeight() - 249}, anchor::kTop));
    place(field, titleLabel(getStringWithKey("Sell_Price"), 34), 0.05, 0.5, anchor::kLeft)
        ->setBothColor({254, 210, 0, 255}, style::kCaptionColor);
    coin_ = placePicture(field, "icon_coin_text.png", 1, 0.5, anchor::kLeft);
    updateTotal();
}

int SellingMonster::totalPrice() const {
    int total = 0;
    for (const int id : selectedIds) {
        total += UserGameData::sharedInstance().getUserMonsterByPlayerMonsterId(id).price;
    }
    return total;
}

void SellingMonster::updateTable() {
    MonsterSelectionScreen::updateTable();
    updateTotal();
}

void SellingMonster::updateTotal() {
    // The old total is a child of the coin, so this clears it away before the new one is placed.
    coin_->removeAllChildren();
    const Node* total = place(coin_, numberLabel(iToFS(totalPrice()), 30), 1, 0.5, anchor::kLeft);
    // Moves the coin left as the number grows. In a field 400 wide, with a label of 100 and a coin
    // of 40, x is 400 - 100 - 48 = 252.
    coin_->setPositionX(coin_->getParent()->getWidth() - total->getWidth() -
                        1.2f * coin_->getWidth());
}

void SellingMonster::onConfirm() {
    const UserGameData& player = UserGameData::sharedInstance();
    // One monster has to remain: with 5 owned, 4 can be sold and 5 are refused.
    if (selectedIds.size() >= player.monsters.size()) {
        showMessage("Notice", "At_least_one_monster");
        return;
    }

    const std::vector<int> rareIds = rareAmong(selectedIds);
    if (rareIds.empty()) {
        queueConfirmation();
    } else {
        queuePopup(IndividualPopup::createSelectRareMaterialPopup(this, rareIds), kRareWarningTag);
    }
    onNextPopup();
}

void SellingMonster::queueConfirmation() {
    queuePopup(IndividualPopup::createConfirmSellMonsterPopup(this, totalPrice()),
               kConfirmationTag);
}

void SellingMonster::didDismissWithButtonIndex(Node* popup, Node* button) {
    if (tagOf(popup) == kRareWarningTag && tagOf(button) == kRareWarningAccepted) {
        queueConfirmation();
    } else if (tagOf(popup) == kConfirmationTag && tagOf(button) == IndividualPopup::kConfirm) {
        sendRequest(SellMonster::getAPI(UserGameData::sharedInstance().playerIdText, selectedIds),
                    &SellingMonster::onAPISellMonsterResponse);
    }
    MonsterSelectionScreen::didDismissWithButtonIndex(popup, button);
}

void SellingMonster::onAPISellMonsterResponse(const JSONRequestData& request,
                                              const std::string& error, const std::string& body) {
    const auto answer = acceptAnswer<SellMonster>(request, error, body);
    // Without an accepted answer, neither the player's data nor the selection is changed here.
    if (!answer) return;

    UserGameData& player = UserGameData::sharedInstance();
    // The removal needs the ids, so it comes before the clearing. The table update comes after
    // both, or the total would look up monsters that are gone.
    player.removeUserMonsterByPlayerMonsterId(selectedIds);
    SoundHelper::sharedInstance().playSoundEffect("sfx_btn_claim.m4a");
    selectedIds.clear();
    updateTable();
    player.gold += answer->gold;
    postUserGameDataUpdated();
}

}  // namespace emberlyn
