/*
 * Lays out the question, the price and the slots on offer on the payment popup's board, and leaves
 * the check of the gems to the base class.
 */
#include "shop/ExpandMonsterCampPopup.h"

#include "ui/Toolkit.h"

namespace emberlyn {

bool ExpandMonsterCampPopup::init(BasePopupDelegate* popupDelegate, int price, int gems,
                                  int capacity) {
    constexpr Size kTextArea{470, 416};
    // Comes first: it initialises the popup and stores the price and gems that confirmation()
    // compares.
    initPayment(popupDelegate, price, gems);
    addBoard(getStringWithKey("Expand_Your_Camp"));
    place(
        board(),
        paragraphLabel(getStringWithKey("Do_you_want_to_expand_your_monster_camp"), 40, kTextArea),
        0.5, 0.45);
    addDetailBox(0.9f, 0.7f, 0.45);
    addAmount(Sprite::create("gem_noslots.png"), numberLabel(" x " + iToFS(price), 56), 0.32, 0.45);
    placePicture(board(), "arrow_blue.png", 0.5, 0.45);
    place(board(), numberLabel(formatString(getStringWithKey("xxx_Slots"), iToS(kSlots)), 56), 0.68,
          0.45);
    // Same box and centre as the question, but aligned to the bottom, which keeps the two texts
    // apart.
    place(board(),
          paragraphLabel(
              formatString(getStringWithKey("Current_capacity_monsters_xxx"), iToFS(capacity)), 30,
              kTextArea, HAlign::Left, VAlign::Bottom),
          0.5, 0.45);
    addLeftButton(getStringWithKey("Not_Now"), kCancel);
    addRightButton(getStringWithKey("Expand"), kConfirm, confirmation());
    return true;
}

}  // namespace emberlyn
