/*
 * Lays out the question for a summon paid with gems: the message, the price and the player's
 * balance, with a close button and a long button that carries the confirm tag and the action
 * supplied by confirmation().
 */
#include "shop/DrawGemPopup.h"

#include "ui/Toolkit.h"

namespace emberlyn {

bool DrawGemPopup::init(BasePopupDelegate* popupDelegate, const std::string& message, int price,
                        int gems) {
    initPayment(popupDelegate, price, gems);
    addBoard(getStringWithKey("Summon_By_Magic_Gems"), "", "bg_popup_drawgem.png");
    place(board(), titleLabel(message, 44, style::kGold), 0.5, 0.71);
    place(board(), titleLabel(getStringWithKey("Summon_Once") + ":", 40), 0.5, 0.57);
    addAmount(Sprite::create("gem_outofsp.png"), numberLabel(" X " + iToS(price), 80, kGemColor),
              0.5, 0.4);
    addGemBalance(36, kGemColor, 0.18);
    addCloseButton();
    addLongButton(getStringWithKey("Summon_Once"), kConfirm, confirmation());
    return true;
}

}  // namespace emberlyn
