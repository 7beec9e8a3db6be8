#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

/// The loading layer that logs in again at the end of a battle that was resumed at launch.
// TODO: log in, then call the parent's GameScene::loadInfoSceneDidGetInfo.
class LoadPlayerInfoScene final : public BaseUI {
public:
    static Ref<LoadPlayerInfoScene> create() { return createNode<LoadPlayerInfoScene>(); }
};

}  // namespace emberlyn
