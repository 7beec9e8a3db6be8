#pragma once

#include "shop/GamePlayGemShopSceneDelegate.h"
#include "shop/GemsShop.h"

namespace emberlyn {

/// The gem store as a panel over another screen, which it keeps from being touched. It works
/// before a login too, as over a battle that was resumed at launch.
class GamePlayGemShopScene final : public GemsShop {
public:
    static Ref<GamePlayGemShopScene> create() { return createNode<GamePlayGemShopScene>(); }

    void onEnterTransitionDidFinish() override;
    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    Size cellSizeForTable(TableView*) override { return kCellSize * 0.83f; }

    GamePlayGemShopSceneDelegate* delegate = nullptr;

private:
    void setup() override;
    bool admitGemList(const GetPurchaseGemList& answer) override;
    void showMarquee(const std::string& message) override;
    std::string buyerId() const override;
    void creditPurchase(const PurchaseAnswer& answer, bool verified) override;
    bool mayBuy() const override { return !closing_ && GemsShop::mayBuy(); }

    void onCloseClicked();
    void onAfterDismiss();

    ScrollMemory offset_;
    /// With the list, the frame and the close button on it.
    Node* board_ = nullptr;
    bool closing_ = false;
};

}  // namespace emberlyn
