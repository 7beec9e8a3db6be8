#pragma once

#include "shop/GemPaymentPopup.h"
#include "ui/WebOverlay.h"

namespace emberlyn {

/// Asks whether to summon a monster for gems, around the server's announcement. That page lies
/// above the whole game, so it is shown exactly while nothing else must be seen, and the popup
/// does not slide.
class DrawGemSpecialPopup final : public GemPaymentPopup {
public:
    static Ref<DrawGemSpecialPopup> create(BasePopupDelegate* delegate, const std::string& message,
                                           const std::string& html, int price, int gems) {
        return createNode<DrawGemSpecialPopup>(delegate, message, html, price, gems);
    }
    bool init(BasePopupDelegate* popupDelegate, const std::string& message, const std::string& html,
              int price, int gems);

    void onEnterTransitionDidFinish() override { updatePage(); }
    void onExit() override;
    void onDismiss(Node* button) override;
    void onNextPopup() override;
    void didDismissWithButtonIndex(Node* popup, Node* button) override;
    void onGamePlayGemShopSceneCloseClicked(GamePlayGemShopScene* panel) override;

private:
    void setCovered(bool& cover, bool covered);
    void updatePage();

    WebOverlay page_;
    std::string html_;
    bool questionShown_ = false;
    bool panelOpen_ = false;
    bool quitQuestionShown_ = false;
};

}  // namespace emberlyn
