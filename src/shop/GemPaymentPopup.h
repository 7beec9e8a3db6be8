#pragma once

#include "shop/GamePlayGemShopSceneDelegate.h"
#include "ui/BasePopup.h"

namespace emberlyn {

/// The base of the popups that ask for gems. Confirming closes the popup only when the player can
/// pay; otherwise it offers the gem store as a panel. The owner does the spending.
class GemPaymentPopup : public BasePopup, public GamePlayGemShopSceneDelegate {
public:
    enum Button { kCancel = 0, kConfirm = 1 };

    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    void onPurchaseProductSuccessWithGems(GamePlayGemShopScene* panel, int gems) override;

protected:
    static constexpr Color kGemColor{62, 200, 229};

    void initPayment(BasePopupDelegate* popupDelegate, int price, int gems);
    /// The confirm button's callback.
    MenuCallback confirmation();
    /// "Your_Gem" and the balance, centred at that height of the board.
    void addGemBalance(float captionSize, Color color, double y);
    /// Renews the balance after a purchase; none by default.
    std::function<void(int gems)> showBalance;

private:
    void onButtonPressed(Node* button);

    int price_ = 0;
    int gems_ = 0;
};

}  // namespace emberlyn
