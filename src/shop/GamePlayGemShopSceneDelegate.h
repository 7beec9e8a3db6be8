#pragma once

namespace emberlyn {

class GamePlayGemShopScene;

/// Whoever opens the gem store as a panel over itself.
class GamePlayGemShopSceneDelegate {
public:
    virtual ~GamePlayGemShopSceneDelegate() = default;
    virtual void onGamePlayGemShopSceneCloseClicked(GamePlayGemShopScene*) {}
    virtual void onPurchaseProductSuccessWithGems(GamePlayGemShopScene*, int /*gems*/) {}
};

}  // namespace emberlyn
