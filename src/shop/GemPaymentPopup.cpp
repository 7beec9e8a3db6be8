/*
 * Compares the price with a running count of gems when the player confirms, and either closes the
 * popup or offers the store. The store's panel becomes a child with this popup as its delegate, so
 * bought gems raise the count while the popup stays open.
 */
#include "shop/GemPaymentPopup.h"

#include "shop/GamePlayGemShopScene.h"
#include "ui/Toolkit.h"

namespace emberlyn {
namespace {

constexpr int kShortOfGemsPopup = 0;

}  // namespace

void GemPaymentPopup::initPayment(BasePopupDelegate* popupDelegate, int price, int gems) {
    BasePopup::init(popupDelegate);
    price_ = price;
    gems_ = gems;
}

MenuCallback GemPaymentPopup::confirmation() {
    return handler(this, &GemPaymentPopup::onButtonPressed);
}

void GemPaymentPopup::addGemBalance(float captionSize, Color color, double y) {
    Node* holder = place(board(), Node::create(), 0.5, y);
    // Kept as a function so that a purchase can redraw the line. It empties the holder first, or
    // the old balance would remain underneath.
    showBalance = [=](int gems) {
        holder->removeAllChildren();
        holder->addChild(
            NodeHelper::createCombinedNode(titleLabel(getStringWithKey("Your_Gem"), captionSize),
                                           numberLabel(iToFS(gems), 38, color)));
    };
    showBalance(gems_);
}

void GemPaymentPopup::onButtonPressed(Node* button) {
    // An exact match is enough: a price of 10 passes with 10 gems.
    if (gems_ >= price_) return onDismiss(button);
    showPopup(
        IndividualPopup::createConfirmPopup(this, getStringWithKey("Notice"),
                                            getStringWithKey("You_are_running_out_of_Magic_Gem"),
                                            getStringWithKey("Not_Now"), getStringWithKey("Buy")),
        kShortOfGemsPopup);
}

void GemPaymentPopup::didDismissWithButtonIndex(Node* popup, Node* button) {
    if (tagOf(popup) == kShortOfGemsPopup && tagOf(button) == IndividualPopup::kConfirm) {
        addChild(GamePlayGemShopScene::create())->delegate = this;
    }
    onNextPopup();
}

void GemPaymentPopup::onPurchaseProductSuccessWithGems(GamePlayGemShopScene*, int gems) {
    // With a price of 10, buying 6 gems on top of 4 makes the next confirmation pass.
    gems_ += gems;
    // Empty unless a balance was added, and calling an empty function would throw.
    if (showBalance) showBalance(gems_);
}

}  // namespace emberlyn
