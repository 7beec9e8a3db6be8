/*
 * Puts the price and balance around an HTML page that is not part of the node tree. Three flags
 * record what might need the space: a queued popup, the gem panel and the quit question. Every
 * change of a flag goes through updatePage, which shows or removes the page to match.
 */
#include "shop/DrawGemSpecialPopup.h"

#include "data/Notifications.h"
#include "ui/Toolkit.h"

namespace emberlyn {

bool DrawGemSpecialPopup::init(BasePopupDelegate* popupDelegate, const std::string& message,
                               const std::string& html, int price, int gems) {
    initPayment(popupDelegate, price, gems);
    html_ = html;
    addBoard("", "", "bg_popup_drawgemspecial.png")->setPosition(getContentSize().at(0.5, 0.53));
    place(board(), captionLabel(getStringWithKey("Summon_By_Magic_Gems"), 44), 0.5, 0.92);
    place(board(), titleLabel(message, 44, style::kGold), 0.5, 0.78);

    const auto gem = spriteOrBlank("gem_gemsshop.png");
    gem->setScale(0.85f);
    addAmount(
        NodeHelper::createCombinedNode(titleLabel(getStringWithKey("Summon_Once") + ": ", 38), gem),
        numberLabel(" X " + iToS(price), 38), 0.5, 0.17);
    addGemBalance(38, kWhite, 0.11);
    addCloseButton();
    addLongButton(getStringWithKey("Summon_Once"), kConfirm, confirmation());

    observe(notification::kBackClicked, [this] { setCovered(quitQuestionShown_, true); });
    observe(notification::kBackPopupDisappeared, [this] { setCovered(quitQuestionShown_, false); });
    return true;
}

void DrawGemSpecialPopup::onExit() {
    page_.remove();
    GemPaymentPopup::onExit();
}

void DrawGemSpecialPopup::onDismiss(Node* button) {
    page_.remove();
    onAfterDismiss(button);
}

// The flag follows the queue itself, so the page comes back only when the last waiting popup has
// gone.
void DrawGemSpecialPopup::onNextPopup() {
    setCovered(questionShown_, !popupQueue.empty());
    GemPaymentPopup::onNextPopup();
}

// The flag is set before the base class acts on the button, so the page already counts as covered
// if a panel opens.
void DrawGemSpecialPopup::didDismissWithButtonIndex(Node* popup, Node* button) {
    panelOpen_ = tagOf(button) == IndividualPopup::kConfirm;
    GemPaymentPopup::didDismissWithButtonIndex(popup, button);
}

void DrawGemSpecialPopup::onGamePlayGemShopSceneCloseClicked(GamePlayGemShopScene*) {
    setCovered(panelOpen_, false);
}

// Takes the flag by reference, so that no flag can change without the page being updated.
void DrawGemSpecialPopup::setCovered(bool& cover, bool covered) {
    cover = covered;
    updatePage();
}

void DrawGemSpecialPopup::updatePage() {
    constexpr Size kPageSize{516, 428};
    // One raised flag is enough to keep the page away. It also stays away while the popup is not
    // running, for instance before it has entered.
    if (!isRunning() || questionShown_ || panelOpen_ || quitQuestionShown_) return page_.remove();
    // A page already on show is left alone, so repeated updates do not load it again. Subtracting
    // half the size, 258 by 214, turns the wanted centre into the corner of the rectangle.
    if (!page_.isShown())
        page_.showHtml(html_, {getContentSize().at(0.495, 0.503) - kPageSize.center(), kPageSize});
}

}  // namespace emberlyn
