#pragma once

#include "shop/GemPaymentPopup.h"

namespace emberlyn {

/// Asks whether to spend gems on more slots in the monster box.
class ExpandMonsterCampPopup final : public GemPaymentPopup {
public:
    static constexpr int kSlots = 5;

    static Ref<ExpandMonsterCampPopup> create(BasePopupDelegate* delegate, int price, int gems,
                                              int capacity) {
        return createNode<ExpandMonsterCampPopup>(delegate, price, gems, capacity);
    }
    bool init(BasePopupDelegate* popupDelegate, int price, int gems, int capacity);
};

}  // namespace emberlyn
