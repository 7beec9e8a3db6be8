#pragma once

#include "shop/GemPaymentPopup.h"

namespace emberlyn {

/// Asks whether to summon a monster for gems.
class DrawGemPopup final : public GemPaymentPopup {
public:
    static Ref<DrawGemPopup> create(BasePopupDelegate* delegate, const std::string& message,
                                    int price, int gems) {
        return createNode<DrawGemPopup>(delegate, message, price, gems);
    }
    bool init(BasePopupDelegate* popupDelegate, const std::string& message, int price, int gems);
};

}  // namespace emberlyn
