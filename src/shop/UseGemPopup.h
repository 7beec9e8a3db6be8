/*
 * Declares a gem popup whose wording comes entirely from its caller. The factory packs the five
 * texts into one value and passes it to init with the price and the balance.
 */
#pragma once

#include "shop/GemPaymentPopup.h"

namespace emberlyn {

/// Asks whether to spend gems on what its caller describes.
class UseGemPopup final : public GemPaymentPopup {
public:
    struct Texts {
        std::string title, message, costCaption, cancel, confirm;
    };

    // Five of the parameters are strings, so swapped arguments still compile; mind that the
    // numbers stand between the cost caption and the button labels.
    static Ref<UseGemPopup> create(BasePopupDelegate* delegate, const std::string& title,
                                   const std::string& message, const std::string& costCaption,
                                   int price, int gems, const std::string& cancelLabel,
                                   const std::string& confirmLabel) {
        return createNode<UseGemPopup>(
            delegate, Texts{title, message, costCaption, cancelLabel, confirmLabel}, price, gems);
    }
    bool init(BasePopupDelegate* popupDelegate, const Texts& texts, int price, int gems);
};

}  // namespace emberlyn
