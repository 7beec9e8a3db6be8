#pragma once

#include "ui/BaseUI.h"

namespace emberlyn {

// TODO: build the screen; so far it only gives the home page somewhere to go.
class PubFriend final : public BaseUI {
public:
    static Ref<Scene> scene() { return sceneOf<PubFriend>(); }
};

}  // namespace emberlyn
