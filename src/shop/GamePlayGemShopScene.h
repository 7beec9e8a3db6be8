#pragma once

#include "shop/GamePlayGemShopSceneDelegate.h"
#include "ui/BaseUI.h"

namespace emberlyn {

/// The gem store as a panel over another screen.
// TODO: build the panel; so far it only holds its delegate.
class GamePlayGemShopScene final : public BaseUI {
public:
    static Ref<GamePlayGemShopScene> create() { return createNode<GamePlayGemShopScene>(); }

    GamePlayGemShopSceneDelegate* delegate = nullptr;
};

}  // namespace emberlyn
