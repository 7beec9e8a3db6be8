/*
 * Builds the payment popup from the caller's texts: title, question, price, balance and two
 * buttons. It also supplies the function that redraws the balance when the number of gems changes.
 */
#include "shop/UseGemPopup.h"

#include "ui/Toolkit.h"

namespace emberlyn {

bool UseGemPopup::init(BasePopupDelegate* popupDelegate, const Texts& texts, int price, int gems) {
    initPayment(popupDelegate, price, gems);
    addBoard(texts.title, style::kPriceBox);
    addMessage(texts.message);
    addPrice(texts.costCaption, "gem_outofsp.png", numberLabel(" x " + iToFS(price), 80));
    ShadowLabelTTF* balance = addBalance("gem_outofsp.png", 0.2f, iToS(gems));
    // The captured Ref keeps the old label alive after it leaves its parent, so its position can
    // still be read. The lambda is mutable because each call stores the new label for the next one
    // to replace.
    showBalance = [label = Ref(balance)](int owned) mutable {
        // A label keeps its first width, so the longer number gets a new one.
        Node* parent = label->getParent();
        label->removeFromParent();
        label = placeAt(parent, numberLabel(getStringWithKey("Colon") + iToS(owned), 30),
                        label->getPosition(), anchor::kLeft);
    };
    addLeftButton(texts.cancel, kCancel);
    addRightButton(texts.confirm, kConfirm, confirmation());
    return true;
}

}  // namespace emberlyn
